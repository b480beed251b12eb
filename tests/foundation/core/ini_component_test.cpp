/*
 * Checks how components that keep settings hook themselves into their form's OnCreate and
 * OnDestroy, so that state is restored before the form's own handler runs and saved before the
 * form goes. Each hook wraps the handler that it finds, which makes a chain that must survive the
 * freeing of any link. Keepers and forms report to one shared log, and the order of its entries is
 * what most tests compare. Other tests cover linking to a store, the permitted owners and default
 * section names.
 */
#include <ryx/foundation/core/ini_component.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

// Points to the running test's log. The fixture must set it before any keeper or form exists, and
// the forms, being locals of the tests, are gone before the log is.
constinit TEventLog* events = nullptr;

class TKeeper : public TRYXCustomIniComponent {
    RYX_CLASS(TKeeper, TRYXCustomIniComponent)
    static void Describe(TClassBuilder<TKeeper>&);

public:
    // The default asks for no link, so only a keeper made with ioUseLink looks for a store in the
    // form.
    explicit TKeeper(const TInit& init, TRYXIniUse use = TRYXIniUse::ioUseGlobal) : TRYXCustomIniComponent(init) {
        SetIniUse(use);
    }

    void RestoreState() override { events->Add("restore " + Name()); }
    void SaveState() override { events->Add("save " + Name()); }

protected:
    void CreateSectionDefault(std::string& section) override {
        // Fills in a blank name only, so a section given in the form file is kept.
        if (section.empty()) section = "Keeper";
    }

    void Notification(TComponent* component, TOperation operation) override {
        Inherited::Notification(component, operation);
        // Only arrivals are passed on here; a freed store still clears the link, without help from
        // this override.
        if (operation == TOperation::opInsert) NotificationStandard(component);
    }
};

void TKeeper::Describe(TClassBuilder<TKeeper>& keeper) {
    keeper.Publish("IniLink", "IniUse", "Section");
}

/// Is read from keeper_form.form, which holds the keepers A and B.
class TKeeperForm : public TForm {
    RYX_CLASS(TKeeperForm, TForm)
    static void Describe(TClassBuilder<TKeeperForm>&);

public:
    using TForm::TForm;

    void FormCreate() { events->Add("create"); }
    void FormDestroy() { events->Add("destroy"); }
};

void TKeeperForm::Describe(TClassBuilder<TKeeperForm>& form) {
    // Form files name handlers as text, so both methods must be registered under the names used
    // there.
    form.Method("FormCreate", &TKeeperForm::FormCreate);
    form.Method("FormDestroy", &TKeeperForm::FormDestroy);
}

/// Its form file, derived_keeper_form.form, names B once more.
class TDerivedKeeperForm : public TKeeperForm {
    RYX_CLASS(TDerivedKeeperForm, TKeeperForm)
    static void Describe(TClassBuilder<TDerivedKeeperForm>&);

public:
    using TKeeperForm::TKeeperForm;
};

void TDerivedKeeperForm::Describe(TClassBuilder<TDerivedKeeperForm>&) {}

class IniComponent : public testing::Test {
protected:
    IniComponent() {
        events = &Log;
        // The reader can make a keeper from a form file only if its class is registered.
        RegisterClasses<TKeeper>();
    }

    std::unique_ptr<TKeeperForm> Load() {
        auto form = Create<TKeeperForm>();
        // Throws away the entries made by loading, and any left over from a form destroyed earlier
        // in the same test.
        Log.Take();
        return form;
    }

    TEventLog Log;
};

TEST_F(IniComponent, TheOneReadLastComesFirstAndTheFormLast) {
    auto form = Create<TKeeperForm>();
    // B is read last and so wraps A's hook, which wraps the form's handler. The outermost runs
    // first.
    EXPECT_EQ(Log.Take(), "restore B, restore A, create");
    EXPECT_EQ(form->Component<TKeeper>("A").IniLink(), form->FindComponent("Store"));

    // This keeper wasn't read from a form file and so never hooks itself in, which is why no save
    // of it appears below.
    form->Make<TKeeper>().SetName("MadeInCode");
    form.reset();
    EXPECT_EQ(Log.Take(), "save B, save A, destroy");
}

