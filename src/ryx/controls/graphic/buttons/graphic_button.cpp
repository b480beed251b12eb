#include <ryx/controls/graphic/buttons/graphic_button.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/mouse.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TControlStyleFlag;
using enum TRYXButtonState;

constexpr int kWatchInterval = 100;

/// A glyph with this many pictures has one for `bsMouseOver`.
constexpr int kPicturesWithHotOne = 3;

bool IsDisabled(TRYXButtonState state) {
    return IsOneOf(state, bsDisabledUp, bsDisabledDown);
}

/// The buttons of an MDI program lie still while the user works in another program.
bool IsAsleep(const TComponent& button) {
    const auto* form = dynamic_cast<const TForm*>(button.Owner());
    return form && IsOneOf(form->FormStyle(), TFormStyle::fsMDIChild, TFormStyle::fsMDIForm) && !Application().Active();
}

}  // namespace

void TRYXBaseGraphicButton::Describe(TClassBuilder<TRYXBaseGraphicButton>& button) {
    using T = TRYXBaseGraphicButton;
    DeclareContent(button);
    DeclareDropDown(button);
    button.Declare("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp).Default(false);
    button.Declare("AllowMouseOver", &T::AllowMouseOver, &T::SetAllowMouseOver);
    button.Declare("AllowTransparency", &T::AllowTransparency, &T::SetAllowTransparency);
    button.Declare("DropDownCombo", &T::DropDownCombo, &T::SetDropDownCombo).Default(false);
    button.Declare("DropdownComboWidth", &T::DropdownComboWidth, &T::SetDropdownComboWidth).Default(12);
    button.Declare("GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0);
    button.Declare("MouseOver", &T::MouseOver, &T::SetMouseOver);
    button.Declare("Pressed", &T::Pressed, &T::SetPressed).Default(false);
    button.Declare("Transparent", &T::Transparent, &T::SetTransparent).Default(false);

    button.Publish("About", "ButtonLayout", "Caption");
    // `ParentColor` is not published, so a colour that was left out would be read as the parent's.
    button.Publish("Color").NoDefault();
    button.Publish("Enabled");
    button.Property("EnterColor", &T::EnterColor, &T::SetEnterColor).Default(clCaptionText);
    button.Property("EnterColorChange", &T::EnterColorChange, &T::SetEnterColorChange).Default(false);
    button.Publish("Glyph", "Font", "FontFx");
    button.Property("HideHint", &T::HideHint, &T::SetHideHint).Default(true);
    button.Publish("ImageList", "ImageIndex", "ListIndex", "MultiLine", "NumGlyphs", "ParentFont", "ParentShowHint");
    PublishRepeating(button);
    button.Publish("ShowHint", "Visible", "OnClick", "OnDblClick", "OnDropDown");
    button.Publish("OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp");
}

TRYXBaseGraphicButton::TRYXBaseGraphicButton(const TInit& init)
    : TRYXBaseControl(init),
      TRYXContentPart(*this, ImageLink(), {this, &TRYXBaseControl::GetChange}),
      TRYXRepeatPart(static_cast<TControl&>(*this)),
      TRYXDropDownPart(static_cast<TControl&>(*this)) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetSize(25, 25);
}

void TRYXBaseGraphicButton::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_BUTTONPRESSED: return SiblingPressed(message);
        case CM_ENABLEDCHANGED: return EnabledChanged();
        case WM_CAPTURECHANGED: return CancelPress();
        case CM_FONTCHANGED: FontChange(&Font()); [[fallthrough]];
        case CM_TEXTCHANGED: return transparent_ && !IsLoading() ? Repaint() : Invalidate();
        case CM_DIALOGCHAR:
            if (TakeAccelerator(message.WParam)) message.Result = 1;
            return;
        case WM_LBUTTONDBLCLK:
            if (pressed_) DblClick();
            return;
        default: return;
    }
}

// Looks

void TRYXBaseGraphicButton::SetTransparent(bool transparent) {
    if (!SetField(transparent_, transparent)) return;
    SetControlStyle(csOpaque, !transparent);
    Invalidate();
}

