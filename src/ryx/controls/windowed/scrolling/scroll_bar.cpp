/*
 * Runs a scroll bar built from child controls: two spin buttons, a thumb panel and a caret over
 * the thumb. Paint measures the track, and SetButtons then places the parts from the range, the
 * position and the button width. Arrows, keys, presses on the track and drags of the thumb all end
 * in SetPosition, which lays out again but stays silent; the caller then reports the move through
 * OnScroll. A handler may destroy the bar, so methods that go on after calling out test
 * IsDestroying() or the result of Fire first. TRYXScrollBarObject holds a set of these settings
 * and copies them to a bar.
 */
#include <ryx/controls/windowed/scrolling/scroll_bar.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/numbers.h>

#include <climits>
#include <cstdlib>

namespace ryx {
namespace {

using enum TScrollCode;
using enum TRYXSingleSpinButton;
using enum TRYXScrollBarKind;
using enum TRYXThumbMode;
using enum TRYXBackStyle;
using enum TRYXFillStyle;

constexpr int kRepeatInterval = 100;
constexpr int kMinAutoThumb = 8;
constexpr int kDefaultThickness = 16;
/// The caret leaves this much of the thumb's face free on the top and left, and a little more on the right and bottom.
constexpr TPoint kCaretOffset{1, 1};
constexpr int kCaretInset = 3;

/// Rounded, halves to even. Extreme settings give extreme geometry, never an overflow.
int Saturated(long double value) {
    return Round(std::clamp<long double>(value, INT_MIN, INT_MAX));
}

// The second operand is a long long so that callers can widen an int before they negate it;
// negating INT_MIN as an int would overflow. Sum(INT_MAX, 1) stays INT_MAX.
int Sum(int a, long long b) {
    return Saturated(static_cast<long double>(a) + b);
}

}  // namespace

void TRYXScrollBarThumb::Describe(TClassBuilder<TRYXScrollBarThumb>&) {}

TRYXScrollBarThumb::TRYXScrollBarThumb(const TInit& init) : TRYXCustomBevelPanel(init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    Bevel().SetMode(TRYXBevelMode::bmStandard);
    Bevel().SetStandardStyle(TRYXBorderStyle::lsRaised);
    SetTabStop(false);
}

// Null while the thumb has no parent, or one of another type, so each caller tests the result.
TRYXScrollBar* TRYXScrollBarThumb::Bar() const {
    return dynamic_cast<TRYXScrollBar*>(Parent());
}

// The focus moves before the press is handled. That can run focus handlers, which may destroy the
// thumb along with its bar, hence the test before the inherited call.
void TRYXScrollBarThumb::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (TRYXScrollBar* bar = Bar()) bar->TakeFocus();
    if (IsDestroying()) return;
    Inherited::MouseDown(button, shift, x, y);
}

// The inherited call comes first, so that DoThumbMouseUp has ended the drag by the time the bar
// reports scPosition.
void TRYXScrollBarThumb::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseUp(button, shift, x, y);
    if (IsDestroying()) return;
    if (TRYXScrollBar* bar = Bar()) bar->ThumbReleased();
}

void TRYXScrollBarThumb::Dispatch(TMessage& message) {
    TRYXScrollBar* bar = Bar();
    switch (message.Msg) {
        case WM_SETFOCUS:
            // The focus that reaches the thumb belongs to the bar, which tells of its arrival itself.
            if (bar) bar->TakeFocus();
            return;
        case WM_CAPTURECHANGED:
            Inherited::Dispatch(message);
            // LParam names the window that gains the capture. If that is the thumb itself, it
            // still has the mouse and the drag goes on.
            if (bar && message.LParam != ToParam(Handle())) bar->MouseLost();
            return;
        default: return Inherited::Dispatch(message);
    }
}

