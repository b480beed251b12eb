/*
 * Sets the scene for the sweep tests: it lists a component's settable properties, supplies values
 * to try on them, and builds a form with a panel where a component can be shown. Entering a
 * component parents it if it is a control, then fills its texts, collections and links. Links are
 * served from a shared store of props, which grows when a property asks for a type that the store
 * lacks. The form owns whatever is made here, so pointers to components and their properties hold
 * only until these are freed.
 */
#include "sweeps/stage.h"

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/package.h>
#include <ryx/platform/components/collection.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/menu.h>

#include <algorithm>
#include <cfloat>

namespace ryx::test {
namespace {

using enum TTypeKind;

/// A real one would wait for the user.
class TSilentMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;

    void Popup(int, int) override {}
};

TBitmap Picture() {
    return BitmapOf("MMRRRRMM MRRGGRRM RRGBBGRR RG#WW#GR RG#WW#GR RRGBBGRR MRRGGRRM MMRRRRMM");
}

// Goes depth first and adds a leaf for each settable property, with its path from the root:
// `Range` inside `HorzScrollBar` becomes "HorzScrollBar.Range". The sub-object itself is no leaf.
// Each leaf points into the live object, so a test that frees its sample must keep the path and
// look it up again on the next component.
void CollectLeaves(TPersistent& object, const std::string& prefix, std::vector<TLeaf>& leaves) {
    for (const TPropertyInfo& property : object.ClassType().Properties()) {
        const std::string path = prefix + std::string(property.Name);
        if (property.Type.Kind != Object) {
            // `FindLeaf` refuses the same properties, those without a setter and `Name`. The two
            // conditions must agree, or a listed path could not be found again.
            if (property.Setter && property.Name != "Name") leaves.push_back({path, &object, &property});
            continue;
        }
        TPersistent& part = *std::get<TPersistent*>(property.Get(object));
        CollectLeaves(part, path + ".", leaves);
        const auto* collection = dynamic_cast<TCollection*>(&part);
        // The first item stands for all of them. An empty collection adds no "[0]" paths, which is
        // why `Dress` puts an item in.
        if (collection && collection->Count() > 0) CollectLeaves(collection->Item(0), path + "[0].", leaves);
    }
}

}  // namespace

std::vector<std::string> RegisteredClassNames(const std::function<bool(const TClass&)>& filter) {
    const TLibrary library;
    std::vector<std::string> names;
    for (const TClass* type : RegisteredClasses()) {
        if (!filter || filter(*type)) names.emplace_back(type->Name());
    }
    return names;
}

// False means that the setter refused with an `Exception`, which is an accepted outcome as long as
// it has a message. An exception of another kind passes on to the caller.
bool TLeaf::TrySet(const TValue& value) const {
    // A setter may tell the user that the value does not fit, as a navigator does of a bookmark container.
    const TModalCloser answerer(IDOK);
    try {
        Property->Set(*Instance, value);
        return true;
    } catch (const Exception& error) {
        EXPECT_NE(error.Message(), "") << Path;
        return false;
    }
}

std::vector<TLeaf> LeavesOf(TPersistent& object) {
    std::vector<TLeaf> leaves;
    CollectLeaves(object, "", leaves);
    return leaves;
}

/// Follows the path down through the sub-objects that it names, rather than listing every leaf: a component with
/// many sub-objects has hundreds.
std::optional<TLeaf> FindLeaf(TPersistent& object, const std::string& path) {
    TPersistent* instance = &object;
    std::string_view rest = path;
    while (true) {
        const std::size_t dot = rest.find('.');
        // Without a dot the length is `npos`, and the name is all that remains. For
        // "HorzScrollBar.Range" the first round takes the 13 characters before the dot and steps
        // into that object; the second finds `Range` there and returns it with the full path.
        std::string_view name = rest.substr(0, dot);
        const bool firstItem = name.ends_with("[0]");
        if (firstItem) name.remove_suffix(3);
        const auto properties = instance->ClassType().Properties();
        const auto property = std::ranges::find(properties, name, &TPropertyInfo::Name);
        if (property == properties.end()) return std::nullopt;
        if (dot == std::string_view::npos && !firstItem) {
            if (property->Type.Kind == Object || !property->Setter || property->Name == "Name") return std::nullopt;
            return TLeaf{path, instance, &*property};
        }
        // Only a sub-object can be stepped into, and a path that ends on an item, such as one
        // ending in "[0]", names no property.
        if (property->Type.Kind != Object || dot == std::string_view::npos) return std::nullopt;
        instance = std::get<TPersistent*>(property->Get(*instance));
        if (firstItem) {
            const auto* collection = dynamic_cast<TCollection*>(instance);
            if (!collection || collection->Count() == 0) return std::nullopt;
            instance = &collection->Item(0);
        }
        rest = rest.substr(dot + 1);
    }
}

