/*
 * Checks what the class descriptions of components lead to: which properties a class publishes and
 * in what order, what an instance writes to form text, and which classes the registry finds. Each
 * sample class fills in its description in Describe, through a TClassBuilder. The samples build on
 * one another, so changing a default or a Stored condition in TCustomDial or TDial also changes
 * the texts expected for the classes below them. The tests compare two views, the property list of
 * a TClass and the FormText of a live object.
 */
#include <ryx/platform/components/class.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include "platform/components/sample_components.h"
#include "support/round_trip.h"

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

class TCustomDial : public TComponent {
    RYX_CLASS(TCustomDial, TComponent)
    static void Describe(TClassBuilder<TCustomDial>&);

public:
    using TComponent::TComponent;

    int Angle = 0;
    int Steps = 0;
    std::string Caption;
    std::string Hidden = "secret";
};

// Declare makes a member known without publishing it, so Caption and Hidden are missing from this
// class's property list, while Property publishes at once. Angle has a default and is left out of
// the text while it is 0; Steps has none, so a fresh object writes "Steps = 0".
void TCustomDial::Describe(TClassBuilder<TCustomDial>& dial) {
    dial.Declare("Caption", &TCustomDial::Caption).As("TCaption");
    // No descendant publishes this one, so even on a TDial reading "Hidden" throws EPropertyError.
    dial.Declare("Hidden", &TCustomDial::Hidden);
    dial.Property("Angle", &TCustomDial::Angle).Default(0).Range(0, 359);
    dial.Property("Steps", &TCustomDial::Steps);
}

class TDial : public TCustomDial {
    RYX_CLASS(TDial, TCustomDial)
    static void Describe(TClassBuilder<TDial>&);

public:
    using TCustomDial::TCustomDial;
};

void TDial::Describe(TClassBuilder<TDial>& dial) {
    // Without a default even an empty caption is written, as "Caption = ''".
    dial.Publish("Caption").NoDefault();
    // The default decides what is written and does not set the field. A new dial still has Angle
    // 0, so it writes "Angle = 0", and it writes nothing for Angle once that is 90.
    dial.Publish("Angle").Default(90);
    // Ties the storing of one property to the value of another: at Angle 0 Steps is left out, at
    // 90 it is written as "Steps = 0".
    dial.Amend("Steps").Stored([](TDial& self) { return self.Angle > 0; });
}

/// Publishes what its ancestor declared read-only, and leaves another out of form files.
class TFixedDial : public TDial {
    RYX_CLASS(TFixedDial, TDial)
    static void Describe(TClassBuilder<TFixedDial>&);

public:
    using TDial::TDial;
};

void TFixedDial::Describe(TClassBuilder<TFixedDial>& dial) {
    dial.Publish("Angle").ReadOnly();
    // Replaces the inherited condition, which would hold for any positive Angle.
    dial.Publish("Steps").Stored(false);
}

class TCustomPlate : public TComponent {
    RYX_CLASS(TCustomPlate, TComponent)
    static void Describe(TClassBuilder<TCustomPlate>&);

public:
    using TComponent::TComponent;

    TLook FontFx;
};

void TCustomPlate::Describe(TClassBuilder<TCustomPlate>& plate) {
    // The accessor returns a reference, so a path such as FontFx.Tint writes straight into the
    // object's own TLook.
    plate.Property("FontFx", [](TCustomPlate& self) -> TLook& { return self.FontFx; });
}

/// Has a sub-object of its own whose name differs from the inherited one only in case.
class TKey : public TCustomPlate {
    RYX_CLASS(TKey, TCustomPlate)
    static void Describe(TClassBuilder<TKey>&);

public:
    using TCustomPlate::TCustomPlate;

    int Size = 0;
    TLook FontFX;
};

void TKey::Describe(TClassBuilder<TKey>& key) {
    key.Property("Size", &TKey::Size).Default(0);
    key.Property("FontFX", [](TKey& self) -> TLook& { return self.FontFX; });
}

/// Several properties share one accessor, which takes their index.
class TSwitches : public TComponent {
    RYX_CLASS(TSwitches, TComponent)
    static void Describe(TClassBuilder<TSwitches>&);

public:
    using TComponent::TComponent;

    // The shift binds tighter than the mask: with Bits 0b11000 and index 3, 0b11 & 1 gives true.
    // The index must stay from 0 to 31, as a shift by the full width is undefined.
    bool GetBool(int index) const { return (Bits >> index & 1) != 0; }
    // Both branches leave the other bits alone. From 1, setting index 3 gives 9, and clearing
    // index 0 then gives 8.
    void SetBool(int index, bool value) { Bits = value ? Bits | 1U << index : Bits & ~(1U << index); }