// The defaults repeat the member initialisers and what the constructor sets. Change both together,
// or a bar whose form file gives no value will differ from the default declared here.
void TRYXScrollBar::Describe(TClassBuilder<TRYXScrollBar>& bar) {
    using T = TRYXScrollBar;
    bar.Property("Max", &T::Max, &T::SetMax).Default(100);
    bar.Property("Min", &T::Min, &T::SetMin).Default(0);
    bar.Property("Position", &T::Position, &T::SetPosition).Default(0);
    bar.Property("SmallChange", &T::SmallChange, &T::SetSmallChange).Default(1);
    bar.Property("LargeChange", &T::LargeChange, &T::SetLargeChange).Default(10);
    bar.Property("ThumbLength", &T::ThumbLength, &T::SetThumbLength).Default(16);
    bar.Property("ButtonWidth", &T::ButtonWidth, &T::SetButtonWidth).Default(16);
    bar.Property("BackStyle", &T::BackStyle, &T::SetBackStyle).Default(bsDefault);
    bar.Property("ThumbMode", &T::ThumbMode, &T::SetThumbMode).Default(tmFixed);
    bar.Property("Kind", &T::Kind, &T::SetKind).Default(skHorizontal);
    bar.Property("Back", &T::Back, &T::SetBack);
    bar.Property("AllowMousePos", &T::AllowMousePos, &T::SetAllowMousePos).Default(true);
    bar.Event("OnScroll", &T::OnScroll);
    bar.Publish("About", "Align", "Bevel", "Color", "Flat", "Hint", "ParentColor", "TabOrder");
    bar.Publish("TabStop").Default(true);
    bar.Publish("Ctl3D", "ParentCtl3D", "Transparent", "Enabled", "Cursor", "DragCursor", "DragMode", "HelpContext",
                "ShowHint", "ParentShowHint", "PopupMenu", "Visible");
    bar.Publish("OnEnter", "OnExit", "OnKeyDown", "OnKeyUp", "OnKeyPress", "OnMouseWheel", "OnMouseEnter",
                "OnMouseExit", "OnEndDrag", "OnDragOver", "OnStartDrag", "OnDragDrop", "OnAfterEnter", "OnAfterExit",
                "OnMouseMove", "OnMouseDown", "OnMouseUp");
}

// The initialisers run in the order in which the header declares the members. The caret takes the
// thumb, so caret_ must stay declared after thumb_.
TRYXScrollBar::TRYXScrollBar(const TInit& init)
    : TRYXCustomBevelPanel(init),
      checker_(RYXApplication().GetBrushBitmap(Color())),
      thumb_(Make<TRYXScrollBarThumb>()),
      decrement_(Make<TRYXSpinButton>()),
      increment_(Make<TRYXSpinButton>()),
      caret_(*this, thumb_) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetTabStop(true);
    back_.SetStyle(sfBrushBitmap);
    Watch(back_);
    decrement_.SetParent(this);
    increment_.SetParent(this);
    thumb_.SetParent(this);
    // The thumb is a window of its own and gets its own mouse messages; these handlers bring its
    // presses and moves back to the bar.
    thumb_.OnMouseDown = {this, &TRYXScrollBar::DoThumbMouseDown};
    thumb_.OnMouseUp = {this, &TRYXScrollBar::DoThumbMouseUp};
    thumb_.OnMouseMove = {this, &TRYXScrollBar::DoThumbMouseMove};
    caret_.SetWidth(static_cast<std::uint16_t>(Width()));
    caret_.SetHeight(static_cast<std::uint16_t>(Height()));
    caret_.SetBitmap(checker_);
    caret_.SetStyle(TRYXCaretStyles::csBitmap);
    caret_.SetCaretBmpMode(TRYXCaretBitmap::cbTile);
    Bevel().SetMode(TRYXBevelMode::bmStandard);
    Bevel().SetStandardStyle(TRYXBorderStyle::lsSingleLowered);
    // A new bar is horizontal, so its thickness is its height.
    SetHeight(kDefaultThickness);
    SetButtons();
    try {
        repeat_.Acquire(kRepeatInterval);
    } catch (const EOutOfResources&) {
        // With the pool full the bar still works; a press on the track then pages once.
    }
}

