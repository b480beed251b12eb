#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/graphic_control.h>

#include <functional>
#include <optional>
#include <string>

namespace ryx {

/// A placeholder's size for the screen's dialog base units: `width` by `height` pixels of a screen whose base units are
/// 8 by 16, across scaled by a tenth more (or less) where the screen's are larger (or smaller).
RYX_API TSize RYXDefaultDialogSize(int width, int height);
/// As `RYXDefaultDialogSize`, for the base units `units` (across in the low word, down in the high word).
RYX_API TSize RYXDialogSizeForUnits(int units, int width, int height);

/// The window property of a dialog window that hosts a form, which leads to its dialog object.
inline constexpr const char* kRYXCommonDialogProperty = "ZQ.StrCommonDialogOldProc";

/// The base of the system dialogs that host a form of the application's own: the designer builds a form, drops one
/// of these on it, and at run time the system dialog opens with the whole form laid into it.
///
/// The component stands on the form as a placeholder of the system dialog's size, which it cannot leave. It is hidden
/// at run time; in a designer it shows a sketch of the dialog. The open and save dialogs put their own controls where
/// the placeholder stands; the others take the form as a background layer and grow to its size.
///
/// While the dialog is open the form lives inside it, borderless at its client area's origin: moving, sizing, closing,
/// hiding or retitling the form does that to the dialog. After the run the form is hidden at (-2000, -2000) with its
/// border style and client size back.
class RYX_API TRYXFormCommonDialog : public TGraphicControl, public TRYXAbout {
    RYX_CLASS(TRYXFormCommonDialog, TGraphicControl)
    static void Describe(TClassBuilder<TRYXFormCommonDialog>&);

public:
    explicit TRYXFormCommonDialog(const TInit& init);

    /// Reading gives the screen's dialog base units (across in the low word, down in the high word), so that a stored
    /// form records those of the machine it was designed on; writing records them as such.
    int DlgBaseUnits() const;
    void SetDlgBaseUnits(int units) { designBaseUnits_ = units; }
    int DesignBaseUnits() const { return designBaseUnits_; }

    /// The texts of the dialog's OK, Cancel and Help buttons; while it is open they change at once.
    const std::string& OkButtonCaption() const { return okButtonCaption_; }
    void SetOkButtonCaption(const std::string& caption);
    const std::string& CancelButtonCaption() const { return cancelButtonCaption_; }
    void SetCancelButtonCaption(const std::string& caption);
    const std::string& HelpButtonCaption() const { return helpButtonCaption_; }
    void SetHelpButtonCaption(const std::string& caption);

    /// What the application's help shows when the dialog asks for help; 0 shows nothing.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    /// Kept for stored forms: the system draws its dialogs as it likes.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }

    /// The dialog's title. While the dialog is open it follows the hosted form's caption.
    const std::string& Title() const { return title_; }
    virtual void SetTitle(const std::string& title) { title_ = title; }

    /// The window that the dialog's hook received: an open or save dialog's child window that is built from the
    /// template, the system dialog itself for the others. Null while no dialog is open.
    HWND Handle() const { return handle_; }
    /// The system dialog's own window, which the size and position work on.
    HWND ParentHandle() const { return parentHandle_; }
    /// From the hosting of the form until the dialog's window goes.
    bool InDialog() const { return inDialog_; }

    /// The form that is hosted: each run takes the placeholder's form.
    TForm* HostedForm() const { return form_; }
    void SetHostedForm(TForm* form) { form_ = form; }

    /// The dialog window's outer and client size and its place on the screen while it is open; else the sizes last
    /// set and a place of 0. Setting them while it is closed only records the sizes, and a place not at all.
    int DialogWidth() const;
    int DialogHeight() const;
    int DialogClientWidth() const;
    int DialogClientHeight() const;
    int DialogLeft() const;
    int DialogTop() const;
    virtual void SetDialogWidth(int width);
    virtual void SetDialogHeight(int height);
    virtual void SetDialogClientWidth(int width);
    virtual void SetDialogClientHeight(int height);
    virtual void SetDialogLeft(int left);
    virtual void SetDialogTop(int top);

    /// While the dialog is open, where its control 1119 lies in its client area; else an empty rectangle.
    virtual TRect GetStaticRect() const;

    /// Runs the dialog with the placeholder's form in it: true when the user confirmed.
    virtual bool Execute() = 0;

