#pragma once

#include <ryx/platform/ui/form.h>

// Putting forms and windows in their place. Nothing happens to a null form or window.

namespace ryx {

/// What a dialog is placed relative to.
RYX_ENUM(TRYXDlgPosRel, brScreen, brScreenWorkArea, brMainForm, brActiveWindow);

/// Where in that it is placed.
RYX_ENUM(TRYXDlgPosition, bpCustom, bpTopLeft, bpTopCenter, bpTopRight, bpCenterLeft, bpCenter, bpCenterRight,
         bpBottomLeft, bpBottomCenter, bpBottomRight);

/// The whole screen stands in for a form that is not there.
RYX_API TRect RYXDlgGetTargetRect(TRYXDlgPosRel relative);

/// Moves a window to a place in `target`; `bpCustom` counts as `bpTopLeft`. With `keepOnScreen`, a window that would
/// cross the right or bottom edge of the screen ends at that edge of `target`, and its corner never lies left of or
/// above the screen; without it, the window goes where the place says.
RYX_API void RYXPositionWindow(HWND window, const TRect& target, TRYXDlgPosition position, bool keepOnScreen = true);

RYX_API void RYXCenterForm(TForm* form);

/// Centres a window on the screen; with `upperThird`, twice as much room is left below it as above.
RYX_API void RYXCenterWindow(HWND window, bool upperThird);

/// Centres `child` over `parent` as far as the screen allows. Returns its modal result, or `mrNone` without
/// `showModal`.
RYX_API TModalResult RYXCenterChild(const TForm* parent, TForm* child, bool showModal);
RYX_API void RYXCenterChildWindow(HWND parent, HWND child);

}  // namespace ryx
