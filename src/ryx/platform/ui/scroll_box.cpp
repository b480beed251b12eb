#include <ryx/platform/ui/scroll_box.h>

#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TScrollCode;
using enum TControlStyleFlag;

/// Pixels per press on an arrow, and per line of the wheel.
constexpr int kLineStep = 8;

int WheelLines() {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? 0 : static_cast<int>(lines);
}

}  // namespace

void TControlScrollBar::Describe(TClassBuilder<TControlScrollBar>& bar) {
    // A measured range is measured again; only one that was given is stored.
    bar.Property("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
        .Range(0, kMaxCoordinate)
        .Default(0)
        .Stored([](const TControlScrollBar& self) { return !self.control_.AutoScroll(); });
    bar.Property("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
    bar.Property("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

TControlScrollBar::TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind)
    : control_(control), bar_(control, kind) {}

int TControlScrollBar::Page() const {
    const TRect client = control_.ClientRect();
    return Kind() == TScrollBarKind::sbHorizontal ? client.Width() : client.Height();
}

void TControlScrollBar::SetRange(int range) {
    control_.autoScroll_ = false;
    ChangeRange(range);
}

void TControlScrollBar::ChangeRange(int range) {
    if (SetField(range_, std::clamp(range, 0, kMaxCoordinate))) control_.UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int position) {
    // While loading, the range may not have been read yet.
    position = control_.IsLoading() ? std::max(position, 0) : std::clamp(position, 0, Limit());
    const int moved = position_ - position;
    if (moved == 0) return;
    position_ = position;
    Kind() == TScrollBarKind::sbHorizontal ? control_.ScrollBy(moved, 0) : control_.ScrollBy(0, moved);
    bar_.SetPosition(position);
}

void TControlScrollBar::SetVisible(bool visible) {
    if (SetField(visible_, visible)) control_.UpdateScrollBars();
}

bool TControlScrollBar::IsScrollBarVisible() const {
    return visible_ && bar_.Visible();
}

void TControlScrollBar::Assign(const TPersistent& source) {
    const auto* bar = dynamic_cast<const TControlScrollBar*>(&source);
    if (!bar) return Inherited::Assign(source);
    SetVisible(bar->visible_);
    ChangeRange(bar->range_);
    SetPosition(bar->position_);
}

/// Gives the window the range and the position, scrolling back what a smaller range no longer reaches.
void TControlScrollBar::Update() {
    const int page = Page();
    if (!control_.IsLoading() && position_ > Limit()) SetPosition(Limit());
    visible_ ? bar_.Set(range_, page, position_) : bar_.Set(0, 0, 0);
}

void TControlScrollBar::Scroll(TScrollCode code) {
    const int page = std::max(Page(), 1);
    switch (code) {
        case scLineUp: return SetPosition(position_ - kLineStep);
        case scLineDown: return SetPosition(position_ + kLineStep);
        case scPageUp: return SetPosition(position_ - page);
        case scPageDown: return SetPosition(position_ + page);
        case scPosition:
        case scTrack: return SetPosition(bar_.TrackPosition());
        case scTop: return SetPosition(0);
        case scBottom: return SetPosition(Limit());
        case scEndScroll: return;
    }
}

void TScrollingWinControl::Describe(TClassBuilder<TScrollingWinControl>& control) {
    control.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll)
        .Default(true);
    control.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar, &TScrollingWinControl::SetHorzScrollBar);
    control.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar, &TScrollingWinControl::SetVertScrollBar);
}

TScrollingWinControl::TScrollingWinControl(const TInit& init) : TWinControl(init) {}

void TScrollingWinControl::SetAutoScroll(bool autoScroll) {
    if (SetField(autoScroll_, autoScroll) && autoScroll) Realign();
}

void TScrollingWinControl::ScrollInView(const TControl& control) {
    if (control.Parent() != this) return;
    const TRect bounds = control.BoundsRect();
    const TRect client = ClientRect();
    const auto bring = [](TControlScrollBar& bar, int start, int end, int page) {
        if (end > page)
            bar.SetPosition(bar.Position() + std::min(end - page, start));
        else if (start < 0)
            bar.SetPosition(bar.Position() + start);
    };
    bring(horzScrollBar_, bounds.Left, bounds.Right, client.Width());
    bring(vertScrollBar_, bounds.Top, bounds.Bottom, client.Height());
}

void TScrollingWinControl::CreateWnd() {
    Inherited::CreateWnd();
    UpdateScrollBars();
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
    Inherited::AlignControls(control, rect);
    if (autoScroll_) MeasureRanges();
    UpdateScrollBars();
}

/// The children's far edges, as they would lie unscrolled. Aligned children fill the client area, which they follow.
void TScrollingWinControl::MeasureRanges() {
    int right = 0;
    int bottom = 0;
    for (const TControl* child : Controls()) {
        if (!child->Visible() || child->Align() != TAlign::alNone) continue;
        right = std::max(right, child->BoundsRect().Right + horzScrollBar_.position_);
        bottom = std::max(bottom, child->BoundsRect().Bottom + vertScrollBar_.position_);
    }
    horzScrollBar_.range_ = right;
    vertScrollBar_.range_ = bottom;
}

/// One bar that appears narrows the room for the other, so a second round settles what the first began.
void TScrollingWinControl::UpdateScrollBars() {
    if (!HandleAllocated() || updating_) return;
    const TScopedValue guard(updating_, true);
    for (int round = 0; round < 2; ++round) {
        horzScrollBar_.Update();
        vertScrollBar_.Update();
    }
}

void TScrollingWinControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_HSCROLL: return horzScrollBar_.Scroll(TWindowScrollBar::CodeOf(message));
        case WM_VSCROLL: return vertScrollBar_.Scroll(TWindowScrollBar::CodeOf(message));
        case WM_SIZE: Inherited::Dispatch(message); return UpdateScrollBars();
        default: return Inherited::Dispatch(message);
    }
}

bool TScrollingWinControl::MouseWheel(TShiftState, int notches, TPoint) {
    TControlScrollBar& bar = vertScrollBar_.IsScrollBarVisible() ? vertScrollBar_ : horzScrollBar_;
    if (!bar.IsScrollBarVisible()) return false;
    const int lines = WheelLines();
    bar.SetPosition(bar.Position() - notches * (lines ? lines * kLineStep : bar.Page()));
    return true;
}

void TScrollBox::Describe(TClassBuilder<TScrollBox>& box) {
    box.Publish("Align", "AutoScroll");
    box.Property("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle).Default(TBorderStyle::bsSingle);
    box.Publish("Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "HorzScrollBar", "ParentColor",
                "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                "VertScrollBar", "Visible");
    box.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown",
                "OnMouseMove", "OnMouseUp");
    box.Event("OnResize", &TScrollBox::OnResize);
    box.Publish("OnStartDrag");
}

TScrollBox::TScrollBox(const TInit& init) : TScrollingWinControl(init) {
    SetControlStyle(ControlStyle() | TControlStyle{csAcceptsControls, csReplicatable});
    SetSize(185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    if (SetField(borderStyle_, style)) RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN;
    params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
    if (borderStyle_ == TBorderStyle::bsSingle) AddBorder(params);
}

void TScrollBox::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg == WM_SIZE && !IsLoading()) Resize();
}

void TScrollBox::Resize() {
    Fire(OnResize, this);
}

}  // namespace ryx
