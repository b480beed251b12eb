#pragma once

#include <ryx/controls/windowed/combos/custom_combo_box.h>
#include <ryx/platform/ui/color_dialog.h>

namespace ryx {

class TCustomIniFile;

/// What the list holds: the sixteen standard colours, the system colours, the custom colours; whether
/// `SetSelectedColor` adds a colour that is not listed; whether a right click opens the colour dialog.
RYX_ENUM(TRYXColorCBOption, coDefaultColors, coSystemColors, coCustomColors, coAllowAnyColor, coAllowDialog);
using TRYXColorCBOptions = TSet<TRYXColorCBOption>;

/// A swatch only, the name only, both, or both with a raised swatch.
RYX_ENUM(TRYXColorCBStyle, csColor, csText, csColorText, csColor3DText);

using TRYXOnColorDialogEvent = TEvent<void(TObject* sender, TColorDialog& dialog)>;

/// A combo box of colours: the named ones, the custom colours of the colour dialog and any colour the program chooses.
/// Its items are built once it has been loaded, and whenever the options or the custom colours change: one made in
/// code stays empty until then.
class RYX_API TRYXCustomColorComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXCustomColorComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXCustomColorComboBox>&);

public:
    explicit TRYXCustomColorComboBox(const TInit& init);

    /// Sixteen lines "ColorA=..." to "ColorP=..." of hexadecimal digits as the colour dialog keeps them, "FFFFFFFF"
    /// marking an empty place. Every change rebuilds the items.
    TStrings& CustomColors() { return customColors_; }
    /// Takes the values of the sixteen names, each cut to six digits; "FFFFFFFF" stays whole, and a value that is not
    /// hexadecimal is left out.
    void SetCustomColors(const TStrings& colors);

    TRYXColorCBOptions Options() const { return options_; }
    void SetOptions(TRYXColorCBOptions options);

    TRYXColorCBStyle DisplayStyle() const { return displayStyle_; }
    void SetDisplayStyle(TRYXColorCBStyle style);

    TColorDialogOptions DlgOptions() const { return dlgOptions_; }
    void SetDlgOptions(TColorDialogOptions options) { dlgOptions_ = options; }
    int DlgHelpContext() const { return dlgHelpContext_; }
    void SetDlgHelpContext(int context) { dlgHelpContext_ = context; }

    /// The colour of the text; `kNoColor` when it is empty or names no colour.
    TColor SelectedColor() const;
    /// Chooses the colour's item, or adds one under `coAllowAnyColor` (never for `clNone`), and fires `OnChange`. The
    /// colour that shows already changes nothing.
    void SetSelectedColor(TColor color);

    /// The colour of an item; `kNoColor` when its text names none.
    TColor GetColor(int index);

    /// Opens the colour dialog with the custom colours; see `ExecuteEnh`.
    bool Execute();
    /// Opens the colour dialog on the chosen colour and `colors`. A confirmed dialog gives `colors` its custom colours
    /// and chooses its colour. True when the user confirmed.
    bool ExecuteEnh(TStrings& colors);

    /// Read and write the custom colours in a section of settings.
    void LoadCustomColors(const TCustomIniFile* settings, const std::string& section);
    void SaveCustomColors(TCustomIniFile* settings, const std::string& section) const;

    /// What `SelectedColor` and `GetColor` give for a text that names no colour.
    static constexpr TColor kNoColor{0xFFFFFFFF};

    TRYXOnColorDialogEvent OnBeforeDialogShow;
    TRYXOnColorDialogEvent OnAfterDialogShow;

protected:
    /// The colour to show while the control paints a copy of itself; here `clNone`.
    virtual TColor GetColorValue() { return clNone; }

    /// Rebuilds the items and chooses the colour that was chosen.
    void CreateColorList();
    /// `CustomColors` rebuilds the items; any other sender (a new font or style) sets the heights anew.
    void GetChange(TObject* sender);

    void Loaded() override;
    void CreateWnd() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void MeasureItem(int index, int& height) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    TStringList customColors_;
    int itemHeight_ = 0;
    int fieldHeight_ = 0;  ///< That of the selection field, which gives the window its height.
    TRYXColorCBOptions options_{TRYXColorCBOption::coDefaultColors, TRYXColorCBOption::coAllowAnyColor};
    TRYXColorCBStyle displayStyle_ = TRYXColorCBStyle::csColorText;
    TColorDialogOptions dlgOptions_;
    int dlgHelpContext_ = 0;
};

/// The colour combo box as a form file names it.
class RYX_API TRYXColorComboBox : public TRYXCustomColorComboBox {
    RYX_CLASS(TRYXColorComboBox, TRYXCustomColorComboBox)
    static void Describe(TClassBuilder<TRYXColorComboBox>&);

public:
    using TRYXCustomColorComboBox::TRYXCustomColorComboBox;
};

}  // namespace ryx
