/*
 * Covers data modules, which fill themselves from the form resources of their classes when
 * created, or from a stream that takes the place of those resources. It also follows references
 * between separately loaded modules, which are found by root name and may wait until the other
 * module is loaded. The tests depend on the lifetime of the roots: a destroyed module is no longer
 * found by TRootComponent::Find and drops the references that waited for it.
 */
#include <ryx/platform/components/data_module.h>

#include <ryx/platform/components/form_file.h>
#include <ryx/platform/runtime/exception.h>

#include "platform/components/sample_components.h"
#include "support/round_trip.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace ryx::test {
namespace {

using testing::HasSubstr;

class TBaseModule : public TDataModule {
    RYX_CLASS(TBaseModule, TDataModule)
    static void Describe(TClassBuilder<TBaseModule>&);

public:
    using TDataModule::TDataModule;

    int LoadedAtCreation = 0;

private:
    void Created() {
        // Adds one for each component that has finished loading. With two components the sum is 2
        // if the handler runs once, after loading; a second run would make it 4.
        for (const TComponent* each : Components()) LoadedAtCreation += each->IsLoading() ? 0 : 1;
    }
};

void TBaseModule::Describe(TClassBuilder<TBaseModule>& module) {
    // Published under its name so that a form can name it as a handler, although the method is
    // private.
    module.Method("Created", &TBaseModule::Created);
}

class TDerivedModule : public TBaseModule {
    RYX_CLASS(TDerivedModule, TBaseModule)
    static void Describe(TClassBuilder<TDerivedModule>&);

public:
    using TBaseModule::TBaseModule;
};

void TDerivedModule::Describe(TClassBuilder<TDerivedModule>&) {}

class DataModule : public testing::Test {
protected:
    DataModule() { RegisterSampleClasses(); }

    // Builds one root with one gadget "G". With "First" and "Link = Second.G" it loads "object
    // First: TDataModule object G: TGadget Link = Second.G end end".
    static std::unique_ptr<TDataModule> Module(const std::string& name, const std::string& properties = "") {
        TMemoryStream text("object " + name + ": TDataModule object G: TGadget " + properties + " end end");
        return Load<TDataModule>(text);
    }

    static TGadget& GadgetOf(const TComponent& module) { return module.Component<TGadget>("G"); }
};

TEST_F(DataModule, ReadsTheResourcesOfItsAncestorsFirst) {
    const auto module = Create<TDerivedModule>();

    const auto& panel = module->Component<TGadget>("Panel");
    EXPECT_EQ(module->Name(), "Derived");
    EXPECT_EQ(module->Tag(), 2);
    // The text "base" is still there beside the derived values, so the later resource adds to the
    // earlier one instead of replacing the panel.
    EXPECT_EQ(panel.Size, 2);
    EXPECT_EQ(panel.Text, "base");
    EXPECT_EQ(panel.Link, &panel);
    EXPECT_EQ(module->Component<TGadget>("Extra").ParentComponent(), &panel);
    EXPECT_EQ(module->LoadedAtCreation, 2);
}

TEST_F(DataModule, SecondInstanceGetsAnotherNameAndKeepsItsReferencesToItself) {
    const auto owner = Create<TComponent>();
    const auto& first = owner->Make<TBaseModule>();
    const auto& second = owner->Make<TBaseModule>();

    EXPECT_EQ(first.Name(), "Base");
    EXPECT_EQ(second.Name(), "Base_1");
    // The link inside the second module must lead to its own panel, not to the one of the same
    // name in the first.
    EXPECT_EQ(second.Component<TGadget>("Panel").Link->Owner(), &second);
}

TEST_F(DataModule, StreamReplacesTheResource) {
    RegisterClasses<TBaseModule>();
    TMemoryStream text("object Other: TBaseModule object G: TGadget end end");
    const auto module = ReadComponent(text);

    // Tag 0 and a single component show that the class's resource was not read as well.
    EXPECT_EQ(module->Tag(), 0);
    EXPECT_EQ(module->Components().size(), 1U);
}

TEST_F(DataModule, LoadsFromAFile) {
    const TTempFolder folder;
    const std::string path = folder.Write("m.form", "object M: TBaseModule\r\n  Tag = 7\r\nend\r\n");
    EXPECT_EQ(LoadFromFile<TBaseModule>(path)->Tag(), 7);
    EXPECT_THROW(LoadFromFile<TBaseModule>(folder.Path("missing.form")), EFOpenError);
}

TEST_F(DataModule, OnDestroyFindsItsComponents) {
    auto module = Module("M");
    bool found = false;
    // The handler runs while the module still owns its components, so looking one up by name
    // works.
    module->OnDestroy = [&found](TObject* sender) { found = static_cast<TComponent*>(sender)->FindComponent("G"); };
    module.reset();
    EXPECT_TRUE(found);
}

TEST_F(DataModule, ReferencesReachOtherFormsInEitherOrderOfLoading) {
    const auto first = Module("First", "Link = Second.G");
    // "Second" is not loaded yet, so the link stays null without an error and is filled in when
    // that module arrives.
    EXPECT_EQ(GadgetOf(*first).Link, nullptr);
    const auto second = Module("Second", "Link = first.g");

    EXPECT_EQ(GadgetOf(*first).Link, &GadgetOf(*second));
    EXPECT_EQ(GadgetOf(*second).Link, &GadgetOf(*first));
}

TEST_F(DataModule, WritesReferencesToOtherForms) {
    const auto other = Module("Other");
    const auto module = Create<TDataModule>();
    auto& entries = module->Make<TRack>().Entries;
    entries.Add().Link = &GadgetOf(*other);
    entries.Add().Link = other.get();

    // A reference to the root of another form has no component name to use and is written as
    // "Other.Owner".
    EXPECT_THAT(FormText(*module), AllOf(HasSubstr("Link = Other.G\n"), HasSubstr("Link = Other.Owner\n")));
    EXPECT_EQ(FormText(*RoundTrip(*module)), FormText(*module));
}

TEST_F(DataModule, WaitingReferenceGoesWithItsHolder) {
    const auto first = Module("First", "Link = Late.G");
    // Frees the component whose link is still waiting. The next statement destroys a whole module
    // in the same state, and loading "Late" must not write into either.
    GadgetOf(*first).Free();
    Module("Gone", "Link = Late.G");

    EXPECT_NO_THROW(Module("Late"));
    EXPECT_EQ(TRootComponent::Find("Gone"), nullptr);
}

TEST_F(DataModule, MissingComponentOfALoadedFormIsAnError) {
    const auto first = Module("First");
    // "First" is loaded, so waiting could not help: the missing component is an error at once, and
    // the half-read module goes away.
    EXPECT_THROW(Module("Second", "Link = First.Typo"), EReadError);
    EXPECT_EQ(TRootComponent::Find("Second"), nullptr);
}

}  // namespace
}  // namespace ryx::test
