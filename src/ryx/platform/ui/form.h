#pragma once

#include <ryx/platform/components/root_component.h>
#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/ui/custom_control.h>
#include <ryx/platform/ui/design_icons.h>

#include <optional>

namespace ryx {

class TDesigner;
class TMainMenu;

RYX_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
RYX_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
using TBorderIcons = TSet<TBorderIcon>;
RYX_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
RYX_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);

/// Whether tiled windows lie above each other or side by side.
RYX_ENUM(TTileMode, tbHorizontal, tbVertical);

/// Who decides where a form first appears: its bounds, Windows, Windows for one half, or the middle of the screen.
RYX_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter);

/// What closing does. `caFree` only hides a form without an owner, since that is its holder's to free.
RYX_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize);

/// How a modal form ended. An application may use further numbers of its own.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;

using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TEvent<void(TObject* sender, bool& canClose)>;

/// A window of the application. A class derived from it reads the form file that is embedded under the class's name.
class RYX_API TForm : public TCustomControl {
    RYX_CLASS(TForm, TCustomControl)
    static void Describe(TClassBuilder<TForm>&);

public:
    explicit TForm(const TInit& init);
    ~TForm() override;

    /// Shows the form in front of the others.
    void Show() override;

    /// Shows the form with the application's other windows disabled, and returns when it has closed.
    TModalResult ShowModal();

    /// Anything but `mrNone` closes a modal form, once the current handler has returned.
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    /// Closes the form as the user would. Closing the main form ends the application, and an MDI child is only
    /// minimized, or left as it is when it has no minimize button, unless `OnClose` says otherwise.
    void Close();
    /// Asks whether the form may close; an MDI frame asks its children first.
    virtual bool CloseQuery();
    /// Frees the form, which must have an owner, after the messages that are waiting for it.
    void Release();

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);

    /// The menu bar. An MDI child shows none, but the short cuts of its menu work.
    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* menu);

    /// While it is empty, the form shows the application's.
    TIcon& Icon() { return icon_; }
    const TIcon& Icon() const { return icon_; }
    void SetIcon(const TIcon& icon) { icon_.Assign(icon); }

    /// The window in which an MDI frame holds its children; null for other forms, and before the frame has a window.
    HWND ClientHandle() const { return client_; }
    /// The frame of an MDI child: its owner if that is one, else the oldest there is.
    TForm* MDIFrame() const;
    /// Oldest first.
    std::vector<TForm*> MDIChildren() const;
    TForm* ActiveMDIChild() const;
    void Tile(TTileMode mode = TTileMode::tbHorizontal);
    void Cascade();
    void ArrangeIcons();

    /// Bounds that are set afterwards win over Windows' choice.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position);

    /// Whether a form file that was made for another `PixelsPerInch` is scaled to the screen's as it loads.
    bool Scaled() const { return scaled_; }
    void SetScaled(bool scaled) { scaled_ = scaled; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

    /// The control that has the focus whenever the form is active; null for the form itself.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    /// Makes `control` the active one, and activates the form if it is showing.
    void FocusControl(TWinControl& control);
    bool Active() const;

    /// Whether the form's key events fire before those of the focused control.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }

    TDesigner* Designer() const { return designer_; }
    void SetDesigner(TDesigner* designer) { designer_ = designer; }
    void SetDesigning(bool designing) override;

    /// The icons of the components that are no controls, which a form shows while it is designed.
    const TDesignIcons& DesignIcons() const { return designIcons_; }

    void SetClientSize(TSize size) override;

    /// Fires once the form file has been loaded.
    TNotifyEvent OnCreate;
    /// Fires while the window and the components still exist.
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TNotifyEvent OnResize;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;

protected:
    void ChangeBounds(const TRect& bounds) override;
    /// These fire the events of the same names.
    void Paint() override;
    virtual void Resize();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual void Activate();
    virtual void Deactivate();

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    void OwnedParentChanged(TComponent& component) override;
    void ReadState(TReader& reader) override;
    void Loaded() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void CreateWindowHandle(const TCreateParams& params, HWND parent) override;
    void DestroyWnd() override;
    TSize FrameSize() const override;
    void AlignControls(TControl* control, TRect& rect) override;
    bool IsTopLevel() const override { return !Parent() && !ParentWindow(); }
    bool WantsShowing() const override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

private:
    friend class TApplication;
    friend class TMainMenu;
    friend class TWinControl;

    bool IsForm() const { return !IsControl(); }
    bool IsIconStored() const { return IsForm() && !icon_.Empty(); }

    void RestoreStoredClientSize();
    void ScaleToScreen();
    void ShowingChanged();
    void CenterOnScreen();
    void Sized(TMessage& message);
    void SystemCommand(TMessage& message);
    bool ModalStateEnds();
    void CloseModal();
    void ShowHelp(const HELPINFO& request) const;
    void WindowGoing();

    void AddFrameStyles(TCreateParams& params) const;
    bool HasMenuBar() const;
    void UpdateMenuBar();
    void UpdateIcon();

    bool IsMDIFrame() const;
    bool IsMDIChild() const;
    bool HasMDIChildWindow() const;
    void CreateClient();
    LRESULT SendToClient(UINT msg, WPARAM wParam = 0) const;
    void ActivateInFrame();

    bool FocusMovedTo(TWinControl& control);
    bool MoveEntered(TWinControl& control);
    void RefuseLeaving(TWinControl& control);
    void ControlLeaving(const TWinControl& control);
    void BecomeActiveForm();
    void FocusActiveControl();
    bool MoveFocusByKey(WPARAM key);

    TRootComponent root_;
    TDesignIcons designIcons_{*this};
    TDesigner* designer_ = nullptr;
    TWeakPtr<TMainMenu> menu_;
    TIcon icon_;
    HWND client_ = nullptr;
    TWeakPtr<TWinControl> activeControl_;
    TWeakPtr<TWinControl> entered_;  ///< The innermost control that has had `CM_ENTER` and no `CM_EXIT` since.
    /// While its `CM_EXIT` runs. If it takes the focus back, for itself or for a control inside it, they are entered
    /// again only once its exit has ended well.
    TWinControl* leaving_ = nullptr;
    TWeakPtr<TWinControl> retaken_;
    unsigned focusMoves_ = 0;
    std::optional<TSize> storedClientSize_;  ///< From the form file, while properties that change the frame may follow.
    TModalResult modalResult_ = mrNone;
    int pixelsPerInch_ = ScreenPixelsPerInch();
    TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TWindowState windowState_ = TWindowState::wsNormal;
    TPosition position_ = TPosition::poDesigned;
    bool placed_ = false;  ///< `Position` has had its say, or was overruled.
    bool created_ = false;
    bool shown_ = false;  ///< `OnShow` has fired, and no `OnHide` since.
    bool modal_ = false;
    bool keyPreview_ = false;
    bool scaled_ = true;
};

}  // namespace ryx
