/*
 * Publishes the margin strip's width, fill and side as properties, and copies the three from one
 * margin to another within a single update.
 */
#include <ryx/controls/windowed/memo/margin_object.h>

namespace ryx {

void TRYXMarginObject::Describe(TClassBuilder<TRYXMarginObject>& margin) {
    using T = TRYXMarginObject;
    // The defaults given here repeat the initial values of `width_` and `alignment_` in the class;
    // change both together.
    margin.Property("Width", &T::Width, &T::SetWidth).Default(0);
    margin.Property("FillObject", &T::FillObject, &T::SetFillObject);
    margin.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXMarginAlignment::maLeft);
}

TRYXMarginObject::TRYXMarginObject() {
    fill_.SetStyle(TRYXFillStyle::sfNone);
    Watch(fill_);
}

void TRYXMarginObject::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* margin = dynamic_cast<const TRYXMarginObject*>(&source);
    if (!margin) return Inherited::Assign(source);
    // The plain fields are written directly, without the `ChangeTo` of their setters.
    BeginUpdate();
    width_ = margin->width_;
    alignment_ = margin->alignment_;
    fill_.Assign(margin->fill_);
    Endupdate(true);
}

}  // namespace ryx
