#pragma once

#include <ryx/controls/windowed/combos/font_combo_box.h>

namespace ryx {

/// The point sizes of one font: `FontName`, or the font chosen in `FontCombo`. A scalable font offers the usual sizes
/// from 8 to 72, a raster font its own. Only digits and signs can be typed.
class RYX_API TRYXFontSizeComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXFontSizeComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXFontSizeComboBox>&);

public:
    explicit TRYXFontSizeComboBox(const TInit& init);

    /// Lists the font's sizes, from the screen or, when it has none, from the printer; raises `EPrinter` when neither
    /// has the font and there is no printer. The size that was chosen stays chosen where it can.
    const std::string& FontName() const { return fontName_; }
    void SetFontName(const std::string& name);

    /// Takes `FontName` from that box's choice, from now on.
    TRYXFontComboBox* FontCombo() const { return fontCombo_; }
    void SetFontCombo(TRYXFontComboBox* combo);

    /// Whether a size can be typed; otherwise only the listed ones can be chosen.
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled);

    /// A size of a raster font is replaced by the nearest one that the font has.
    bool UseNearestSize() const { return useNearestSize_; }
    void SetUseNearestSize(bool use) { useNearestSize_ = use; }

    /// What a size outside 1 to 999 becomes.
    int DefaultSize() const { return defaultSize_; }
    void SetDefaultSize(int size) { defaultSize_ = size; }

    /// The text as a number; -1 when it is empty or no number.
    int Selected() const;
    /// Shows `CheckValue(size)` and chooses its item if there is one, then fires `OnChange`. Without a `FontName` it
    /// only empties the text. A font that cannot be asked leaves no item chosen.
    void SetSelected(int size);
    /// The size itself within 1 to 999, else `DefaultSize`; with `UseNearestSize`, the nearest that the font has.
    int CheckValue(int size);

    /// Fills the list afresh; nothing in a designer.
    void CreateFontSizeList();

protected:
    void Loaded() override;
    void KeyPress(char& key) override;
    void DoExit() override;
    void Dispatch(TMessage& message) override;

private:
    static int CALLBACK TakeSizes(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM self);
    static int CALLBACK TakeNearest(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM self);
    /// Enumerates the font on the screen and, while `done` says no, on the printer.
    void Enumerate(FONTENUMPROCA take, const std::function<bool()>& done);
    int RasterSize(const TEXTMETRICA& metrics) const;
    int GetNearestValue(int size);
    void GetChange(TObject* sender);
    void Init();

    std::string fontName_;
    TWeakPtr<TRYXFontComboBox> fontCombo_;
    bool editorEnabled_ = true;
    bool useNearestSize_ = false;
    int defaultSize_ = 10;
    int pixelsPerInch_ = 96;  ///< Of the device being asked.
    int askedSize_ = 0;
    int nearestSize_ = 0;
};

}  // namespace ryx
