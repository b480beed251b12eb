#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/graphics/picture.h>
#include <ryx/platform/ui/application.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ryx {

/// Settings of the whole program, made in a designer: the application's title, icon, help file, hints and events, and
/// the library's log, settings store and dialog effects. They are handed over once, when the form that holds the
/// component has been read from its form file; changes made afterwards do nothing. A form or a data module holds one
/// in a designer.
///
/// The hint settings start from those of the running application.
class RYX_API TRYXApplicationCtrl : public TRYXComponent {
    RYX_CLASS(TRYXApplicationCtrl, TRYXComponent)
    static void Describe(TClassBuilder<TRYXApplicationCtrl>&);

public:
    explicit TRYXApplicationCtrl(const TInit& init);

    /// The parts of the library's default registry path.
    const std::string& Company() const { return company_; }
    void SetCompany(const std::string& company) { company_ = company; }
    const std::string& Version() const { return version_; }
    void SetVersion(const std::string& version) { version_ = version; }
    TRYXApplicationOptions Options() const { return options_; }
    void SetOptions(TRYXApplicationOptions options) { options_ = options; }

    /// A name without an extension gets ".LOG".
    const std::string& LogName() const { return logName_; }
    void SetLogName(const std::string& name);
    TRYXPathPrefix LogPrefix() const { return logPrefix_; }
    void SetLogPrefix(TRYXPathPrefix prefix) { logPrefix_ = prefix; }
    int LogMaxsize() const { return logMaxsize_; }
    void SetLogMaxsize(int size) { logMaxsize_ = size; }
    TRYXLogAction LogMaxAction() const { return logMaxAction_; }
    void SetLogMaxAction(TRYXLogAction action) { logMaxAction_ = action; }
    std::uint8_t DlgEffectDelay() const { return dlgEffectDelay_; }
    void SetDlgEffectDelay(std::uint8_t delay) { dlgEffectDelay_ = delay; }

    /// The library's settings store.
    const std::string& IniFile() const { return iniFile_; }
    void SetIniFile(const std::string& name) { iniFile_ = name; }
    const std::string& RegPath() const { return regPath_; }
    void SetRegPath(const std::string& path) { regPath_ = path; }
    TRYXPathPrefix IniPrefix() const { return iniPrefix_; }
    void SetIniPrefix(TRYXPathPrefix prefix) { iniPrefix_ = prefix; }
    TRYXRegRootKey RegRoot() const { return regRoot_; }
    void SetRegRoot(TRYXRegRootKey root) { regRoot_ = root; }
    TRYXIniTarget IniTarget() const { return iniTarget_; }
    void SetIniTarget(TRYXIniTarget target) { iniTarget_ = target; }

    /// An empty title leaves the application's.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    /// One that does not exist when the program starts is looked for by its name alone, wherever the system looks
    /// for help files.
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& path) { helpFile_ = path; }
    /// An empty icon leaves the application's. Once handed over it is let go, and the component holds an empty one.
    TIcon& Icon();
    void SetIcon(const TIcon& icon) { Icon().Assign(icon); }

    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color) { hintColor_ = color; }
    int HintPause() const { return hintPause_; }
    void SetHintPause(int pause) { hintPause_ = pause; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int pause) { hintHidePause_ = pause; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintShortPause(int pause) { hintShortPause_ = pause; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    bool UpdateFormatSettings() const { return updateFormatSettings_; }
    void SetUpdateFormatSettings(bool update) { updateFormatSettings_ = update; }

    /// Handed to the library's application object, each only when set.
    TRYXMaxLogSizeEvent OnMaxLogSize;
    TRYXOnHeaderWrite OnHeaderWrite;
    TRYXExceptionEvent OnException;

    /// Handed to the application, each only when set.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    THelpEvent OnHelp;
    TNotifyEvent OnHint;
    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TShowHintEvent OnShowHint;

    /// Fires when the keyboard's edit mode changes, with this component as the sender.
    TNotifyEvent OnEditModeChange;

protected:
    void AfterConstruction() override;
    void Loaded() override;
    void BeforeDestruction() override;
    void ReadState(TReader& reader) override;

private:
    void EditModeChanged(TObject*);
    void HandOverToLibrary();
    void HandOverToApplication();

    std::string company_;
    std::string version_;
    TRYXApplicationOptions options_ = TRYXApplication::kDefaultOptions;
    std::string logName_;
    TRYXPathPrefix logPrefix_ = TRYXPathPrefix::ppProgram;
    int logMaxsize_ = -1;
    TRYXLogAction logMaxAction_ = TRYXLogAction::laNone;
    std::uint8_t dlgEffectDelay_ = 3;
    std::string iniFile_;
    std::string regPath_;
    TRYXPathPrefix iniPrefix_ = TRYXPathPrefix::ppWindows;
    TRYXRegRootKey regRoot_ = TRYXRegRootKey::rpCurrentUser;
    TRYXIniTarget iniTarget_ = TRYXIniTarget::itAuto;
    std::string title_;
    std::string helpFile_;
    std::unique_ptr<TPicture> icon_ = std::make_unique<TPicture>();
    TColor hintColor_ = Application().HintColor();
    int hintPause_ = Application().HintPause();
    int hintHidePause_ = Application().HintHidePause();
    int hintShortPause_ = Application().HintShortPause();
    bool showHint_ = Application().ShowHint();
    bool updateFormatSettings_ = Application().UpdateFormatSettings();
    TNotifyEvent editModeHandler_{this, &TRYXApplicationCtrl::EditModeChanged};
    bool readBefore_ = false;
};

}  // namespace ryx
