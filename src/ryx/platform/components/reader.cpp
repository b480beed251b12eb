/*
 * Builds a tree of components from the binary form and fills their properties by name. A caller
 * runs ReadRoot for the first file, ReadFurther for a file that adds to the same form, and then
 * Finish, which resolves the links between components and ends loading. A property's value goes to
 * the published property if the tag suits it, and otherwise to what the object defines itself
 * through DefineAllProperties. made_, read_ and references_ gather across the files, and a reader
 * destroyed before Finish succeeds frees what it made.
 */
#include <ryx/platform/components/reader.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/collection.h>
#include <ryx/platform/components/root_component.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <climits>

namespace ryx {
namespace {

using enum TValueType;

/// Whether a value with that tag is meant for the published property, and not for a defined one of the same name.
bool Takes(const TPropertyInfo& property, TValueType tag) {
    if (property.Type.Kind == TTypeKind::Object) return tag == vaCollection;
    if (!property.Setter) return false;
    const bool integer = IsOneOf(tag, vaInt8, vaInt16, vaInt32);
    switch (property.Type.Kind) {
        case TTypeKind::Boolean: return IsOneOf(tag, vaFalse, vaTrue);
        case TTypeKind::Integer: return integer || tag == vaIdent;
        // A text form writes 5 without a point as an integer, so floats take integer tags too.
        case TTypeKind::Float: return integer || tag == vaExtended;
        case TTypeKind::Char:
        case TTypeKind::String: return IsOneOf(tag, vaString, vaLString);
        case TTypeKind::Set: return tag == vaSet;
        default: return IsOneOf(tag, vaIdent, vaNil);
    }
}

[[noreturn]] void RaiseRefusal(const TPropertyInfo* property) {
    if (!property) throw EPropertyError("Property does not exist");
    if (!property->Setter && property->Type.Kind != TTypeKind::Object) throw EPropertyError("Property is read-only");
    RaiseInvalidPropertyValue();
}

TPersistent& SubObject(TPersistent& instance, std::string_view name) {
    const TPropertyInfo* property = instance.ClassType().FindProperty(name);
    if (!property) RaiseRefusal(nullptr);
    if (property->Type.Kind != TTypeKind::Object) throw EPropertyError("Invalid property path");
    return *std::get<TPersistent*>(property->Get(instance));
}

std::int64_t NamedValue(const TTypeInfo& type, std::string_view name) {
    if (const auto value = type.ValueOf(name)) return *value;
    throw EPropertyError("Invalid property value " + std::string(name));
}

/// `name`, numbered if a sibling of `root` has it already, as the first instance of the same form does.
std::string FreeName(const TComponent& root, const std::string& name) {
    std::string candidate = name;
    // If a sibling holds Form1, the next tries are Form1_1, Form1_2 and so on; a root without an
    // owner keeps the name as it is.
    for (int number = 1; root.Owner(); ++number) {
        const TComponent* holder = root.Owner()->FindComponent(candidate);
        if (!holder || holder == &root) break;
        candidate = name + '_' + std::to_string(number);
    }
    return candidate;
}

}  // namespace

TReader::TReader(TByteView bytes, std::span<const TLineMark> lines) : TValueReader(bytes), lines_(lines) {}

TReader::~TReader() {
    if (finished_ || !Root()) return;
    // The newest go first, so nested components go before the ones that hold them. The root was
    // handed in by the caller and only stops loading.
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) (*made)->Free();
    Root()->loading_ = false;
}

void TReader::ReadRoot(TComponent& root) {
    pins_.emplace_back(&root);
    read_.push_back(&root);
    SetRoot(&root);
    root.loading_ = true;
    NamingThePlace([this] { ReadFile(); });
}

void TReader::ReadFurther(TByteView bytes, std::span<const TLineMark> lines) {
    TValueReader::operator=(TValueReader(bytes));
    lines_ = lines;
    inherited_ = made_.size();
    NamingThePlace([this] { ReadFile(); });
}

void TReader::ReadFile() {
    place_ = {};
    owner_ = Root();
    ReadSignature();
    MarkLine();
    const std::string_view className = ReadName();
    const std::string name(ReadName());
    // Kept as the file spells it, since references in the file use that name even if FreeName
    // gives the root another.
    rootNames_.push_back(name);
    place_.Component = name.empty() ? className : name;
    if (!name.empty()) Root()->SetName(FreeName(*Root(), name));
    ReadStateOf(*Root());
}