void TRYXScrollBar::BeforeDestruction() {
    caret_.DestroyCaret();
    Inherited::BeforeDestruction();
}

// If these three were listed, a saved form would hold them too, and loading it would add a second
// set beside the one that the constructor makes.
std::vector<TComponent*> TRYXScrollBar::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children = Inherited::GetChildren(root);
    std::erase_if(children, [this](const TComponent* child) {
        return child == &thumb_ || child == &decrement_ || child == &increment_;
    });
    return children;
}

// A maximum below Min is raised to Min, so the order of calls matters when both ends move. From
// 0..100 to 200..300, set Max first: SetMin(200) before it would stop at 100. To move the range
// down, set Min first. The new bound is stored before SetPosition runs, because that clamps
// against it.
void TRYXScrollBar::SetMax(int max) {
    if (!SetField(max_, max)) return;
    if (max_ < min_) max_ = min_;
    if (max_ < position_) SetPosition(max_);
    SetButtons();
}

void TRYXScrollBar::SetMin(int min) {
    if (!SetField(min_, min)) return;
    if (min_ > max_) min_ = max_;
    if (min_ > position_) SetPosition(min_);
    SetButtons();
}

// The request is compared before it is clamped. With Position and Max both 100, a request for 150
// is stored, cut back to 100 and still lays out the bar; only a request equal to the stored value
// returns early.
void TRYXScrollBar::SetPosition(int position) {
    if (!SetField(position_, position)) return;
    position_ = std::max(std::min(position_, max_), min_);
    SetButtons();
}

void TRYXScrollBar::SetThumbLength(int length) {
    if (thumbMode_ != tmFixed || !SetField(thumbLength_, length)) return;
    SetButtons();
}

void TRYXScrollBar::SetButtonWidth(int width) {
    if (SetField(buttonWidth_, width)) SetButtons();
}

void TRYXScrollBar::SetKind(TRYXScrollBarKind kind) {
    if (!SetField(kind_, kind)) return;
    // A form file already holds the size that goes with its Kind, so a swap during loading would
    // turn the bar the wrong way.
    if (IsDesigning() && !IsLoading()) SetSize(Height(), Width());
    SetButtons();
}

void TRYXScrollBar::SetCanBeFocused(bool can) {
    canBeFocused_ = can;
    SetTabStop(can);
    thumb_.SetTabStop(can);
}

// SetThumbMode only stores its value, so this layout is the one that brings a loaded mode into
// effect.
void TRYXScrollBar::Loaded() {
    Inherited::Loaded();
    SetButtons();
}

// The order matters: PlaceButtons sets trackLength_, PlaceThumb needs it to size and place the
// thumb, and PlaceCaret takes its size from the thumb. The caret is disabled while the parts move,
// and PlaceCaret enables it again if the bar has the focus.
void TRYXScrollBar::SetButtons() {
    if (Parent() && Focused()) caret_.Disable();
    PlaceButtons();
    PlaceThumb();
    PlaceCaret();
}

void TRYXScrollBar::PlaceButtons() {
    const TRect& r = track_;
    const int b = buttonWidth_;
    if (Vertical()) {
        decrement_.SetBounds(r.Left, r.Top, r.Width(), b);
        decrement_.SetSpinButtons({sbUp});
        decrement_.OnTopClick = {this, &TRYXScrollBar::DoDec};
        increment_.SetBounds(r.Left, Sum(r.Bottom, -static_cast<long long>(b)), r.Width(), b);
        increment_.SetSpinButtons({sbDown});
        increment_.OnBottomClick = {this, &TRYXScrollBar::DoInc};
        // The room left for the thumb: a track 200 high with buttons of 16 gives 168. It is
        // negative when the two arrows do not fit.
        trackLength_ = Sum(r.Height(), -2LL * b);
    } else {
        decrement_.SetBounds(r.Left, r.Top, b, r.Height());
        decrement_.SetSpinButtons({sbLeft});
        decrement_.OnLeftClick = {this, &TRYXScrollBar::DoDec};
        increment_.SetBounds(Sum(r.Right, -static_cast<long long>(b)), r.Top, b, r.Height());
        increment_.SetSpinButtons({sbRight});
        increment_.OnRightClick = {this, &TRYXScrollBar::DoInc};
        trackLength_ = Sum(r.Width(), -2LL * b);
    }
}