    // Bit 0 starts set to agree with Default(true) of "First". If the two differed, an untouched
    // object would write that property.
    std::uint32_t Bits = 1;
};

void TSwitches::Describe(TClassBuilder<TSwitches>& switches) {
    using T = TSwitches;
    switches.Property("First", Indexed(&T::GetBool, 0), Indexed(&T::SetBool, 0)).Default(true);
    switches.Property("Fourth", Indexed(&T::GetBool, 3), Indexed(&T::SetBool, 3)).Default(false);
    // With no setter this property can be read but not stored, so it stays out of the form text
    // even when its bit is set.
    switches.Property("Fifth", Indexed(&T::GetBool, 4));
}

namespace other {

// Shares its unqualified name with the dial above but not its identity. It takes over no
// constructor from TComponent, and creating it through its TClass throws EInvalidOperation.
class TDial : public TComponent {
    RYX_CLASS(TDial, TComponent)
    static void Describe(TClassBuilder<TDial>&);
};

void TDial::Describe(TClassBuilder<TDial>&) {}

}  // namespace other

namespace cased {

// Differs from TDial in the case of one letter, which is enough for both to be registered side by
// side.
class Tdial : public TComponent {
    RYX_CLASS(Tdial, TComponent)
    static void Describe(TClassBuilder<Tdial>&);
};

void Tdial::Describe(TClassBuilder<Tdial>&) {}

}  // namespace cased

std::string PropertyNames(const TClass& type) {
    std::string names;
    // A space follows each name, the last one too, hence the trailing space in the expected
    // strings.
    for (const TPropertyInfo& property : type.Properties()) names += std::string(property.Name) + ' ';
    return names;
}

TEST(Class, KnowsItsFamilyAndMakesInstances) {
    const auto dial = Create(TDial::Class());
    EXPECT_EQ(dial->ClassName(), "TDial");
    EXPECT_EQ(dial->ClassType().Parent(), &TCustomDial::Class());
    EXPECT_TRUE(dial->InheritsFrom(TPersistent::Class()));
    EXPECT_FALSE(dial->InheritsFrom(other::TDial::Class()));
    EXPECT_FALSE(TCustomDial::Class().InheritsFrom(TDial::Class()));

    EXPECT_EQ(TLook::Class().CreateObject()->ClassName(), "TLook");
    // A component cannot be made as a plain object, and a plain object such as TLook cannot be
    // made as a component; the two ways of creating refuse each other's classes.
    EXPECT_THROW(TDial::Class().CreateObject(), EInvalidOperation);
    EXPECT_THROW(Create(TLook::Class()), EComponentError);
    EXPECT_THROW(Create(other::TDial::Class()), EInvalidOperation);
}

TEST(Class, RepublishingKeepsThePlaceAndLeavesTheAncestorAlone) {
    // Angle and Steps keep the places TCustomDial gave them, although TDial publishes Caption
    // before Angle. Caption had no place yet and goes to the end.
    EXPECT_EQ(PropertyNames(TDial::Class()), "Name Tag Angle Steps Caption ");
    EXPECT_EQ(PropertyNames(TCustomDial::Class()), "Name Tag Angle Steps ");
    // The lookup ignores case, and the type name given where Caption was declared survives its
    // publishing.
    EXPECT_EQ(TDial::Class().FindProperty("CAPTION")->Type.Name, "TCaption");

    EXPECT_EQ(FormText(*Create<TCustomDial>()), "object TCustomDial\n  Steps = 0\nend\n");
    const auto dial = Create<TDial>();
    EXPECT_EQ(FormText(*dial), "object TDial\n  Angle = 0\n  Caption = ''\nend\n");
    dial->Angle = 90;
    EXPECT_EQ(FormText(*dial), "object TDial\n  Steps = 0\n  Caption = ''\nend\n");

    EXPECT_EQ(PropertyNames(TFixedDial::Class()), "Name Tag Angle Steps Caption ");
    const auto fixed = Create<TFixedDial>();
    // 5 differs from the inherited default of 90, so being read-only is what keeps Angle out of
    // the text.
    fixed->Angle = 5;
    EXPECT_EQ(FormText(*fixed), "object TFixedDial\n  Caption = ''\nend\n");
    EXPECT_THROW(fixed->SetPropertyValue("Angle", std::int64_t{6}), EPropertyError);
    EXPECT_EQ(std::get<std::int64_t>(fixed->PropertyValue("Angle")), 5);
}

