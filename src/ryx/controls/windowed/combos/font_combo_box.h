#pragma once

#include <ryx/controls/windowed/combos/custom_combo_box.h>
#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

class THintWindow;

/// Which fonts are listed (those of the printer, of the screen, only TrueType ones) and how a name is drawn: in its own
/// font, after a mark of its kind.
RYX_ENUM(TRYXFontCBOption, foPrinterFonts, foScreenFonts, foTrueTypeOnly, foDisplayFont, foDisplaySymbol);
using TRYXFontCBOptions = TSet<TRYXFontCBOption>;

/// Where the example shows while the list is open: right of the box, or right of the open list.
RYX_ENUM(TRYXFontComboExampleAlign, eaComboBox, eaDropDownList);

/// The bitmap of two 14 by 10 marks, the first of a TrueType font and the second of a device font; the printer combo
/// box shares it.
inline constexpr int kFontMarksResource = 16547;

/// A sorted list of the fonts of the screen, the printer or both. Each item carries the `FONTTYPE` flags of its font.
/// Its list is made once it has been loaded, or by `CreateFontList`.
class RYX_API TRYXFontComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXFontComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXFontComboBox>&);

public:
    explicit TRYXFontComboBox(const TInit& init);

    TRYXFontCBOptions Options() const { return options_; }
    void SetOptions(TRYXFontCBOptions options);

    /// Takes the names that the screen offers, with no kinds, which it finds out as it draws them: much quicker to
    /// fill.
    bool FastMode() const { return fastMode_; }
    void SetFastMode(bool fastMode);

    /// While the list is open, a window beside it shows `ExampleText` in the highlighted font.
    bool ShowExample() const { return showExample_; }
    void SetShowExample(bool show) { showExample_ = show; }
    const std::string& ExampleText() const { return exampleText_; }
    void SetExampleText(const std::string& text) { exampleText_ = text; }
    int ExampleFontSize() const { return exampleFontSize_; }
    void SetExampleFontSize(int size) { exampleFontSize_ = size; }
    TRYXFontComboExampleAlign ExampleAlign() const { return exampleAlign_; }
    void SetExampleAlign(TRYXFontComboExampleAlign align) { exampleAlign_ = align; }

    /// The text of the box.
    const std::string& SelectedFont() const { return Text(); }
    /// Chooses the first name that matches whatever its case, or none, and fires `OnChange`; the name that shows
    /// already changes nothing.
    void SetSelectedFont(const std::string& name);

    /// Fills the list afresh; nothing in a designer or in `FastMode`. A printer that fails is left out.
    void CreateFontList();

    /// For a font size combo box: told of every change before `OnChange`.
    void SetSizeLink(TNotifyEvent link) { sizeLink_ = std::move(link); }

protected:
    void Change() override;
    void Loaded() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void Dispatch(TMessage& message) override;

private:
    static int CALLBACK TakeFont(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM self);
    void EnumerateFonts(HDC dc);
    void TakeScreenFonts();
    void Init();
    void ShowExampleFor(int index);

    TBitmap glyphs_;
    TRYXFontCBOptions options_{TRYXFontCBOption::foScreenFonts, TRYXFontCBOption::foDisplaySymbol};
    TNotifyEvent sizeLink_;
    THintWindow& example_;
    std::string exampleText_ = "Abc";
    int exampleFontSize_ = 12;
    TRYXFontComboExampleAlign exampleAlign_ = TRYXFontComboExampleAlign::eaComboBox;
    bool showExample_ = false;
    bool fastMode_ = false;
    /// While the list is made: the fonts met so far, with their kinds.
    std::vector<std::pair<std::string, DWORD>>* found_ = nullptr;
};

/// The item height of the boxes that list fonts and printers, for `font`.
int RYXFontListItemHeight(const TFont& font);

}  // namespace ryx
