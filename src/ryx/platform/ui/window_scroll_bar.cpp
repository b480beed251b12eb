#include <ryx/platform/ui/window_scroll_bar.h>

#include <ryx/platform/ui/win_control.h>

#include <algorithm>

namespace ryx {

void TWindowScrollBar::Set(int range, int page, int position) {
    const HWND window = control_.ExistingHandle();
    if (!window) return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = std::max(range - 1, 0);
    info.nPage = static_cast<UINT>(std::clamp(page, 0, range));
    info.nPos = position;
    SetScrollInfo(window, Bar(), &info, TRUE);
}

void TWindowScrollBar::SetPosition(int position) {
    const HWND window = control_.ExistingHandle();
    if (!window) return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window, Bar(), &info, TRUE);
}

SCROLLINFO TWindowScrollBar::Info(UINT mask) const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    if (const HWND window = control_.ExistingHandle()) GetScrollInfo(window, Bar(), &info);
    return info;
}

int TWindowScrollBar::Position() const {
    return Info(SIF_POS).nPos;
}

int TWindowScrollBar::TrackPosition() const {
    return Info(SIF_TRACKPOS).nTrackPos;
}

bool TWindowScrollBar::Visible() const {
    const HWND window = control_.ExistingHandle();
    const LONG style = window ? GetWindowLongA(window, GWL_STYLE) : 0;
    return (style & (kind_ == TScrollBarKind::sbHorizontal ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

TScrollCode TWindowScrollBar::CodeOf(const TMessage& message) {
    return static_cast<TScrollCode>(std::min<WORD>(LOWORD(message.WParam), SB_ENDSCROLL));
}

}  // namespace ryx
