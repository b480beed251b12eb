/*
 * Holds a text with its font, effect and alignment, and draws it. Changes to the font and to the
 * effect both arrive in `FontChanged`, which makes the two agree before it passes the news on.
 * `DrawCaption` chooses the text, works out the flags, measures only where Windows cannot align by
 * itself, and then draws.
 */
#include <ryx/foundation/styles/caption.h>

namespace ryx {

using enum TRYXAlignment;

void TRYXCaption::Describe(TClassBuilder<TRYXCaption>& caption) {
    caption.Property("Alignment", &TRYXCaption::Alignment, &TRYXCaption::SetAlignment).Default(agCenter);
    caption.Property("Caption", &TRYXCaption::Caption, &TRYXCaption::SetCaption).As("TCaption").NoDefault();
    caption.Property("Font", &TRYXCaption::Font, &TRYXCaption::SetFont);
    caption.Property("FontFx", &TRYXCaption::FontFx, &TRYXCaption::SetFontFx);
    caption.Property("MultiLine", &TRYXCaption::MultiLine, &TRYXCaption::SetMultiLine).Default(false);
}

TRYXCaption::TRYXCaption() {
    font_.OnChange = {this, &TRYXCaption::FontChanged};
    fontFx_.OnChange = {this, &TRYXCaption::FontChanged};
}

TRYXCaption::TRYXCaption(std::string caption, const std::string& fontName, int fontSize, TColor fontColor,
                         TNotifyEvent onChange)
    : TRYXCaption() {
    caption_ = std::move(caption);
    drawsOwnText_ = true;
    font_.SetName(fontName);
    if (fontSize > 0) font_.SetSize(fontSize);
    font_.SetColor(fontColor);
    // Set last, so that the settings above are not announced to it.
    OnChange = std::move(onChange);
}

void TRYXCaption::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* caption = dynamic_cast<const TRYXCaption*>(&source);
    if (!caption) return Inherited::Assign(source);
    // Assigning the font and the effect sets off `FontChanged` while the other fields are still
    // old; the update holds the announcement back until all are copied. `drawsOwnText_` is not
    // copied.
    BeginUpdate();
    font_.Assign(caption->font_);
    fontFx_.Assign(caption->fontFx_);
    alignment_ = caption->alignment_;
    caption_ = caption->caption_;
    multiLine_ = caption->multiLine_;
    Endupdate(true);
}

void TRYXCaption::FontChanged(TObject* sender) {
    // The sender tells which of the two was just changed and so is kept.
    fontFx_.Reconcile(font_, sender);
    GetChange(sender);
}

void TRYXCaption::DrawCaption(TCanvas& canvas, std::string_view text, const TRect& rect, TRYXDrawTextStyles styles,
                              TColor background) {
    // Measuring can announce a change, whose handler may replace the text.
    const std::string shown(text.empty() && drawsOwnText_ ? caption_ : text);
    const bool turned = fontFx_.Angle() != 0;
    const bool showAccel = styles.Contains(TRYXDrawTextStyle::dtAccelChar);

    UINT flags = RYXAlignFlags(alignment_) | DT_WORDBREAK | DT_EXPANDTABS;
    if (!showAccel) flags |= DT_NOPREFIX;
    if (turned || !multiLine_) flags |= DT_SINGLELINE;

    // `DrawText` centres vertically or aligns to the bottom only with `DT_SINGLELINE`, so several
    // lines need a measured rectangle unless they start at the top. Turned text needs one for
    // every alignment but `agTopLeft`.
    const bool needsPlacing = turned ? alignment_ != agTopLeft : multiLine_ && !RYXIsTopRow(alignment_);
    const TRYXTextFormat format{.WordBreak = multiLine_, .ShowAccel = showAccel, .Flags = flags};
    const TRect area = needsPlacing ? RYXAlignTextRect(alignment_, shown, &fontFx_, rect, font_, format) : rect;

    canvas.Brush().Set(background, TBrushStyle::bsClear);
    canvas.Font().Assign(font_);
    RYXDrawTextExt(canvas, shown, &fontFx_, area, flags, styles, rect);
}

}  // namespace ryx
