#include <ryx/controls/graphic/labels/label_fill.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kFontSize = 28;

/// The smoothed edges of letters would have neither the font's colour nor the background's, and stay as a fringe.
void StopSmoothing(TFont& font) {
    LOGFONTA description = font.LogFont();
    description.lfQuality = NONANTIALIASED_QUALITY;
    font.SetLogFont(description);
}

}  // namespace

void TRYXCustomLabelFill::Describe(TClassBuilder<TRYXCustomLabelFill>& label) {
    using T = TRYXCustomLabelFill;
    label.Publish("ImageList", "ImageIndex", "ListIndex");
    label.Property("BrushBackColor", &T::BrushBackColor, &T::SetBrushBackColor).Default(clBtnFace);
    label.Property("FillObject", &T::FillObject, &T::SetFillObject);
    label.Publish("About", "Align", "Alignment", "AutoSize", "Color", "DragCursor", "DragMode", "Enabled",
                  "FocusControl", "Font", "FontFx", "MultiLine", "ParentColor");
    label.Publish("ParentFont").NoDefault();  // The label starts with a font of its own.
    label.Publish("ParentShowHint", "PopupMenu", "ShowAccelChar", "ShowHint", "Visible");
    PublishMouseEvents(label);
}

void TRYXLabelFill::Describe(TClassBuilder<TRYXLabelFill>& label) {
    label.Publish("Caption");
}

TRYXCustomLabelFill::TRYXCustomLabelFill(const TInit& init) : TRYXCustomLabel(init) {
    Watch(fill_);
    Font().SetName(RYX_DEFAULTFONT);
    Font().SetSize(kFontSize);
}

void TRYXCustomLabelFill::SetBrushBackColor(TColor color) {
    if (Store(brushBackColor_, color)) GetChange(nullptr);
}

void TRYXCustomLabelFill::GetChange(TObject* sender) {
    if (!IsLoading()) Inherited::GetChange(sender);
}

void TRYXCustomLabelFill::GetIMLChange(TObject* sender) {
    fill_.SetListBitmap(ImageLink().Bitmap());
    if (!PaintingFlag()) Inherited::GetIMLChange(sender);
}

void TRYXCustomLabelFill::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg == CM_ENABLEDCHANGED) InvalidateControl();
}

void TRYXCustomLabelFill::Paint() {
    if (PaintingFlag() || IsLoading()) return;
    if (fill_.GetEmpty() || !Enabled()) return Inherited::Paint();
    const TScopedValue painting(PaintingFlag(), true);
    const TRect inner = PaintFrame(Bevel(), ClientRect());
    const TRect whole(inner.Size());

    // The bitmaps end where the visible part does. They keep the corner, from which hatches and tiles start.
    const TRect clip = Canvas().ClipRect();
    const TRect shown(inner.Left, inner.Top, std::min(inner.Right, clip.Right), std::min(inner.Bottom, clip.Bottom));
    if (shown.Empty()) return;

    TBitmap letters;
    RYXBmpCreateFromRect(letters, shown, brushBackColor_);
    TBitmap picture = letters;
    DrawLetters(letters.Canvas(), whole);
    const TColor ink = Font().Color();
    fill_.FillCanvas(picture.Canvas(), whole, fill_.Style() == TRYXFillStyle::sfBrush ? brushBackColor_ : ink);
    RYXMaskBmpDraw(Canvas(), shown, letters, picture, ink, brushBackColor_);
}

void TRYXCustomLabelFill::DrawLetters(TCanvas& canvas, const TRect& frame) {
    const std::string text = GetLabelText();
    const TRect area = TextRect(text, frame);
    PrepareCanvas(canvas);
    StopSmoothing(canvas.Font());
    RYXDrawText(canvas, text, &FontFx(), area, TextFlags());
}

}  // namespace ryx