bool TRYXBaseGraphicButton::CheckOptimized() {
    return transparent_ && RYXBackgroundBehind(*this);
}

void TRYXBaseGraphicButton::SetNumGlyphs(TRYXNumGlyphs count) {
    if (count == NumGlyphs()) return;
    TRYXContentPart::SetNumGlyphs(count);
    ShowChange();
}

void TRYXBaseGraphicButton::GetIMLChange(TObject*) {
    TakeListImage();
}

HPALETTE TRYXBaseGraphicButton::GetPalette() {
    return Glyph().Palette();
}

void TRYXBaseGraphicButton::DrawGlyphAndText(TCanvas& canvas, const TRect& rect) {
    const bool entered = allowMouseOver_ && enterColorChange_ && state_ != bsUp && !IsDisabled(state_);
    DrawContent(canvas, rect, state_, entered ? enterColor_ : Font().Color());
}

void TRYXBaseGraphicButton::ShowChange() {
    if (IsLoading() || (transparent_ && !CheckOptimized())) return Invalidate();
    if (IsShown()) Repaint();
}

// States

void TRYXBaseGraphicButton::StateChange(TRYXButtonState state) {
    if (!IsAsleep(*this)) EnterState(state);
}

void TRYXBaseGraphicButton::EnterState(TRYXButtonState state) {
    // A handler may have disabled the button since the caller chose the state.
    if (state == state_ || (!Enabled() && !IsDisabled(state)) || IsDestroying()) return;
    const bool repaint = !LooksAlike(state_, state);
    previousState_ = state == bsMouseOver && state_ != bsOptionSet ? bsUp : state_;
    state_ = state;
    if (repaint) ShowChange();

    if (state_ != bsMouseOver) {
        watch_.Release();
    } else if (allowMouseOver_ && !pressed_) {
        watch_.Start(kWatchInterval);
    }
}

TRYXButtonState TRYXBaseGraphicButton::RestingState() const {
    if (Enabled()) return pressed_ ? bsOptionSet : bsUp;
    return pressed_ ? bsDisabledDown : bsDisabledUp;
}

void TRYXBaseGraphicButton::Rest() {
    previousState_ = std::exchange(state_, RestingState());
    watch_.Release();
    Invalidate();
}

bool TRYXBaseGraphicButton::IsSunk() const {
    return IsOneOf(state_, bsOptionSet, bsDown, bsDropDownOpen);
}

bool TRYXBaseGraphicButton::LooksAlike(TRYXButtonState a, TRYXButtonState b) const {
    if (a != bsMouseOver && b != bsMouseOver) return false;
    const TRYXButtonState other = a == bsMouseOver ? b : a;
    if (other == bsOptionSet) return NumGlyphs() < kPicturesWithHotOne;
    const bool hotCaption = allowMouseOver_ && enterColorChange_;
    return other == bsUp && !HasHotGlyph() && !hotCaption && !HasHotFace() && !ShapeButtonColorChange();
}

bool TRYXBaseGraphicButton::HasHotGlyph() const {
    return NumGlyphs() >= kPicturesWithHotOne || GlyphStyle() == TRYXGlyphStyle::gsExplorer;
}

void TRYXBaseGraphicButton::EnabledChanged() {
    if (!Enabled()) EndHold();
    Rest();
}

// Hot tracking

bool TRYXBaseGraphicButton::VerifyTransparency(int x, int y) {
    return x >= 0 && x <= Width() && y >= 0 && y <= Height();
}

bool TRYXBaseGraphicButton::IsOnFace(TPoint point) {
    if (allowTransparency_) return VerifyTransparency(point.X, point.Y);
    return point.X >= 0 && point.X < ClientWidth() && point.Y >= 0 && point.Y <= ClientHeight();
}

bool TRYXBaseGraphicButton::IsPointerOnFace() {
    return Parent() && Parent()->HandleAllocated() && IsOnFace(ScreenToClient(TMouse::Position()));
}

void TRYXBaseGraphicButton::VerifyMouseOver(TObject*) {
    if (Enabled() && !IsPointerOnFace()) StateChange(bsUp);
}

