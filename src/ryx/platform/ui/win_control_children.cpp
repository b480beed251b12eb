// A windowed control's children: their order, their layout and the way of the focus through them.

#include <ryx/platform/ui/win_control.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/form.h>

namespace ryx {
namespace {

using enum TAlign;

/// A resize handler may upset the layout that is under way. Handlers that never agree are cut short.
constexpr int kMaxLayoutPasses = 4;

bool IsAligned(const TControl* control) {
    return control->Align() != alNone && control->IsShown();
}

/// Controls at the same edge keep their order: the lower this is, the nearer to the edge.
int DistanceFromEdge(const TControl& control) {
    switch (control.Align()) {
        case alTop: return control.Top();
        case alBottom: return -control.BoundsRect().Bottom;
        case alLeft: return control.Left();
        case alRight: return -control.BoundsRect().Right;
        default: return 0;
    }
}

/// A control may insist on another size than it is given, so it is that size which is taken from `free`.
void Place(TControl& control, TRect& free) {
    const int width = control.Width();
    const int height = control.Height();
    switch (control.Align()) {
        case alTop:
            control.SetBounds(free.Left, free.Top, free.Width(), height);
            free.Top += control.Height();
            break;
        case alBottom:
            control.SetBounds(free.Left, free.Bottom - height, free.Width(), height);
            free.Bottom -= control.Height();
            control.SetTop(free.Bottom);
            break;
        case alLeft:
            control.SetBounds(free.Left, free.Top, width, free.Height());
            free.Left += control.Width();
            break;
        case alRight:
            control.SetBounds(free.Right - width, free.Top, width, free.Height());
            free.Right -= control.Width();
            control.SetLeft(free.Right);
            break;
        default: control.SetBoundsRect(free);
    }
}

/// Lays the aligned children out once. False when a handler has meanwhile shown, hidden or moved one of them.
bool PlaceAll(const TWinControl& parent, const TControl* changed, TRect& free) {
    std::vector<TControl*> aligned;
    std::ranges::copy_if(parent.Controls(), std::back_inserter(aligned), IsAligned);
    if (aligned.empty()) return true;
    // The control that has just been put at the place of another comes before it.
    std::ranges::stable_sort(aligned, {}, [changed](const TControl* child) {
        return std::tuple(child->Align(), DistanceFromEdge(*child), child != changed);
    });

    const auto stateOf = [&parent](const TControl& child) {
        return std::tuple(child.Parent() == &parent && IsAligned(&child), child.Align(), child.BoundsRect());
    };
    const TPinnedList children(std::move(aligned));
    std::vector<std::tuple<bool, TAlign, TRect>> placed;
    for (TControl* child : children) {
        if (std::get<bool>(stateOf(*child))) Place(*child, free);
        placed.emplace_back(true, child->Align(), child->BoundsRect());
    }
    return std::ranges::count_if(parent.Controls(), IsAligned) == std::ssize(placed) &&
           std::ranges::equal(children, placed, {}, [&](const TControl* child) { return stateOf(*child); });
}

}  // namespace

std::vector<TWinControl*> TWinControl::WindowedControls() const {
    std::vector<TWinControl*> windows;
    for (TControl* control : std::span(controls_).subspan(graphicCount_))
        windows.push_back(static_cast<TWinControl*>(control));
    return windows;
}

void TWinControl::InsertControl(TControl& control) {
    auto* window = dynamic_cast<TWinControl*>(&control);
    if (window) {
        window->DestroyHandleForMove();
        window->parentWindow_ = nullptr;
        controls_.push_back(window);
        tabList_.push_back(window);
    } else {
        controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(graphicCount_++), &control);
    }
    control.parent_ = this;
    if (control.IsLoading()) return;
    control.FollowParent();
    AlignControl(&control);
    window ? window->UpdateShowing() : control.InvalidateArea();
}

void TWinControl::RemoveControl(TControl& control) {
    const TPin pin(this);
    if (auto* window = dynamic_cast<TWinControl*>(&control)) {
        if (TForm* form = ParentForm()) form->ControlLeaving(*window);
        window->DestroyHandleForMove();
        std::erase(tabList_, window);
    } else {
        if (handle_) control.SetMouseCapture(false);
        control.ReleaseDeviceContext();
    }
    if (control.parent_ != this) return;  // A handler has moved it meanwhile.
    const auto place = std::prev(std::find(controls_.rbegin(), controls_.rend(), &control).base());
    const bool graphic = static_cast<std::size_t>(place - controls_.begin()) < graphicCount_;
    controls_.erase(place);
    if (graphic) {
        --graphicCount_;
        control.InvalidateArea();  // Only now, since without graphic controls it may be for Windows to erase.
    }
    control.parent_ = nullptr;
    Realign();
}

void TWinControl::Restack(TControl& control, bool topMost) {
    const auto firstWindow = controls_.begin() + static_cast<std::ptrdiff_t>(graphicCount_);
    const auto place = std::ranges::find(controls_, &control);
    const bool graphic = place < firstWindow;
    if (topMost) {
        std::rotate(place, std::next(place), graphic ? firstWindow : controls_.end());
    } else {
        std::rotate(graphic ? controls_.begin() : firstWindow, place, std::next(place));
    }
}

