/*
 * Sends each message of the program to the registered message box, or to the platform's own dialog
 * when there is none. Each routine looks the box up anew at every call, so nothing here holds a
 * pointer that could outlive it. RYXExecuteMsg alone has no platform dialog to fall back on.
 */
#include <ryx/forms/dialogs/message_routines.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/application.h>

namespace ryx {

// The cast gives null both when nothing is registered and when the registered object is of another
// class, so one test covers both for the callers.
TRYXMessageBoxDlg* RYXMessageBoxComponent() {
    return dynamic_cast<TRYXMessageBoxDlg*>(RYXApplication().MsgBoxDlg());
}

void RYXShowMessage(const std::string& message) {
    if (TRYXMessageBoxDlg* box = RYXMessageBoxComponent()) {
        box->ShowMessage(message);
    } else {
        ShowMessage(message);
    }
}

void RYXShowMessageFmtList(const std::string& message, TRYXFormatArguments arguments) {
    if (TRYXMessageBoxDlg* box = RYXMessageBoxComponent()) {
        box->ShowMessageFmt(message, arguments);
    } else {
        // The platform's ShowMessage takes finished text, so the arguments are put in first. The
        // box does its own formatting within Execute.
        ShowMessage(FormatList(message, arguments));
    }
}

int RYXMessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    if (TRYXMessageBoxDlg* box = RYXMessageBoxComponent()) return box->MessageDlg(message, type, buttons, helpContext);
    return MessageDlg(message, type, buttons, helpContext);
}

int RYXMessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x,
                     int y) {
    if (TRYXMessageBoxDlg* box = RYXMessageBoxComponent()) {
        return box->MessageDlgPos(message, type, buttons, helpContext, x, y);
    }
    return MessageDlgPos(message, type, buttons, helpContext, x, y);
}

int RYXMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    if (TRYXMessageBoxDlg* box = RYXMessageBoxComponent()) return box->MessageBox(text, caption, flags);
    return Application().MessageBox(text, caption, flags);
}

int RYXExecuteMsg(const std::string& caption, const std::string& message, TRYXFormatArguments arguments,
                  TMsgDlgButtons buttons, std::optional<TMsgDlgType> type, int helpContext, int x, int y,
                  int defaultButton) {
    TRYXMessageBoxDlg* box = RYXMessageBoxComponent();
    return box ? box->Execute(caption, message, arguments, buttons, type, helpContext, x, y, defaultButton) : 0;
}

}  // namespace ryx
