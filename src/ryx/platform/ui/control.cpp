#include <ryx/platform/ui/control.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/menu.h>

namespace ryx {

using enum TAlign;

void TControl::Describe(TClassBuilder<TControl>& control) {
    control.Property("Left", &TControl::Left, &TControl::SetLeft);
    control.Property("Top", &TControl::Top, &TControl::SetTop);
    control.Property("Width", &TControl::Width, &TControl::SetWidth);
    control.Property("Height", &TControl::Height, &TControl::SetHeight);
    control.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
    control.Property("Hint", &TControl::Hint, &TControl::SetHint);

    control.Declare("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    control.Declare("Caption", &TControl::Caption, &TControl::SetCaption).As("TCaption");
    control.Declare("Color", &TControl::Color, &TControl::SetColor)
        .Default(clWindow)
        .Stored(std::not_fn(&TControl::ParentColor));
    control.Declare("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
    control.Declare("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(TDragMode::dmManual);
    control.Declare("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    control.Declare("Font", &TControl::Font, &TControl::SetFont).Stored(std::not_fn(&TControl::ParentFont));
    control.Declare("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    control.Declare("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    control.Declare("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
    control.Declare("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    control.Declare("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored(std::not_fn(&TControl::ParentShowHint));
    control.Declare("Text", &TControl::Text, &TControl::SetText).As("TCaption");
    control.Declare("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);

    control.DeclareEvent("OnClick", &TControl::OnClick);
    control.DeclareEvent("OnDblClick", &TControl::OnDblClick);
    control.DeclareEvent("OnDragDrop", &TControl::OnDragDrop);
    control.DeclareEvent("OnDragOver", &TControl::OnDragOver);
    control.DeclareEvent("OnEndDrag", &TControl::OnEndDrag);
    control.DeclareEvent("OnMouseDown", &TControl::OnMouseDown);
    control.DeclareEvent("OnMouseEnter", &TControl::OnMouseEnter);
    control.DeclareEvent("OnMouseExit", &TControl::OnMouseExit);
    control.DeclareEvent("OnMouseMove", &TControl::OnMouseMove);
    control.DeclareEvent("OnMouseUp", &TControl::OnMouseUp);
    control.DeclareEvent("OnStartDrag", &TControl::OnStartDrag);
    control.Declare("WindowProc", &TControl::WindowProc, &TControl::SetWindowProc);
}

TControl::TControl(const TInit& init) : TComponent(init) {
    font_.OnChange = {this, &TControl::FontChanged};
}

TControl::~TControl() {
    if (parent_) parent_->RemoveControl(*this);  // A constructor set the parent and then threw.
}

void TControl::BeforeDestruction() {
    windowProc_ = nullptr;
    if (parent_) parent_->RemoveControl(*this);
    Inherited::BeforeDestruction();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent && parent->IsInside(*this)) throw EInvalidOperation("A control cannot have itself as its parent");
    const TPin pin(this);
    const TPin pinParent(parent);
    if (parent_) parent_->RemoveControl(*this);
    if (parent && !parent_ && !IsFreed() && !parent->IsFreed()) parent->InsertControl(*this);
    // A visible form that leaves its parent stands on the desktop again.
    if (auto* window = dynamic_cast<TWinControl*>(this); window && !parent) window->UpdateShowing();
}

TComponent* TControl::ParentComponent() const {
    return parent_;
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* window = dynamic_cast<TWinControl*>(parent)) SetParent(window);
}

TForm* TControl::ParentForm() const {
    TForm* outer = parent_ ? parent_->ParentForm() : nullptr;
    return outer ? outer : dynamic_cast<TForm*>(const_cast<TControl*>(this));
}

bool TControl::IsInside(const TControl& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void TControl::SetName(const std::string& name) {
    const bool followsName = style_.Contains(TControlStyleFlag::csSetCaption) && !IsLoading() && text_ == Name();
    Inherited::SetName(name);
    if (followsName) SetText(name);
}

void TControl::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    FollowParent();
}

void TControl::Loaded() {
    FollowParent();
    Inherited::Loaded();
    if (align_ != alNone) RequestAlign();
    InvalidateArea();
}

void TControl::DefineProperties(TFiler&) {
    // Left and Top are published, so the place of a designer's icon is not defined as well.
}

TRect TControl::LimitedBounds(int left, int top, int width, int height) {
    const auto extent = [](int value) { return std::clamp(value, 0, kMaxCoordinate); };
    return Bounds(ClampCoordinate(left), ClampCoordinate(top), extent(width), extent(height));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds = LimitedBounds(left, top, width, height);
    if (bounds == bounds_) return;
    const TPin pin(this);
    const TRect before = bounds_;
    ChangeBounds(bounds);
    if (bounds_ == before || IsLoading() || IsDestroying()) return;
    for (std::size_t i = 0; i < Parts().size(); ++i) {
        if (auto* part = dynamic_cast<TControlPart*>(Parts()[i])) part->HolderMoved(before);
    }
    BoundsChanged(before);
}

bool TControl::AdjustSize() {
    const std::optional<TSize> wanted = WantedSize();
    if (!wanted) return false;
    using enum TAlign;
    const TSize before = bounds_.Size();
    const int width = IsOneOf(align_, alTop, alBottom, alClient) ? before.Width : wanted->Width;
    const int height = IsOneOf(align_, alLeft, alRight, alClient) ? before.Height : wanted->Height;
    SetBounds(bounds_.Left, bounds_.Top, width, height);
    return bounds_.Size() != before;
}

void TControl::ChangeBounds(const TRect& bounds) {
    InvalidateArea();
    bounds_ = bounds;
    Invalidate();
    Perform(WM_WINDOWPOSCHANGED);
    RequestAlign();
}

TRect TControl::ClientRect() const {
    return TRect(bounds_.Size());
}

void TControl::SetClientSize(TSize size) {
    const TPin pin(this);
    const TRect wanted = LimitedBounds(0, 0, size.Width, size.Height);
    // Twice, since the frame shows its true size only once there is room for it and its menu has wrapped.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TRect client = ClientRect();
        SetSize(Width() - client.Right + wanted.Right, Height() - client.Bottom + wanted.Bottom);
    }
}

TPoint TControl::ClientOrigin() const {
    return parent_ ? parent_->ClientToScreen(bounds_.TopLeft()) : bounds_.TopLeft();
}

void TControl::SetAlign(TAlign align) {
    if (SetField(align_, align)) RequestAlign();
}

void TControl::RequestAlign() {
    if (parent_) parent_->AlignControl(this);
}

void TControl::ChangeScale(int multiplier, int divisor) {
    const TPin pin(this);
    const auto scaled = [=](int value) { return MulDiv(value, multiplier, divisor); };
    SetBoundsRect({scaled(bounds_.Left), scaled(bounds_.Top), scaled(bounds_.Right), scaled(bounds_.Bottom)});
    if (!parentFont_) font_.SetHeight(scaled(font_.Height()));
}

void TControl::SetZOrder(bool topMost) {
    if (!parent_) return;
    parent_->Restack(*this, topMost);
    InvalidateArea();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    const TPin pin(this);
    InvalidateArea();
    visible_ = visible;
    InvalidateArea();
    Perform(CM_VISIBLECHANGED);
    RequestAlign();
}

void TControl::SetEnabled(bool enabled) {
    if (SetField(enabled_, enabled)) Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& text) {
    if (!SetField(text_, text)) return;
    const TPin pin(this);
    SendText();
    Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor cursor) {
    if (SetField(cursor_, cursor)) Perform(CM_CURSORCHANGED);
}

TPopupMenu* TControl::PopupMenu() const {
    return popupMenu_;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

void TControl::SetColor(TColor color) {
    // A colour in a form file is the control's own, even if it is the one that the control starts with.
    if (IsReading()) parentColor_ = false;
    if (!SetField(color_, color)) return;
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::FontChanged() {
    parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetShowHint(bool show) {
    if (!SetField(showHint_, show)) return;
    parentShowHint_ = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentColor(bool follow) {
    if (SetField(parentColor_, follow) && !IsReading()) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool follow) {
    if (SetField(parentFont_, follow) && !IsReading()) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetParentShowHint(bool follow) {
    if (SetField(parentShowHint_, follow) && !IsReading()) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::FollowParent() {
    if (!parent_) return;
    Perform(CM_PARENTCOLORCHANGED);
    Perform(CM_PARENTFONTCHANGED);
    Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::TakeParentColor() {
    if (!parentColor_ || !parent_) return;
    const TScopedValue keepFollowing(parentColor_, true);
    SetColor(parent_->color_);
}

void TControl::TakeParentFont(const TMessage& message) {
    if (!parentFont_ || (!parent_ && !message.WParam)) return;
    const TScopedValue keepFollowing(parentFont_, true);
    SetFont(message.WParam ? *FromParam<const TFont*>(message.LParam) : parent_->font_);
}

void TControl::TakeParentShowHint() {
    if (!parentShowHint_ || !parent_) return;
    const TScopedValue keepFollowing(parentShowHint_, true);
    SetShowHint(parent_->showHint_);
}

void TControl::InvalidateArea() {
    if (!IsShown() || !parent_ || !parent_->HandleAllocated()) return;
    parent_->InvalidateRect(bounds_);
}

void TControl::Invalidate() {
    InvalidateArea();
}

void TControl::Update() {
    if (parent_) parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

bool TControl::PaletteChanged(bool foreground) {
    HPALETTE palette = visible_ && parent_ && parent_->HandleAllocated() ? GetPalette() : nullptr;
    if (!palette) return false;
    const TClientDC dc(parent_->Handle());
    const TSelectedPalette realized(dc, palette, !foreground);
    Invalidate();
    return true;
}

}  // namespace ryx