void TReader::Finish() {
    NamingThePlace([this] {
        // References wait until now because a file may name a component before the part that makes
        // it.
        for (TComponentReference& reference : references_) Resolve(reference);
    });
    TRootComponent::ResolveWaiting();
    for (TComponent* component : read_) {
        // A component met in several files stands in read_ more than once, and one may have been
        // freed since it was read.
        if (component->loading_ && !component->IsFreed()) component->FinishLoading();
    }
    // Set last: after an exception above, the destructor still frees what was made.
    finished_ = true;
}

void TReader::Resolve(TComponentReference& reference) {
    place_ = reference.Place();
    for (const std::string& rootName : rootNames_) {
        if (TComponent* target = reference.FindWithin(*Root(), rootName)) return reference.Set(*target);
    }
    if (TComponent* target = reference.FindElsewhere()) return reference.Set(*target);

    TRootComponent* keeper = nullptr;
    // Climbs from the root through its owners to the nearest TRootComponent, which then holds the
    // unresolved reference in waiting_.
    for (const TComponent* each = Root(); each && !keeper; each = each->Owner()) keeper = TRootComponent::Of(*each);
    if (!keeper || !reference.CanWait()) throw EReadError("There is no component named " + reference.Name());
    keeper->waiting_.push_back(std::move(reference));
}

void TReader::ReadComponent() {
    MarkLine();
    const std::string_view className = ReadName();
    const std::string_view name = ReadName();
    place_.Component = name.empty() ? className : name;
    TComponent& component = MakeComponent(GetClass(className), name);
    ReadStateOf(component);
    // Added after its contents, so nested components finish loading before the one that holds
    // them; the root, added first, finishes before them all.
    read_.push_back(&component);
}

TComponent& TReader::MakeComponent(const TClass& type, std::string_view name) {
    TComponent* owner = parent_->GetChildOwner();
    if (!owner) owner = owner_ ? owner_ : Root();

    const auto earlier = std::span(made_).first(inherited_);
    // Only a component from an earlier file, with the same class and name, is taken up again; a
    // namesake made by this file does not count.
    TComponent* namesake = earlier.empty() ? nullptr : owner->FindComponent(name);
    if (namesake && namesake->ClassType() == type && std::ranges::count(earlier, namesake) > 0) return *namesake;

    TComponent& component = owner->Make(type);
    pins_.emplace_back(&component);
    // Recorded before the parent and the name are set, so that a failure there leaves the
    // component to the destructor.
    made_.push_back(&component);
    component.loading_ = true;
    component.SetParentComponent(parent_);
    if (!name.empty()) component.SetName(std::string(name));
    return component;
}

void TReader::ReadStateOf(TComponent& component) {
    const TScopedValue depth(depth_, Deeper(depth_));
    const TScopedValue reading(component.reading_, true);
    component.ReadState(*this);
}

void TReader::ReadContents(TComponent& component) {
    ReadProperties(component);
    const TScopedValue parent(parent_, &component);
    while (!EndOfList()) ReadComponent();
    ReadListEnd();
}

void TReader::ReadChildlessContents(TComponent& component) {
    ReadProperties(component);
    if (!EndOfList()) throw EReadError(component.ClassName() + " holds no components");
    ReadListEnd();
}

void TReader::ReadCollection(TCollection& collection) {
    const TScopedValue depth(depth_, Deeper(depth_));
    Expect(vaCollection);
    collection.Batch([this, &collection] {
        collection.Clear();
        while (!EndOfList()) {
            const std::size_t outer = place_.EnterItem(collection.Count());
            ReadListBegin();
            ReadProperties(collection.Add());
            place_.Leave(outer);
        }
        ReadListEnd();
    });
}

void TReader::ReadProperties(TPersistent& instance) {
    while (!EndOfList()) {
        MarkLine();
        const std::string_view path = ReadName();
        const std::size_t outer = place_.EnterProperty(path);
        ReadProperty(instance, path);
        // What follows would bind handlers to a form that is gone.
        if (Root() && Root()->IsFreed()) throw EReadError("The form was freed while it was being read");
        place_.Leave(outer);
    }
    ReadListEnd();
}

