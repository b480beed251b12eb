#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/input.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace ryx {

class TForm;
class TPopupMenu;
class TWinControl;

/// The edge of its parent that a control clings to.
RYX_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);

/// Where text sits in its line.
RYX_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);

/// The same as a `DT_` flag.
constexpr UINT AlignmentFlag(TAlignment alignment) {
    return alignment == TAlignment::taCenter ? DT_CENTER : alignment == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT;
}

RYX_ENUM(TBorderStyle, bsNone, bsSingle);
RYX_ENUM(TDragMode, dmManual, dmAutomatic);
RYX_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove);

enum class TControlStyleFlag : std::uint8_t {
    csAcceptsControls = 0,  ///< A designer may drop controls into it.
    csCaptureMouse = 1,     ///< It holds the mouse while the left button is down.
    csClickEvents = 3,      ///< The mouse leads to `Click` and `DblClick`.
    csSetCaption = 5,       ///< Its caption follows its name for as long as they are the same.
    csOpaque = 6,           ///< It paints all of its area.
    csDoubleClicks = 7,     ///< Without this, a double click is two presses.
    csReplicatable = 11,    ///< It can paint a copy of itself elsewhere.
};
using TControlStyle = TSet<TControlStyleFlag>;

enum class TControlStateFlag : std::uint8_t {
    csLButtonDown,
    csClicked,           ///< Releasing the left button inside will be a click.
    csPaintCopy,         ///< It is painting a copy of itself.
    csDestroyingHandle,  ///< Its window is on its way out, and hides first.
};
using TControlState = TSet<TControlStateFlag>;

using TDragOverEvent = TEvent<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = TEvent<void(TObject* sender, TObject* source, int x, int y)>;
/// `target` is null when nothing took the drop.
using TEndDragEvent = TEvent<void(TObject* sender, TObject* target, int x, int y)>;

/// Positions and sizes are kept within this, as Windows keeps those of windows.
inline constexpr int kMaxCoordinate = 32767;

/// Makes any position or distance safe to calculate with; sums that may pass an int's range are made in 64 bits.
constexpr int ClampCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

/// A component that the user sees: a rectangle in a parent, which paints and answers the mouse.
class RYX_API TControl : public TComponent {
    RYX_CLASS(TControl, TComponent)
    static void Describe(TClassBuilder<TControl>&);

public:
    explicit TControl(const TInit& init);
    ~TControl() override;

    /// A parent frees those of its children that have an owner, and lets go of the others.
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    TComponent* ParentComponent() const override;

    /// The outermost form that the control is in, or is.
    TForm* ParentForm() const;

    /// Whether it is `ancestor` or lies within it.
    bool IsInside(const TControl& ancestor) const;

    void SetName(const std::string& name) override;

