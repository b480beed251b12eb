#pragma once

// The messages that controls send each other. Unless a line says otherwise, they have no parameters and no result.
// This is the class library's table of its own message numbers; the components' table, which is checked against this
// one, is <ryx/foundation/controls/ryx_messages.h>.

#include <ryx/platform/system/message.h>

#include <algorithm>
#include <array>

namespace ryx {

inline constexpr UINT CM_BASE = 0xB000;

inline constexpr UINT CM_ACTIVATE = CM_BASE + 0;
inline constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
/// To a form's controls: something else takes the mouse. `LParam` is the control that was clicked.
inline constexpr UINT CM_CANCELMODE = CM_BASE + 4;
/// To a form's controls: a Tab, arrow, Enter or Esc that the focused one does not want. Answer 1 to take it.
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
/// To a form's controls: `WParam` is a character that may be an accelerator. Answer 1 to take it.
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
/// To a form's controls: `LParam` is the control that now has the focus.
inline constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
/// When `WParam` is not 0, `LParam` is the `TFont` to take in place of the parent's.
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
/// To a graphic control: answer 0 to let the mouse at `Point()` through to what lies beneath.
inline constexpr UINT CM_HITTEST = CM_BASE + 10;
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
inline constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
inline constexpr UINT CM_CTL3DCHANGED = CM_BASE + 16;
inline constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 17;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
/// The pointer counts as being inside a control while it is over one of its children too.
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
/// To the application's window: a key that no control or menu of the active form took. Answer 1 to take it.
inline constexpr UINT CM_APPKEYDOWN = CM_BASE + 22;
inline constexpr UINT CM_APPSYSCOMMAND = CM_BASE + 23;
/// To a button's siblings: `WParam` is its group and `LParam` the control.
inline constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;
inline constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
inline constexpr UINT CM_ENTER = CM_BASE + 26;
inline constexpr UINT CM_EXIT = CM_BASE + 27;
/// To a control in a designer, before a mouse message: whether the control takes it rather than the designer. `WParam`
/// holds the `MK_` keys and `LParam` the point in the control's client area, as in that message. Answer 1 to take it.
inline constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;
inline constexpr UINT CM_RELEASE = CM_BASE + 29;
/// The system's fonts were added to or removed.
inline constexpr UINT CM_FONTCHANGE = CM_BASE + 32;
inline constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
inline constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 36;
/// From a control to itself, where whatever hooks it hears it: its value has changed. `LParam` is the control.
inline constexpr UINT CM_CHANGED = CM_BASE + 37;
/// Asks a data-aware control for its data link: `Result` is a `TDataLink*`, or 0 for a control without one.
inline constexpr UINT CM_GETDATALINK = CM_BASE + 45;
/// Makes the window afresh. A handler that answers without passing it on keeps the window as it is.
inline constexpr UINT CM_RECREATEWND = CM_BASE + 51;
/// The wheel, handed to the control under the pointer and on to its parents until one takes it. The parameters are
/// those of `WM_MOUSEWHEEL`.
inline constexpr UINT CM_MOUSEWHEEL = CM_BASE + 53;
/// Asks a window that has no graphic controls whether its next paint, erasing included, sets each pixel just once. Such
/// a paint cannot flicker, and goes straight to the screen.
inline constexpr UINT CM_PAINTSONCE = CM_BASE + 150;

/// Added to what Windows tells a parent about a child, when the parent hands it on to that child; and to a key message
/// that is offered to a control before it is dispatched, where an answer of 1 takes the key.
inline constexpr UINT CN_BASE = 0xBC00;

inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
inline constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
inline constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
inline constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
inline constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
inline constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
inline constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

/// Every number above. A new one goes here too, where the checks below see it.
inline constexpr std::array kControlMessages{
    CM_ACTIVATE,
    CM_DEACTIVATE,
    CM_CANCELMODE,
    CM_DIALOGKEY,
    CM_DIALOGCHAR,
    CM_FOCUSCHANGED,
    CM_PARENTFONTCHANGED,
    CM_PARENTCOLORCHANGED,
    CM_HITTEST,
    CM_VISIBLECHANGED,
    CM_ENABLEDCHANGED,
    CM_COLORCHANGED,
    CM_FONTCHANGED,
    CM_CURSORCHANGED,
    CM_CTL3DCHANGED,
    CM_PARENTCTL3DCHANGED,
    CM_TEXTCHANGED,
    CM_MOUSEENTER,
    CM_MOUSELEAVE,
    CM_APPKEYDOWN,
    CM_APPSYSCOMMAND,
    CM_BUTTONPRESSED,
    CM_SHOWINGCHANGED,
    CM_ENTER,
    CM_EXIT,
    CM_DESIGNHITTEST,
    CM_RELEASE,
    CM_FONTCHANGE,
    CM_SHOWHINTCHANGED,
    CM_PARENTSHOWHINTCHANGED,
    CM_SYSCOLORCHANGE,
    CM_CHANGED,
    CM_GETDATALINK,
    CM_RECREATEWND,
    CM_MOUSEWHEEL,
    CM_PAINTSONCE,
    CN_COMMAND,
    CN_NOTIFY,
    CN_DRAWITEM,
    CN_MEASUREITEM,
    CN_HSCROLL,
    CN_VSCROLL,
    CN_CTLCOLORMSGBOX,
    CN_CTLCOLORSTATIC,
    CN_KEYDOWN,
    CN_KEYUP,
    CN_CHAR,
    CN_SYSKEYDOWN,
    CN_SYSCHAR,
};

namespace detail {

/// Whether no two of the numbers are equal, in one table or across tables, and each lies where a windowed control
/// takes it for one of ours, which it keeps from Windows' default handling.
template <std::size_t... Sizes>
constexpr bool AreControlMessages(const std::array<UINT, Sizes>&... tables) {
    std::array<UINT, (Sizes + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(tables.begin(), tables.end(), next)), ...);
    std::sort(all.begin(), all.end());
    return all.front() >= CM_BASE && all.back() < CN_BASE + WM_USER &&
           std::adjacent_find(all.begin(), all.end()) == all.end();
}

}  // namespace detail

static_assert(detail::AreControlMessages(kControlMessages));

constexpr bool IsMouseMessage(UINT msg) {
    return msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK;
}
constexpr bool IsKeyMessage(UINT msg) {
    return msg >= WM_KEYFIRST && msg <= WM_KEYLAST;
}

/// The reverse of `TMessage::Point`.
constexpr LPARAM PointParam(TPoint point) {
    return MAKELPARAM(point.X, point.Y);
}

/// For the messages that carry a pointer or a handle. Read it back as exactly the type that went in.
template <class T>
LPARAM ToParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

template <class Pointer, std::integral Param>
Pointer FromParam(Param param) {
    return reinterpret_cast<Pointer>(param);
}

}  // namespace ryx
