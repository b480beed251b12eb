#include <ryx/controls/graphic/buttons/special_buttons.h>

namespace ryx {

void TRYXSpecialButton::Describe(TClassBuilder<TRYXSpecialButton>& item) {
    using T = TRYXSpecialButton;
    item.Property("Caption", &T::Caption, &T::SetCaption);
    item.Property("Hint", &T::Hint, &T::SetHint);
    item.Property("Glyph", &T::Glyph, &T::SetGlyph);
    item.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
    item.Property("Cursor", &T::Cursor, &T::SetCursor).Default(crArrow);
    item.Property("Layout", &T::Layout, &T::SetLayout);
    item.Publish("Index", "DisplayName");
    item.Event("OnClick", &T::OnClick);
}

TRYXSpecialButton::TRYXSpecialButton() {
    glyph_.OnChange = layout_.OnChange = {this, &TRYXSpecialButton::GetChange};
}

TRYXSpecialButton::~TRYXSpecialButton() {
    if (!button_) return;
    button_->OnClick = nullptr;
    button_->Free();
}

void TRYXSpecialButton::AfterConstruction() {
    auto* control = dynamic_cast<TWinControl*>(Collection()->GetOwner());
    if (!control) return;
    button_ = &control->Make<TRYXSpeedButton>();
    button_->SetParent(control);
    button_->SetColor(clBtnFace);
    button_->SetCursor(cursor_);
    button_->OnClick = {this, &TRYXSpecialButton::DoOnClick};
}

void TRYXSpecialButton::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXSpecialButton*>(&source);
    if (!other) return Inherited::Assign(source);
    SetCaption(other->caption_);
    SetHint(other->hint_);
    SetGlyph(other->glyph_);
    SetEnabled(other->enabled_);
    SetCursor(other->cursor_);
    SetLayout(other->layout_);
}

void TRYXSpecialButton::SetBtn(const TPersistent& source) {
    if (button_) button_->Assign(source);
}

void TRYXSpecialButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (button_) button_->SetCaption(caption);
}

void TRYXSpecialButton::SetHint(const std::string& hint) {
    hint_ = hint;
    if (button_) button_->SetHint(hint);
}

void TRYXSpecialButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (button_) button_->SetEnabled(enabled);
}

void TRYXSpecialButton::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (button_) button_->SetCursor(cursor);
}

void TRYXSpecialButton::GetChange() {
    if (!button_) return;
    button_->SetGlyph(glyph_);
    button_->SetButtonLayout(layout_);
}

void TRYXSpecialButtons::Describe(TClassBuilder<TRYXSpecialButtons>&) {}

}  // namespace ryx