void TWinControl::SetZOrder(bool topMost) {
    if (parent_) {
        parent_->Restack(*this, topMost);
        StackWindow();
    } else if (handle_) {
        SetWindowPos(handle_, topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

/// Puts the window where the parent's list has it.
void TWinControl::StackWindow() {
    if (!parent_ || !handle_) return;
    HWND above = HWND_TOP;
    for (auto sibling = parent_->controls_.rbegin(); *sibling != this; ++sibling) {
        if (HWND window = static_cast<TWinControl*>(*sibling)->handle_) above = window;
    }
    SetWindowPos(handle_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled) {
    const TPin pin(this);
    for (std::size_t i = graphicCount_; i > 0; i = std::min(i - 1, graphicCount_)) {
        TControl& control = *controls_[i - 1];
        if (!control.bounds_.Contains(point) || !control.IsShown()) continue;
        if (control.IsDesigning()) return &control;
        if (!control.enabled_ && !allowDisabled) continue;
        const TPin pinControl(&control);
        const bool hit = control.Perform(CM_HITTEST, 0, PointParam(point - control.bounds_.TopLeft())) != 0;
        if (hit && control.parent_ == this) return &control;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
    for (TControl* control : TPinnedList(controls_)) {
        control->Perform(message);
        if (message.Result != 0) return;
    }
}

void TWinControl::NotifyControls(UINT msg) {
    for (TControl* control : TPinnedList(controls_)) control->Perform(msg);
}

std::vector<TComponent*> TWinControl::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children;
    std::ranges::copy_if(controls_, std::back_inserter(children),
                         [&root](auto* child) { return child->Owner() == &root; });
    return children;
}

void TWinControl::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    std::ranges::stable_sort(tabList_, {}, &TWinControl::storedTabOrder_);
    for (TWinControl* child : tabList_) child->storedTabOrder_ = INT_MAX;
}

void TWinControl::ChangeScale(int multiplier, int divisor) {
    const TPin pin(this);
    {
        const TScopedValue heldBack(alignLocks_, alignLocks_ + 1);
        for (TControl* control : TPinnedList(controls_)) control->ChangeScale(multiplier, divisor);
        Inherited::ChangeScale(multiplier, divisor);
    }
    Realign();
}

bool TWinControl::PaletteChanged(bool foreground) {
    bool found = false;
    if (HPALETTE palette = handle_ && Visible() ? GetPalette() : nullptr) {
        const TClientDC dc(handle_);
        const TSelectedPalette realized(dc, palette, !foreground);
        Invalidate();
        found = true;
    }
    // Only the first palette can be in the foreground.
    for (TControl* control : TPinnedList(controls_)) found |= control->PaletteChanged(foreground && !found);
    return found;
}

void TWinControl::ScrollBy(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    const TScopedValue aligning(aligning_, true);
    // Windows moves the child windows, which then read their new places; the graphic controls move along here.
    for (TControl* child : controls_) {
        if (!handle_ || !dynamic_cast<TWinControl*>(child)) child->bounds_ = child->bounds_.Moved(dx, dy);
    }
    if (handle_)
        ScrollWindowEx(handle_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void TWinControl::EnableAlign() {
    if (--alignLocks_ == 0 && alignPending_) Realign();
}

void TWinControl::AlignControl(TControl* control) {
    if (aligning_ || IsLoading() || IsDestroying()) return;
    alignPending_ = alignLocks_ > 0;
    if (alignPending_) return;
    // Without a window `ClientRect` is slow, and a form that is being filled would ask for it twice for each child.
    if (!handle_ && std::ranges::all_of(controls_, [](auto* child) { return child->align_ == alNone; })) return;
    const TPin pin(this);
    const TScopedValue aligning(aligning_, true);
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        const TSize size = bounds_.Size();
        TRect rect = ClientRect();
        AlignControls(control, rect);
        if (bounds_.Size() == size || IsDestroying()) return;
    }
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
    const TRect whole = rect;
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        rect = whole;
        if (PlaceAll(*this, control, rect)) return;
    }
}

int TWinControl::TabOrder() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->tabList_, this) - parent_->tabList_.begin()) : -1;
}

void TWinControl::SetTabOrder(int order) {
    if (!parent_) return;
    if (parent_->IsReading()) storedTabOrder_ = order;
    auto& list = parent_->tabList_;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(order, 0, static_cast<int>(list.size())), this);
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& list) const {
    for (TWinControl* child : tabList_) {
        list.push_back(child);
        child->CollectTabOrder(list);
    }
}

TWinControl* TWinControl::FindNextControl(const TWinControl* current, bool forward, bool tabStopsOnly,
                                          bool childrenOnly) const {
    std::vector<TWinControl*> list;
    CollectTabOrder(list);
    if (!forward) std::ranges::reverse(list);
    if (const auto place = std::ranges::find(list, current); place != list.end())
        std::ranges::rotate(list, std::next(place));
    const auto next = std::ranges::find_if(list, [&](const TWinControl* control) {
        return control->CanFocus() && (control->tabStop_ || !tabStopsOnly) &&
               (control->parent_ == this || !childrenOnly);
    });
    return next == list.end() ? nullptr : *next;
}

void TWinControl::SelectFirst() {
    TWinControl* first = FindNextControl(nullptr, true, true, false);
    if (!first) first = FindNextControl(nullptr, true, false, false);
    if (TForm* form = ParentForm(); form && first) form->SetActiveControl(first);
}

bool TWinControl::CanFocus() const {
    if (!parent_) return IsTopLevel() || (parentWindow_ && Visible() && Enabled());
    return Visible() && Enabled() && parent_->CanFocus();
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (TForm* form = ParentForm()) return form->FocusControl(*this);
    ::SetFocus(Handle());
}

void TWinControl::GiveUpFocus() {
    TForm* form = ParentForm();
    if (form && form != this && form->ActiveControl() && form->ActiveControl()->IsInside(*this))
        form->SetActiveControl(nullptr);
}

}  // namespace ryx
