#pragma once

#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/color.h>
#include <ryx/platform/ui/common_dialog.h>

#include <string_view>

namespace ryx {

/// `cdFullOpen` shows the part for defining colours at once, and `cdPreventFullOpen` hides the button that shows it;
/// `cdShowHelp` adds a Help button; `cdSolidColor` offers only the display's pure colours, and `cdAnyColor` all.
RYX_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor);
using TColorDialogOptions = TSet<TColorDialogOption>;

/// The names under which `TColorDialog::CustomColors` keeps the sixteen custom colours: the prefix followed by one of
/// the tags, from "ColorA" to "ColorP".
inline constexpr std::string_view SColorPrefix = "Color";
inline constexpr std::string_view SColorTags = "ABCDEFGHIJKLMNOP";

/// Windows' dialog for choosing a colour.
class RYX_API TColorDialog : public TCommonDialog {
    RYX_CLASS(TColorDialog, TCommonDialog)
    static void Describe(TClassBuilder<TColorDialog>&);

public:
    explicit TColorDialog(const TInit& init);

    /// What the dialog starts with, and what the user confirmed.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    /// The custom colours as lines of a name, "=" and the colour's hexadecimal digits in the order blue, green, red:
    /// "ColorA=FF" is red. "FFFFFFFF" marks an empty place, as does a name that is missing or a value that is not
    /// hexadecimal. Confirming the dialog writes all sixteen and leaves other lines alone.
    TStrings& CustomColors() { return customColors_; }
    const TStrings& CustomColors() const { return customColors_; }
    void SetCustomColors(const TStrings& colors) { customColors_.Assign(colors); }

    TColorDialogOptions Options() const { return options_; }
    void SetOptions(TColorDialogOptions options) { options_ = options; }

    /// True when the user confirmed a colour. The Help button shows `HelpContext`.
    bool Execute() override;

private:
    TStringList customColors_;
    TColor color_ = clBlack;
    TColorDialogOptions options_;
};

}  // namespace ryx
