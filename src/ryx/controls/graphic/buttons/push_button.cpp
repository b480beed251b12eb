#include <ryx/controls/graphic/buttons/push_button.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

namespace ryx {

using enum TRYXButtonState;

void TRYXCustomButton::Describe(TClassBuilder<TRYXCustomButton>& button) {
    using T = TRYXCustomButton;
    DeclareAbout(button);
    DeclareContent(button);
    DeclareImage(button);
    DeclareDropDown(button);

    button.Publish("About").Stored(false);
    button.Publish("ButtonLayout", "Color", "FontFx", "Glyph");
    button.Property("HideHint", &T::HideHint, &T::SetHideHint).Default(true);
    button.Publish("ImageList", "ImageIndex", "ListIndex", "MultiLine", "NumGlyphs", "ParentColor");
    PublishRepeating(button);
    button.Property("Style", &T::Style, &T::SetStyle).Default(TRYXNormalButtonStyle::nbsAutoDetect);
    button.Publish("OnMouseEnter", "OnMouseExit");
}

void TRYXButton::Describe(TClassBuilder<TRYXButton>& button) {
    button.Publish("DropDownMenu", "DropDownIndent", "DropDownRight", "OnDropDown");
}

TRYXCustomButton::TRYXCustomButton(const TInit& init)
    : TButton(init),
      TRYXImagePart(static_cast<TComponent&>(*this)),
      TRYXContentPart(*this, ImageLink(), {this, &TRYXCustomButton::GetChange}),
      TRYXRepeatPart(static_cast<TControl&>(*this)),
      TRYXDropDownPart(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
}

void TRYXCustomButton::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style |= BS_OWNERDRAW;
}

void TRYXCustomButton::BoundsChanged(const TRect& before) {
    BoundsChange(RYXBoundsChange(before, BoundsRect()));
}

void TRYXCustomButton::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_MEASUREITEM: MeasureItem(*FromParam<MEASUREITEMSTRUCT*>(message.LParam)); break;
        case CN_DRAWITEM: DrawItem(*FromParam<const DRAWITEMSTRUCT*>(message.LParam)); break;
        // The face covers all of the button.
        case WM_ERASEBKGND: break;
        // Windows would not let an owner-drawn button go down for it.
        case WM_LBUTTONDBLCLK: Perform(WM_LBUTTONDOWN, message.WParam, message.LParam); return;
        // Before the inherited handling, whose click may open a modal form while the repeat would still run.
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
        case WM_DESTROY: StopRepeating(); return Inherited::Dispatch(message);
        default: Inherited::Dispatch(message); return React(message.Msg);
    }
    message.Result = 1;
}

/// What follows the inherited handling of a message.
void TRYXCustomButton::React(UINT msg) {
    switch (msg) {
        case WM_LBUTTONDOWN: return LeftButtonWentDown();
        case CM_FONTCHANGED: return FontChange(&Font());
        case CM_TEXTCHANGED: return Invalidate();
        case CM_ENABLEDCHANGED: return StopRepeating();
        default: return;
    }
}

// Looks

void TRYXCustomButton::SetStyle(TRYXNormalButtonStyle style) {
    if (SetField(style_, style)) Invalidate();
}

void TRYXCustomButton::SetButtonStyle(bool isDefault) {
    if (SetField(active_, isDefault)) Refresh();
}

void TRYXCustomButton::GetChange(TObject* sender) {
    if (IsLoading()) return;
    if (sender == &FontFx()) SetParentFont(false);
    Invalidate();
}

void TRYXCustomButton::GetIMLChange(TObject*) {
    TakeListImage();
}

HPALETTE TRYXCustomButton::GetPalette() {
    return Glyph().Palette();
}

void TRYXCustomButton::MeasureItem(MEASUREITEMSTRUCT& item) const {
    item.itemWidth = static_cast<UINT>(Width());
    item.itemHeight = static_cast<UINT>(Height());
}

void TRYXCustomButton::DrawItem(const DRAWITEMSTRUCT& item) {
    using enum TRYXFaceFlag;
    const bool pushed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    state_ = Enabled() ? (pushed ? bsDown : bsUp) : bsDisabledUp;
    const auto flags = TRYXFaceFlags{ffCutCorners}.With(ffFocused, active_).With(ffDarkFrame, focused && !active_);

    TCanvas canvas(item.hDC);
    const auto style = static_cast<TRYXUserButtonStyle>(style_);
    const TRect inside = RYXDrawBtnFace(canvas, ClientRect(), style, state_, flags, Color());
    DrawContent(canvas, inside, state_, Font().Color());
}

void TRYXCustomButton::ShowPushed(bool pushed) {
    if (!HandleAllocated()) return;
    SendMessageA(Handle(), BM_SETSTATE, pushed, 0);
    Refresh();
}

// The mouse

void TRYXCustomButton::MouseEnter() {
    // A held button that the pointer comes back to is painted down only after this, when Windows sees the move.
    const bool held = HandleAllocated() && GetCapture() == Handle();
    if (state_ == bsUp && !held && !Fire(OnMouseEnter, this)) return;
    mouseOver_ = true;
}

void TRYXCustomButton::MouseExit() {
    if (!Fire(OnMouseExit, this)) return;
    mouseOver_ = false;
    if (hideHint_) Application().HideHint();
}

void TRYXCustomButton::LeftButtonWentDown() {
    // If `OnMouseDown` has taken the mouse away, no release will come.
    if (Enabled() && HandleAllocated() && GetCapture() == Handle()) StartRepeating();
}

// The drop-down menu

void TRYXCustomButton::Click() {
    if (!DropDownMenu() || dropped_) return Inherited::Click();
    if (Fire(OnClick, this)) DropDown();
}

void TRYXCustomButton::DropDown() {
    if (!DropDownMenu() || dropped_ || IsDestroying()) return;
    if (!active_ && CanFocus()) SetFocus();
    const TScopedValue dropped(dropped_, true);
    DropMenu([this](TMenuStep step) { ShowPushed(step == TMenuStep::Opening); });
}

}  // namespace ryx
