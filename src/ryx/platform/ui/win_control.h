#pragma once

#include <ryx/platform/ui/control.h>

#include <span>
#include <vector>

namespace ryx {

/// What a control's window is made from.
struct TCreateParams {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    UINT ClassStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    const char* SystemClass = nullptr;  ///< A class of Windows to build on, such as "BUTTON".
};

/// What the input method of an East Asian language is to do while a control has the focus.
RYX_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
         imSHanguel, imHanguel);

/// A control with a window of its own. It can take the focus and hold other controls.
class RYX_API TWinControl : public TControl {
    RYX_CLASS(TWinControl, TControl)
    static void Describe(TClassBuilder<TWinControl>&);

public:
    explicit TWinControl(const TInit& init);
    ~TWinControl() override;

    /// Makes the window if there is none; raises `EInvalidOperation` if it has no parent to be made in. Null for a
    /// control that is being freed and has lost its window.
    HWND Handle();
    void HandleNeeded() { Handle(); }
    HWND ExistingHandle() const { return handle_; }
    bool HandleAllocated() const { return handle_ != nullptr; }

    /// Makes the window, and those of the children, afresh; for a style that only `CreateParams` can give.
    void RecreateWnd();

    /// These make and destroy the window ahead of need. The children's windows go with it.
    virtual void CreateHandle();
    virtual void DestroyHandle();

    /// A foreign window to live in, for a control without a `Parent`.
    HWND ParentWindow() const { return parentWindow_; }
    void SetParentWindow(HWND window);

    /// The window of the outermost control that holds this one, or the foreign window that that control lives in.
    HWND GetTopParentHandle();

    /// Whether the window is on the screen: it is visible, and so are all its parents.
    bool Showing() const { return showing_; }

    /// From the back to the front: first the graphic controls, then the windowed ones.
    const std::vector<TControl*>& Controls() const { return controls_; }

    /// The frontmost visible graphic control that takes the mouse at a point of the client area.
    TControl* ControlAtPos(TPoint point, bool allowDisabled);

    /// Hands a message to each child in turn, until one answers with a result.
    void Broadcast(TMessage& message);
    /// Hands a message without parameters to all children.
    void NotifyControls(UINT msg);

    /// Moves the children, and the pixels of the client area with them, by (`dx`, `dy`); what comes into view is
    /// painted afresh.
    void ScrollBy(int dx, int dy);

    /// Lays the aligned children out again.
    void Realign() { AlignControl(nullptr); }
    /// Hold the layout back during many changes. Calls nest.
    void DisableAlign() { ++alignLocks_; }
    void EnableAlign();

