#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/color_dialog.h>
#include <ryx/platform/ui/printer.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <commdlg.h>
#include <dlgs.h>

namespace ryx {
namespace {

using enum TRYXFormFontDialogOption;

/// The colour dialog's red, green and blue fields, its button that opens the part for defining colours (always open
/// here), and its sample of the solid colour.
constexpr int kRed = 706;
constexpr int kGreen = 707;
constexpr int kBlue = 708;
constexpr int kDefineColors = 719;
constexpr int kSolidSample = 713;
constexpr int kColorFieldLength = 10;

/// The font dialog's Apply button, its combo boxes from the face to the script, its colour box, its effects boxes and
/// its sample.
constexpr int kApply = psh3;
constexpr int kFirstCombo = cmb1;
constexpr int kLastCombo = cmb5;
constexpr int kColorCombo = cmb4;
constexpr int kSample = stc5;

constexpr DWORD kColorOptionFlags[] = {CC_SHOWHELP, CC_SOLIDCOLOR, CC_ANYCOLOR};
constexpr DWORD kFontOptionFlags[] = {CF_ANSIONLY,       CF_TTONLY,     CF_EFFECTS,       CF_FIXEDPITCHONLY,
                                      CF_FORCEFONTEXIST, CF_NOFACESEL,  CF_NOOEMFONTS,    CF_NOSIMULATIONS,
                                      CF_NOSIZESEL,      CF_NOSTYLESEL, CF_NOVECTORFONTS, CF_SHOWHELP,
                                      CF_WYSIWYG,        CF_LIMITSIZE,  CF_SCALABLEONLY,  CF_APPLY};
static_assert(std::size(kColorOptionFlags) == kEnumCount<TRYXFormColorDialogOption>);
static_assert(std::size(kFontOptionFlags) == kEnumCount<TRYXFormFontDialogOption>);
constexpr DWORD kDeviceFlags[] = {CF_SCREENFONTS, CF_PRINTERFONTS, CF_BOTH};
constexpr int kNormalWeight = 400;
constexpr std::size_t kCustomColors = 16;
constexpr COLORREF kNoColor = 0xFFFFFFFF;

UINT SetRGBColorMessage() {
    static const UINT message = RegisterWindowMessageA(SETRGBSTRINGA);
    return message;
}

UINT ColorChangedMessage() {
    static const UINT message = RegisterWindowMessageA("ZQ.MYCOLORCHANGEDMESSAGE");
    return message;
}

UINT FontChangedMessage() {
    static const UINT message = RegisterWindowMessageA("ZQ.FORM_FONT_DIALOG_FONT_CHANGED");
    return message;
}

/// The font dialog that runs, for its hook; runs nest.
TRYXFormFontDialog* runningFontDialog = nullptr;

std::string CustomColorName(std::size_t slot) {
    return std::string(SColorPrefix) + SColorTags[slot];
}

template <class Options, std::size_t N>
DWORD FlagsOf(Options options, const DWORD (&flags)[N]) {
    DWORD result = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (options.Bits() & (1U << i)) result |= flags[i];
    }
    return result;
}

std::optional<int> NumberIn(HWND dialog, int id) {
    std::array<char, kColorFieldLength + 1> text{};
    const int length = GetDlgItemTextA(dialog, id, text.data(), text.size());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, value);
    if (error != std::errc() || end != text.data() + length || length == 0) return std::nullopt;
    return value;
}

}  // namespace

void TRYXFormColorDialog::Describe(TClassBuilder<TRYXFormColorDialog>& dialog) {
    using T = TRYXFormColorDialog;
    dialog.Property("Color", &T::Color, &T::SetColor).Default(clBlack);
    dialog.Amend("Ctl3D").Default(false);
    dialog.Property("CustomColors", &T::CustomColors, &T::SetCustomColors);
    dialog.Property("Options", &T::Options, &T::SetOptions).Default(TRYXFormColorDialogOptions{});
    dialog.Event("OnColorChange", &T::OnColorChange);
}

TRYXFormColorDialog::TRYXFormColorDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    // Its stored default, so that a form file that leaves it out means what it says.
    SetCtl3D(false);
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMCOLORDIALOG.DESIGN.BITMAP";
}

TSize TRYXFormColorDialog::DefaultSize() const {
    return RYXDefaultDialogSize(447, 299);
}

void TRYXFormColorDialog::ValidateBounds() {
    const TSize size = DefaultSize();
    if (BoundsRect() != TRect{0, 0, size.Width, size.Height}) SetBounds(0, 0, size.Width, size.Height);
}

void TRYXFormColorDialog::SetColor(TColor color) {
    color_ = color;
    if (Handle()) SendMessageA(Handle(), SetRGBColorMessage(), 0, static_cast<LPARAM>(ColorToRGB(color)));
}