// The step is the number of positions per pixel, and the distance from Min divided by it is the
// thumb's offset. With a range of 0..100, a room of 168 and a fixed thumb of 16, 152 pixels are
// free; Position 50 gives offset 76, so the thumb starts 16 + 76 = 92 pixels into the track.
void TRYXScrollBar::PlaceThumb() {
    // Widened first, since the span from INT_MIN to INT_MAX does not fit an int.
    const long long range = static_cast<long long>(max_) - min_;
    // A room of 168 and a range of 100 give a thumb of 68, which leaves 100 free pixels, one for
    // each step. A range of 500 would give -332, so the minimum of 8 applies.
    if (thumbMode_ == tmAuto) thumbLength_ = std::max(Sum(trackLength_, -range), kMinAutoThumb);
    long long free = static_cast<long long>(trackLength_) - thumbLength_;
    // A thumb that fills the room leaves nothing free, and the next line divides by this.
    if (free == 0) free = 1;
    long double step = range > 0 ? static_cast<long double>(range) / free : 1.0L;
    if (step == 0) step = 1.0L;
    const int offset = Saturated((static_cast<long double>(position_) - min_) / step);
    const TRect& r = track_;
    const int start = Sum(Vertical() ? r.Top : r.Left, static_cast<long long>(buttonWidth_) + offset);
    if (Vertical())
        thumb_.SetBounds(r.Left, start, r.Width(), thumbLength_);
    else
        thumb_.SetBounds(start, r.Top, thumbLength_, r.Height());
}

void TRYXScrollBar::PlaceCaret() {
    // An extent of 2 would give -1, which the cast would turn into 65535; small thumbs get 0
    // instead. A thumb of 16 gives 13.
    const auto inside = [](int extent) { return static_cast<std::uint16_t>(extent > 2 ? extent - kCaretInset : 0); };
    caret_.SetWidth(inside(thumb_.Width()));
    caret_.SetHeight(inside(thumb_.Height()));
    // Windows keeps one caret for each message queue, so only the control with the focus may build
    // one. The size above is set in either case and is ready when the focus comes.
    if (!Focused() || !canBeFocused_) return;
    caret_.BuildCaret();
    caret_.Enable();
    caret_.Caret().MoveTo(kCaretOffset);
}

// The track is measured anew at each paint, so after a resize the parts follow here. The fill and
// the layout both read track_, so it must be set before them.
void TRYXScrollBar::Paint() {
    Inherited::Paint();
    track_ = ClientRect().Inflated(-BevelExt(), -BevelExt());
    if (back_.Style() != sfNone && !Transparent()) FillTrack();
    SetButtons();
}

/// The checker of `bsDefault` is drawn by a fill of its own, so that `Back` keeps the bitmap that the user gave it.
void TRYXScrollBar::FillTrack() {
    if (backStyle_ == bsUser) {
        back_.FillCanvas(Canvas(), track_, Color());
        return;
    }
    TRYXFillObject checker;
    checker.Assign(back_);
    checker.SetBitmap(checker_);
    checker.SetStyle(sfBrushBitmap);
    checker.FillCanvas(Canvas(), track_, Color());
}

void TRYXScrollBar::TakeFocus() {
    if (!Focused() && canBeFocused_ && CanFocus()) SetFocus();
}

