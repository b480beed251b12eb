#pragma once

#include <ryx/forms/common_dialogs/form_common_dialog.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/font.h>

#include <array>
#include <string>

namespace ryx {

/// `cdShowHelp` adds a Help button; `cdSolidColor` offers only the display's pure colours, `cdAnyColor` all.
RYX_ENUM(TRYXFormColorDialogOption, cdShowHelp, cdSolidColor, cdAnyColor);
using TRYXFormColorDialogOptions = TSet<TRYXFormColorDialogOption>;

/// The system's colour dialog, open at its part for defining colours, with the form as its background. It tells of
/// each change of the red, green and blue fields while it is open.
class RYX_API TRYXFormColorDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormColorDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormColorDialog>&);

public:
    explicit TRYXFormColorDialog(const TInit& init);

    /// What the dialog starts with and what the user chose; while it is open, setting it shows it there at once.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    /// Up to sixteen lines "ColorA=" to "ColorP=" and six hexadecimal digits, blue first: "ColorC=0000ff" is red.
    /// A confirmed dialog writes all sixteen.
    TStrings& CustomColors() { return customColors_; }
    void SetCustomColors(const TStrings& colors) { customColors_.Assign(colors); }
    TRYXFormColorDialogOptions Options() const { return options_; }
    void SetOptions(TRYXFormColorDialogOptions options) { options_ = options; }

    /// True when a colour was confirmed.
    bool Execute() override;
    /// While the dialog is open, takes the colour from its red, green and blue fields when all three hold numbers.
    void UpdateColor();

    /// Fires once for the changes to the red, green and blue fields that came together.
    TNotifyEvent OnColorChange;

protected:
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DialogMessage(TMessage& message) override;
    void DoShow() override;

private:
    /// The custom colours as the system takes them: -1 for a place that `CustomColors` leaves empty.
    std::array<COLORREF, 16> ReadCustomColors() const;
    void WriteCustomColors(const std::array<COLORREF, 16>& colors);
    static UINT_PTR CALLBACK ColorHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    TColor color_ = clBlack;
    TRYXFormColorDialogOptions options_;
    TStringList customColors_;
};

/// As the system's font dialog takes them. `fdApplyButton` is kept for stored forms: the dialog always has one.
RYX_ENUM(TRYXFormFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist,
         fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp, fdWysiwyg,
         fdLimitSize, fdScalableOnly, fdApplyButton);
using TRYXFormFontDialogOptions = TSet<TRYXFormFontDialogOption>;
/// The fonts that the dialog lists: those of the screen, of the printer, or both.
RYX_ENUM(TRYXFormFontDialogDevice, fdScreen, fdPrinter, fdBoth);
using TRYXFormDialogApplyEvent = TNotifyEvent;

/// The system's font dialog with the form as its background. It tells of each change of the face, style, size,
/// colour, script and effects while it is open, and its Apply button fires `OnApply` without closing it.
class RYX_API TRYXFormFontDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormFontDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormFontDialog>&);

public:
    explicit TRYXFormFontDialog(const TInit& init);

    /// The font that the dialog starts with and the chosen one; while it is open, the one it shows.
    TFont& Font() { return font_; }
    void SetFont(const TFont& font);
    TRYXFormFontDialogDevice Device() const { return device_; }
    void SetDevice(TRYXFormFontDialogDevice device) { device_ = device; }
    /// The sizes in points that `fdLimitSize` allows; a least size above the greatest lifts the limit.
    int MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(int size) { minFontSize_ = size; }
    int MaxFontSize() const { return maxFontSize_; }
    void SetMaxFontSize(int size) { maxFontSize_ = size; }
    /// The text of the dialog's sample.
    const std::string& SampleCaption() const { return sampleCaption_; }
    void SetSampleCaption(const std::string& caption);
    TRYXFormFontDialogOptions Options() const { return options_; }
    void SetOptions(TRYXFormFontDialogOptions options) { options_ = options; }

    /// True when a font was confirmed.
    bool Execute() override;
    /// Takes the face, height, script and style of the description, and the colour that the dialog shows.
    void UpdateFromLogFont(const LOGFONTA& description);

    TRYXFormDialogApplyEvent OnApply;
    TNotifyEvent OnFontChange;

protected:
    /// The Apply button was pressed; `Font` holds what the dialog shows.
    virtual void Apply(HWND window);
    void DoApply(HWND window);
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DialogMessage(TMessage& message) override;
    void DoShow() override;

private:
    static UINT_PTR CALLBACK FontHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void TakeShownFont();

    TFont font_;
    std::string sampleCaption_ = "AaBbYyZz";
    TRYXFormFontDialogDevice device_ = TRYXFormFontDialogDevice::fdScreen;
    TRYXFormFontDialogOptions options_{TRYXFormFontDialogOption::fdEffects};
    int minFontSize_ = 0;
    int maxFontSize_ = 0;
};

}  // namespace ryx