std::array<COLORREF, 16> TRYXFormColorDialog::ReadCustomColors() const {
    std::array<COLORREF, kCustomColors> colors{};
    for (std::size_t slot = 0; slot < kCustomColors; ++slot) {
        const std::string value = customColors_.Values(CustomColorName(slot));
        unsigned parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed, 16);
        colors[slot] = !value.empty() && error == std::errc() && end == value.data() + value.size() ? parsed : kNoColor;
    }
    return colors;
}

void TRYXFormColorDialog::WriteCustomColors(const std::array<COLORREF, 16>& colors) {
    for (std::size_t slot = 0; slot < kCustomColors; ++slot) {
        std::array<char, 16> digits{};
        std::snprintf(digits.data(), digits.size(), "%.6lx", static_cast<unsigned long>(colors[slot]));
        customColors_.SetValues(CustomColorName(slot), digits.data());
    }
}

bool TRYXFormColorDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    std::array<COLORREF, kCustomColors> custom = ReadCustomColors();
    CHOOSECOLORA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Application().Handle();
    request.rgbResult = ColorToRGB(color_);
    request.lpCustColors = custom.data();
    request.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | FlagsOf(options_, kColorOptionFlags);
    request.lpfnHook = &ColorHook;
    SetDialogCtl3D(Ctl3D());
    const bool chosen = TaskModalDialog([&] { return static_cast<LRESULT>(ChooseColorA(&request)); }) > 0;
    if (!chosen || IsDestroying()) return false;
    color_ = static_cast<TColor>(request.rgbResult);
    WriteCustomColors(custom);
    return true;
}

UINT_PTR CALLBACK TRYXFormColorDialog::ColorHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND && HIWORD(wParam) == EN_UPDATE && LOWORD(wParam) >= kRed && LOWORD(wParam) <= kBlue) {
        PostMessageA(window, ColorChangedMessage(), 0, 0);
    }
    return OldStyleDialogHook(window, msg, wParam, lParam);
}

void TRYXFormColorDialog::UpdateColor() {
    if (!Handle()) return;
    const auto red = NumberIn(Handle(), kRed);
    const auto green = NumberIn(Handle(), kGreen);
    const auto blue = NumberIn(Handle(), kBlue);
    if (!red || !green || !blue) return;
    color_ = static_cast<TColor>(RGB(*red & 0xFF, *green & 0xFF, *blue & 0xFF));
}

void TRYXFormColorDialog::DialogMessage(TMessage& message) {
    if (message.Msg != ColorChangedMessage()) return Inherited::DialogMessage(message);
    // A batch of changes is told of once.
    MSG waiting{};
    while (PeekMessageA(&waiting, Handle(), ColorChangedMessage(), ColorChangedMessage(), PM_REMOVE)) {
    }
    UpdateColor();
    Fire(OnColorChange, this);
    message.Result = 0;
}

void TRYXFormColorDialog::DoShow() {
    SetParentHandle(Handle());
    for (const int id : {kDefineColors, kSolidSample}) {
        if (HWND item = GetDlgItem(Handle(), id)) ShowWindow(item, SW_HIDE);
    }
    Inherited::DoShow();
}

void TRYXFormFontDialog::Describe(TClassBuilder<TRYXFormFontDialog>& dialog) {
    using T = TRYXFormFontDialog;
    dialog.Property("Font", &T::Font, &T::SetFont);
    dialog.Property("Device", &T::Device, &T::SetDevice).Default(TRYXFormFontDialogDevice::fdScreen);
    dialog.Property("MinFontSize", &T::MinFontSize, &T::SetMinFontSize).NoDefault();
    dialog.Property("MaxFontSize", &T::MaxFontSize, &T::SetMaxFontSize).NoDefault();
    dialog.Property("SampleCaption", &T::SampleCaption, &T::SetSampleCaption).Stored([](T& self) {
        return self.sampleCaption_ != "AaBbYyZz";
    });
    dialog.Property("Options", &T::Options, &T::SetOptions).Default(TRYXFormFontDialogOptions{fdEffects});
    dialog.Event("OnApply", &T::OnApply);
    dialog.Event("OnFontChange", &T::OnFontChange);
}

TRYXFormFontDialog::TRYXFormFontDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMFONTDIALOG.DESIGN.BITMAP";
}

TSize TRYXFormFontDialog::DefaultSize() const {
    return RYXDefaultDialogSize(395, 319);
}

void TRYXFormFontDialog::ValidateBounds() {
    const TSize size = DefaultSize();
    if (BoundsRect() != TRect{0, 0, size.Width, size.Height}) SetBounds(0, 0, size.Width, size.Height);
}