void TReader::ReadProperty(TPersistent& instance, std::string_view path) {
    TPersistent* object = &instance;
    std::string_view name = path;
    for (auto dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.')) {
        object = &SubObject(*object, name.substr(0, dot));
        name.remove_prefix(dot + 1);
    }

    const TPropertyInfo* property = object->ClassType().FindProperty(name);
    if (!property || !Takes(*property, NextValue())) {
        if (!ReadDefined(*object, name)) RaiseRefusal(property);
    } else if (property->Type.Kind == TTypeKind::Object) {
        auto* collection = dynamic_cast<TCollection*>(std::get<TPersistent*>(property->Get(*object)));
        if (!collection) RaiseInvalidPropertyValue();
        ReadCollection(*collection);
    } else if (property->Type.Kind == TTypeKind::Component && NextValue() == vaIdent) {
        // The component may not exist yet, so the link is only noted, with the starting instance,
        // the whole path and the place for a later message.
        references_.emplace_back(instance, path, ReadIdent(), place_);
    } else {
        property->Set(*object, ReadValueOf(property->Type));
    }
}

TValue TReader::ReadValueOf(const TTypeInfo& type) {
    switch (type.Kind) {
        case TTypeKind::Boolean: return std::int64_t{ReadBoolean()};
        // The cast keeps byte 0xE9 at 233; where char is signed it would become -23.
        case TTypeKind::Char: return std::int64_t{static_cast<unsigned char>(ReadChar())};
        case TTypeKind::Set: return ReadSet(type);
        case TTypeKind::Float: return ReadFloat();
        case TTypeKind::String: return ReadString();
        case TTypeKind::Event: return ReadHandler();
        case TTypeKind::Component: Expect(vaNil); return static_cast<TPersistent*>(nullptr);
        default: return ReadOrdinal(type);
    }
}

std::int64_t TReader::ReadOrdinal(const TTypeInfo& type) {
    const std::int64_t value = NextValue() == vaIdent ? NamedValue(type, ReadIdent()) : ReadInteger();
    // A text form stores 4294967295 as the signed integer -1; for a type that reaches past INT_MAX
    // the cast turns it back.
    return type.Max > INT_MAX ? static_cast<std::uint32_t>(value) : value;
}

std::int64_t TReader::ReadSet(const TTypeInfo& type) {
    Expect(vaSet);
    // The member with value n sets bit n: members 0 and 3 give 1 + 8 = 9, and a repeated name
    // changes nothing.
    std::int64_t bits = 0;
    while (!EndOfList()) bits |= std::int64_t{1} << NamedValue(type, ReadName());
    ReadListEnd();
    return bits;
}

THandlerPtr TReader::ReadHandler() {
    const bool none = NextValue() == vaNil;
    const std::string_view name = ReadIdent();
    if (none) return nullptr;
    const TMethodInfo* method = Root() ? Root()->ClassType().FindMethod(name) : nullptr;
    if (!method) throw EPropertyError("There is no published method named " + std::string(name));
    // Handlers are bound to the root, whichever component has the event.
    return method->Bind(*Root());
}

bool TReader::ReadDefined(TPersistent& object, std::string_view name) {
    // An empty wanted_ means claimed, so an empty name would pass for one that was read.
    if (name.empty()) return false;
    const TScopedValue wanted(wanted_, name);
    // DefineAllProperties calls back into DefineProperty or DefineBinaryProperty, where Claim
    // empties wanted_ on a match. The result is taken before the scope puts the old name back.
    object.DefineAllProperties(*this);
    return wanted_.empty();
}

bool TReader::Claim(std::string_view name) {
    if (wanted_.empty() || !SameText(name, wanted_)) return false;
    wanted_ = {};
    return true;
}

void TReader::DefineProperty(std::string_view name, const TReadProc& read, const TWriteProc&, bool) {
    // Without a read procedure the value is still passed over, or the next name would be read from
    // the middle of it.
    if (Claim(name)) read ? read(*this) : SkipValue();
}

void TReader::DefineBinaryProperty(std::string_view name, const TStreamProc& read, const TStreamProc&, bool) {
    if (!Claim(name)) return;
    TViewStream data(ReadBinary());
    if (read) read(data);
}

void TReader::MarkLine() {
    // Takes the last mark at or before the position: with marks at 4, 20 and 35 and the position
    // at 20, the line is that of the second. This relies on rising offsets.
    while (!lines_.empty() && lines_.front().Offset <= Position()) {
        place_.Line = lines_.front().Line;
        lines_ = lines_.subspan(1);
    }
}

// EAbort passes through as it is and EClassNotFound keeps its type, so callers can still tell both
// from the EReadError that any other Exception becomes.
void TReader::NamingThePlace(const std::function<void()>& action) {
    try {
        action();
    } catch (const EAbort&) {
        throw;
    } catch (const EClassNotFound& error) {
        throw EClassNotFound(place_.Describe(error.Message()), error.Address());
    } catch (const Exception& error) {
        throw EReadError(place_.Describe(error.Message()), error.Address());
    }
}

}  // namespace ryx