std::vector<TValue> ExtremesOf(const TTypeInfo& type) {
    std::vector<TValue> values;
    const auto add = [&](std::int64_t value) {
        // Limits often coincide with -1, 0 or 1, so a value is added once, and only if it lies
        // within the type's range.
        const bool known = std::ranges::find(values, TValue(value)) != values.end();
        if (!known && value >= type.Min && value <= type.Max) values.emplace_back(value);
    };
    switch (type.Kind) {
        case Float: return {0.0L, -1.5L, 1e9L, static_cast<long double>(-DBL_MAX), static_cast<long double>(DBL_MAX)};
        case String: return {std::string(), std::string("&"), std::string("%s\t\xE4\r\n%"), std::string(300, 'W')};
        case Component: return {static_cast<TPersistent*>(nullptr)};
        case Boolean:
        case Enumeration:
            for (std::int64_t value = 0; value <= type.Max; ++value) add(value);
            return values;
        case Set:
            // Each flag alone comes first, then the limits below. With Min 0 and Max 7 the list is
            // 1, 2, 4, 0, 7: -1 is out of range and the second 1 is a duplicate.
            for (std::int64_t bit = 1; bit <= type.Max; bit *= 2) add(bit);
            [[fallthrough]];
        case Char:
        case Integer:
            for (const std::int64_t value : {type.Min, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, type.Max})
                add(value);
            return values;
        // Events end here with an empty list, so a caller that picks a value by index must leave
        // them out first, as `Random` does.
        default: return values;
    }
}

// The form file test compares values by this text. Components therefore show their names, since a
// link in the loaded copy points to another object than the one written. All handlers look alike,
// and so do null and an unnamed kind of object.
std::string Show(const TValue& value) {
    if (const auto* ordinal = std::get_if<std::int64_t>(&value)) return std::to_string(*ordinal);
    if (const auto* number = std::get_if<long double>(&value))
        return testing::PrintToString(static_cast<double>(*number));
    if (const auto* text = std::get_if<std::string>(&value)) return testing::PrintToString(*text);
    if (const auto* handler = std::get_if<THandlerPtr>(&value)) return *handler ? "a handler" : "nil";
    const auto* object = std::get_if<TPersistent*>(&value);
    const auto* component = object ? dynamic_cast<const TComponent*>(*object) : nullptr;
    return component ? component->Name() : "nil";
}

TProps::TProps(TForm& owner, const std::string& settingsFile) {
    auto& images = owner.Make<TRYXImageList>();
    TRYXImageListItem& strip = images.Items(images.Add());
    strip.SetWidth(8);
    strip.SetHeight(8);
    for (int i = 0; i < 3; ++i) strip.AddMasked(Picture(), clFuchsia);
    Add(images);

    auto& bitmaps = owner.Make<TRYXBitmapList>();
    bitmaps.Items(bitmaps.Add()).SetBitmap(Picture());
    Add(bitmaps);

    auto& settings = owner.Make<TRYXIniCtrl>();
    settings.SetIniFile(settingsFile);
    Add(settings);

    Add(owner.Make<TSilentMenu>());
}

void TProps::Add(TComponent& prop) {
    // The count before the addition is the number: the constructor makes Prop0 to Prop3, and the
    // stage's edit box becomes Prop4. Copies of one `TProps` count on separately, so they repeat
    // names from there.
    prop.SetName("Prop" + std::to_string(props_.size()));
    props_.emplace_back(&prop);
}

// The earliest prop that fits wins, so the order of the `Add` calls decides what a property of a
// general type is linked to. Null tells `Prop` to make a new one.
TComponent* TProps::For(const TClass& type) const {
    for (TComponent* prop : props_) {
        if (prop && prop->InheritsFrom(type)) return prop;
    }
    return nullptr;
}

void TProps::Free() const {
    for (const auto& prop : props_) {
        if (prop) prop->Free();
    }
}

