#include <ryx/controls/windowed/splitters/split_control.h>

#include <ryx/platform/components/reader.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ryx {

using enum TRYXSplitDirection;
using enum TControlStyleFlag;

namespace {

/// The messages with which a splitter is dragged in the designer.
bool IsDragMessage(UINT msg) {
    return msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP;
}

}  // namespace

int TRYXCustomSplitControl::Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

int TRYXCustomSplitControl::Sum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

void TRYXPaneInfo::Describe(TClassBuilder<TRYXPaneInfo>& info) {
    info.Property("AutoScroll", &TRYXPaneInfo::AutoScroll, &TRYXPaneInfo::SetAutoScroll).Default(true);
    info.Property("Color", &TRYXPaneInfo::Color, &TRYXPaneInfo::SetColor).Default(clBtnFace);
}

TRYXPaneInfo::TRYXPaneInfo(int paneIndex, TNotifyEvent onChange) : paneIndex_(paneIndex) {
    OnChange = std::move(onChange);
}

void TRYXPaneInfo::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXPaneInfo*>(&source);
    if (!other) return Inherited::Assign(source);
    color_ = other->color_;
    paneRect_ = other->paneRect_;
    autoScroll_ = other->autoScroll_;
    Change();
}

void TRYXCustomSplitter::Describe(TClassBuilder<TRYXCustomSplitter>& splitter) {
    using T = TRYXCustomSplitter;
    splitter.Property("Color", &T::Color, &T::SetColor).Default(clBtnFace);
    splitter.Property("Min", &T::Min, &T::SetMin).Default(0);
    splitter.Property("Max", &T::Max, &T::SetMax).Default(0);
    splitter.Property("Position", &T::Position, &T::SetPosition).Default(50);
    splitter
        .Property(
            "Width", [](const T& self) { return int{self.Width()}; }, &T::SetWidth)
        .As("TRYXSplitWidth")
        .Range(0, 20)
        .Default(3);
    splitter.Declare("Direction", &T::Direction, &T::SetDirection).Default(sdVertical);
}

void TRYXCustomSplitter::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXCustomSplitter*>(&source);
    if (!other) return Inherited::Assign(source);
    color_ = other->color_;
    direction_ = other->direction_;
    min_ = other->min_;
    max_ = other->max_;
    position_ = other->position_;
    if (!adjusting_) Change();
}

void TRYXCustomSplitter::SetColor(TColor color) {
    Store(color_, color);
}

void TRYXCustomSplitter::SetDirection(TRYXSplitDirection direction) {
    Store(direction_, direction);
}

void TRYXCustomSplitter::SetMin(int min) {
    Store(min_, min);
}

void TRYXCustomSplitter::SetMax(int max) {
    Store(max_, max);
}

void TRYXCustomSplitter::SetPosition(int position) {
    Store(position_, position);
}

void TRYXCustomSplitter::SetWidth(int width) {
    Store(width_, static_cast<TRYXSplitWidth>(std::clamp(width, 0, 20)));
}

void TRYXMainSplitter::Describe(TClassBuilder<TRYXMainSplitter>& splitter) {
    splitter.Publish("Direction");
}

void TRYXSplitPane::Describe(TClassBuilder<TRYXSplitPane>& pane) {
    for (const char* name : {"BorderStyle", "Left", "Top", "Width", "Height", "ParentColor", "TabOrder"}) {
        pane.Publish(name).Stored(false);
    }
    // Without its ParentColor in the file, a pane keeps a colour of its own only if that is always written.
    pane.Publish("Color").NoDefault();
}

TRYXSplitPane::TRYXSplitPane(const TInit& init) : TScrollBox(init) {
    SetControlStyle(csAcceptsControls, true);
    SetControlStyle(csReplicatable, false);
    SetBorderStyle(TBorderStyle::bsNone);
}

void TRYXSplitPane::ReadState(TReader& reader) {
    auto* control = dynamic_cast<TRYXCustomSplitControl*>(reader.Parent());
    if (!control) return Inherited::ReadState(reader);
    control->TakeStreamedPane(*this);
    // What the pane holds belongs to the form, as it would on a panel.
    const TFinally restore([&reader, owner = reader.Owner()] { reader.SetOwner(owner); });
    reader.SetOwner(reader.Root());
    Inherited::ReadState(reader);
}

