#pragma once

#include <ryx/forms/edits/custom_browse_edit.h>
#include <ryx/platform/ui/color_dialog.h>

namespace ryx {

/// How a colour edit shows its colour: as text only, as text in that colour, as text with a bar on its right or on its
/// left, or as a bar over the whole box.
RYX_ENUM(TRYXColorEditPaint, ceText, ceColoredText, ceTextColor, ceColorText, ceColor);

/// An edit that holds a colour by its name, or "$" and eight hexadecimal digits, which its button lets the user choose
/// from the colour dialog. The user cannot type into it. An empty text, or one that is no colour, becomes "clRed" as
/// the edit paints.
class RYX_API TRYXColorEdit : public TRYXCustomBrowseEdit {
    RYX_CLASS(TRYXColorEdit, TRYXCustomBrowseEdit)
    static void Describe(TClassBuilder<TRYXColorEdit>&);

public:
    explicit TRYXColorEdit(const TInit& init);

    TColorDialogOptions Options() const { return options_; }
    void SetOptions(TColorDialogOptions options) { options_ = options; }

    /// Handed to the dialog as its custom colours; what the user defines there is not kept.
    TStrings& CustomColors() { return customColors_; }
    const TStrings& CustomColors() const { return customColors_; }
    void SetCustomColors(const TStrings& colors) { customColors_.Assign(colors); }

    static constexpr int kColorBarWidth = 0;
    static constexpr int kColorBarHeight = 1;
    /// The bar's width, and its height from the top: -1 for the whole height.
    int GetInteger(int index) const { return index == kColorBarWidth ? colorBarWidth_ : colorBarHeight_; }
    void SetInteger(int index, int value);
    int ColorBarWidth() const { return colorBarWidth_; }
    int ColorBarHeight() const { return colorBarHeight_; }

    /// `ceColor` also makes the edit read-only.
    TRYXColorEditPaint PaintStyle() const { return paintStyle_; }
    void SetPaintStyle(TRYXColorEditPaint style);

protected:
    void DoOnBrowseClick(TObject* sender, int index) override;
    TBitmap ButtonGlyph() const override;
    void DrawText(int at) override;
    void ModifyTextRect() override;

private:
    /// The text's colour; the text becomes "clRed" when it holds none.
    TColor ShownColor();
    void StyleChanged();

    TStringList customColors_;
    TColorDialogOptions options_;
    int colorBarWidth_ = 30;
    int colorBarHeight_ = -1;
    TRYXColorEditPaint paintStyle_ = TRYXColorEditPaint::ceText;
    bool fallingBack_ = false;
};

}  // namespace ryx