TStage::TStage(TForm& form, TProps props) : form_(form), panel_(form.Make<TRYXPanelFill>()), props_(std::move(props)) {
    panel_.SetName("Stage");
    panel_.SetCaption("");
    panel_.SetBounds(0, 0, 160, 110);
    panel_.SetParent(&form);

    auto& edit = form.Make<TEdit>();
    edit.SetBounds(100, 85, 25, 20);
    edit.SetParent(&panel_);
    props_.Add(edit);
}

TStage FullStage(TForm& form, const TTempFolder& folder) {
    TStage stage(form, TProps(form, folder.Path("settings.ini")));
    stage.Panel().FillObject().SetStyle(TRYXFillStyle::sfGradient);
    return stage;
}

TComponent& TStage::Enter(const TClass& type, const TRect& bounds) {
    TComponent& component = form_.Make(type);
    if (auto* control = dynamic_cast<TControl*>(&component)) {
        control->SetParent(&panel_);
        control->SetBoundsRect(bounds);
        control->SetVisible(true);
    }
    // Comes last, so that the links and texts reach a control that already has its parent and
    // bounds.
    Dress(component);
    return component;
}

void TStage::Dress(TPersistent& object) {
    if (auto* bitmap = dynamic_cast<TBitmap*>(&object)) *bitmap = Picture();
    if (auto* lines = dynamic_cast<TStrings*>(&object)) lines->SetText("One line\r\nAnd another");
    if (auto* collection = dynamic_cast<TCollection*>(&object)) Dress(collection->Add());
    for (const TPropertyInfo& property : object.ClassType().Properties()) {
        // The path is the bare name even inside a sub-object, so the test for `Caption` and `Text`
        // below works at any depth.
        const TLeaf leaf{std::string(property.Name), &object, &property};
        if (property.Type.Kind == Object) Dress(*std::get<TPersistent*>(leaf.Get()));
        if (property.Type.Kind == Component) leaf.TrySet(static_cast<TPersistent*>(Prop(property.Type)));
        if (property.Type.Kind == String && IsOneOf(leaf.Path, std::string("Caption"), std::string("Text")))
            leaf.TrySet(std::string("&Text 42"));
    }
}

TComponent* TStage::Prop(const TTypeInfo& type) {
    if (TComponent* prop = props_.For(type)) return prop;
    const auto fits = [&type](const TClass* each) {
        return each->CanCreate() && each->InheritsFrom(type.ObjectClass());
    };
    const auto classes = RegisteredClasses();
    const auto found = std::ranges::find_if(classes, fits);
    if (found == classes.end()) return nullptr;
    TComponent& prop = form_.Make(**found);
    // A control that is read from a form file has a parent.
    if (auto* control = dynamic_cast<TControl*>(&prop)) {
        // Hidden, and on the form rather than the panel, the prop stays out of the snapshots that
        // tests take of the panel.
        control->SetVisible(false);
        control->SetParent(&form_);
    }
    // Must come before `Dress`: if the prop has a property of a type that it fits itself, the
    // store then finds it, where otherwise another would be made for it, and so on without end.
    props_.Add(prop);
    Dress(prop);
    return &prop;
}

// Reaches only the component's own properties, not those of its sub-objects. A switch that refuses
// is passed over.
void SwitchEverythingOn(TComponent& component) {
    for (const TPropertyInfo& property : component.ClassType().Properties()) {
        if (property.Type.Kind == Boolean)
            TLeaf{std::string(property.Name), &component, &property}.TrySet(std::int64_t{1});
    }
}

void Tolerating(const std::function<void()>& action) {
    // Covers what the application catches while it handles messages; the `catch` below covers what
    // `action` throws directly. The bare `throw` rethrows the exception being handled, so this
    // must run while that is still active. A standard exception thrown directly leaves this
    // function, and `Random` reports it itself.
    const TExceptionEvent check = [](TObject*, const Exception& error) {
        EXPECT_NE(error.Message(), "");
        // The application also reports what the standard library throws, and that is a fault.
        EXPECT_THROW(throw, Exception);
    };
    const TScopedValue checking(Application().OnException, check);
    try {
        action();
    } catch (const Exception& error) {
        EXPECT_NE(error.Message(), "");
    }
}

TSweep::TSweep() {
    // Its writable properties are the user's settings, such as the formats of dates.
    constexpr std::string_view kChangesTheSystem[] = {"TRYXSysInfo"};
    if (std::ranges::find(kChangesTheSystem, GetParam()) != std::end(kChangesTheSystem)) profile_.emplace();
}

}  // namespace ryx::test