void TRYXCustomSplitControl::Describe(TClassBuilder<TRYXCustomSplitControl>& control) {
    using T = TRYXCustomSplitControl;
    const auto info = [](int index) { return [index](T& self) -> TRYXPaneInfo& { return *self.GetPaneInfo(index); }; };
    const auto setInfo = [](int index) {
        return [index](T& self, const TRYXPaneInfo& value) { self.SetPaneInfo(index, value); };
    };
    control.Publish("About");
    control.Publish("Align").Default(TAlign::alNone);
    control.Property("BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(TRYXBorderStyle::lsLoweredspb);
    control.Publish("Cursor").Default(crDefault).Stored(false);
    control.Publish("Enabled", "Font", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible");
    control.Property("Pane1", info(0), setInfo(0)).Stored(false);
    control.Property("Pane2", info(1), setInfo(1)).Stored(false);
    control.Property("SplitterMain", &T::SplitterMain, &T::SetSplitterMain);
    control.Declare("Pane3", info(2), setInfo(2)).Stored(false);
    control.Declare("Pane4", info(3), setInfo(3)).Stored(false);
    control.Declare(
        "Splitter2", [](T& self) -> TRYXCustomSplitter& { return *self.GetSplitter(1); },
        [](T& self, const TRYXCustomSplitter& value) { self.SetSplitter(1, value); });
    control.Declare(
        "Splitter3", [](T& self) -> TRYXCustomSplitter& { return *self.GetSplitter(2); },
        [](T& self, const TRYXCustomSplitter& value) { self.SetSplitter(2, value); });
    control.Declare("SplitterPlace", &T::SplitterPlace, &T::SetSplitterPlace);
    control.Event("OnResize", &T::OnResize);
    control.Event("OnSplitChange", &T::OnSplitChange);
    control.Event("OnSplitChanging", &T::OnSplitChanging);
}

TRYXCustomSplitControl::TRYXCustomSplitControl(const TInit& init) : TRYXCustomControl(init) {
    AddPane();
    AddPane();
    splitterMain_.OnChange = {this, &TRYXCustomSplitControl::GetChange};
    SetSize(200, 100);
    SetTabStop(false);
    SetControlStyle(csReplicatable, false);
}

void TRYXCustomSplitControl::AfterConstruction() {
    Inherited::AfterConstruction();
    // Now that the class's own layout can run; later, each change of size runs it.
    AdjustSplitters();
    AdjustWindowBounds();
}

void TRYXCustomSplitControl::BeforeDestruction() {
    ClearPanes();
    while (!paneInfos_.empty()) paneInfos_.pop_back();
    for (auto* slot : {&splitter3_, &splitter2_}) {
        if (*slot) (*slot)->OnChange = nullptr;
    }
    splitterMain_.OnChange = nullptr;
    Inherited::BeforeDestruction();
}

TRYXSplitPane& TRYXCustomSplitControl::MakePane() {
    auto& pane = Make<TRYXSplitPane>();
    pane.SetParent(this);
    return pane;
}

void TRYXCustomSplitControl::AddPane() {
    panes_.push_back(&MakePane());
    const int index = static_cast<int>(paneInfos_.size());
    paneInfos_.push_back(std::make_unique<TRYXPaneInfo>(index, TNotifyEvent{this, &TRYXCustomSplitControl::GetChange}));
}

TRYXCustomSplitter& TRYXCustomSplitControl::MakeSplitter(std::unique_ptr<TRYXCustomSplitter>& slot) {
    slot = std::make_unique<TRYXCustomSplitter>(sdHorizontal);
    return *slot;
}

void TRYXCustomSplitControl::SetCounts(int panes, int splitters) {
    paneCount_ = panes;
    splitterCount_ = splitters;
}

void TRYXCustomSplitControl::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

TRYXSplitPane* TRYXCustomSplitControl::GetPane(int index) const {
    return index >= 0 && index < std::ssize(panes_) ? panes_[static_cast<std::size_t>(index)] : nullptr;
}

TRYXPaneInfo* TRYXCustomSplitControl::GetPaneInfo(int index) const {
    return index >= 0 && index < std::ssize(paneInfos_) ? paneInfos_[static_cast<std::size_t>(index)].get() : nullptr;
}

TRYXCustomSplitter* TRYXCustomSplitControl::GetSplitter(int index) const {
    switch (index) {
        case 0: return const_cast<TRYXMainSplitter*>(&splitterMain_);
        case 1: return splitter2_.get();
        case 2: return splitter3_.get();
        default: return nullptr;
    }
}

void TRYXCustomSplitControl::SetSplitter(int index, const TRYXCustomSplitter& splitter) {
    if (TRYXCustomSplitter* own = index == 1 || index == 2 ? GetSplitter(index) : nullptr) own->Assign(splitter);
}

void TRYXCustomSplitControl::SetPaneInfo(int index, const TRYXPaneInfo& info) {
    if (TRYXPaneInfo* own = GetPaneInfo(index)) own->Assign(info);
}

void TRYXCustomSplitControl::SetBorderStyle(TRYXBorderStyle style) {
    if (!SetField(borderStyle_, style)) return;
    frameWidth_ = RYXDrawStdFrameExt(style);
    GetChange(this);
}

void TRYXCustomSplitControl::SetSplitterPlace(TRYXSplitterPlace place) {
    if (SetField(splitterPlace_, place)) GetChange(this);
}

void TRYXCustomSplitControl::GetChange(TObject* sender) {
    // The further splitters of the controls with more panes run across the main one.
    const TRYXSplitDirection across = splitterMain_.Direction() == sdVertical ? sdHorizontal : sdVertical;
    for (auto* slot : {&splitter2_, &splitter3_}) {
        if (!*slot) continue;
        const TScopedValue adjusting((*slot)->adjusting_, true);
        (*slot)->SetDirection(across);
    }
    if (auto* info = dynamic_cast<TRYXPaneInfo*>(sender)) return UpdatePane(info->PaneIndex());
    AdjustSplitters();
    AdjustWindowBounds();
    if (!IsLoading()) Invalidate();
}

void TRYXCustomSplitControl::AdjustSplitters() {
    if (IsLoading()) return;
    TRYXMainSplitter& m = splitterMain_;
    ClampSplitter(m);
    const int p = m.Position();
    m.SplitRect() = m.Direction() == sdVertical ? TRect(p, 0, Sum(p, m.Width()), Height())
                                                : TRect(0, p, Width(), Sum(p, m.Width()));
}

/// Settings at the ends of the integers would overflow the sums, which therefore stop there.
void TRYXCustomSplitControl::ClampSplitter(TRYXCustomSplitter& s) {
    const TScopedValue adjusting(s.adjusting_, true);
    const bool vertical = s.Direction() == sdVertical;
    const std::int64_t e = vertical ? Width() : Height();
    const std::int64_t w = s.Width();
    if (e - w < s.Max()) s.SetMax(Saturated(e - w));
    if (e - s.Max() - w < s.Min()) s.SetMin(Saturated(e - s.Max() - w));
    const int end = Saturated(e - s.Max());
    s.RangeRect() = vertical ? TRect(s.Min(), 0, end, Height()) : TRect(0, s.Min(), Width(), end);
    if (e - s.Max() - w < s.Position()) s.SetPosition(Saturated(e - s.Max() - w));
    if (s.Min() > s.Position()) s.SetPosition(s.Min());
}

void TRYXCustomSplitControl::AdjustWindowBounds() {
    if (IsLoading() || paneInfos_.size() < 2) return;
    const TRect& s = splitterMain_.SplitRect();
    if (splitterMain_.Direction() == sdVertical) {
        paneInfos_[0]->SetPaneRect({0, 0, s.Left, Height()});
        paneInfos_[1]->SetPaneRect({s.Right, 0, Width(), Height()});
    } else {
        paneInfos_[0]->SetPaneRect({0, 0, Width(), s.Top});
        paneInfos_[1]->SetPaneRect({0, s.Bottom, Width(), Height()});
    }
    UpdatePanes();
}

void TRYXCustomSplitControl::UpdatePane(int index) {
    TRYXSplitPane* pane = GetPane(index);
    const TRYXPaneInfo* info = GetPaneInfo(index);
    if (IsReading() || !pane || !info) return;
    pane->SetAutoScroll(info->AutoScroll());
    pane->SetColor(info->Color());
}

void TRYXCustomSplitControl::UpdatePaneInfos() {
    for (int i = 0; i < std::ssize(panes_); ++i) {
        TRYXPaneInfo* info = GetPaneInfo(i);
        if (!info) continue;
        info->BeginUpdate();
        info->SetPaneIndex(i);
        info->SetAutoScroll(panes_[static_cast<std::size_t>(i)]->AutoScroll());
        info->SetColor(panes_[static_cast<std::size_t>(i)]->Color());
        info->Endupdate(false);
    }
}

void TRYXCustomSplitControl::UpdatePanes() {
    for (int i = 0; i < std::ssize(panes_); ++i) {
        const TRYXPaneInfo* info = GetPaneInfo(i);
        if (!info) continue;
        TRect rect = info->PaneRect();
        switch (borderStyle_) {
            case TRYXBorderStyle::lsLoweredspb:
                rect = {rect.Left + 2, rect.Top + 2, rect.Right - 1, rect.Bottom - 1};
                break;
            case TRYXBorderStyle::lsRaisedspb:
                rect = {rect.Left + 1, rect.Top + 1, rect.Right - 2, rect.Bottom - 2};
                break;
            default: rect = rect.Inflated(-frameWidth_, -frameWidth_); break;
        }
        panes_[static_cast<std::size_t>(i)]->SetBoundsRect(rect);
    }
}

void TRYXCustomSplitControl::SwapPanes(int index1, int index2) {
    if (!GetPane(index1) || !GetPane(index2)) return;
    std::swap(panes_[static_cast<std::size_t>(index1)], panes_[static_cast<std::size_t>(index2)]);
    UpdatePaneInfos();
    for (int i = 0; i < std::ssize(panes_); ++i) panes_[static_cast<std::size_t>(i)]->SetTabOrder(i);
    AdjustSplitters();
    AdjustWindowBounds();
}

void TRYXCustomSplitControl::RotatePanes() {
    if (panes_.empty()) return;
    std::ranges::rotate(panes_, panes_.end() - 1);
    UpdatePaneInfos();
    for (int i = 0; i < std::ssize(panes_); ++i) panes_[static_cast<std::size_t>(i)]->SetTabOrder(i);
    panes_.back()->SendToBack();
    AdjustSplitters();
    AdjustWindowBounds();
    if (IsDesigning()) Invalidate();
}

void TRYXCustomSplitControl::ClearPanes() {
    while (!panes_.empty()) {
        TRYXSplitPane* pane = panes_.back();
        panes_.pop_back();
        pane->Free();
    }
}

void TRYXCustomSplitControl::TakeStreamedPane(TRYXSplitPane& pane) {
    if (std::ssize(panes_) < paneCount_) {
        panes_.push_back(&pane);
        return;
    }
    // A form file of another pane count leaves the extra panes outside the layout. Their bounds are not stored, so
    // they take none, rather than a new box's size over the panes that are laid out.
    pane.SetBoundsRect({});
}

/// The extra panes of a form file of another pane count follow those of the layout, so that the next save keeps them
/// and what they hold.
std::vector<TComponent*> TRYXCustomSplitControl::GetChildren(const TComponent&) const {
    std::vector<TComponent*> children(panes_.begin(), panes_.end());
    for (TControl* control : Controls()) {
        auto* pane = dynamic_cast<TRYXSplitPane*>(control);
        if (pane && std::ranges::count(panes_, pane) == 0) children.push_back(pane);
    }
    return children;
}

void TRYXCustomSplitControl::ReadState(TReader& reader) {
    ClearPanes();
    const TFinally restore([&reader, owner = reader.Owner()] { reader.SetOwner(owner); });
    reader.SetOwner(this);
    Inherited::ReadState(reader);
}

void TRYXCustomSplitControl::Loaded() {
    Inherited::Loaded();
    const auto* host = dynamic_cast<const TRYXSplitPane*>(Parent());
    if (!host || Align() == TAlign::alNone) {
        AdjustSplitters();
        AdjustWindowBounds();
    }
    UpdatePaneInfos();
}

int TRYXCustomSplitControl::MouseOverSlider(int x, int y) const {
    bool mainHit = false;
    int other = -1;
    for (int i = 0; i < splitterCount_; ++i) {
        const TRYXCustomSplitter* splitter = GetSplitter(i);
        const TRect& r = splitter ? splitter->SplitRect() : TRect();
        const TRect grown(Sum(r.Left, -frameWidth_), Sum(r.Top, -frameWidth_), Sum(r.Right, frameWidth_),
                          Sum(r.Bottom, frameWidth_));
        if (!splitter || !grown.Contains({x, y})) continue;
        if (i == 0) {
            mainHit = true;
            continue;
        }
        other = i;
        break;
    }
    if (mainHit && other > 0) return paneCount_ == 4 && splitterCount_ == 2 ? kBothSplitters : 0;
    if (mainHit) return 0;
    return other;
}

std::vector<int> TRYXCustomSplitControl::DraggedSplitters() const {
    if (dragSplitter_ == kBothSplitters) return {0, 1};
    if (dragSplitter_ < 0) return {};
    return {dragSplitter_};
}

std::vector<TRect> TRYXCustomSplitControl::DragRectangles() const {
    std::vector<TRect> rectangles;
    for (const int index : DraggedSplitters()) {
        const TRYXCustomSplitter* splitter = GetSplitter(index);
        if (!splitter) continue;
        const TPoint topLeft = ClientToScreen(splitter->SplitRect().TopLeft());
        const TPoint bottomRight = ClientToScreen(splitter->SplitRect().BottomRight());
        TRect rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
        // The leading edge reaches over the frame of the pane before the splitter.
        (splitter->Direction() == sdVertical ? rect.Left : rect.Top) -= frameWidth_ + 1;
        rectangles.push_back(rect);
    }
    return rectangles;
}

void TRYXCustomSplitControl::DrawSplitterInverse(int index) {
    if (dragSplitter_ < 0 || index != dragSplitter_) return;
    const TScreenDC screen;
    for (const TRect& rect : DragRectangles())
        PatBlt(screen, rect.Left, rect.Top, rect.Width(), rect.Height(), DSTINVERT);
}

void TRYXCustomSplitControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || dragSplitter_ != -1 || IsDestroying()) return;
    const int hit = MouseOverSlider(x, y);
    if (hit < 0) return;
    dragPoint_ = {x, y};
    dragSplitter_ = hit;
    DrawSplitterInverse(hit);
}