    /// Whether this window itself has the focus.
    bool Focused() const { return handle_ && GetFocus() == handle_; }
    /// Whether the control and its parents within the form are visible and enabled.
    bool CanFocus() const;
    /// Raises `EInvalidOperation` unless `CanFocus`.
    virtual void SetFocus();

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }
    /// The place among the windowed siblings, which make room; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int order);

    /// The next or previous descendant in tab order that can take the focus, going round; null when there is none.
    TWinControl* FindNextControl(const TWinControl* current, bool forward, bool tabStopsOnly, bool childrenOnly) const;
    /// Gives the focus to the first descendant that takes it.
    void SelectFirst();

    /// Whether the border, if there is one, looks sunken.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool sunken);
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool follow);

    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    /// Kept for the form file and for the control's own use; the input method itself is left to the system.
    TImeMode ImeMode() const { return imeMode_; }
    void SetImeMode(TImeMode mode) { imeMode_ = mode; }
    const std::string& ImeName() const { return imeName_; }
    void SetImeName(const std::string& name) { imeName_ = name; }

    /// Known even before there is a window.
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;

    void Invalidate() override;
    void InvalidateRect(const TRect& rect);
    void Update() override;

    /// Fire when the focus moves into or out of the control and its children, within one form. An exit that raises
    /// keeps the focus where it was, and the exception goes to the application's handler.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    void ChangeBounds(const TRect& bounds) override;
    virtual void CreateParams(TCreateParams& params) const;

    /// For `CreateParams`: adds a sunken edge or, without `Ctl3D`, a thin line.
    void AddBorder(TCreateParams& params) const;

    /// The places to bring a new window up to date, and to read the state of one that is going. Each new window gets a
    /// `WM_SIZE`.
    virtual void CreateWnd();
    virtual void DestroyWnd();

    /// Makes the window in, or owned by, `parent`.
    virtual void CreateWindowHandle(const TCreateParams& params, HWND parent);

    /// Whether the window stands on the desktop rather than in a parent.
    virtual bool IsTopLevel() const { return false; }

    /// What the frame takes from the window's size: the system's border and caption, and `NonClientMargins`.
    virtual TSize FrameSize() const;

    /// A frame that the control draws itself, between the system's border and the client area (scroll bars lie inside
    /// it): how far it reaches in from each side. A change of them holds once `FrameChanged` is called.
    virtual TRect NonClientMargins() const { return {}; }
    /// Paints that frame, after the system has drawn its border and scroll bars. `dc` covers the whole window, `window`
    /// (at (0, 0)). Each `WM_NCPAINT` comes here, with or without margins; the first while the window is being made,
    /// before `BoundsRect` knows its size.
    virtual void PaintNonClient(HDC /*dc*/, const TRect& /*window*/) {}
    /// Has the system measure the frame again, and paint it.
    void FrameChanged();
    /// Has the frame painted again, as it is.
    void RedrawFrame();

    /// Shows or hides the window, and those of the children, as their state demands.
    void UpdateShowing();
    /// Whether the window should be on the screen now.
    virtual bool WantsShowing() const;

    /// The procedure that `DefaultHandler` calls: that of the system class, else Windows' default one.
    WNDPROC DefWndProc() const { return defWndProc_; }

    /// Lives while Windows' own procedure works on the window, or on a window that the system class made inside it. A
    /// control freed meanwhile keeps its window, hidden, until the procedure has returned, for it to finish there.
    class [[nodiscard]] TSystemCall {
    public:
        explicit TSystemCall(TWinControl& control) : control_(control) { ++control_.systemCalls_; }
        ~TSystemCall();

        TSystemCall(const TSystemCall&) = delete;
        TSystemCall& operator=(const TSystemCall&) = delete;

    private:
        TWinControl& control_;
    };

    /// Places the aligned children inside `rect` and leaves in it what they have not taken. `control` is the child
    /// whose change led here, if any.
    virtual void AlignControls(TControl* control, TRect& rect);

    /// Whether `PaintHandler` paints the window. Otherwise Windows does.
    virtual bool PaintsItself() const { return graphicCount_ > 0; }

    /// Erases, paints the window and then its graphic controls, all off screen, and shows the result at once. It paints
    /// onto the device context in `WParam` if there is one.
    void PaintHandler(TMessage& message);
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc);

    /// These fire the events of the same names.
    virtual void DoEnter();
    virtual void DoExit();

    /// The keys that the control keeps from its form while it has the focus, as `DLGC_` flags: `DLGC_WANTARROWS`,
    /// `DLGC_WANTTAB`, `DLGC_WANTCHARS` or `DLGC_WANTALLKEYS`. `key` is the one that the form asks about, and
    /// `classWants` what the window's class answers, which is what it gives here. It is the one answer to
    /// `WM_GETDLGCODE`.
    virtual LRESULT WantedKeys(WPARAM /*key*/, LRESULT classWants) { return classWants; }
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);

    bool MouseWheel(TShiftState shift, int notches, TPoint point) override;
    /// Hands the wheel to the procedure of the system's class, which takes it or passes it on to the parent window.
    bool SystemWheel(TShiftState shift, int notches, TPoint point);
    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    bool PaletteChanged(bool foreground) override;
    void ChangeScale(int multiplier, int divisor) override;
    void SetZOrder(bool topMost) override;
    void BeforeDestruction() override;
    void Loaded() override;
    void ReadState(TReader& reader) override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    friend class TControl;
    friend class TWindowTable;

    void SendText() override;
    void FollowParent() override;

    std::span<TControl* const> GraphicControls() const { return {controls_.data(), graphicCount_}; }
    std::vector<TWinControl*> WindowedControls() const;
    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    void Restack(TControl& control, bool topMost);
    void StackWindow();
    void AlignControl(TControl* control);
    void CollectTabOrder(std::vector<TWinControl*>& list) const;

    void ReadWindowBounds();
    void SetRestoredBounds(const TRect& bounds);
    void WindowMoved(TMessage& message);
    void WindowDestroyed();
    void DestroyHandleForMove();
    void AdoptParkedWindows();
    void RemakeWindow();
    void VisibleChanged();
    void EnabledChanged();
    void GiveUpFocus();
    void TakeParentCtl3D();
    void SendFont();

    void MeasureNonClient(TMessage& message);
    void PaintNonClientArea(TMessage& message);
    void PaintAll(HDC dc);
    void EraseBackground(TMessage& message);
    void ColorSystemControl(TMessage& message);

    bool RouteMouse(TMessage& message);
    void RouteWheel(TMessage& message);
    void TrackHover();
    bool ChooseCursor(const TMessage& message);
    bool Reflect(TMessage& message);
    bool FocusArrived();
    bool OfferKey(TMessage& message);
    bool IsShortCut(const TMessage& message);
    bool HandleKey(TMessage& message);

    HWND handle_ = nullptr;
    HWND parentWindow_ = nullptr;
    WNDPROC defWndProc_ = DefWindowProcA;
    std::vector<TControl*> controls_;
    std::size_t graphicCount_ = 0;
    std::vector<TWinControl*> tabList_;
    TSharedHandle<HFONT> windowFont_;  ///< What a system control was given to draw with.
    TSharedHandle<HBRUSH> windowBrush_;
    std::string imeName_;
    int storedTabOrder_ = INT_MAX;  ///< From the form file, until the siblings have been read too.
    int helpContext_ = 0;
    int alignLocks_ = 0;
    int systemCalls_ = 0;
    TImeMode imeMode_ = TImeMode::imDontCare;
    bool windowLeftOver_ = false;  ///< Waits for the last `TSystemCall` to be destroyed.
    bool alignPending_ = false;
    bool aligning_ = false;
    bool painting_ = false;
    bool showing_ = false;
    bool childrenParked_ = false;  ///< Windows of children wait in the application's window for this one's.
    bool trackingHover_ = false;
    bool tabStop_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
};

/// The control whose window that is; null for any other window.
RYX_API TWinControl* FindControl(HWND window);

/// As `FindControl`, but also for a foreign window that lies inside a control's.
RYX_API TWinControl* FindOwningControl(HWND window);

}  // namespace ryx
