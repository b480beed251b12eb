#include <ryx/platform/ui/color_dialog.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/task_windows.h>

#include <array>
#include <charconv>
#include <cstdio>

#include <commdlg.h>
#include <dlgs.h>

namespace ryx {
namespace {

using enum TColorDialogOption;

constexpr COLORREF kEmptyPlace = 0xFFFFFFFF;

/// The dialog that runs at the moment, for its hook; dialogs of the one thread nest.
TColorDialog* running = nullptr;

std::string NameOf(std::size_t place) {
    return std::string(SColorPrefix) + SColorTags[place];
}

COLORREF ParseColor(std::string_view digits) {
    COLORREF color = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? color : kEmptyPlace;
}

std::string ColorDigits(COLORREF color) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%.6lX", static_cast<unsigned long>(color));
    return digits.data();
}

DWORD FlagsOf(TColorDialogOptions options) {
    const std::pair<TColorDialogOption, DWORD> flags[] = {
        {cdFullOpen, CC_FULLOPEN}, {cdPreventFullOpen, CC_PREVENTFULLOPEN},
        {cdShowHelp, CC_SHOWHELP}, {cdSolidColor, CC_SOLIDCOLOR},
        {cdAnyColor, CC_ANYCOLOR},
    };
    DWORD result = 0;
    for (const auto& [option, flag] : flags) {
        if (options.Contains(option)) result |= flag;
    }
    return result;
}

}  // namespace

void TColorDialog::Describe(TClassBuilder<TColorDialog>& dialog) {
    dialog.Property("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack);
    dialog.Property("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors);
    dialog.Property("HelpContext", &TColorDialog::HelpContext, &TColorDialog::SetHelpContext).Default(0);
    dialog.Property("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{});
}

TColorDialog::TColorDialog(const TInit& init) : TComponent(init) {}

bool TColorDialog::Execute() {
    std::array<COLORREF, SColorTags.size()> places{};
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = ParseColor(customColors_.Values(NameOf(i)));

    CHOOSECOLORA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow() ? GetActiveWindow() : Application().Handle();
    request.rgbResult = ColorToRGB(color_);
    request.lpCustColors = places.data();
    request.Flags = CC_RGBINIT | CC_ENABLEHOOK | FlagsOf(options_);
    request.lpfnHook = &TColorDialog::Hook;

    const TPin pin(this);
    HWND previous = GetActiveWindow();
    TColorDialog* outer = std::exchange(running, this);
    BOOL confirmed = FALSE;
    {
        const TDisabledTaskWindows others(nullptr);
        confirmed = ChooseColorA(&request);
    }
    running = outer;
    if (IsWindow(previous)) SetActiveWindow(previous);
    if (!confirmed || IsDestroying()) return false;

    color_ = static_cast<TColor>(request.rgbResult);
    customColors_.Update([&] {
        for (std::size_t i = 0; i < places.size(); ++i) customColors_.SetValues(NameOf(i), ColorDigits(places[i]));
    });
    return true;
}

UINT_PTR CALLBACK TColorDialog::Hook(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg != WM_COMMAND || LOWORD(wParam) != pshHelp || !running) return 0;
    TColorDialog* dialog = running;
    Guarded(dialog, [dialog] { Application().HelpContext(dialog->helpContext_); });
    return 1;
}

}  // namespace ryx
