/*
 * Owns the items in order and links each back to its collection. An item is linked before its
 * `AfterConstruction` and unlinked after its `BeforeDestruction`, so both can use the collection.
 * Changes end in `Update`, which is held back while `updateCount_` is above zero.
 */
#include <ryx/platform/components/collection.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {

void TCollectionItem::Describe(TClassBuilder<TCollectionItem>& item) {
    item.Declare("Index", &TCollectionItem::Index, &TCollectionItem::SetIndex);
    item.Declare("DisplayName", &TCollectionItem::DisplayName, &TCollectionItem::SetDisplayName);
}

int TCollectionItem::Index() const {
    if (!collection_) return -1;
    const auto& items = collection_->items_;
    // Searching from the back finds the last item at once, which suits `Clear`. Of three items the
    // last gives 3 - 1 = 2; an item not found gives 0 - 1 = -1.
    const auto found = std::find_if(items.rbegin(), items.rend(), [this](auto& item) { return item.get() == this; });
    return static_cast<int>(items.rend() - found) - 1;
}

void TCollectionItem::SetIndex(int index) {
    const int from = Index();
    if (from < 0 || from == index) return;
    CheckIndex(index, collection_->items_.size());
    const auto first = collection_->items_.begin();
    if (from < index) {
        // Moving B from 1 to 3 in A B C D E rotates B C D into C D B; the items outside that range
        // stay put.
        std::rotate(first + from, first + from + 1, first + index + 1);
    } else {
        std::rotate(first + index, first + from, first + from + 1);
    }
    Changed(true);
}

void TCollectionItem::SetDisplayName(const std::string&) {
    Changed(false);
}

void TCollectionItem::Free() {
    // `leaving_` stops an item that frees itself in `BeforeDestruction` from being removed twice.
    if (!collection_ || leaving_) return;
    // Taken first, because `Remove` destroys this item and its members with it.
    TCollection& collection = *collection_;
    collection.Remove(*this);
    collection.Changed();
}

void TCollectionItem::Changed(bool allItems) {
    if (collection_ && collection_->updateCount_ == 0) collection_->Update(allItems ? nullptr : this);
}

void TCollection::Describe(TClassBuilder<TCollection>&) {}

TCollection::TCollection(const TClass& itemClass, TPersistent* owner) : itemClass_(itemClass), owner_(owner) {
    if (!itemClass.InheritsFrom(TCollectionItem::Class())) {
        throw EInvalidOperation(std::string(itemClass.Name()) + " is not a collection item");
    }
}

TCollection::~TCollection() {
    while (!items_.empty()) {
        const std::unique_ptr<TCollectionItem> item = std::move(items_.back());
        items_.pop_back();
        item->collection_ = nullptr;
    }
}

TCollectionItem& TCollection::Item(int index) const {
    return *items_[CheckIndex(index, items_.size())];
}

TCollectionItem& TCollection::Add() {
    std::unique_ptr<TCollectionItem> made(static_cast<TCollectionItem*>(itemClass_.CreateObject().release()));
    TCollectionItem& item = *items_.emplace_back(std::move(made));
    item.collection_ = this;
    try {
        const TScopedValue silent(updateCount_, updateCount_ + 1);
        item.AfterConstruction();
    } catch (...) {
        // `BeforeDestruction` runs here too, although `AfterConstruction` did not finish.
        Remove(item);
        throw;
    }
    Changed();
    return item;
}

void TCollection::Remove(TCollectionItem& item) {
    const TScopedValue silent(updateCount_, updateCount_ + 1);
    item.leaving_ = true;
    // An exception from the hook is reported and the removal goes on.
    Guarded(&item, [&item] { item.BeforeDestruction(); });
    // Looked up after the hook, which may have moved or removed other items.
    const auto place = items_.begin() + item.Index();
    // Declared after `silent`, so the item is destroyed while updates are still held back.
    const std::unique_ptr<TCollectionItem> removed = std::move(*place);
    items_.erase(place);
    removed->collection_ = nullptr;
}

void TCollection::Delete(int index) {
    Item(index).Free();
}

void TCollection::Clear() {
    if (items_.empty()) return;
    Batch([this] {
        // Deleting one item may take others along: if five shrink to two, the next index is min(4,
        // 2) - 1 = 1. Items added meanwhile cannot prolong the loop.
        for (int i = Count(); i > 0; i = std::min(i - 1, Count())) Delete(i - 1);
    });
}

void TCollection::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TCollection*>(&source);
    if (!other) return Inherited::Assign(source);
    // Clearing would otherwise destroy the items about to be copied.
    if (other == this) return;
    Batch([this, other] {
        Clear();
        for (const TCollectionItem& item : *other) Add().Assign(item);
    });
}

void TCollection::EndUpdate() {
    // Nested calls count down: from 2 to 1 stays quiet, from 1 to 0 updates.
    if (updateCount_ > 0) --updateCount_;
    Changed();
}

void TCollection::Batch(const std::function<void()>& change) {
    BeginUpdate();
    try {
        change();
    } catch (...) {
        // What was changed before the exception stays, so the update is still due.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
    if (updateCount_ == 0) Update(nullptr);
}

}  // namespace ryx
