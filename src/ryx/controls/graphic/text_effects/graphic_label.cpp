/*
 * Draws a text whose letters form a figure, either in the font's colour or as a stencil for a
 * fill. Changes of the text, the font and the properties lead to `GetChange`, which with
 * `AutoSize` fits the label to its caption before the inherited handling. `Paint` then draws
 * `GetLabelText()` inside the bevel, and calls on `DrawLetters` when there is a fill.
 */
#include <ryx/controls/graphic/text_effects/graphic_label.h>

#include <ryx/controls/graphic/parts/filled_text.h>
#include <ryx/controls/graphic/text_effects/transformed_text.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {

using enum TRYXTransLabelAttributes;

namespace {

constexpr int kFontSize = 24;

}  // namespace

void TRYXCustomGraphicLabel::Describe(TClassBuilder<TRYXCustomGraphicLabel>& label) {
    using T = TRYXCustomGraphicLabel;
    // Taking the defaults from a fresh transform keeps them equal to what a new label starts with.
    const TRYXTextTransform initial;
    label.Publish("About", "Align", "Bevel");
    label.Property("BrushBackColor", &T::BrushBackColor, &T::SetBrushBackColor).Default(clBtnFace);
    label.Publish("Font");
    label.Property("Toggle", &T::Toggle, &T::SetToggle).As("TRYXToggle").Range(-kMaxToggle, kMaxToggle).Default(0);
    label.Property("FontFx", &T::FontFx, &T::SetFontFx);
    label.Property("Factor", &T::Factor, &T::SetFactor).Default(initial.Factor);
    label.Property("Transform", &T::Transform, &T::SetTransform).Default(initial.Type);
    label.Property("Attributes", &T::Attributes, &T::SetAttributes).Default(initial.Attributes);
    label.Property("Perspective", &T::Perspective, &T::SetPerspective).Default(initial.Perspective);
    label.Property("PerspectiveDepth", &T::PerspectiveDepth, &T::SetPerspectiveDepth).Default(initial.PerspectiveDepth);
    label.Property("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(false);
    label.Property("InvertCaption", &T::InvertCaption, &T::SetInvertCaption).Default(false);
    label.Property("FillObject", &T::FillObject, &T::SetFillObject);
    label.Publish("ImageList", "ImageIndex", "ListIndex", "Color", "ParentColor");
    // A new label has a font of its own, so following the parent's has to be written down.
    label.Publish("ParentFont").NoDefault();
    label.Publish("Transparent").Default(false);
    label.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseEnter",
                  "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXCustomGraphicLabel::TRYXCustomGraphicLabel(const TInit& init) : TRYXGraphicControl(init) {
    DisableTransMode();
    SetSize(350, 48);
    // `Paint` returns at once while this flag is set, so the font changes below cannot draw a
    // label that is still being built.
    const TScopedValue painting(PaintingFlag(), true);
    Font().SetName(RYX_DEFAULTFONT);
    Font().SetSize(kFontSize);
    Watch(fontFx_, fillObject_);
}

void TRYXCustomGraphicLabel::Assign(const TPersistent& source) {
    // Assigning a label to itself would lose its `AutoSize`, since clearing `autoSize_` below
    // would clear the source's as well.
    if (&source == this) return;
    const auto* label = dynamic_cast<const TRYXCustomGraphicLabel*>(&source);
    if (!label) return Inherited::Assign(source);

    // With `AutoSize` off, the setters below cannot resize the label while its look is half
    // copied. The real value comes back just before the last `GetChange`.
    autoSize_ = false;
    SetFontFx(label->fontFx_);
    SetFont(label->Font());
    SetFillObject(label->fillObject_);
    // The transform is copied whole, so the label's own `Invert` has to be saved and put back.
    const bool invert = transform_.Invert;
    transform_ = label->transform_;
    transform_.Invert = invert;
    autoSize_ = label->autoSize_;
    // `transform_` and `autoSize_` were written directly, so this call reports them and fits the
    // label once, with everything in place.
    GetChange(nullptr);
}

void TRYXCustomGraphicLabel::SetToggle(TRYXToggle toggle) {
    // The limit applies before the comparison: 200 is stored as 180, and setting it again changes
    // nothing. Without `taToggled` the new value is kept but not reported, as it does not show.
    const bool changed = SetField(transform_.Toggle, std::clamp(toggle, -kMaxToggle, kMaxToggle));
    if (changed && Attributes().Contains(taToggled)) GetChange(nullptr);
}

void TRYXCustomGraphicLabel::SetPerspectiveDepth(int depth) {
    if (SetField(transform_.PerspectiveDepth, depth) && Attributes().Contains(taPerspective)) GetChange(nullptr);
}

void TRYXCustomGraphicLabel::GetChange(TObject* sender) {
    if (IsLoading()) return;
    if (autoSize_) {
        // Measures `Caption()`, not `GetLabelText()`, and adds the room of the bevel: a text of
        // 200 by 30 with a `DblBevelExt()` of 4 makes the label 204 by 34.
        const TRect text = CalcSize(Canvas(), Font(), fontFx_, Caption(), transform_);
        SetSize(text.Right + DblBevelExt(), text.Bottom + DblBevelExt());
    }
    Inherited::GetChange(sender);
}

void TRYXCustomGraphicLabel::GetIMLChange(TObject* sender) {
    // The fill takes the new image even while the form loads; only the inherited notice is held
    // back until then.
    fillObject_.SetListBitmap(ImageLink().Bitmap());
    if (!IsLoading()) Inherited::GetIMLChange(sender);
}

void TRYXCustomGraphicLabel::Dispatch(TMessage& message) {
    // The inherited handling comes first, so the label is measured after the base has dealt with
    // the new text or font.
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_TEXTCHANGED: return GetChange(nullptr);
        case CM_FONTCHANGED: return GetChange(&Font());
        default: return;
    }
}

void TRYXCustomGraphicLabel::Paint() {
    if (IsLoading() || PaintingFlag()) return;
    const TRect inner = PaintGround(Bevel(), ClientRect());
    const std::string text = GetLabelText();
    if (text.empty()) Inherited::Paint();
    // Without a fill the letters go straight to the canvas. Otherwise `brushBackColor_` marks what
    // is not a letter.
    if (fillObject_.GetEmpty()) return SpecialTextOut(Canvas(), inner, Font(), fontFx_, text, transform_);
    RYXDrawFilledText(Canvas(), inner, Font(), fillObject_, brushBackColor_,
                      std::bind_front(&TRYXCustomGraphicLabel::DrawLetters, this));
}

// Uses the canvas and the font it is handed, not the label's own, so the caller decides the
// stencil's colours.
void TRYXCustomGraphicLabel::DrawLetters(TCanvas& stencil, const TRect& rect, const TFont& font) const {
    SpecialTextOut(stencil, rect, font, fontFx_, GetLabelText(), transform_);
}

void TRYXGraphicLabel::Describe(TClassBuilder<TRYXGraphicLabel>& label) {
    label.Publish("Caption");
}

}  // namespace ryx
