/*
 * Walks a tree of components and writes each one as its class name, its name, its properties and
 * its children. `WriteRoot` has to set the root first, because the children, component references
 * and event handlers are all looked up through it. Properties of sub-objects are flattened into
 * dotted names, with the current path in `prefix_`. That path, `storedPart_`, `defined_` and
 * `depth_` are scoped values, set for one level of the walk and put back when it ends.
 */
#include <ryx/platform/components/writer.h>

#include <ryx/platform/components/collection.h>
#include <ryx/platform/components/component_reference.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {

void TWriter::WriteRoot(TComponent& root) {
    SetRoot(&root);
    Write(kFormSignature.data(), kFormSignature.size());
    WriteComponent(root);
}

void TWriter::WriteComponent(TComponent& component) {
    const TScopedValue depth(depth_, Deeper(depth_));
    WriteName(component.ClassType().Name());
    WriteName(component.Name());
    WriteProperties(component);
    // The first end closes the properties and the second closes the children. Both are needed even
    // when there are none: a bare component is two names and two end tags.
    WriteListEnd();
    for (TComponent* child : component.GetChildren(*Root())) WriteComponent(*child);
    WriteListEnd();
}

void TWriter::WriteCollection(TCollection& collection) {
    const TScopedValue depth(depth_, Deeper(depth_));
    // Names inside an item start afresh from the item. In a collection at `Panel.Columns`, the
    // property `Width` of an item is written as `Width`, without the outer path.
    const TScopedValue prefix(prefix_, {});
    WriteValue(TValueType::vaCollection);
    for (TCollectionItem& item : collection) {
        WriteListBegin();
        WriteProperties(item);
        WriteListEnd();
    }
    WriteListEnd();
}

void TWriter::WriteProperties(TPersistent& instance) {
    for (const TPropertyInfo& property : instance.ClassType().Properties()) {
        if (property.IsStored(instance)) WriteProperty(instance, property);
    }
    // Each object gets its own empty list of defined names, so a sub-object may define a name that
    // its owner also uses. The owner's list comes back afterwards.
    const TScopedValue defined(defined_, {});
    instance.DefineAllProperties(*this);
}

bool TWriter::FirstDefinition(std::string_view name) {
    if (std::ranges::any_of(defined_, [name](const std::string& each) { return SameText(each, name); })) return false;
    defined_.emplace_back(name);
    return true;
}

void TWriter::WriteProperty(TPersistent& instance, const TPropertyInfo& property) {
    const TValue value = property.Get(instance);
    // A default is left out unless its full path is `storedPart_`. With the prefix `Font.` and the
    // stored part `Font.Size`, `Size` is written even at its default, while its neighbours are
    // still left out.
    if (property.IsDefault(value) && (storedPart_.empty() || storedPart_ != prefix_ + std::string(property.Name)))
        return;
    switch (property.Type.Kind) {
        // Objects and handlers are dereferenced here, so a null one must not get past the default
        // test above.
        case TTypeKind::Object: return WriteSubObject(property, *std::get<TPersistent*>(value));
        case TTypeKind::Event: return WriteNamed(property.Name, MethodName(*std::get<THandlerPtr>(value)));
        case TTypeKind::Component: {
            const auto* target = dynamic_cast<const TComponent*>(std::get<TPersistent*>(value));
            // A reference is left out when it is null, when its target is no component, or when
            // there is no root to name it from.
            if (target && Root()) WriteNamed(property.Name, TComponentReference::NameOf(*target, *Root()));
            return;
        }
        case TTypeKind::Float: WritePath(property.Name); return WriteFloat(std::get<long double>(value));
        case TTypeKind::String: WritePath(property.Name); return WriteString(std::get<std::string>(value));
        default: WritePath(property.Name); return WriteOrdinal(property.Type, std::get<std::int64_t>(value));
    }
}

void TWriter::WriteSubObject(const TPropertyInfo& property, TPersistent& object) {
    if (auto* collection = dynamic_cast<TCollection*>(&object)) {
        // A collection is one value under one name, unlike other sub-objects, which have no entry
        // of their own and show only in the dotted names of their properties.
        WritePath(property.Name);
        return WriteCollection(*collection);
    }
    const TScopedValue depth(depth_, Deeper(depth_));
    const TScopedValue prefix(prefix_, prefix_ + std::string(property.Name) + '.');
    // Built after `prefix_` has been extended, so the path includes this property: `Font` with the
    // stored part `Size` gives `Font.Size`. Without a stored part the outer one stays in force,
    // which lets it name something several levels down.
    const TScopedValue part(storedPart_,
                            property.StoredPart.empty() ? storedPart_ : prefix_ + std::string(property.StoredPart));
    WriteProperties(object);
}

void TWriter::WritePath(std::string_view name) {
    WriteName(prefix_ + std::string(name));
}

/// What has no name cannot be stored, and is left out.
void TWriter::WriteNamed(std::string_view name, std::string_view ident) {
    if (ident.empty()) return;
    WritePath(name);
    WriteIdent(ident);
}

void TWriter::WriteOrdinal(const TTypeInfo& type, std::int64_t value) {
    if (type.Kind == TTypeKind::Boolean) return WriteBoolean(value != 0);
    if (type.Kind == TTypeKind::Char) return WriteChar(static_cast<char>(value));
    if (type.Kind == TTypeKind::Set) {
        WriteValue(TValueType::vaSet);
        for (std::size_t i = 0; i < type.Members.size(); ++i) {
            // Bit i stands for member i, so the value 5 writes the names of members 0 and 2.
            if ((value >> i & 1) != 0) WriteName(type.Members[i]);
        }
        return WriteListEnd();
    }
    const auto bits = static_cast<std::int32_t>(value);
    // A value with a name is written as an identifier, whatever its kind. Without one an
    // enumeration is refused, and other kinds fall back to the number.
    if (const std::string_view name = type.NameOf(bits); !name.empty()) return WriteIdent(name);
    if (type.Kind == TTypeKind::Enumeration) RaiseInvalidPropertyValue();
    WriteInteger(bits);
}

std::string_view TWriter::MethodName(const THandler& handler) const {
    if (!Root()) return {};
    for (const TMethodInfo& method : Root()->ClassType().Methods()) {
        // Binds each method of the root in turn and compares the result with the handler. A
        // handler that matches none gives an empty name, and `WriteNamed` then leaves the event
        // out.
        if (method.Bind(*Root())->Equals(handler)) return method.Name;
    }
    return {};
}

void TWriter::DefineProperty(std::string_view name, const TReadProc&, const TWriteProc& write, bool hasData) {
    // `FirstDefinition` has to run first, as it also records the name. A first definition without
    // data thus still blocks a later one that has some.
    if (!FirstDefinition(name) || !hasData || !write) return;
    WritePath(name);
    write(*this);
}

void TWriter::DefineBinaryProperty(std::string_view name, const TStreamProc&, const TStreamProc& write, bool hasData) {
    if (!FirstDefinition(name) || !hasData || !write) return;
    TMemoryStream data;
    // Gathered in memory first, because the block states its length before its bytes. If `write`
    // throws, no name has been written yet.
    write(data);
    WritePath(name);
    WriteBinary(data.Bytes());
}

}  // namespace ryx
