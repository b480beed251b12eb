#include <ryx/controls/graphic/labels/simple_label.h>

#include <ryx/controls/graphic/labels/link_address.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/application.h>

namespace ryx {

using enum TRYXJumpModes;

namespace {

/// `ShellExecute` answers with this or less when it fails.
constexpr INT_PTR kLastShellError = 32;

bool Launch(const std::string& target) {
    HINSTANCE result = ShellExecuteA(Application().Handle(), nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

}  // namespace

void TRYXCustomSimpleLabel::Describe(TClassBuilder<TRYXCustomSimpleLabel>& label) {
    using T = TRYXCustomSimpleLabel;
    PublishTextProperties(label);
    label.Property("Font3D", &T::Font3D, &T::SetFont3D);

    label.Declare("Jump", &T::Jump, &T::SetJump);
    label.Declare("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(clPurple);
    label.Declare("InActiveColor", &T::InActiveColor, &T::SetInActiveColor).Default(clBlue);
    label.Declare("JumpUnderline", &T::JumpUnderline, &T::SetJumpUnderline).Default(true);
    label.Declare("JumpMode", &T::JumpMode, &T::SetJumpMode).Default(jmNone);
}

void TRYXSimpleLabel::Describe(TClassBuilder<TRYXSimpleLabel>& label) {
    label.Publish("Caption", "Jump", "ActiveColor", "InActiveColor", "JumpUnderline", "JumpMode", "Options");
}

TRYXCustomSimpleLabel::TRYXCustomSimpleLabel(const TInit& init) : TRYXBaseLabel(init) {
    font3D_.OnChange = {this, &TRYXCustomSimpleLabel::FontChange};
}

void TRYXCustomSimpleLabel::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    const auto read = [this](TReader& reader) { useAsJump_ = reader.ReadBoolean(); };
    filer.DefineProperty("UseAsJump", read, nullptr, false);
}

void TRYXCustomSimpleLabel::Loaded() {
    Inherited::Loaded();
    if (useAsJump_) jumpMode_ = jmInternet;
}

void TRYXCustomSimpleLabel::SetJumpMode(TRYXJumpModes mode) {
    if (!SetField(jumpMode_, mode)) return;
    if (mode == jmNone && IsLoading()) return;
    if (!IsDesigning()) SetCursor(mode == jmNone ? crDefault : kLinkCursor);
    if (mode != jmNone) return ResetCounter();
    Font().SetColor(clBlack);
    if (jumpUnderline_) Underline(false);
}

void TRYXCustomSimpleLabel::SetInActiveColor(TColor color) {
    if (SetField(inActiveColor_, color) && useAsJump_) Font().SetColor(color);
}

void TRYXCustomSimpleLabel::SetJumpUnderline(bool underline) {
    if (SetField(jumpUnderline_, underline) && useAsJump_ && underline) Underline(true);
}

void TRYXCustomSimpleLabel::ResetCounter() {
    presses_ = 0;
    Font().SetColor(inActiveColor_);
    if (jumpUnderline_) Underline(true);
}

void TRYXCustomSimpleLabel::Underline(bool on) {
    TFontStyles style = Font().Style();
    style.Set(TFontStyle::fsUnderline, on);
    Font().SetStyle(style);
}

void TRYXCustomSimpleLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && jumpMode_ != jmNone) {
        ++presses_;
        Font().SetColor(activeColor_);
    }
    Inherited::MouseDown(button, shift, x, y);
}

void TRYXCustomSimpleLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && useAsJump_) Font().SetColor(inActiveColor_);
    Inherited::MouseUp(button, shift, x, y);
}

void TRYXCustomSimpleLabel::Click() {
    Inherited::Click();
    if (jumpMode_ == jmInternet) OpenAddress();
    if (jumpMode_ == jmApplication) Launch(HasJump() ? jump_ : GetLabelText());
}

bool TRYXCustomSimpleLabel::HasJump() const {
    return !Trim(jump_).empty();
}

void TRYXCustomSimpleLabel::OpenAddress() {
    const std::optional<std::string> address = HasJump() ? jump_ : RYXLinkAddress(GetLabelText());
    if (address && Launch(*address)) return;
    jumpMode_ = jmNone;
    SetEnabled(false);
}

std::optional<TSize> TRYXCustomSimpleLabel::WantedSize() {
    if (!AutoSize() || IsLoading()) return std::nullopt;
    return MeasureText(GetLabelText(), font3D_, 0, GetOptionsFlag());
}

void TRYXCustomSimpleLabel::Paint() {
    if (PaintingFlag() || IsLoading()) return;
    if (GetEmpty()) return Inherited::Paint();
    const TScopedValue painting(PaintingFlag(), true);
    if (!Transparent()) FillControl();
    DrawLabelText(GetLabelText(), font3D_, ClientRect());
}

}  // namespace ryx
