#pragma once

#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>

#include <string>
#include <string_view>

namespace ryx {

/// What a message is about: it sets the dialog's caption and icon. `mtCustom` has the application's title and no
/// icon.
RYX_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);

/// The buttons of a message dialog, which stand in this order.
RYX_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp);
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

/// The results of the buttons that answer a whole series of questions at once.
inline constexpr TModalResult mrNoToAll = mrAll + 1;
inline constexpr TModalResult mrYesToAll = mrAll + 2;

/// Asks the user, modal to all of the program's windows, and gives the modal result of the button pressed (`mrYes`
/// for `mbYes`, `mrAll` for `mbAll`, `mrNoToAll` for `mbNoToAll`, ...). Enter presses OK or Yes, or else the first
/// button; Esc presses Cancel, or else No, or else OK, and closing the window gives `mrCancel`. With no buttons there
/// is an OK button. The Help button closes nothing: it shows the topic `helpContext` through
/// `TApplication::HelpContext`. The dialog stands in the middle of the screen.
RYX_API TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

/// `MessageDlg` with the dialog's top left corner at (x, y) on the screen; a negative coordinate keeps it centred
/// in that direction.
RYX_API TModalResult MessageDlgPos(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                                   int x, int y);

/// `ShowMessage` of the text that `Format` makes. A format that does not fit its arguments raises `EConvertError`
/// and shows nothing.
template <class... TArguments>
void ShowMessageFmt(std::string_view format, const TArguments&... arguments) {
    ShowMessage(Format(format, arguments...));
}

}  // namespace ryx
