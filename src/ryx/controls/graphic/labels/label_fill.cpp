#include <ryx/controls/graphic/labels/label_fill.h>

#include <ryx/controls/graphic/parts/filled_text.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {
namespace {

constexpr int kFontSize = 28;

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
    RYXDrawFilledText(Canvas(), PaintGround(Bevel(), ClientRect()), Font(), fill_, brushBackColor_,
                      std::bind_front(&TRYXCustomLabelFill::DrawLetters, this));
}

void TRYXCustomLabelFill::DrawLetters(TCanvas& stencil, const TRect& frame, const TFont& font) {
    const std::string text = GetLabelText();
    stencil.Brush().SetColor(Color());
    stencil.Font().Assign(font);
    RYXDrawText(stencil, text, &FontFx(), TextRect(text, frame, GetOptionsFlag()), TextFlags());
}

}  // namespace ryx
