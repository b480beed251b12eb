#include <ryx/controls/graphic/buttons/picture_button.h>

#include <ryx/foundation/drawing/palette.h>
#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>

namespace ryx {
namespace {

using enum TRYXButtonState;

constexpr int kUpCell = 0;
constexpr int kDownCell = 1;
constexpr int kDisabledCell = 2;

/// The masks follow the pictures, in the same order.
constexpr int kPictureCount = 3;

}  // namespace

void TRYXCustom3DButton::Describe(TClassBuilder<TRYXCustom3DButton>& button) {
    using T = TRYXCustom3DButton;
    button.Declare("QuickDraw", &T::QuickDraw, &T::SetQuickDraw);
    button.Publish("AllowTransparency");
    button.Property("ButtonFace", &T::ButtonFace);
    button.Property("Compressed", &T::Compressed, &T::SetCompressed).Default(false);
    button.Publish("GroupIndex", "Pressed", "DropDownMenu", "DropDownIndent", "DropDownRight");
    button.Property("PixelFormat", &T::PixelFormat, &T::SetPixelFormat).Default(TRYXSavePixelFormat::spfDefault);
    button.Publish("Transparent");
}

void TRYX3DEffectButton::Describe(TClassBuilder<TRYX3DEffectButton>& button) {
    button.Publish("QuickDraw").Default(false);
}

void TRYX3DCaptionButton::Describe(TClassBuilder<TRYX3DCaptionButton>&) {}

TRYXCustom3DButton::TRYXCustom3DButton(const TInit& init) : TRYXBaseGraphicButton(init) {
    SetControlStyle(TControlStyleFlag::csClickEvents, false);
    SetSize(50, 50);
}

void TRYXCustom3DButton::Set3DPics(const TBitmap& up, const TBitmap& down, const TBitmap& disabled,
                                   const TBitmap& upMask, const TBitmap& downMask, const TBitmap& disabledMask) {
    if (up.Empty()) return;
    pictures_.Prepare(2 * kPictureCount, up.Size());
    int cell = 0;
    for (const TBitmap* picture : {&up, &down, &disabled, &upMask, &downMask, &disabledMask}) {
        pictures_.SetCell(cell++, *picture);
    }
    Invalidate();
}

bool TRYXCustom3DButton::VerifyTransparency(int x, int y) {
    if (pictures_.Strip().Empty()) return Inherited::VerifyTransparency(x, y);
    if (!Bounds(0, 0, pictures_.CellWidth(), pictures_.CellHeight()).Contains({x, y})) return false;
    return pictures_.Strip().Canvas().Pixel((kPictureCount + kUpCell) * pictures_.CellWidth() + x, y) == clBlack;
}

// Painting

void TRYXCustom3DButton::Paint() {
    if (pictures_.Empty()) return PaintWithoutPictures();
    if (!Transparent() || !DrawBackground(Canvas(), ClientRect())) FillControl();

    if (!Enabled()) {
        DrawPicture(kDisabledCell);
    } else if (IsSunk()) {
        DrawPicture(kDownCell);
    } else if (IsOneOf(State(), bsUp, bsMouseOver)) {
        DrawPicture(kUpCell);
    }
    DrawGlyphAndText(Canvas(), IsSunk() ? ClientRect().Moved(1, 1) : ClientRect());
}

void TRYXCustom3DButton::PaintWithoutPictures() {
    if (!Transparent()) FillControl();
    Canvas().Pen().Set(clBtnText);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().Rectangle(ClientRect());
    DrawGlyphAndText(Canvas(), ClientRect());
}

void TRYXCustom3DButton::DrawPicture(int cell) {
    const TBitmap picture = pictures_.GetCell(cell);
    const TBitmap mask = pictures_.GetCell(kPictureCount + cell);
    if (picture.Empty() || mask.Empty()) return;
    const bool realizes = !quickDraw_ && RYXMayRealizePalette();
    const TSelectedPalette palette(Canvas().Handle(), realizes ? pictures_.Palette() : nullptr, true);
    RYXBmpDrawExt(Canvas(), ClientRect(), picture.Canvas(), picture.Rect(), {TRYXBlitFlag::bfMask}, clBlack,
                  {.Mask = &mask.Canvas()});
}

// Form files

void TRYXCustom3DButton::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    const bool hasCells = pictures_.CellCount() != 0;
    filer.DefineProperty(
        "CellCount", [this](TReader& reader) { pictures_.SetCellCount(reader.ReadInteger()); },
        [this](TWriter& writer) { writer.WriteInteger(pictures_.CellCount()); }, hasCells);
    filer.DefineProperty(
        "CellWidth", [this](TReader& reader) { pictures_.SetCellWidth(reader.ReadInteger()); },
        [this](TWriter& writer) { writer.WriteInteger(pictures_.CellWidth()); }, hasCells);
    filer.DefineBinaryProperty(
        "CellBitmap", [this](TStream& stream) { ReadStrip(stream); }, [this](TStream& stream) { WriteStrip(stream); },
        hasCells && !pictures_.Strip().Empty());
}

void TRYXCustom3DButton::ReadStrip(TStream& stream) {
    compressed_ = stReadByte(stream) != 0;
    TBitmap strip;
    stReadBitmap(stream, strip, compressed_);
    pictures_.SetStrip(strip);
}

void TRYXCustom3DButton::WriteStrip(TStream& stream) const {
    stWriteByte(stream, compressed_ ? 1 : 0);
    stWriteBitmap(stream, pictures_.Strip(), compressed_, RYXPixelFormatColors(pixelFormat_));
}

}  // namespace ryx
