/*
 * Builds the table of a class's properties and methods when it is first asked for: a copy of the
 * parent's table, which the class's own `Describe` then extends or changes. Lookups by name and
 * the creation of objects start from the same descriptor. Interning chains the descriptors into
 * one list, which `ReleaseTables` walks, so pointers and spans taken from a table must not outlive
 * that call.
 */
#include <ryx/platform/components/class.h>

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <atomic>

namespace ryx {
namespace {

constinit std::atomic<TClass*> firstInterned = nullptr;

template <class Rows>
auto* FindRow(Rows& rows, std::string_view name) {
    const auto found = std::ranges::find_if(rows, [name](const auto& row) { return SameText(row.Name, name); });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

TPropertyInfo& TClassTable::Declare(TPropertyInfo property) {
    TPropertyInfo* earlier = FindRow(Published, property.Name);
    if (!earlier) earlier = FindRow(Unpublished, property.Name);
    // The whole row is replaced, so a default or stored rule set on the earlier one is gone, but a
    // published property stays published.
    return earlier ? *earlier = std::move(property) : Unpublished.emplace_back(std::move(property));
}

TPropertyInfo& TClassTable::Publish(std::string_view name) {
    if (TPropertyInfo* published = FindRow(Published, name)) return *published;
    TPropertyInfo& declared = Declared(name);
    // Published rows have returned above, so this one lies in `Unpublished` and the pointer
    // difference is its index there.
    const auto row = Unpublished.begin() + (&declared - Unpublished.data());
    Published.push_back(std::move(*row));
    Unpublished.erase(row);
    return Published.back();
}

TPropertyInfo& TClassTable::Declared(std::string_view name) {
    if (TPropertyInfo* published = FindRow(Published, name)) return *published;
    if (TPropertyInfo* unpublished = FindRow(Unpublished, name)) return *unpublished;
    throw EPropertyError("No ancestor declares the property " + std::string(name));
}

bool TClass::InheritsFrom(const TClass& ancestor) const {
    for (const TClass* type = this; type; type = type->Parent()) {
        if (type == &ancestor) return true;
    }
    return false;
}

std::unique_ptr<TObject> TClass::CreateObject() const {
    if (InheritsFrom(TComponent::Class())) throw EInvalidOperation(std::string(Name()) + " is a component");
    return std::unique_ptr<TObject>(Allocate(nullptr));
}

TObject* TClass::Allocate(const TInit* init) const {
    if (!CanCreate()) throw EInvalidOperation("Cannot create an instance of " + std::string(Name()));
    return definition_.Allocate(init);
}

const TPropertyInfo* TClass::FindProperty(std::string_view name) const {
    return FindRow(Table().Published, name);
}

const TMethodInfo* TClass::FindMethod(std::string_view name) const {
    return FindRow(Table().Methods, name);
}

const TClassTable& TClass::Table() const {
    if (!table_) {
        auto table = Parent() ? std::make_unique<TClassTable>(Parent()->Table()) : std::make_unique<TClassTable>();
        if (definition_.Describe) definition_.Describe(*table);
        // Kept only once `Describe` has returned: if it throws, the next call starts again from
        // the parent's table.
        table_ = std::move(table);
    }
    return *table_;
}

const TClass& TClass::Intern() {
    for (const TClass* known = firstInterned; known; known = known->nextInterned_) {
        // Each module may have its own `type_info` object for one class, so the objects are
        // compared, not their addresses.
        if (known->Name() == Name() && *known->definition_.Type == *definition_.Type) return *known;
    }
    // A failed exchange stores the current head in `nextInterned_`, so the retry needs no loop
    // body.
    while (!firstInterned.compare_exchange_weak(nextInterned_, this)) {
    }
    return *this;
}

void TClass::ReleaseTables() {
    for (const TClass* known = firstInterned; known; known = known->nextInterned_) known->table_.reset();
}

}  // namespace ryx