void TRYXCustomSplitControl::MouseMove(TShiftState, int x, int y) {
    if (dragSplitter_ == -1) {
        const int hit = MouseOverSlider(x, y);
        if (hit < 0) {
            if (Cursor() != savedCursor_) SetCursor(savedCursor_);
            return;
        }
        if (Cursor() != crHSplit && Cursor() != crVSplit && Cursor() != crCross) savedCursor_ = Cursor();
        const TRYXCustomSplitter* splitter = GetSplitter(hit == kBothSplitters ? 0 : hit);
        SetCursor(hit == kBothSplitters ? crCross : splitter->Direction() == sdVertical ? crHSplit : crVSplit);
        return;
    }
    if (!Fire(OnSplitChanging, this)) return;
    DrawSplitterInverse(dragSplitter_);
    TPoint point{x, y};
    for (const int index : DraggedSplitters()) {
        TRYXCustomSplitter& s = *GetSplitter(index);
        const TRect& range = s.RangeRect();
        TRect& split = s.SplitRect();
        // In 64 bits: the limits may lie at the ends of the integers.
        const bool vertical = s.Direction() == sdVertical;
        const std::int64_t from = vertical ? dragPoint_.X : dragPoint_.Y;
        const std::int64_t low = from - (vertical ? split.Left : split.Top) + (vertical ? range.Left : range.Top);
        const std::int64_t high =
            std::int64_t{vertical ? range.Right : range.Bottom} - (vertical ? split.Right : split.Bottom) + from;
        int& moved = vertical ? point.X : point.Y;
        moved = Saturated(moved < low ? low : std::min<std::int64_t>(moved, high));
        const int by = Saturated(std::int64_t{moved} - from);
        split = vertical ? TRect(Sum(split.Left, by), split.Top, Sum(split.Right, by), split.Bottom)
                         : TRect(split.Left, Sum(split.Top, by), split.Right, Sum(split.Bottom, by));
    }
    DrawSplitterInverse(dragSplitter_);
    dragPoint_ = point;
}

void TRYXCustomSplitControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (dragSplitter_ == -1) return Inherited::MouseUp(button, shift, x, y);
    DrawSplitterInverse(dragSplitter_);
    const std::vector<int> dragged = DraggedSplitters();
    // The layout is redone once, whichever of two crossing splitters moved: a drag along one axis leaves the other.
    bool moved = false;
    for (const int index : dragged) {
        TRYXCustomSplitter& s = *GetSplitter(index);
        const TScopedValue adjusting(s.adjusting_, true);
        const int before = s.Position();
        s.SetPosition(s.Direction() == sdVertical ? s.SplitRect().Left : s.SplitRect().Top);
        moved = moved || s.Position() != before;
    }
    dragSplitter_ = -1;
    if (moved) GetChange(nullptr);
    if (!Fire(OnSplitChange, this, GetSplitter(dragged.front()))) return;
    Invalidate();
}

/// A drag whose mouse is taken away ends where it began: the rectangles go and the splitters keep their places.
void TRYXCustomSplitControl::AbandonDrag() {
    if (dragSplitter_ == -1) return;
    DrawSplitterInverse(dragSplitter_);
    dragSplitter_ = -1;
    AdjustSplitters();
}

void TRYXCustomSplitControl::Paint() {
    TCanvas& canvas = Canvas();
    for (int i = 0; i < splitterCount_; ++i) {
        const TRYXCustomSplitter* splitter = GetSplitter(i);
        if (!splitter || splitter->SplitRect().Empty()) continue;
        canvas.Pen().Set(splitter->Color());
        canvas.Brush().Set(splitter->Color());
        canvas.FillRect(splitter->SplitRect());
    }
    for (const auto& info : paneInfos_) {
        TRect rect = info->PaneRect();
        if (rect.Width() > 1 && rect.Height() > 1) RYXDrawStdFrame(canvas, rect, borderStyle_, 0);
    }
    if (!IsDesigning()) return;
    const TControl* first = Controls().empty() ? nullptr : Controls().front();
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i] != first || !GetPaneInfo(static_cast<int>(i))) continue;
        const int inset = frameWidth_ - 1;
        canvas.Brush().Set(clWhite);
        canvas.Brush().SetStyle(TBrushStyle::bsCross);
        canvas.FrameRect(GetPaneInfo(static_cast<int>(i))->PaneRect().Inflated(-inset, -inset));
    }
}

