#include <ryx/platform/ui/hint_window.h>

#include <ryx/platform/ui/popup_window.h>

namespace ryx {
namespace {

constexpr UINT kTextFlags = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;
constexpr int kBorder = 1;
constexpr TSize kMargin{2, 1};

}  // namespace

void THintWindow::Describe(TClassBuilder<THintWindow>&) {}

THintWindow::THintWindow(const TInit& init) : TCustomControl(init) {
    SetVisible(false);
    SetColor(clInfoBk);
    Canvas().Font().SetColor(clInfoText);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
}

void THintWindow::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    params.ClassStyle |= CS_SAVEBITS;
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& text) {
    const TRect lines = Canvas().DrawText(text, {0, 0, maxWidth, 0}, kTextFlags | DT_CALCRECT);
    return TRect(lines.Inflated(kBorder + kMargin.Width, kBorder + kMargin.Height).Size());
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& text) {
    SetCaption(text);
    SetBoundsRect(FitOntoScreen(rect));
    Show();
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void THintWindow::ReleaseHandle() {
    Hide();
    DestroyHandle();
}

void THintWindow::Paint() {
    Canvas().DrawText(Caption(), ClientRect().Inflated(-kMargin.Width, -kMargin.Height), kTextFlags | DT_NOCLIP);
}

void THintWindow::Dispatch(TMessage& message) {
    if (message.Msg != WM_NCHITTEST) return Inherited::Dispatch(message);
    message.Result = HTTRANSPARENT;
}

std::string GetShortHint(std::string_view hint) {
    return std::string(hint.substr(0, hint.find('|')));
}

std::string GetLongHint(std::string_view hint) {
    const std::size_t bar = hint.find('|');
    return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

}  // namespace ryx
