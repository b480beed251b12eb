#pragma once

#include <ryx/platform/ui/control.h>

namespace ryx {

/// Opens a button's menu below it or, with `right`, beside it, and `indent` pixels along that edge. Returns when the
/// menu has closed and the press that opened it has been ended.
RYX_API void RYXDropMenu(TControl& button, TPopupMenu& menu, bool right, int indent);

}  // namespace ryx