// The position goes by reference, so what a handler writes during scEndScroll is what the second
// event carries. If the first handler destroys the bar, && keeps the second from firing.
bool TRYXScrollBar::ExecuteEvent(TScrollCode code) {
    return Fire(OnScroll, this, scEndScroll, position_) && Fire(OnScroll, this, code, position_);
}

// With Min equal to Max both ends are reported, scTop first. The test is on the place, not on a
// move: Page Down pressed at Max reports scBottom again.
void TRYXScrollBar::ReportEnds() {
    if (position_ == min_ && !ExecuteEvent(scTop)) return;
    if (position_ == max_) ExecuteEvent(scBottom);
}

// From 95 with a SmallChange of 10 and a Max of 100, the bar goes to 100 and reports scLineUp. Sum
// saturates, so a step near INT_MAX cannot wrap to a negative position before SetPosition clamps
// it.
void TRYXScrollBar::DoInc(TObject*) {
    TakeFocus();
    if (IsDestroying() || position_ == max_) return;
    SetPosition(Sum(position_, smallChange_));
    ExecuteEvent(scLineUp);
}

void TRYXScrollBar::DoDec(TObject*) {
    TakeFocus();
    if (IsDestroying() || position_ == min_) return;
    SetPosition(Sum(position_, -static_cast<long long>(smallChange_)));
    ExecuteEvent(scLineDown);
}

// Serves real presses and, through DoTimerEvent, the repeated ones while the button is held.
void TRYXScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TakeFocus();
    if (IsDestroying()) return;
    Inherited::MouseDown(button, shift, x, y);
    if (IsDestroying()) return;
    if (button == TMouseButton::mbLeft) {
        // A drag whose release went elsewhere is over.
        dragging_ = false;
        // Switched on before the page, because PageToward may switch it off again when one page is
        // enough.
        repeat_.SetEnabled(true);
        PageToward({x, y});
        if (IsDestroying()) return;
    }
    ReportEnds();
}

/// One page toward the point; the repeat stops once the thumb covers it.
void TRYXScrollBar::PageToward(TPoint point) {
    const int at = Vertical() ? point.Y : point.X;
    const auto thumbSpan = [this] {
        const TRect thumb = thumb_.BoundsRect();
        return Vertical() ? std::pair(thumb.Top, thumb.Bottom) : std::pair(thumb.Left, thumb.Right);
    };
    const auto [start, end] = thumbSpan();
    if (at < start) {
        SetPosition(Sum(position_, -static_cast<long long>(largeChange_)));
        if (!ExecuteEvent(scPageDown)) return;
    } else if (at > end) {
        SetPosition(Sum(position_, largeChange_));
        if (!ExecuteEvent(scPageUp)) return;
    }
    // Read again, since SetPosition has moved the thumb in the meantime.
    const auto [newStart, newEnd] = thumbSpan();
    if (newStart < at && at < newEnd) repeat_.SetEnabled(false);
}

// Presses at the pointer's latest place, not where the button went down, so the paging follows the
// pointer while the button is held.
void TRYXScrollBar::DoTimerEvent() {
    MouseDown(TMouseButton::mbLeft, {}, lastMouse_.X, lastMouse_.Y);
}

void TRYXScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseUp(button, shift, x, y);
    repeat_.SetEnabled(false);
}

void TRYXScrollBar::MouseMove(TShiftState shift, int x, int y) {
    Inherited::MouseMove(shift, x, y);
    // Kept before the tests below, because the repeat needs it when no drag is on. Outside the
    // track a drag only pauses: DragTo measures from the press, so the thumb catches up once the
    // pointer is back.
    lastMouse_ = {x, y};
    if (IsDestroying() || !shift.Contains(TShiftKey::ssLeft) || !dragging_ || !track_.Contains({x, y})) return;
    DragTo({x, y});
}