void TRYXFormFontDialog::SetFont(const TFont& font) {
    font_.Assign(font);
    Fire(OnFontChange, this);
}

void TRYXFormFontDialog::SetSampleCaption(const std::string& caption) {
    if (HWND sample = Handle() ? GetDlgItem(Handle(), kSample) : nullptr) {
        SetWindowTextA(sample, caption.c_str());
        RECT area{};
        GetWindowRect(sample, &area);
        MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&area), 2);
        InvalidateRect(Handle(), &area, FALSE);
    }
    sampleCaption_ = caption;
}

bool TRYXFormFontDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    LOGFONTA description = font_.LogFont();
    CHOOSEFONTA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Application().Handle();
    if (device_ != TRYXFormFontDialogDevice::fdScreen) request.hDC = Printer().Handle();
    request.lpLogFont = &description;
    request.Flags = kDeviceFlags[static_cast<int>(device_)] | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK |
                    FlagsOf(options_, kFontOptionFlags) | CF_APPLY;
    request.rgbColors = ColorToRGB(font_.Color());
    request.nSizeMin = minFontSize_;
    request.nSizeMax = maxFontSize_;
    if (minFontSize_ > maxFontSize_) request.Flags &= ~CF_LIMITSIZE;
    request.lpfnHook = &FontHook;
    SetDialogCtl3D(Ctl3D());
    struct TRunning {
        TRYXFormFontDialog* Outer;
        ~TRunning() { runningFontDialog = Outer; }
    } running{std::exchange(runningFontDialog, this)};
    const bool chosen = TaskModalDialog([&] { return static_cast<LRESULT>(ChooseFontA(&request)); }) > 0;
    if (!chosen || IsDestroying()) return false;
    UpdateFromLogFont(description);
    font_.SetColor(static_cast<TColor>(request.rgbColors));
    return true;
}

UINT_PTR CALLBACK TRYXFormFontDialog::FontHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND && LOWORD(wParam) == kApply && HIWORD(wParam) == BN_CLICKED && runningFontDialog) {
        TRYXFormFontDialog* dialog = runningFontDialog;
        Guarded(dialog, [&] { dialog->DoApply(window); });
        return 1;
    }
    const UINT_PTR result = OldStyleDialogHook(window, msg, wParam, lParam);
    if (msg == WM_INITDIALOG) CenterDialogWindow(window);
    return result;
}

void TRYXFormFontDialog::TakeShownFont() {
    if (!Handle()) return;
    LOGFONTA description{};
    SendMessageA(Handle(), WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&description));
    UpdateFromLogFont(description);
}

void TRYXFormFontDialog::DoApply(HWND window) {
    const TPin pin(this);
    TakeShownFont();
    if (!IsDestroying()) Apply(window);
}

void TRYXFormFontDialog::Apply(HWND) {
    Fire(OnApply, this);
}

void TRYXFormFontDialog::UpdateFromLogFont(const LOGFONTA& description) {
    font_.SetName(std::string(description.lfFaceName, strnlen(description.lfFaceName, LF_FACESIZE)));
    font_.SetHeight(description.lfHeight);
    font_.SetCharset(static_cast<TFontCharset>(description.lfCharSet));
    TFontStyles style;
    style.Set(TFontStyle::fsBold, description.lfWeight > kNormalWeight);
    style.Set(TFontStyle::fsItalic, description.lfItalic != 0);
    style.Set(TFontStyle::fsUnderline, description.lfUnderline != 0);
    style.Set(TFontStyle::fsStrikeOut, description.lfStrikeOut != 0);
    font_.SetStyle(style);
    HWND colors = Handle() ? GetDlgItem(Handle(), kColorCombo) : nullptr;
    if (!colors) return;
    const LRESULT chosen = SendMessageA(colors, CB_GETCURSEL, 0, 0);
    if (chosen != CB_ERR) font_.SetColor(static_cast<TColor>(SendMessageA(colors, CB_GETITEMDATA, chosen, 0)));
}

void TRYXFormFontDialog::DialogMessage(TMessage& message) {
    if (message.Msg == WM_COMMAND) {
        const int id = LOWORD(message.WParam);
        const bool choice = HIWORD(message.WParam) == CBN_SELENDOK && id >= kFirstCombo && id <= kLastCombo;
        if (choice || id == chx1 || id == chx2) PostMessageA(Handle(), FontChangedMessage(), 0, 0);
    } else if (message.Msg == FontChangedMessage()) {
        TakeShownFont();
        Fire(OnFontChange, this);
    }
    Inherited::DialogMessage(message);
}

void TRYXFormFontDialog::DoShow() {
    SetParentHandle(Handle());
    SetSampleCaption(sampleCaption_);
    Inherited::DoShow();
}

}  // namespace ryx