void TRYXBaseGraphicButton::SetMouseOver(bool over) {
    if (over == mouseOver_) return;
    if (!over) {
        OnMouseExit(this);
    } else if (state_ == bsUp && allowMouseOver_) {
        OnMouseEnter(this);
        StateChange(bsMouseOver);
    }
    NoteMouseOver(over);
}

void TRYXBaseGraphicButton::NoteMouseOver(bool over) {
    if (SetField(mouseOver_, over)) MouseOverChanged();
}

// `OnMouseEnter` and `OnMouseExit` come in pairs, also where the button does not turn hot, or its face is not all of
// it.

void TRYXBaseGraphicButton::MouseEnter() {
    if (allowTransparency_ || mouseOver_) return;
    Inherited::MouseEnter();
    if (state_ == bsUp && allowMouseOver_ && Enabled()) StateChange(bsMouseOver);
    NoteMouseOver(true);
}

void TRYXBaseGraphicButton::MouseExit() {
    if (mouseOver_) Inherited::MouseExit();
    if (state_ == bsMouseOver) StateChange(previousState_);
    NoteMouseOver(false);
    if (hideHint_) Application().HideHint();
}

void TRYXBaseGraphicButton::MouseMove(TShiftState shift, int x, int y) {
    if (GetDroppedState()) return;
    Inherited::MouseMove(shift, x, y);
    if (!Enabled()) return;

    const bool inside = allowTransparency_ ? VerifyTransparency(x, y) : TRYXBaseGraphicButton::VerifyTransparency(x, y);
    StateChange(StateAfterMove(inside));
    if (inside && !mouseOver_) {
        OnMouseEnter(this);
        if (state_ == bsUp && allowMouseOver_) StateChange(bsMouseOver);
        NoteMouseOver(true);
    }
    SetMouseOver(inside);
}

TRYXButtonState TRYXBaseGraphicButton::StateAfterMove(bool inside) const {
    if (held_ && inside) return pressed_ ? bsOptionSet : bsDown;
    if (held_ && (groupIndex_ == 0 || state_ == bsDown)) return bsUp;
    if (!allowTransparency_) return state_;
    if (inside && allowMouseOver_ && (groupIndex_ == 0 || state_ != bsOptionSet)) return bsMouseOver;
    return state_ == bsMouseOver ? previousState_ : state_;
}

// Clicks

void TRYXBaseGraphicButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const bool captured = MouseCapture();
    Inherited::MouseDown(button, shift, x, y);
    // If the handler has taken the mouse away, no release will come.
    if (captured && !MouseCapture()) return;
    if (button != TMouseButton::mbLeft || !Enabled() || (allowTransparency_ && !VerifyTransparency(x, y))) return;

    if (DropDownMenu() && GetDroppedState()) return StateChange(bsMouseOver);
    if (!DropDownMenu() || (HasComboPart() && !ComboRect().Contains(TPoint(x, y)))) return Press();
    const TRYXButtonState before = state_;
    DropDown();
    StateChange(before == bsMouseOver ? before : RestingState());
}

void TRYXBaseGraphicButton::Press() {
    held_ = true;
    if (previousState_ == bsOptionSet && state_ == bsMouseOver && groupIndex_ != 0) return StateChange(bsOptionSet);
    if (pressed_) return;
    try {
        if (RepeatedClick()) DoRepeatedClick();
        // The click may have ended the press.
        if (held_) StartRepeating();
    } catch (...) {
        if (held_) StateChange(bsDown);
        throw;
    }
    if (held_) StateChange(bsDown);
}

void TRYXBaseGraphicButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (GetDroppedState()) return;
    StopRepeating();
    Inherited::MouseUp(button, shift, x, y);
    if (!std::exchange(held_, false)) return;
    IsOnFace({x, y}) ? ReleaseOnFace() : StateChange(RestingState());
}

