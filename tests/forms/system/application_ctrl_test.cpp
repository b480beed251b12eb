#include <ryx/forms/system/application_ctrl.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

constinit TEventLog* events = nullptr;

/// Holds the handlers that a form file hands to the application.
class TSettingsForm : public TForm {
    RYX_CLASS(TSettingsForm, TForm)
    static void Describe(TClassBuilder<TSettingsForm>&);

public:
    using TForm::TForm;

    void AppHint(TObject*) { events->Add("hint"); }
    void EditMode(TObject* sender) { events->Add(sender == FindComponent("Settings") ? "edit mode" : "?"); }
};

void TSettingsForm::Describe(TClassBuilder<TSettingsForm>& form) {
    form.Method("AppHint", &TSettingsForm::AppHint);
    form.Method("EditMode", &TSettingsForm::EditMode);
}

class ApplicationCtrl : public testing::Test {
protected:
    ApplicationCtrl() {
        events = &Log;
        RegisterClasses<TSettingsForm>();
    }

    void Read(const std::string& properties) {
        ReadFormText("object Form: TSettingsForm\n object Settings: TRYXApplicationCtrl\n" + properties + "\n end\nend",
                     *form);
    }

    TEventLog Log;
    std::unique_ptr<TSettingsForm> form = Create<TSettingsForm>();
};

TEST_F(ApplicationCtrl, ALogNameWithoutExtensionGetsOne) {
    auto& settings = form->Make<TRYXApplicationCtrl>();
    const std::pair<std::string, std::string> cases[] = {
        {"events", "events.LOG"}, {"events.txt", "events.txt"}, {"", ""}, {"C:\\logs\\run", "C:\\logs\\run.LOG"}};
    for (const auto& [name, expected] : cases) {
        settings.SetLogName(name);
        EXPECT_EQ(settings.LogName(), expected) << name;
    }
}

TEST_F(ApplicationCtrl, StartsFromTheApplicationsHintSettings) {
    Application().SetHintPause(1234);
    Application().SetShowHint(false);
    auto& settings = form->Make<TRYXApplicationCtrl>();
    EXPECT_EQ(settings.HintPause(), 1234);
    EXPECT_FALSE(settings.ShowHint());
    EXPECT_EQ(settings.HintHidePause(), Application().HintHidePause());
}

TEST_F(ApplicationCtrl, HandsItsSettingsOverWhenLoaded) {
    const TTempFolder folder;
    folder.Write("manual.hlp", "help");
    Read(
        "Company = 'Acme'\n Version = '2.1'\n Options = [aoLogTime]\n LogPrefix = ppFixed\n"
        " LogName = '" +
        folder.Path("run") +
        "'\n LogMaxsize = 5000\n LogMaxAction = laBackupLog\n"
        " DlgEffectDelay = 9\n IniFile = 'settings'\n RegPath = 'Software\\Acme'\n IniPrefix = ppProgram\n"
        " RegRoot = rpLocalMachine\n IniTarget = itIniFile\n Title = 'Acme Writer'\n"
        " HelpFile = '" +
        folder.Path("manual.hlp") +
        "'\n HintColor = clYellow\n HintPause = 700\n"
        " HintHidePause = 4000\n HintShortPause = 20\n ShowHint = False\n UpdateFormatSettings = False\n"
        " OnHint = AppHint");

    const TRYXApplication& library = RYXApplication();
    EXPECT_EQ(library.Company(), "Acme");
    EXPECT_EQ(library.Version(), "2.1");
    EXPECT_EQ(library.Options(), TRYXApplicationOptions{TRYXApplicationOption::aoLogTime});
    EXPECT_EQ(library.LogName(), folder.Path("run.LOG"));
    EXPECT_EQ(library.LogMaxsize(), 5000);
    EXPECT_EQ(library.LogMaxAction(), TRYXLogAction::laBackupLog);
    EXPECT_EQ(library.DlgEffectDelay(), 9);
    const TRYXIniCtrl& store = library.IniCtrl();
    EXPECT_EQ(store.IniFile(), "settings.INI");
    EXPECT_EQ(store.RegPath(), "Software\\Acme");
    EXPECT_EQ(store.IniPrefix(), TRYXPathPrefix::ppProgram);
    EXPECT_EQ(store.RegRoot(), TRYXRegRootKey::rpLocalMachine);
    EXPECT_EQ(store.Target(), TRYXIniTarget::itIniFile);

    const TApplication& application = Application();
    EXPECT_EQ(application.Title(), "Acme Writer");
    EXPECT_EQ(application.HelpFile(), folder.Path("manual.hlp"));
    EXPECT_EQ(application.HintColor(), clYellow);
    EXPECT_EQ(application.HintPause(), 700);
    EXPECT_EQ(application.HintHidePause(), 4000);
    EXPECT_EQ(application.HintShortPause(), 20);
    EXPECT_FALSE(application.ShowHint());
    EXPECT_FALSE(application.UpdateFormatSettings());
    Application().OnHint(nullptr);
    EXPECT_EQ(Log.Take(), "hint");
}

