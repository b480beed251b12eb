#pragma once

#include <ryx/platform/ui/form.h>

#include <string>

namespace ryx {

/// What a message is about: it sets the dialog's caption and icon. `mtCustom` has the application's title and no
/// icon.
RYX_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);

/// The buttons of a message dialog, which stand in this order.
RYX_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll);
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

/// Asks the user, modal to all of the program's windows, and gives the modal result of the button pressed (`mrYes`
/// for `mbYes`, `mrAll` for `mbAll`, ...). Enter presses OK or Yes, or else the first button; Esc presses Cancel, or
/// else No, or else OK, and closing the window gives `mrCancel`. With no buttons there is an OK button.
RYX_API TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

}  // namespace ryx
