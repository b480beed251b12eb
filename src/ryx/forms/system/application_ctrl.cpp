#include <ryx/forms/system/application_ctrl.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/path.h>

namespace ryx {
namespace {

// The hint settings of a new application.
constexpr TColor kHintColor = clInfoBk;
constexpr int kHintPause = 500;
constexpr int kHintHidePause = 2500;
constexpr int kHintShortPause = 50;

}  // namespace

void TRYXApplicationCtrl::Describe(TClassBuilder<TRYXApplicationCtrl>& control) {
    using T = TRYXApplicationCtrl;
    control.Publish("About");
    control.Property("Company", &T::Company, &T::SetCompany);
    control.Property("Version", &T::Version, &T::SetVersion);
    control.Property("Options", &T::Options, &T::SetOptions).Default(TRYXApplication::kDefaultOptions);
    control.Property("LogName", &T::LogName, &T::SetLogName);
    control.Property("LogPrefix", &T::LogPrefix, &T::SetLogPrefix).Default(TRYXPathPrefix::ppProgram);
    control.Property("LogMaxsize", &T::LogMaxsize, &T::SetLogMaxsize).Default(-1);
    control.Property("LogMaxAction", &T::LogMaxAction, &T::SetLogMaxAction).Default(TRYXLogAction::laNone);
    control.Event("OnMaxLogSize", &T::OnMaxLogSize);
    control.Event("OnHeaderWrite", &T::OnHeaderWrite);
    control.Property("DlgEffectDelay", &T::DlgEffectDelay, &T::SetDlgEffectDelay).Default(std::uint8_t{3});
    control.Property("IniFile", &T::IniFile, &T::SetIniFile);
    control.Property("RegPath", &T::RegPath, &T::SetRegPath);
    control.Property("IniPrefix", &T::IniPrefix, &T::SetIniPrefix).Default(TRYXPathPrefix::ppWindows);
    control.Property("RegRoot", &T::RegRoot, &T::SetRegRoot).Default(TRYXRegRootKey::rpCurrentUser);
    control.Property("IniTarget", &T::IniTarget, &T::SetIniTarget).Default(TRYXIniTarget::itAuto);
    control.Event("OnException", &T::OnException);
    control.Property("Title", &T::Title, &T::SetTitle);
    control.Property("HelpFile", &T::HelpFile, &T::SetHelpFile).As("TFileName");
    control.Property("Icon", &T::Icon, &T::SetIcon).Stored([](T& self) { return !self.Icon().Empty(); });
    // The defaults are those of a new application.
    control.Property("HintColor", &T::HintColor, &T::SetHintColor).Default(kHintColor);
    control.Property("HintPause", &T::HintPause, &T::SetHintPause).Default(kHintPause);
    control.Property("HintHidePause", &T::HintHidePause, &T::SetHintHidePause).Default(kHintHidePause);
    control.Property("HintShortPause", &T::HintShortPause, &T::SetHintShortPause).Default(kHintShortPause);
    control.Property("ShowHint", &T::ShowHint, &T::SetShowHint).Default(true);
    control.Property("UpdateFormatSettings", &T::UpdateFormatSettings, &T::SetUpdateFormatSettings).Default(true);
    control.Event("OnActivate", &T::OnActivate);
    control.Event("OnDeactivate", &T::OnDeactivate);
    control.Event("OnHelp", &T::OnHelp);
    control.Event("OnHint", &T::OnHint);
    control.Event("OnIdle", &T::OnIdle);
    control.Event("OnMessage", &T::OnMessage);
    control.Event("OnMinimize", &T::OnMinimize);
    control.Event("OnRestore", &T::OnRestore);
    control.Event("OnShowHint", &T::OnShowHint);
    control.Event("OnEditModeChange", &T::OnEditModeChange);
}

TRYXApplicationCtrl::TRYXApplicationCtrl(const TInit& init) : TRYXComponent(init) {
    RYXApplication().OnEditModeChange = editModeHandler_;
}

void TRYXApplicationCtrl::AfterConstruction() {
    Inherited::AfterConstruction();
    if (IsDesigning() && RYXCheckForSameClass(Owner(), &Class(), true)) {
        throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerForm);
    }
}