/// The thumb follows the whole distance from the press, so that slow moves add up even where one pixel is less than
/// one step. A thumb that fills the track steps once for each move.
void TRYXScrollBar::DragTo(TPoint point) {
    const int at = Vertical() ? point.Y : point.X;
    const int last = Vertical() ? dragPoint_.Y : dragPoint_.X;
    // Equal lengths would make the divisor below zero, so that case steps by one from the last
    // point instead.
    if (thumbLength_ != trackLength_) {
        const int pressed = Vertical() ? pressPoint_.Y : pressPoint_.X;
        const long double perPixel =
            (static_cast<long double>(max_) - min_) / (static_cast<long double>(trackLength_) - thumbLength_);
        const long double steps = Saturated(perPixel * std::abs(at - pressed));
        const long double target = pressed > at ? pressPosition_ - steps : pressPosition_ + steps;
        SetPosition(static_cast<int>(std::clamp<long double>(target, min_, max_)));
    } else if (at != last) {
        SetPosition(Sum(position_, last > at ? -1 : 1));
    }
    // SetPosition does not report, so the drag does it here. If the bar is gone after the event,
    // its members must not be written.
    if (!Fire(OnScroll, this, scTrack, position_)) return;
    dragPoint_ = point;
    ReportEnds();
}

void TRYXScrollBar::DoThumbMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != TMouseButton::mbLeft || !allowMousePos_) return;
    dragging_ = true;
    // The point arrives relative to the thumb, which moves during the drag, so it is turned into
    // the bar's coordinates: x 5 on a thumb at 92 becomes 97.
    pressPoint_ = dragPoint_ = thumb_.BoundsRect().TopLeft() + TPoint(x, y);
    pressPosition_ = position_;
}

void TRYXScrollBar::DoThumbMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == TMouseButton::mbLeft) dragging_ = false;
}

// Passes the move on as the bar's own, which also keeps lastMouse_ current while the pointer is
// over the thumb.
void TRYXScrollBar::DoThumbMouseMove(TObject*, TShiftState shift, int x, int y) {
    const TPoint point = thumb_.BoundsRect().TopLeft() + TPoint(x, y);
    MouseMove(shift, point.X, point.Y);
}

void TRYXScrollBar::ThumbReleased() {
    ExecuteEvent(scPosition);
}

/// Without the mouse, the bar cannot see the button's release: the drag and the paging end here.
void TRYXScrollBar::MouseLost() {
    dragging_ = false;
    repeat_.SetEnabled(false);
}

LRESULT TRYXScrollBar::WantedKeys(WPARAM key, LRESULT classWants) {
    // Without these flags a dialog would take the arrow keys to move between its controls, and
    // KeyDown would not see them.
    return Inherited::WantedKeys(key, classWants) | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// The inherited call comes first and takes the key by reference, so a handler that sets it to 0
// stops the bar from acting on it.
void TRYXScrollBar::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (IsDestroying()) return;
    switch (key) {
        // The Page Up key moves toward Min and so reports scPageDown: the codes follow the value,
        // not the name of the key.
        case VK_PRIOR:
            SetPosition(Sum(position_, -static_cast<long long>(largeChange_)));
            if (!Fire(OnScroll, this, scPageDown, position_)) return;
            break;
        case VK_NEXT:
            SetPosition(Sum(position_, largeChange_));
            if (!Fire(OnScroll, this, scPageUp, position_)) return;
            break;
        case VK_LEFT:
        // DoDec does nothing at Min, but ReportEnds below still runs, so the key reports scTop
        // there while a click on the arrow reports nothing.
        case VK_UP: DoDec(); break;
        case VK_RIGHT:
        case VK_DOWN: DoInc(); break;
        default: return;
    }
    if (!IsDestroying()) ReportEnds();
}

