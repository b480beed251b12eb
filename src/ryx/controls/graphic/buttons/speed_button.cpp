#include <ryx/controls/graphic/buttons/speed_button.h>

#include <ryx/foundation/drawing/frame.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

using enum TControlStyleFlag;
using enum TRYXButtonState;
using enum TRYXGlyphStyle;
using enum TRYXUserButtonStyle;

constexpr int kArrowSize = 3;

bool IsExplorer(TRYXUserButtonStyle style) {
    return IsOneOf(style, ubsExplorer, ubsExplorerColored);
}

/// The flat styles that fill their face.
bool IsFilledFlat(TRYXUserButtonStyle style) {
    return IsOneOf(style, ubsIDEFlat, ubsFlat, ubsFlatUnColored, ubsNavigator);
}

bool ReadFlagByte(TReader& reader) {
    std::uint8_t byte = 0;
    reader.Read(&byte, sizeof byte);
    return byte != 0;
}

}  // namespace

void TRYXCustomSpeedButton::Describe(TClassBuilder<TRYXCustomSpeedButton>& button) {
    using T = TRYXCustomSpeedButton;
    button.Declare("Style", &T::Style, &T::SetStyle).Default(ubsAutoDetect);
}

TRYXCustomSpeedButton::TRYXCustomSpeedButton(const TInit& init) : TRYXBaseGraphicButton(init) {
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});
    SetAllowMouseOver(true);
    SetAllowTransparency(false);
    SetSize(23, 22);
}

void TRYXCustomSpeedButton::SetStyle(TRYXUserButtonStyle style) {
    const bool wasExplorer = IsExplorer(style_);
    if (!SetField(style_, style)) return;
    SetGlyphStyle(StyleGreysGlyph() ? gsExplorer : gsStandard);
    if (wasExplorer || IsExplorer(style)) SetTransparent(IsExplorer(style));
    GetChange(nullptr);
}

bool TRYXCustomSpeedButton::StyleGreysGlyph() const {
    return IsOneOf(style_, ubsFlatUnColored, ubsNavigator, ubsExplorer);
}

bool TRYXCustomSpeedButton::HasHotFace() const {
    return IsFilledFlat(style_) || IsExplorer(style_);
}

void TRYXCustomSpeedButton::MouseOverChanged() {
    if (IsFilledFlat(style_)) Repaint();
}

int TRYXCustomSpeedButton::FrameWidth() const {
    if (style_ == ubsWin31 || (style_ == ubsAutoDetect && !NewStyleControls())) return 3;
    return IsExplorer(style_) || IsOneOf(style_, ubsFlat, ubsFlatUnColored) ? 1 : 2;
}

void TRYXCustomSpeedButton::Paint() {
    if (IsLoading()) return;
    if (IsExplorer(style_) && CheckOptimized()) DrawBackground(Canvas(), ClientRect());

    const int frame = FrameWidth();
    const bool onlyArrowIsDown = HasComboPart() && GetDroppedState();
    TRect face = ClientRect();
    // Faces with a wide frame share the column in which they touch.
    if (HasComboPart()) face.Right = ComboRect().Left + (frame > 1 ? 1 : 0);
    DrawFace(face, onlyArrowIsDown ? bsMouseOver : State());
    if (HasComboPart()) DrawComboPart();

    const int shift = IsSunk() && !onlyArrowIsDown ? 1 : 0;
    DrawGlyphAndText(Canvas(), face.Inflated(-frame, -frame).Moved(shift, shift));
}

void TRYXCustomSpeedButton::DrawFace(const TRect& rect, TRYXButtonState state) {
    using enum TRYXFaceFlag;
    const TRYXFaceFlags flags = TRYXFaceFlags{ffCutCorners, ffSpeedFrame}.With(ffLatchPlain, MouseOver());
    RYXDrawBtnFace(Canvas(), rect, style_, IsDesigning() ? bsMouseOver : state, flags, Color());
}

void TRYXCustomSpeedButton::DrawComboPart() {
    const TRect part = ComboRect();
    DrawFace(part, State() == bsDown ? bsMouseOver : State());
    RYXDrawTriangle(Canvas(), part.Left + (part.Width() - kArrowSize) / 2, (Height() - kArrowSize) / 2, kArrowSize,
                    clBlack, true, Enabled());
}

void TRYXSpeedButton::Describe(TClassBuilder<TRYXSpeedButton>& button) {
    button.Publish("AllowAllUp", "GroupIndex", "Pressed", "DropDownCombo", "DropdownComboWidth", "DropDownMenu",
                   "DropDownIndent", "DropDownRight", "Style");
}

void TRYXOfficeButton::Describe(TClassBuilder<TRYXOfficeButton>& button) {
    button.Publish("AllowAllUp", "GroupIndex", "Pressed", "DropDownMenu", "DropDownIndent", "DropDownRight");
    button.Publish("Style").NoDefault();
}

TRYXOfficeButton::TRYXOfficeButton(const TInit& init) : TRYXCustomSpeedButton(init) {
    SetControlStyle(csOpaque, false);
    SetStyle(ubsFlat);
}

void TRYXExplorerButton::Describe(TClassBuilder<TRYXExplorerButton>& button) {
    using T = TRYXExplorerButton;
    // True is left out only where reading `Style` brings it back.
    button.Property("UnColorMain", &T::UnColorMain, &T::SetUnColorMain).Stored([](const T& self) {
        return !self.UnColorMain() || !self.StyleGreysGlyph();
    });
}

TRYXExplorerButton::TRYXExplorerButton(const TInit& init) : TRYXOfficeButton(init) {
    SetStyle(ubsExplorer);
    SetSize(54, 40);
}

void TRYXExplorerButton::SetUnColorMain(bool grey) {
    SetGlyphStyle(grey ? gsExplorer : gsStandard);
    Invalidate();
}

void TRYXExplorerButton::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    filer.DefineProperty(
        "UnColorMain", [this](TReader& reader) { SetUnColorMain(ReadFlagByte(reader)); }, nullptr, false);
    filer.DefineProperty(
        "Transparent", [this](TReader& reader) { SetTransparent(ReadFlagByte(reader)); }, nullptr, false);
}

}  // namespace ryx
