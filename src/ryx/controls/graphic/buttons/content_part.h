#pragma once

#include <ryx/controls/graphic/buttons/glyph_kind.h>
#include <ryx/foundation/containers/glyph.h>
#include <ryx/foundation/containers/image_link.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/platform/ui/control.h>

namespace ryx {

/// Gives a button, with or without a window, what it shows on its face: a glyph and the caption. Form files may hold a
/// `NumGlyphs` of 1 where reading the glyph would divide it.
///
/// The button calls `TakeListImage` when its image link fires, and `FontChange` on `CM_FONTCHANGED`.
class RYX_API TRYXContentPart : public TComponentPart {
public:
    /// Setting it drops the `ImageList`, except while loading.
    TBitmap& Glyph() { return glyph_.Glyph(); }
    const TBitmap& Glyph() const { return glyph_.Glyph(); }
    void SetGlyph(const TBitmap& bitmap);

    TRYXNumGlyphs NumGlyphs() const { return glyph_.NumGlyphs(); }
    virtual void SetNumGlyphs(TRYXNumGlyphs count);

    /// Whether the glyph is the button's own, and so is stored with it.
    virtual bool IsCustom() const { return !image_.List() || kind_ != TRYXGlyphKind::gkCustom; }

    TRYXButtonLayout& ButtonLayout() { return layout_; }
    const TRYXButtonLayout& ButtonLayout() const { return layout_; }
    void SetButtonLayout(const TRYXButtonLayout& layout) { layout_.Assign(layout); }

    TRYXFxCaption& FontFx() { return fontFx_; }
    const TRYXFxCaption& FontFx() const { return fontFx_; }
    void SetFontFx(const TRYXFxCaption& effects) { fontFx_.Assign(effects); }

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool wrap);

protected:
    /// `onChange` fires with the part that has changed as the sender, or with none.
    TRYXContentPart(TControl& button, TRYXImageLink& image, TNotifyEvent onChange);
    ~TRYXContentPart() = default;

    /// A built-in picture takes the place of the glyph and of the image list.
    TRYXGlyphKind GlyphKind() const { return kind_; }
    void SetGlyphKind(TRYXGlyphKind kind);

    TRYXGlyphStyle GlyphStyle() const { return glyph_.Style(); }
    void SetGlyphStyle(TRYXGlyphStyle style) { glyph_.SetStyle(style); }

    /// Takes the glyph from the image list, unless it is a built-in one.
    void TakeListImage();

    /// Keeps the font and the caption's angle compatible.
    void FontChange(TObject* sender);

    void DrawContent(TCanvas& canvas, const TRect& rect, TRYXButtonState state, TColor textColor);

    template <class T>
    static void DeclareContent(TClassBuilder<T>& button) {
        using Content = TRYXContentPart;
        button.Declare("ButtonLayout", &Content::ButtonLayout, &Content::SetButtonLayout);
        button.Declare("FontFx", &Content::FontFx, &Content::SetFontFx);
        button.Declare("Glyph", &Content::Glyph, &Content::SetGlyph).Stored(&Content::IsCustom);
        button.Declare("GlyphKind", &Content::GlyphKind, &Content::SetGlyphKind).Default(TRYXGlyphKind::gkCustom);
        button.Declare("MultiLine", &Content::MultiLine, &Content::SetMultiLine).Default(false);
        button.Declare("NumGlyphs", &Content::NumGlyphs, &Content::SetNumGlyphs)
            .As("TRYXNumGlyphs")
            .Range(0, kMaxNumGlyphs)
            .Default(1);
    }

private:
    void DefineHolderProperties(TFiler& filer) override;

    TControl& button_;
    TRYXImageLink& image_;
    TNotifyEvent onChange_;
    TRYXGlyph glyph_;
    TRYXButtonLayout layout_;
    TRYXFxCaption fontFx_;
    TRYXGlyphKind kind_ = TRYXGlyphKind::gkCustom;
    bool multiLine_ = false;
};

}  // namespace ryx
