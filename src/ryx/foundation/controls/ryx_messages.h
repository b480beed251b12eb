#pragma once

// The messages that the components send each other, those of the controls above this layer too. Unless a line says
// otherwise, they have no parameters and no result.

#include <ryx/platform/ui/control_messages.h>

namespace ryx {

/// A dock button posts this to itself when its control's window has gone.
inline constexpr UINT CM_RYXREDOCK = CM_BASE + 102;
/// A graphic control's `Transparent` has changed.
inline constexpr UINT CM_TRANSPARENTCHANGED = CM_BASE + 205;
/// The background behind the receiver has changed.
inline constexpr UINT CM_RYXBACKCHANGED = CM_BASE + 206;
/// A control posts these to itself when it has got or lost the focus.
inline constexpr UINT CM_RYXAFTERENTER = CM_BASE + 207;
inline constexpr UINT CM_RYXAFTEREXIT = CM_BASE + 208;
/// A control sends this to itself when its bevel has been assigned as a whole.
inline constexpr UINT CM_RYXBEVELCHANGED = CM_BASE + 209;

/// Every number above. A new one goes here too, where the check below sees it.
inline constexpr std::array kRYXMessages{CM_RYXREDOCK,     CM_TRANSPARENTCHANGED, CM_RYXBACKCHANGED,
                                         CM_RYXAFTERENTER, CM_RYXAFTEREXIT,       CM_RYXBEVELCHANGED};

static_assert(detail::AreControlMessages(kControlMessages, kRYXMessages));

}  // namespace ryx