TEST_F(ApplicationCtrl, ReadFromAFormFileStartsFromTheDefaultsOfANewApplication) {
    // What a form file leaves out equals the default, whatever the application holds when it is read.
    TApplication& application = Application();
    application.SetHintColor(clRed);
    application.SetHintPause(1234);
    application.SetHintHidePause(4321);
    application.SetHintShortPause(7);
    application.SetShowHint(false);
    application.SetUpdateFormatSettings(false);
    Read(" HintShortPause = 80");
    auto& settings = form->Component<TRYXApplicationCtrl>("Settings");
    EXPECT_EQ(settings.HintColor(), clInfoBk);
    EXPECT_EQ(settings.HintPause(), 500);
    EXPECT_EQ(settings.HintHidePause(), 2500);
    EXPECT_EQ(settings.HintShortPause(), 80);
    EXPECT_TRUE(settings.ShowHint());
    EXPECT_TRUE(settings.UpdateFormatSettings());
    EXPECT_EQ(application.HintColor(), clInfoBk);
    EXPECT_EQ(application.HintPause(), 500);
    EXPECT_EQ(application.HintHidePause(), 2500);
    EXPECT_EQ(application.HintShortPause(), 80);
    EXPECT_TRUE(application.ShowHint());
    EXPECT_TRUE(application.UpdateFormatSettings());
}

TEST_F(ApplicationCtrl, WhatIsNotSetLeavesTheApplicationAlone) {
    Application().SetTitle("Before");
    Application().SetHelpFile("C:\\old\\before.hlp");
    Application().OnHint = Log.Handler("own hint");
    Application().OnException = Log.Handler("own exception");
    Read("");
    EXPECT_EQ(Application().Title(), "Before");
    EXPECT_EQ(Application().HelpFile(), "C:\\old\\before.hlp");
    Application().OnHint(nullptr);
    Application().OnException(nullptr, Exception("x"));
    EXPECT_EQ(Log.Take(), "own hint, own exception");
}

TEST_F(ApplicationCtrl, AHelpFileThatIsMissingIsLookedForByItsName) {
    Read("HelpFile = 'C:\\nowhere\\manual.hlp'");
    EXPECT_EQ(Application().HelpFile(), "manual.hlp");
}

TEST_F(ApplicationCtrl, LoggingExceptionsTakesTheApplicationsHandler) {
    Application().OnException = Log.Handler("own exception");
    Read("Options = [aoLogException]");
    const TExceptionEvent library{&RYXApplication(), &TRYXApplication::HandleException};
    EXPECT_TRUE(Application().OnException == library);
}

TEST_F(ApplicationCtrl, AnIconIsHandedOverAndLetGo) {
    auto& settings = form->Make<TRYXApplicationCtrl>();
    settings.SetName("Settings");
    TIcon icon;
    icon.SetHandle(LoadIconA(nullptr, IDI_QUESTION));
    settings.SetIcon(icon);
    const std::string text = FormText(*form);

    Application().Icon().Clear();
    const auto other = Create<TSettingsForm>();
    ReadFormText(text, *other);
    EXPECT_EQ(Application().Icon().Size(), icon.Size());
    EXPECT_TRUE(other->Component<TRYXApplicationCtrl>("Settings").Icon().Empty());
}

TEST_F(ApplicationCtrl, TellsOfEditModeChangesUntilItIsFreed) {
    Read("OnEditModeChange = EditMode");
    RYXApplication().SetEditMode({TRYXEditMode::emCaps});
    EXPECT_EQ(Log.Take(), "edit mode");
    form->Component<TRYXApplicationCtrl>("Settings").Free();
    RYXApplication().SetEditMode({TRYXEditMode::emInsert});
    EXPECT_EQ(Log.Take(), "");
    EXPECT_FALSE(RYXApplication().OnEditModeChange);
}

TEST_F(ApplicationCtrl, ADesignerTakesOnePerFormOrDataModule) {
    form->SetDesigning(true);
    form->Make<TRYXApplicationCtrl>();
    EXPECT_THROW(form->Make<TRYXApplicationCtrl>(), RYXEOneInstError);
    EXPECT_EQ(form->Components().size(), 1u);

    const auto module = Create<TDataModule>();
    module->SetDesigning(true);
    EXPECT_NO_THROW(module->Make<TRYXApplicationCtrl>());
    const auto plain = Create<TComponent>();
    plain->SetDesigning(true);
    EXPECT_THROW(plain->Make<TRYXApplicationCtrl>(), RYXEOneInstError);
}

}  // namespace
}  // namespace ryx::test
