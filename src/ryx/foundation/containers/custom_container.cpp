/*
 * Keeps an ordered list of item pointers, and reads and writes it as a count followed by the
 * items. Edits settle `items_` first and call `Change` last, so listeners see the finished list.
 * Items may belong to another owner, so the list also learns through `Notification` when one is
 * freed from outside. Bulk work such as `Assign` and `ReadData` runs inside `AsOneChange`. List
 * files add a signature and a table of offsets, which form streams go without.
 */
#include <ryx/foundation/containers/custom_container.h>

#include <ryx/foundation/base/one_change.h>
#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/runtime/buffered_stream.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

constexpr std::int64_t kOffsetSize = sizeof(std::int32_t);
constexpr std::int64_t kSmallestItemSize = 1;

}  // namespace

void TRYXCustomContainer::Describe(TClassBuilder<TRYXCustomContainer>& container) {
    using Self = TRYXCustomContainer;
    container.Declare("DefaultCompressed", &Self::DefaultCompressed, &Self::SetDefaultCompressed).Default(false);
    container.Declare("FileName", &Self::FileName, &Self::SetFileName);
    container.Declare("Prefix", &Self::Prefix, &Self::SetPrefix).Default(TRYXPathPrefix::ppProgram);
    container.Declare("Source", &Self::Source, &Self::SetSource).Default(TRYXContainerSource::sdComponent);
}

TRYXCustomContainer::TRYXCustomContainer(const TInit& init, const TClass& itemClass,
                                         TRYXListItemClassType itemClassType)
    : TRYXBaseContainer(init), itemClass_(itemClass), itemClassType_(itemClassType) {}

void TRYXCustomContainer::BeforeDestruction() {
    items_.clear();
    Inherited::BeforeDestruction();
}

void TRYXCustomContainer::Notification(TComponent* component, TOperation operation) {
    auto* item = dynamic_cast<TRYXListItem*>(component);
    // Telling every item of each sibling would make the time to fill a list grow with the square of its length.
    if (!item || item->Owner() != this) Inherited::Notification(component, operation);
    // `Delete` and `Clear` take items out before freeing them, so nothing is erased here and
    // `Change` is not called a second time. Only an item freed from elsewhere is still found.
    if (item && operation == TOperation::opRemove && std::erase(items_, item) > 0 && !IsDestroying()) Change();
}

std::vector<TComponent*> TRYXCustomContainer::GetChildren(const TComponent&) const {
    return {items_.begin(), items_.end()};
}

void TRYXCustomContainer::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* other = dynamic_cast<const TRYXCustomContainer*>(&source);
    // A source of a descendant class passes too. This test is what lets overrides of
    // `AssignSettings` cast the source to their own class.
    if (!other || !other->InheritsFrom(ClassType())) return Inherited::Assign(source);
    const TPin pin(this);
    AsOneChange(*this, [this, other] {
        Clear();
        AssignSettings(*other);
        AddList(*other);
    });
}

void TRYXCustomContainer::AssignSettings(const TRYXCustomContainer& source) {
    defaultCompressed_ = source.defaultCompressed_;
}

TRYXListItem& TRYXCustomContainer::Items(int index) const {
    return *items_[CheckIndex(index, items_.size())];
}

