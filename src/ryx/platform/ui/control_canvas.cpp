/*
 * Finds a device context for a control's canvas when one is needed: the one passed to SetHandle if
 * there is any, else one borrowed for the control's current place and given back when the lease
 * ends.
 */
#include <ryx/platform/ui/control_canvas.h>

#include <ryx/platform/ui/win_control.h>

namespace ryx {

TControlCanvas::~TControlCanvas() {
    EndLease();
}

void TControlCanvas::SetHandle(HDC dc) {
    EndLease();
    given_ = dc;
    TCanvas::SetHandle(dc);
}

TControlCanvas::TPlace TControlCanvas::CurrentPlace() const {
    if (const auto* window = dynamic_cast<const TWinControl*>(&control_)) return {window->ExistingHandle()};
    if (!control_.Parent() || !control_.IsShown() || control_.BoundsRect().Empty()) return {};
    return {control_.Parent()->ExistingHandle(), control_.BoundsRect()};
}

void TControlCanvas::HandleNeeded() {
    if (given_) return;
    const TPlace place = CurrentPlace();
    // A control that has moved or changed windows gives the old context back first, while place_
    // still names the window that LeaseEnded must release it to.
    if (place != place_) EndLease();
    RenewLease();
    if (borrowed_) return;

    place_ = place;
    borrowed_ = place.Window ? GetDC(place.Window) : CreateCompatibleDC(nullptr);
    if (!place.Window) {
        SelectClipRgn(borrowed_, RectRegion());
    } else if (!place.Area.Empty()) {
        EnterArea(borrowed_, place.Area);
    }
    Attach(borrowed_);
}

void TControlCanvas::LeaseEnded() {
    Detach();
    place_.Window ? ReleaseDC(place_.Window, borrowed_) : DeleteDC(borrowed_);
    borrowed_ = nullptr;
}

}  // namespace ryx