void TRYXScrollBar::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_SETFOCUS:
            // A bar that does not take the focus does not tell of it either.
            if (IsLoading() || !canBeFocused_) return;
            break;
        case WM_KILLFOCUS: caret_.DestroyCaret(); break;
        default: break;
    }
    Inherited::Dispatch(message);
    switch (message.Msg) {
        // Runs after the inherited handling, and its PlaceCaret builds the caret for the new
        // focus.
        case WM_SETFOCUS: return SetButtons();
        case WM_CAPTURECHANGED:
            if (message.LParam != ToParam(Handle())) MouseLost();
            return;
        // The parts are controls of their own and have to be told. A disabled bar shows no thumb,
        // only its track and disabled arrows.
        case CM_ENABLEDCHANGED:
            thumb_.SetVisible(Enabled());
            decrement_.SetEnabled(Enabled());
            increment_.SetEnabled(Enabled());
            return;
        default: return;
    }
}

void TRYXScrollBarObject::Describe(TClassBuilder<TRYXScrollBarObject>& object) {
    using T = TRYXScrollBarObject;
    object.Property("Back", &T::Back, &T::SetBack).NoDefaultFor("Brush.Color");
    object.Property("Bevel", &T::Bevel, &T::SetBevel);
    object.Property("AllowMousePos", &T::AllowMousePos, &T::SetAllowMousePos).Default(true);
    object.Property("Transparent", &T::Transparent, &T::SetTransparent).Default(false);
    object.Property("Ctl3D", &T::Ctl3D, &T::SetCtl3D).Default(true);
    object.Property("ParentCtl3D", &T::ParentCtl3D, &T::SetParentCtl3D).Default(true);
    object.Property("ButtonWidth", &T::ButtonWidth, &T::SetButtonWidth).Default(16);
    object.Property("LargeChange", &T::LargeChange, &T::SetLargeChange).Default(10);
    object.Property("SmallChange", &T::SmallChange, &T::SetSmallChange).Default(1);
    object.Property("Cursor", &T::Cursor, &T::SetCursor).Default(crDefault);
    object.Property("BackStyle", &T::BackStyle, &T::SetBackStyle).Default(bsDefault);
}

TRYXScrollBarObject::TRYXScrollBarObject() {
    back_.SetStyle(sfBrush);
    back_.Brush().Set(TColor(0xFF0000), TBrushStyle::bsSolid);
    bevel_.SetMode(TRYXBevelMode::bmStandard);
    bevel_.SetStandardStyle(TRYXBorderStyle::lsSingleLowered);
    // Watched only after the defaults are in, so that filling them in counts as no change.
    Watch(back_, bevel_);
}

// The setters give notice of a field only if its value differs; the last two fields are copied
// without notice. A source of another type is left to the base class.
void TRYXScrollBarObject::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXScrollBarObject*>(&source);
    if (!other) return Inherited::Assign(source);
    back_.Assign(other->back_);
    bevel_.Assign(other->bevel_);
    SetTransparent(other->transparent_);
    SetCtl3D(other->ctl3D_);
    SetParentCtl3D(other->parentCtl3D_);
    SetButtonWidth(other->buttonWidth_);
    SetLargeChange(other->largeChange_);
    SetSmallChange(other->smallChange_);
    allowMousePos_ = other->allowMousePos_;
    backStyle_ = other->backStyle_;
}

// Kind, the range, Position and the thumb's settings are not part of this, so the host sets those
// on the bar itself.
void TRYXScrollBarObject::AssignToScrollBar(TRYXScrollBar& bar) const {
    bar.Back().Assign(back_);
    bar.SetBevel(bevel_);
    bar.SetTransparent(transparent_);
    bar.SetCtl3D(ctl3D_);
    bar.SetParentCtl3D(parentCtl3D_);
    bar.SetButtonWidth(buttonWidth_);
    bar.SetSmallChange(smallChange_);
    bar.SetLargeChange(largeChange_);
    bar.SetAllowMousePos(allowMousePos_);
    bar.SetBackStyle(backStyle_);
}

}  // namespace ryx
