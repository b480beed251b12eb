#pragma once

#include <ryx/forms/dialogs/message_box.h>

#include <string>

// The program's messages. While a `TRYXMessageBoxDlg` exists, the latest one made shows them; otherwise the
// platform's own dialogs do. So one box on a form gives every message of the program its look.

namespace ryx {

/// The box that shows the messages, or null.
RYX_API TRYXMessageBoxDlg* RYXMessageBoxComponent();

/// These show the text exactly as it is given.
RYX_API void RYXShowMessage(const std::string& message);
RYX_API int RYXMessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
RYX_API int RYXMessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                             int x, int y);
/// Windows' message box, or the box's `MessageBox`.
RYX_API int RYXMessageBox(const std::string& text, const std::string& caption, UINT flags);

/// Formats the message with the arguments; a placeholder that they do not fit raises `EConvertError`.
RYX_API void RYXShowMessageFmtList(const std::string& message, TRYXFormatArguments arguments);
template <class... TArguments>
void RYXShowMessageFmt(const std::string& message, const TArguments&... arguments) {
    RYXShowMessageFmtList(message, {TFormatArgument(arguments)...});
}

/// The box's `Execute`. Without a box nothing is shown, and the result is 0.
RYX_API int RYXExecuteMsg(const std::string& caption, const std::string& message, TRYXFormatArguments arguments,
                          TMsgDlgButtons buttons, std::optional<TMsgDlgType> type, int helpContext, int x, int y,
                          int defaultButton);

}  // namespace ryx