/// Also while the control has no window yet, so that its splitters fit it before it shows or is stored.
void TRYXCustomSplitControl::BoundsChanged(const TRect& before) {
    Inherited::BoundsChanged(before);
    if (before.Size() != BoundsRect().Size() && !IsReading()) Resize();
}

void TRYXCustomSplitControl::Resize() {
    GetChange(nullptr);
    Fire(OnResize, this);
}

void TRYXCustomSplitControl::WndProc(TMessage& message) {
    if (IsDesigning() && IsDragMessage(message.Msg)) {
        if (dragSplitter_ != -1 || MouseOverSlider(message.Point().X, message.Point().Y) != -1) {
            return Dispatch(message);
        }
        if (Cursor() != crDefault) SetCursor(crDefault);
    }
    Inherited::WndProc(message);
}

void TRYXCustomSplitControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_ERASEBKGND:
            if (IsDesigning()) return Inherited::Dispatch(message);
            message.Result = 1;
            return;
        case WM_PARENTNOTIFY:
            Inherited::Dispatch(message);
            if (IsDesigning() && LOWORD(message.WParam) == WM_LBUTTONDOWN) DesignParentNotify(message);
            return;
        case WM_SETCURSOR: return SetCursorHandled(message);
        case WM_LBUTTONUP: {
            // The release gives the mouse back before the drag ends on its own.
            const TScopedValue releasing(releasing_, true);
            return Inherited::Dispatch(message);
        }
        case WM_CAPTURECHANGED:
            Inherited::Dispatch(message);
            if (!releasing_ && message.LParam != ToParam(Handle())) AbandonDrag();
            return;
        default: return Inherited::Dispatch(message);
    }
}

void TRYXCustomSplitControl::SetCursorHandled(TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) != Handle()) return;
    if (LOWORD(message.LParam) == HTCLIENT && IsDesigning()) {
        ::SetCursor(Screen().CursorHandle(Cursor()));
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
}

/// A click in the designer brings the pane under it to the back of the z-order, which marks it as the one that takes
/// dropped controls.
void TRYXCustomSplitControl::DesignParentNotify(const TMessage& message) {
    const TPoint point(static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam)));
    const TControl* first = Controls().empty() ? nullptr : Controls().front();
    for (TRYXSplitPane* pane : panes_) {
        if (pane == first) continue;
        if (!pane->BoundsRect().Contains(point)) continue;
        pane->SendToBack();
        Invalidate();
        return;
    }
}

void TRYX2PaneSplitCtrl::Describe(TClassBuilder<TRYX2PaneSplitCtrl>&) {}

}  // namespace ryx
