#pragma once

#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/text_drawing.h>

#include <string>
#include <string_view>

namespace ryx {

/// A text with its own font, effect and alignment.
class RYX_API TRYXCaption : public TRYXObject {
    RYX_CLASS(TRYXCaption, TRYXObject)
    static void Describe(TClassBuilder<TRYXCaption>&);

public:
    TRYXCaption();

    /// A caption that draws its own text when it is given none. An empty name, or a size of 0, leaves the font's.
    TRYXCaption(std::string caption, const std::string& fontName, int fontSize, TColor fontColor,
                TNotifyEvent onChange);

    void Assign(const TPersistent& source) override;

    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment) { ChangeTo(alignment_, alignment); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { ChangeTo(caption_, caption); }

    /// A font that cannot be turned sets the angle to 0.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    /// An angle replaces a font that cannot be turned with `RYX_DEFAULTFONT`.
    TRYXFxCaption& FontFx() { return fontFx_; }
    const TRYXFxCaption& FontFx() const { return fontFx_; }
    void SetFontFx(const TRYXFxCaption& fontFx) { fontFx_.Assign(fontFx); }

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { ChangeTo(multiLine_, multiLine); }

    /// Draws `text` in `rect`, and leaves the canvas with the caption's font. `background` is the colour of the text in
    /// the two `tdPColor` styles.
    void DrawCaption(TCanvas& canvas, std::string_view text, const TRect& rect, TRYXDrawTextStyles styles,
                     TColor background);

private:
    void FontChanged(TObject* sender);

    TRYXAlignment alignment_ = TRYXAlignment::agCenter;
    std::string caption_;
    TFont font_;
    TRYXFxCaption fontFx_;
    bool multiLine_ = false;
    bool drawsOwnText_ = false;
};

}  // namespace ryx