    /// Scales the form, once in the component's life, from the base units it was designed with to the screen's.
    void RescaleParent();
    bool Rescaled() const { return rescaled_; }

    /// Moves the window, keeping its size, to the middle across and a third down the screen.
    static void CenterDialogWindow(HWND window);

    TNotifyEvent OnClose;
    TNotifyEvent OnShow;
    /// Fires when the dialog's Help button is pressed; the open and save dialogs publish it.
    TNotifyEvent OnHelp;

protected:
    /// The template in global memory that the dialog is built from, or null for none.
    virtual HGLOBAL GetDialogTemplateHandle() { return nullptr; }
    /// Puts the placeholder back to its size (and place) wherever it has been moved or sized.
    virtual void ValidateBounds() = 0;
    /// The placeholder's fixed size.
    virtual TSize DefaultSize() const = 0;

    /// A message to the application's main window while the dialog runs; true when it was handled. This one shows
    /// `HelpContext` when the dialog asks for help.
    virtual bool MessageHook(TMessage& message);

    /// Runs `dialogFunction`, the system's call, with the application's windows disabled and the form prepared
    /// off-screen, and returns its result. Everything is put back whatever happens.
    LRESULT TaskModalDialog(const std::function<LRESULT()>& dialogFunction);

    /// Host the form and fire `OnShow`; un-host it and fire `OnClose`; fire `OnHelp`.
    virtual void DoShow();
    virtual void DoClose();
    virtual void DoHelp();

    /// The messages of the dialog window `Handle`, which it then handles itself through `DefaultDialogHandler`.
    virtual void DialogMessage(TMessage& message);
    /// Hands a message to the dialog window's own procedure.
    void DefaultDialogHandler(TMessage& message) const;
    /// Sends a message to `Handle` through the dialog's own procedure; 0 while it is closed.
    LRESULT SendToDialog(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void SetParentHandle(HWND window) { parentHandle_ = window; }
    /// For a descendant's constructor: its own text of the OK button, which its form files then leave out.
    void SetDefaultOkButtonCaption(const std::string& caption) { okButtonCaption_ = defaultOkButtonCaption_ = caption; }

    /// The hooks to give the system: the one of every dialog, and the one of the explorer-style open and save dialog.
    static UINT_PTR CALLBACK OldStyleDialogHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static UINT_PTR CALLBACK ExplorerDialogHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    /// Whether the form should be drawn with three-dimensional controls in the dialog being made.
    static bool DialogCtl3D();
    static void SetDialogCtl3D(bool ctl3D);

    void Paint() override;
    void BeforeDestruction() override;

    /// The resource name of the sketch that a designer shows, and the text for when there is none.
    std::string DesignBitmapName;
    std::string DesignText = "  At run time, Windows will\r\n place controls in this area.";

private:
    friend struct TRYXFormDialogHooks;

    /// What the hook does on `WM_INITDIALOG`: takes the window and subclasses it.
    void Attach(HWND window);
    void SetButtonText(int id, const std::string& text) const;
    void ResizeChild() const;
    void ParentMessage(TMessage& message);
    void NewFormProc(TMessage& message);
    void MainWindowMessage(TMessage& message, bool& handled);
    /// Records the dialog's screen rectangle as the form's bounds, without moving its window.
    void RecordFormBounds() const;
    /// Gives the form its window procedure, parent and frame back.
    void Unhost();
    void RestoreBorder();

    std::optional<TWindowHook> dialogHook_;
    std::optional<TWindowHook> parentHook_;
    HWND handle_ = nullptr;
    HWND parentHandle_ = nullptr;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool inDialog_ = false;
    TWeakPtr<TForm> form_;
    TWeakPtr<TWinControl> savedParent_;
    HWND savedParentWindow_ = nullptr;
    std::optional<TFormBorderStyle> savedBorderStyle_;
    /// The form's client size before the run took its border; put back with the border when the dialog never closed.
    std::optional<TSize> savedClientSize_;
    TWndMethod savedFormProc_;
    bool formHosted_ = false;
    bool sizeSync_ = false;
    bool visibleGuard_ = false;
    bool rescaled_ = false;
    bool ctl3D_ = true;
    int designBaseUnits_ = 0;
    int helpContext_ = 0;
    std::string okButtonCaption_ = "&Ok";
    std::string defaultOkButtonCaption_ = "&Ok";
    std::string cancelButtonCaption_ = "Cancel";
    std::string helpButtonCaption_ = "&Help";
    std::string title_;
};

}  // namespace ryx
