/*
 * Places and sizes the picture for the controls derived from this class. `Style` decides two
 * things: `AddStyleFlags` turns it into blit flags for the drawing code, and `FittedSize` turns it
 * into a control size. The two setters invalidate the control only when the value really changes.
 */
#include <ryx/controls/graphic/images/base_image.h>

namespace ryx {
namespace {

using enum TAlign;
using enum TRYXBitmapStyle;
using enum TRYXBlitFlag;

/// What an empty control leaves inside its bevel when it sizes itself.
constexpr TSize kEmptySize{20, 20};

}  // namespace

void TRYXBaseImage::Describe(TClassBuilder<TRYXBaseImage>& image) {
    image.Publish("About");
    image.Declare("QuickDraw", &TRYXBaseImage::QuickDraw, &TRYXBaseImage::SetQuickDraw).Default(true);
    image.Declare("Style", &TRYXBaseImage::Style, &TRYXBaseImage::SetStyle).Default(sbNone);
}

void TRYXBaseImage::SetQuickDraw(bool quick) {
    if (SetField(quickDraw_, quick)) InvalidateControl();
}

void TRYXBaseImage::SetStyle(TRYXBitmapStyle style) {
    if (SetField(style_, style)) InvalidateControl();
}

TRYXBlitMode TRYXBaseImage::AddStyleFlags(TRYXBlitMode mode) const {
    mode = mode | RYXBitmapStyleMode(style_).With(bfClip, !IsOneOf(style_, sbStretch, sbKeepAspRatio));
    // Without a bevel, the control's own edge does the clipping.
    return BevelExt() == 0 ? mode.With(bfClip, !mode.Contains(bfClip)) : mode;
}

std::optional<TSize> TRYXBaseImage::FittedSize(TSize picture) const {
    if (style_ != sbAutosize) return std::nullopt;
    // An empty control still gets a size under `sbAutosize`, so that it does not shrink to its
    // bevel: with a `DblBevelExt` of 4 it becomes 24 by 24.
    if (GetEmpty()) picture = kEmptySize;
    return TSize{picture.Width + DblBevelExt(), picture.Height + DblBevelExt()};
}

TSelectedPalette TRYXBaseImage::UsePalette(HPALETTE palette) {
    return {Canvas().Handle(), quickDraw_ ? nullptr : palette, true};
}

}  // namespace ryx