int TRYXCustomContainer::IndexOf(const TRYXListItem& item) const {
    const auto found = std::ranges::find(items_, &item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

TRYXListItem& TRYXCustomContainer::MakeItem() {
    return static_cast<TRYXListItem&>(Make(itemClass_));
}

int TRYXCustomContainer::Add() {
    return Add(MakeItem());
}

void TRYXCustomContainer::Insert(int index) {
    // Checked before the item is made, since a refused index would otherwise leave an item that
    // the container owns but does not list.
    CheckIndex(index, items_.size() + 1);
    Insert(index, MakeItem());
}

int TRYXCustomContainer::Add(TRYXListItem& item) {
    const int index = Count();
    Insert(index, item);
    return index;
}

void TRYXCustomContainer::Insert(int index, TRYXListItem& item) {
    CheckIndex(index, items_.size() + 1);
    if (!item.Owner() || !item.InheritsFrom(itemClass_))
        throw EListError("A " + ClassName() + " takes only a " + std::string(itemClass_.Name()) + " that has an owner");
    // An item of another owner would otherwise be freed without this container hearing of it, and
    // `items_` would keep a dangling pointer.
    if (item.Owner() != this) item.FreeNotification(*this);
    items_.insert(items_.begin() + index, &item);
    Change();
}

void TRYXCustomContainer::AddList(const TRYXCustomContainer& source) {
    for (const TRYXListItem* model : TPinnedList(source.items_)) {
        TRYXListItem& copy = MakeItem();
        // Pushed directly instead of through `Insert`, so the whole batch ends in a single
        // `Change`.
        items_.push_back(&copy);
        copy.Assign(*model);
    }
    Change();
}

void TRYXCustomContainer::Delete(int index) {
    TRYXListItem& item = Items(index);
    // Removes every place where the item stands, so no second entry is left pointing at it once it
    // is freed.
    std::erase(items_, &item);
    item.Free();
    Change();
}

void TRYXCustomContainer::Clear() {
    // From the end, where their owner finds them first.
    std::ranges::reverse(items_);
    for (TRYXListItem* item : TPinnedList(std::exchange(items_, {}))) item->Free();
    Change();
}

// `to` is the item's index in the finished list: with A B C D, `Move(0, 2)` first leaves B C D and
// then gives B C A D. Both indexes are checked before the list is touched.
void TRYXCustomContainer::Move(int from, int to) {
    if (from == to) return;
    TRYXListItem* item = &Items(from);
    CheckIndex(to, items_.size());
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
    Change();
}

void TRYXCustomContainer::SetSource(TRYXContainerSource source) {
    if (!SetField(source_, source)) return;
    // Items that are being loaded keep the data they have already read.
    if (!IsLoading()) {
        for (TRYXListItem* item : TPinnedList(items_)) item->FreeData();
    }
    Change();
}

void TRYXCustomContainer::SetPrefix(TRYXPathPrefix prefix) {
    if (SetField(prefix_, prefix)) Change();
}

void TRYXCustomContainer::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, TFileMode::fmOpenRead, TFileShare::fmShareDenyRead);
    // The kind is checked before `ReadData` can clear the list. The buffered stream then starts
    // right behind the signature.
    if (ReadListSignature(file) != itemClassType_) RaiseWrongFileKind(ClassName());
    TBufferedStream contents(file);
    ReadData(contents, true);
}

void TRYXCustomContainer::SaveToFile(const std::string& fileName) const {
    // Built in memory from position zero, signature included, so the offsets that `WriteData`
    // notes count from the start of the file.
    TMemoryStream contents;
    stWriteString(contents, ListSignature(itemClassType_));
    WriteData(contents, true);
    SaveFileSafely(fileName, [&contents](TStream& file) { file.WriteBytes(contents.Bytes()); });
}

void TRYXCustomContainer::ReadData(TStream& stream, bool withOffsets) {
    const int count = stReadInteger(stream);
    // The table is skipped, not used, as the items are read in sequence. A count of 3 with offsets
    // needs at least 3 * 4 + 3 * 1 = 15 more bytes. A count that cannot fit is refused here,
    // before `Clear`, so the old items survive it.
    const std::int64_t tableSize = withOffsets ? count * kOffsetSize : 0;
    if (count < 0 || tableSize + count * kSmallestItemSize > stream.Remaining()) throw EReadError(SReadError);
    stream.SetPosition(stream.Position() + tableSize);

    const TPin pin(this);
    AsOneChange(*this, [this, &stream, count] {
        Clear();
        for (int i = 0; i < count; ++i) Items(Add()).LoadFromStream(stream);
    });
}

void TRYXCustomContainer::WriteData(TStream& stream, bool withOffsets) const {
    stWriteInteger(stream, Count());
    const std::int64_t table = stream.Position();
    // Leaves room for the table, which can be filled in only when the items' positions are known.
    // With two items and the table at position 20, the first item starts at 28.
    if (withOffsets) stream.SetPosition(table + Count() * kOffsetSize);

    std::vector<std::int64_t> offsets;
    for (TRYXListItem* item : items_) {
        offsets.push_back(stream.Position());
        item->SaveToStream(stream);
    }
    if (!withOffsets) return;

    const std::int64_t end = stream.Position();
    // No offset lies beyond the end, so this one test covers each narrowing cast below.
    if (!std::in_range<std::int32_t>(end)) throw EWriteError(SWriteError);
    stream.SetPosition(table);
    for (const std::int64_t offset : offsets) stWriteInteger(stream, static_cast<int>(offset));
    stream.SetPosition(end);
}

}  // namespace ryx
