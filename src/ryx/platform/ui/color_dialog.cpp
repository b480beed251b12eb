#include <ryx/platform/ui/color_dialog.h>

#include <array>
#include <charconv>
#include <cstdio>

#include <commdlg.h>

namespace ryx {
namespace {

using enum TColorDialogOption;

constexpr COLORREF kEmptyPlace = 0xFFFFFFFF;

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
    dialog.Publish("HelpContext");
    dialog.Property("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{});
    dialog.Publish("OnClose", "OnShow");
}

TColorDialog::TColorDialog(const TInit& init) : TCommonDialog(init) {}

bool TColorDialog::Execute() {
    std::array<COLORREF, SColorTags.size()> places{};
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = ParseColor(customColors_.Values(NameOf(i)));

    CHOOSECOLORA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = OwnerWindow();
    request.rgbResult = ColorToRGB(color_);
    request.lpCustColors = places.data();
    request.Flags = CC_RGBINIT | CC_ENABLEHOOK | FlagsOf(options_);
    request.lpfnHook = &TColorDialog::Hook;

    if (!Run([&] { return ChooseColorA(&request); })) return false;

    color_ = static_cast<TColor>(request.rgbResult);
    customColors_.Update([&] {
        for (std::size_t i = 0; i < places.size(); ++i) customColors_.SetValues(NameOf(i), ColorDigits(places[i]));
    });
    return true;
}

}  // namespace ryx