    /// In the parent's client coordinates. Every change goes through `SetBounds`, which keeps them within
    /// `kMaxCoordinate`, has `ChangeBounds` make the change, and then tells the parts and `BoundsChanged`.
    const TRect& BoundsRect() const { return bounds_; }
    /// Changes what `BoundsRect` gives, and nothing else: for whoever has moved the control's window by other means,
    /// such as a dialog box that holds it.
    void RecordBounds(const TRect& bounds) { bounds_ = bounds; }
    void SetBoundsRect(const TRect& rect) { SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); }
    void SetBounds(int left, int top, int width, int height);
    void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

    int Left() const { return bounds_.Left; }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    int Top() const { return bounds_.Top; }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    int Width() const { return bounds_.Width(); }
    void SetWidth(int width) { SetSize(width, Height()); }
    int Height() const { return bounds_.Height(); }
    void SetHeight(int height) { SetSize(Width(), height); }

    /// The area inside any frame, starting at (0, 0).
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Right; }
    void SetClientWidth(int width) { SetClientSize({width, ClientHeight()}); }
    int ClientHeight() const { return ClientRect().Bottom; }
    void SetClientHeight(int height) { SetClientSize({ClientWidth(), height}); }
    virtual void SetClientSize(TSize size);

    /// Where the client area starts on the screen.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const { return point + ClientOrigin(); }
    TPoint ScreenToClient(TPoint point) const { return point - ClientOrigin(); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    /// Graphic controls always lie behind their windowed siblings.
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    virtual void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    /// `Visible`, or in a designer, where every control shows.
    bool IsShown() const { return visible_ || IsDesigning(); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Two names for the one text.
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    /// Changing the colour, the font or `ShowHint` stops the control from following its parent's.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);

    /// What the hint window shows, then after a "|" the longer text for `TApplication::Hint`.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool follow);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    /// Opens on a right click, here or on a child that has none.
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    /// While it holds the mouse, a control gets every mouse message, wherever the pointer is.
    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode mode) { dragMode_ = mode; }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }

    /// Starts to drag the control: at once, or when the pointer has moved a few pixels.
    void BeginDrag(bool immediate);
    void EndDrag(bool drop);
    bool Dragging() const;

    /// Whether a form serves as a control inside another window: its form file then stores what a control's does, and
    /// none of what only a form has.
    bool IsControl() const { return isControl_; }
    void SetIsControl(bool isControl) { isControl_ = isControl; }

    TControlStyle ControlStyle() const { return style_; }
    void SetControlStyle(TControlStyle style) { style_ = style; }
    void SetControlStyle(TControlStyleFlag flag, bool set) { style_.Set(flag, set); }
    TControlState ControlState() const { return state_; }
    void SetControlState(TControlStateFlag flag, bool set) { state_.Set(flag, set); }

    /// Gives the control the size that its content asks for, if it sizes itself (`WantedSize`). An extent that
    /// `Align` dictates stays. True when the size has changed.
    bool AdjustSize();

    /// Has the control painted again, over whatever lies behind it, once messages are next handled.
    virtual void Invalidate();
    /// Does the painting that is due now.
    virtual void Update();
    /// Paints the control at once.
    virtual void Repaint();
    void Refresh() { Repaint(); }

    /// Hands the control a message directly, past any window hook. The control may be freed meanwhile.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void Perform(TMessage& message);

    /// What gets every message first: `WndProc`, unless it was replaced. A replacement calls the one that it found.
    TWndMethod WindowProc();
    void SetWindowProc(TWndMethod procedure) { windowProc_ = std::move(procedure); }

    /// What a click leads to. Here it fires `OnClick`.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    /// Fire when the pointer comes onto the control, and when it leaves it.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    /// Sees a message first, and passes it on to `Dispatch` unless the designer or a child takes it.
    virtual void WndProc(TMessage& message);

    /// A `switch` onto the class's handlers. The inherited `Dispatch` is the inherited handling, and ends in
    /// `DefaultHandler`.
    ///
    /// An override acts after the inherited handling: it calls `Inherited::Dispatch(message)` first and then switches
    /// onto its own handlers, so that each class sees the state that its ancestors have made. Where it takes a message
    /// wholly, it handles that one in place of the inherited handling. Only a handler that must see a message before
    /// the ancestors do acts before the inherited call, and a comment there says why.
    virtual void Dispatch(TMessage& message);
    virtual void DefaultHandler(TMessage& message);

    /// Moves and sizes the control to `bounds`, which `SetBounds` has limited and found to differ.
    virtual void ChangeBounds(const TRect& bounds);

    /// The size that the control's content asks for now, or none while it keeps the size that it is given. It only
    /// measures; `AdjustSize` applies it, at the moment that the control chooses.
    virtual std::optional<TSize> WantedSize() { return std::nullopt; }

    /// Hears that `SetBounds` has moved or sized the control, which was at `before`; not while it is loading.
    virtual void BoundsChanged(const TRect& /*before*/) {}

    /// Says that the value that the control shows has changed, in a `CM_CHANGED`.
    void Changed() { Perform(CM_CHANGED, 0, ToParam(this)); }

    /// These fire the events of the same names.
    virtual void DblClick();
    virtual void MouseEnter();
    virtual void MouseExit();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// The wheel has turned by `notches` (positive: away from the user) while the pointer was at `point` of the client
    /// area. A wheel that sends less than a notch at a time adds up to one first. True when the control has taken
    /// it; otherwise its parent is offered it.
    virtual bool MouseWheel(TShiftState /*shift*/, int /*notches*/, TPoint /*point*/) { return false; }
    virtual void DoStartDrag();
    /// Tells whether the control would take the drop.
    virtual bool DragOver(TObject* source, int x, int y, TDragState state);
    virtual void DragDrop(TObject* source, int x, int y);
    virtual void DoEndDrag(TObject* target, int x, int y);

    /// The palette that the control wants on a display that has one.
    virtual HPALETTE GetPalette() { return nullptr; }
    /// Realizes that palette, and tells whether there was one.
    virtual bool PaletteChanged(bool foreground);

    /// Scales the bounds and the font by `multiplier / divisor`.
    virtual void ChangeScale(int multiplier, int divisor);

    virtual void SetZOrder(bool topMost);

    /// Gives back a device context that the control's canvas has borrowed, because its window is going.
    virtual void ReleaseDeviceContext() {}

    /// Changes what `Text` gives, and nothing else.
    void RecordText(std::string text) { text_ = std::move(text); }

    /// The rectangle that `SetBounds` makes of its arguments.
    static TRect LimitedBounds(int left, int top, int width, int height);

    /// Has the parent lay its children out again.
    void RequestAlign();

    void BeforeDestruction() override;
    void Loaded() override;
    void ReadState(TReader& reader) override;
    void DefineProperties(TFiler& filer) override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TDragSession;
    friend class TWinControl;

    /// Shows a new text in the control's window.
    virtual void SendText() {}
    /// Takes over whatever the control follows its parent in.
    virtual void FollowParent();

    void InvalidateArea();
    void FontChanged();
    void TakeParentFont(const TMessage& message);
    void TakeParentColor();
    void TakeParentShowHint();
    void LeftButtonDown(TMessage& message);
    void LeftButtonUp(TMessage& message);
    void ButtonDown(TMessage& message, TMouseButton button);
    void ButtonUp(TMessage& message, TMouseButton button);
    void CancelMouse();
    bool TakesDesignMouse(const TMessage& message);
    void OpenPopupMenu(TPoint point);
    void TurnWheel(TMessage& message);

    TWinControl* parent_ = nullptr;
    TRect bounds_;
    std::string text_;
    std::string hint_;
    TFont font_;
    TWeakPtr<TPopupMenu> popupMenu_;
    TWndMethod windowProc_;
    TColor color_ = clWindow;
    TControlStyle style_{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents,
                         TControlStyleFlag::csSetCaption, TControlStyleFlag::csDoubleClicks};
    TControlState state_;
    TCursor cursor_ = crDefault;
    TCursor dragCursor_ = crDrag;
    TAlign align_ = TAlign::alNone;
    TDragMode dragMode_ = TDragMode::dmManual;
    int wheelRest_ = 0;  ///< What the wheel has turned short of a notch.
    bool visible_ = true;
    bool enabled_ = true;
    bool isControl_ = false;
    bool showHint_ = false;
    bool parentColor_ = true;
    bool parentFont_ = true;
    bool parentShowHint_ = true;
};

/// The outermost form that holds `control`, or is it; null when it lies in none.
inline TForm* GetParentForm(const TControl& control) {
    return control.ParentForm();
}

/// A part of a control: it also hears when its holder has moved or has a new window.
class RYX_API TControlPart : public TComponentPart {
protected:
    explicit TControlPart(TControl& holder) : TComponentPart(holder) {}
    ~TControlPart() = default;

    TControl& Holder() const { return static_cast<TControl&>(TComponentPart::Holder()); }

    /// After `SetBounds` has moved or sized the holder, which was at `before`; not while the holder is loading.
    virtual void HolderMoved(const TRect& /*before*/) {}

    /// After the holder's window has been made.
    virtual void HolderWindowCreated() {}

private:
    friend class TControl;
    friend class TWinControl;
};

}  // namespace ryx