void TRYXApplicationCtrl::BeforeDestruction() {
    TRYXApplication& library = RYXApplication();
    if (library.OnEditModeChange == editModeHandler_) library.OnEditModeChange = nullptr;
    Inherited::BeforeDestruction();
}

void TRYXApplicationCtrl::ReadState(TReader& reader) {
    // A form file leaves out what equals the default, so a control read from one starts from the settings of a new
    // application, not from what the application holds now. Read again for a derived form, it keeps what it has.
    if (!readBefore_) {
        readBefore_ = true;
        hintColor_ = kHintColor;
        hintPause_ = kHintPause;
        hintHidePause_ = kHintHidePause;
        hintShortPause_ = kHintShortPause;
        showHint_ = true;
        updateFormatSettings_ = true;
    }
    Inherited::ReadState(reader);
}

void TRYXApplicationCtrl::EditModeChanged(TObject*) {
    Fire(OnEditModeChange, this);
}

void TRYXApplicationCtrl::SetLogName(const std::string& name) {
    logName_ = !name.empty() && ExtractFileExt(name).empty() ? name + ".LOG" : name;
}

TIcon& TRYXApplicationCtrl::Icon() {
    if (!icon_) icon_ = std::make_unique<TPicture>();
    return icon_->Icon();
}

void TRYXApplicationCtrl::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) return;
    HandOverToLibrary();
    HandOverToApplication();
}

void TRYXApplicationCtrl::HandOverToLibrary() {
    TRYXApplication& library = RYXApplication();
    library.SetOptions(options_);
    library.SetCompany(company_);
    library.SetVersion(version_);
    library.SetDlgEffectDelay(dlgEffectDelay_);
    // The prefix decides the folder of the log.
    library.SetLogPrefix(logPrefix_);
    library.SetLogName(logName_);
    library.SetLogMaxsize(logMaxsize_);
    library.SetLogMaxAction(logMaxAction_);

    TRYXIniCtrl& store = library.IniCtrl();
    store.SetIniFile(iniFile_);
    store.SetRegPath(regPath_);
    store.SetIniPrefix(iniPrefix_);
    store.SetRegRoot(regRoot_);
    store.SetTarget(iniTarget_);

    if (options_.Contains(TRYXApplicationOption::aoLogException) || OnException) {
        Application().OnException = {&library, &TRYXApplication::HandleException};
    }
    if (OnException) library.OnException = OnException;
    if (OnMaxLogSize) library.OnMaxLogSize = OnMaxLogSize;
    if (OnHeaderWrite) library.OnHeaderWrite = OnHeaderWrite;
}

void TRYXApplicationCtrl::HandOverToApplication() {
    TApplication& application = Application();
    if (FileExists(helpFile_)) {
        application.SetHelpFile(helpFile_);
    } else if (!helpFile_.empty()) {
        // Written on another machine: the system's help folders may hold it.
        application.SetHelpFile(ExtractFileName(helpFile_));
    }
    if (icon_ && !icon_->Icon().Empty()) application.SetIcon(icon_->Icon());
    icon_.reset();

    application.SetShowHint(showHint_);
    if (!title_.empty()) application.SetTitle(title_);
    application.SetHintPause(hintPause_);
    application.SetHintColor(hintColor_);
    application.SetHintShortPause(hintShortPause_);
    application.SetHintHidePause(hintHidePause_);
    application.SetUpdateFormatSettings(updateFormatSettings_);

    const auto handOver = [](auto& target, const auto& handler) {
        if (handler) target = handler;
    };
    handOver(application.OnHint, OnHint);
    handOver(application.OnShowHint, OnShowHint);
    handOver(application.OnActivate, OnActivate);
    handOver(application.OnDeactivate, OnDeactivate);
    handOver(application.OnMessage, OnMessage);
    handOver(application.OnHelp, OnHelp);
    handOver(application.OnIdle, OnIdle);
    handOver(application.OnRestore, OnRestore);
    handOver(application.OnMinimize, OnMinimize);
}

}  // namespace ryx