TEST(Class, ADescendantsNameThatDiffersOnlyInCaseHidesTheInheritedOne) {
    const auto named = [](const TClass& type) {
        std::string names;
        for (const TPropertyInfo& property : type.Properties()) {
            if (SameText(property.Name, "FontFx")) names += property.Name;
        }
        return names;
    };
    EXPECT_EQ(named(TKey::Class()), "FontFX");
    EXPECT_EQ(TKey::Class().FindProperty("FontFx")->Name, "FontFX");
    EXPECT_EQ(named(TCustomPlate::Class()), "FontFx");

    const auto key = Create<TKey>();
    // The file spells the inherited name, yet the value lands in the descendant's FontFX and the
    // hidden FontFx keeps its initial tint.
    ReadFormText("object TKey FontFx.Tint = 7 end", *key);
    EXPECT_EQ(key->FontFX.Tint, TTint{7});
    EXPECT_EQ(key->FontFx.Tint, TTint{});
    EXPECT_EQ(FormText(*key), "object TKey\n  FontFX.Tint = 7\nend\n");
}

TEST(Class, PropertiesMayShareAnIndexedAccessor) {
    const auto switches = Create<TSwitches>();
    switches->SetPropertyValue("Fourth", std::int64_t{1});
    switches->SetPropertyValue("First", std::int64_t{0});
    // "Fifth" has no setter, so its bit is set directly. Bits has gone from 1 to 9 to 8 and now
    // becomes 24, which is 0b11000.
    switches->Bits |= 1U << 4;
    EXPECT_EQ(switches->Bits, 0b11000U);
    EXPECT_EQ(std::get<std::int64_t>(switches->PropertyValue("Fifth")), 1);
    EXPECT_EQ(FormText(*switches), "object TSwitches\n  First = False\n  Fourth = True\nend\n");
}

TEST(Class, PropertiesAreReachedByPathAndChecked) {
    const auto gadget = Create<TGadget>();
    gadget->SetPropertyValue("look.tint", std::int64_t{5});
    EXPECT_EQ(gadget->Look.Tint, TTint{5});
    gadget->Key = '\xFF';
    // The character comes back as its code from 0 to 255, not as -1, even where char is signed.
    EXPECT_EQ(std::get<std::int64_t>(gadget->PropertyValue("Key")), 255);

    const auto dial = Create<TDial>();
    // 360 is the first value above the range that TCustomDial set, and the range still holds after
    // TDial republished the property.
    EXPECT_THROW(dial->SetPropertyValue("Angle", std::int64_t{360}), EPropertyError);
    EXPECT_THROW(dial->PropertyValue("Hidden"), EPropertyError);
    // Values that do not fit their property, among them a string for a number, a write to the
    // read-only Pings, a path into a plain number and a component of the wrong class.
    const std::pair<const char*, TValue> refused[] = {
        {"Size", std::string("1")},
        {"Side", std::int64_t{3}},
        {"Sides", std::int64_t{8}},
        {"Ratio", std::int64_t{1}},
        {"Pings", std::int64_t{1}},
        {"Size.Tint", std::int64_t{1}},
        {"Link", static_cast<TPersistent*>(dial.get())},
    };
    for (const auto& [path, value] : refused)
        EXPECT_THROW(gadget->SetPropertyValue(path, value), EPropertyError) << path;
}

TEST(ClassRegistry, FindsByExactNameAndRefusesANamesake) {
    // TDial is listed twice on purpose: registering the same class again is accepted and leaves
    // one entry, as the count below shows.
    RegisterClasses<TRack, TDial, cased::Tdial, TGadget, TDial>();
    EXPECT_EQ(FindClass("TDial"), &TDial::Class());
    EXPECT_EQ(FindClass("Tdial"), &cased::Tdial::Class());
    EXPECT_EQ(FindClass("tdial"), nullptr);
    EXPECT_EQ(std::ranges::count(RegisteredClasses(), &TDial::Class()), 1);
    // The order ignores case, so TDial and Tdial count as equal here, although FindClass tells
    // them apart.
    EXPECT_TRUE(std::ranges::is_sorted(RegisteredClasses(), {}, [](auto* type) { return UpperCase(type->Name()); }));
    EXPECT_THROW(GetClass("TDia"), EClassNotFound);
    EXPECT_THROW(RegisterClasses<other::TDial>(), EComponentError);
}

}  // namespace
}  // namespace ryx::test