TEST_F(IniComponent, AnyOfAChainMayBeFreed) {
    // Tries both orders, since taking out the outer hook differs from taking out the one wrapped
    // inside it.
    for (const auto& [first, second] : {std::pair{"A", "B"}, {"B", "A"}}) {
        const auto form = Load();
        form->FindComponent(first)->Free();
        // Called by hand, so that the chain can be checked while the form lives on for the second
        // removal.
        form->OnDestroy(form.get());
        EXPECT_EQ(Log.Take(), "save " + std::string(second) + ", destroy");

        form->FindComponent(second)->Free();
        // With both keepers gone the events hold the form's plain methods again, with no wrapper
        // left behind.
        EXPECT_EQ(form->OnCreate, TNotifyEvent(form.get(), &TKeeperForm::FormCreate));
        EXPECT_EQ(form->OnDestroy, TNotifyEvent(form.get(), &TKeeperForm::FormDestroy));
    }
}

TEST_F(IniComponent, AHandlerChainedByOthersOutlivesTheComponent) {
    auto form = Load();
    // The new handler holds a copy of the chain that B can't reach to unhook itself. B's part must
    // stay callable after B is freed, skip the dead component and pass the call on to A.
    form->OnDestroy = [next = form->OnDestroy](TObject* sender) { next(sender); };
    form->FindComponent("B")->Free();
    form.reset();
    EXPECT_EQ(Log.Take(), "save A, destroy");
}

TEST_F(IniComponent, BeingReadAgainHooksOnlyOnce) {
    auto form = Create<TDerivedKeeperForm>();
    EXPECT_EQ(form->Component<TKeeper>("B").Section(), "Derived");
    // B appears in the files of both the base and the derived form and is read twice, but is
    // restored only once.
    EXPECT_EQ(Log.Take(), "restore B, restore A, create");
    form.reset();
    EXPECT_EQ(Log.Take(), "save B, save A, destroy");
}

TEST_F(IniComponent, ADesignedOneHooksNothing) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    ReadFormText("object Form: TForm\n  object A: TKeeper\n  end\nend\n", *form);
    // A hook here would run the saving and restoring at design time.
    EXPECT_FALSE(form->OnCreate);
    EXPECT_FALSE(form->OnDestroy);
}

TEST_F(IniComponent, OnlyAFormMayOwnOne) {
    const auto dataModule = Create<TDataModule>();
    EXPECT_THAT([&] { dataModule->Make<TKeeper>(); },
                testing::ThrowsMessage<Exception>(testing::StrEq("TKeeper\rInvalid Owner (<>TForm)")));
    // The failed keeper must not remain in its owner's list as a half-made component.
    EXPECT_TRUE(dataModule->Components().empty());
    EXPECT_THROW(Create<TKeeper>(), Exception);
}

TEST_F(IniComponent, LinksItselfToTheFormsOnlyStoreOrTheNextToArrive) {
    const auto form = Create<TForm>();
    const auto addLinking = [&]() -> TKeeper& { return form->Make<TKeeper>(TRYXIniUse::ioUseLink); };
    // Made before any store exists, so it has to wait for one to arrive.
    TKeeper& early = addLinking();
    auto& store = form->Make<TRYXIniCtrl>();
    EXPECT_EQ(addLinking().IniLink(), &store);
    // The same single store is there, but this keeper doesn't use a link and so gets none.
    EXPECT_EQ(form->Make<TKeeper>().IniLink(), nullptr);

    form->Make<TRYXIniCtrl>();
    // With two stores the choice would be arbitrary, so a new keeper links to neither.
    EXPECT_EQ(addLinking().IniLink(), nullptr);
    EXPECT_EQ(early.IniLink(), &store);
    store.Free();
    // The link is cleared when its store is freed and doesn't move to the store that remains.
    EXPECT_EQ(early.IniLink(), nullptr);
}

TEST_F(IniComponent, ADescendantNamesABlankSection) {
    const auto form = Load();
    auto& keeper = form->Component<TKeeper>("A");
    EXPECT_EQ(keeper.Section(), "Files");
    keeper.SetSection("");
    EXPECT_EQ(keeper.Section(), "Keeper");
}

}  // namespace
}  // namespace ryx::test