void TRYXBaseGraphicButton::ReleaseOnFace() {
    const bool grouped = groupIndex_ != 0;
    if (grouped && state_ == bsOptionSet && !allowAllUp_) return;
    if (grouped) SetPressed(!pressed_);

    const auto released = [&] { return !grouped && allowMouseOver_ ? bsMouseOver : RestingState(); };
    const bool stateIsFinal = grouped && !allowMouseOver_;
    const bool hotGlyph = HasHotGlyph();
    if (!stateIsFinal && !hotGlyph) StateChange(released());
    if (!RepeatedClick()) Click();
    if (stateIsFinal || !hotGlyph) return;

    // A button with a hot picture stays down during the click, which may take long enough for the pointer to leave.
    if (released() == bsOptionSet || !IsPointerOnFace()) return StateChange(released());
    EnterState(IsAsleep(*this) ? bsUp : bsMouseOver);
}

void TRYXBaseGraphicButton::EndHold() {
    held_ = false;
    StopRepeating();
}

void TRYXBaseGraphicButton::CancelPress() {
    if (!held_) return;
    EndHold();
    EnterState(RestingState());
}

bool TRYXBaseGraphicButton::TakeAccelerator(WPARAM key) {
    if (!IsAccel(key, Caption()) || !Enabled() || !Visible() || !Parent() || !Parent()->Enabled()) return false;
    if (DropDownMenu()) {
        GetDroppedState() ? StateChange(bsMouseOver) : DropDown();
    } else if (groupIndex_ == 0) {
        ClickAsIfHot();
    } else if (allowAllUp_ || state_ != bsOptionSet) {
        SetPressed(!pressed_);
        if (allowMouseOver_ && pressed_) Click();
    }
    return true;
}

void TRYXBaseGraphicButton::ClickAsIfHot() {
    SetMouseOver(true);
    Repaint();
    Click();
    Repaint();
    if (IsPointerOnFace()) return;
    SetMouseOver(false);
    Repaint();
}

// Option groups

void TRYXBaseGraphicButton::SetGroupIndex(int index) {
    if (SetField(groupIndex_, index)) InformOptionSet();
}

void TRYXBaseGraphicButton::SetAllowAllUp(bool allow) {
    if (SetField(allowAllUp_, allow)) InformOptionSet();
}

void TRYXBaseGraphicButton::SetPressed(bool pressed) {
    if ((pressed_ && !allowAllUp_) || !SetField(pressed_, pressed && groupIndex_ != 0)) return;
    Rest();
    if (pressed_) InformOptionSet();
}

void TRYXBaseGraphicButton::InformOptionSet() {
    if (groupIndex_ == 0 || !Parent()) return;
    TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), ToParam<TControl>(this)};
    Parent()->Broadcast(message);
}

void TRYXBaseGraphicButton::SiblingPressed(const TMessage& message) {
    if (static_cast<int>(message.WParam) != groupIndex_) return;
    const auto* sender = dynamic_cast<const TRYXBaseGraphicButton*>(FromParam<TControl*>(message.LParam));
    if (!sender || sender == this) return;
    if (sender->pressed_ && std::exchange(pressed_, false)) Rest();
    allowAllUp_ = sender->allowAllUp_;
}

// The drop-down menu

void TRYXBaseGraphicButton::SetDropDownCombo(bool combo) {
    if (!SetField(dropDownCombo_, combo)) return;
    if (!IsLoading()) SetWidth(Width() + (combo ? 1 : -1) * ClampCoordinate(comboWidth_));
    GetChange(nullptr);
}

void TRYXBaseGraphicButton::SetDropdownComboWidth(int width) {
    if (width == comboWidth_) return;
    if (dropDownCombo_ && !IsLoading()) SetWidth(Width() - ClampCoordinate(comboWidth_) + ClampCoordinate(width));
    ChangeTo(comboWidth_, width);
}

TRect TRYXBaseGraphicButton::ComboRect() const {
    return {Width() - std::clamp(comboWidth_, 0, Width()), 0, Width(), Height()};
}

void TRYXBaseGraphicButton::DropDown() {
    if (!DropDownMenu() || GetDroppedState()) return;
    DropMenu([this](TMenuStep step) {
        if (step == TMenuStep::Opening) return StateChange(bsDropDownOpen);
        // The menu also closes when the user turns to another program.
        const bool hot = step == TMenuStep::Closed && !pressed_ && !IsAsleep(*this);
        EnterState(hot ? bsMouseOver : RestingState());
    });
}

}  // namespace ryx
