#include <ryx/controls/graphic/buttons/mm_button.h>

#include <ryx/platform/components/reader.h>

#include <span>

namespace ryx {
namespace {

using enum TRYXButtonState;

/// Form files hold the faces of all states before this one.
constexpr auto kStoredFaces = static_cast<std::size_t>(bsDisabledDown);

/// What `sbAutosize` makes of an extent of 0.
constexpr int kEmptyFaceExtent = 20;

/// The pixel of a picture of `size` that shows at `offset` when it is stretched, or tiled, to `place`.
TPoint PixelAt(TPoint offset, TSize size, TSize place, bool tiled) {
    if (tiled) return {offset.X % size.Width, offset.Y % size.Height};
    const auto scaled = [](std::int64_t at, int to, int from) { return static_cast<int>(at * to / from); };
    return {scaled(offset.X, size.Width, place.Width), scaled(offset.Y, size.Height, place.Height)};
}

}  // namespace

void TRYXCustomMMButton::Describe(TClassBuilder<TRYXCustomMMButton>& button) {
    using T = TRYXCustomMMButton;
    button.Publish("AllowAllUp", "AllowMouseOver");
    button.Publish("AllowTransparency").Default(true);
    button.Property("ButtonFace", &T::ButtonFace);
    button.Property("ButtonFaceStyle", &T::ButtonFaceStyle, &T::SetButtonFaceStyle).Default(TRYXBitmapStyle::sbNone);
    button.Property("ButtonFaceImageList", &T::ButtonFaceImageList, &T::SetButtonFaceImageList).Stored([](T& self) {
        return self.faceLink_.IsStored();
    });
    button.Property("CaptionDown", &T::CaptionDown, &T::SetCaptionDown).Default(1);
    button.Property("ForceTransparent", &T::ForceTransparent, &T::SetForceTransparent).Default(true);
    button.Publish("GroupIndex");
    button.Property("QuickDraw", &T::QuickDraw, &T::SetQuickDraw).Default(false);
    button.Publish("Pressed", "DropDownMenu", "DropDownIndent", "DropDownRight", "Transparent");
}

void TRYXMMButton::Describe(TClassBuilder<TRYXMMButton>&) {}

TRYXCustomMMButton::TRYXCustomMMButton(const TInit& init) : TRYXBaseGraphicButton(init) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetControlStyle(TControlStyleFlag::csClickEvents, false);
}

// The faces

TRYXButtonFaceIndex TRYXCustomMMButton::GetButtonFaceIndex(TRYXButtonState state) const {
    return faces_.at(static_cast<std::size_t>(state));
}

void TRYXCustomMMButton::SetButtonFaceIndex(TRYXButtonState state, TRYXButtonFaceIndex index) {
    faces_.at(static_cast<std::size_t>(state)) = index;
    if (state == State() || state == FaceState()) Invalidate();
}

void TRYXCustomMMButton::SetButtonFaceIndices(const TRYXButtonFaceIndices& indices) {
    faces_ = indices;
    if (!IsLoading()) Invalidate();
}

void TRYXCustomMMButton::SetTransCol() {
    const auto [list, image] = GetButtonFaceIndex(bsUp);
    const TColor color = ButtonFaceIMLEmpty(bsUp) ? clWhite : ButtonFaceImageList()->TransparentColor(list, image);
    transCol_ = TColor{ColorBits(color) & ~kPaletteColorFlag};
}

bool TRYXCustomMMButton::IsValid(TRYXButtonFaceIndex index) const {
    return HasButtonFaceIML() && index.ListIndex >= 0 &&
           ButtonFaceImageList()->IsValidItem(index.ListIndex, index.ImageIndex);
}

/// The state whose picture the button shows now, if that has one.
TRYXButtonState TRYXCustomMMButton::FaceState() const {
    if (!ButtonFaceIMLEmpty(State())) return State();
    return IsOneOf(State(), bsUp, bsDisabledUp, bsMouseOver, bsDragOver) ? bsUp : bsDown;
}

HPALETTE TRYXCustomMMButton::GetPalette() {
    const TRYXButtonFaceIndex face = GetButtonFaceIndex(FaceState());
    return IsValid(face) ? ButtonFaceImageList()->Palette(face.ListIndex) : nullptr;
}

bool TRYXCustomMMButton::VerifyTransparency(int x, int y) {
    const TPoint point(x, y);
    if (!drawn_ || !IsValid(drawn_->Index) || !drawn_->Place.Intersection(ClientRect()).Contains(point)) return false;
    const auto [list, image] = drawn_->Index;
    const TSize size = ButtonFaceImageList()->Dimensions(list);
    if (size.Empty()) return false;
    const TPoint pixel = PixelAt(point - drawn_->Place.TopLeft(), size, drawn_->Place.Size(), drawn_->Tiled);
    return ButtonFaceImageList()->GetColorAtPoint(pixel, list, image) != transCol_;
}

// Painting

void TRYXCustomMMButton::Paint() {
    if (IsLoading()) return;
    if (GetEmpty()) {
        drawn_.reset();
        if (!Transparent()) FillControl();
        if (IsDesigning()) DrawDashedFrame();
        return;
    }
    if (faceStyle_ == TRYXBitmapStyle::sbAutosize && FitToFace()) return;
    if (State() == bsUp && ButtonFaceIMLEmpty(bsUp)) return drawn_.reset();

    if (Transparent()) {
        DrawBackground(Canvas(), ClientRect());
    } else {
        FillControl();
    }
    if (!ButtonFaceIMLEmpty(FaceState())) DrawFace(GetButtonFaceIndex(FaceState()));

    const int shift = IsSunk() ? ClampCoordinate(captionDown_) : 0;
    DrawGlyphAndText(Canvas(), ClientRect().Moved(shift, shift));
}

/// Tells whether the size has changed, which brings another paint.
bool TRYXCustomMMButton::FitToFace() {
    const int list = GetButtonFaceIndex(ButtonFaceIMLEmpty(FaceState()) ? bsUp : FaceState()).ListIndex;
    const TSize face = list >= 0 ? ButtonFaceImageList()->Dimensions(list) : TSize();
    const auto extent = [](int length) { return length > 0 ? length : kEmptyFaceExtent; };
    const TSize before = ClientRect().Size();
    SetSize(extent(face.Width), extent(face.Height));
    return ClientRect().Size() != before;
}

void TRYXCustomMMButton::DrawFace(TRYXButtonFaceIndex index) {
    const TRYXBlitMode mode = RYXBitmapStyleMode(faceStyle_)
                                  .With(TRYXBlitFlag::bfPalette, !quickDraw_)
                                  .With(TRYXBlitFlag::bfTransparent, Transparent() || forceTransparent_);
    const TSelectedPalette palette(Canvas().Handle(), quickDraw_ ? nullptr : GetPalette());
    const TRect place = ButtonFaceImageList()->DrawExt(Canvas(), ClientRect(), mode, index.ListIndex, index.ImageIndex);
    drawn_ = {index, place, faceStyle_ == TRYXBitmapStyle::sbTile};
}

// Form files

void TRYXCustomMMButton::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);

    // Older form files hold the bare bytes, and the two halves of each address side by side.
    const auto readOldIndices = [this](TReader& reader) {
        reader.Read(faces_.data(), kStoredFaces * sizeof faces_[0]);
    };
    const auto readOldColor = [this](TReader& reader) { reader.Read(&transCol_, sizeof transCol_); };

    filer.DefineProperty("ButtonFaceIndices", readOldIndices, nullptr, false);
    filer.DefineBinaryProperty(
        "ButtonFaceIndicesNew", [this](TStream& stream) { ReadIndices(stream); },
        [this](TStream& stream) { WriteIndices(stream); }, true);
    filer.DefineProperty("ButtonFaceTransCol", readOldColor, nullptr, false);
    filer.DefineBinaryProperty(
        "ButtonFaceTransColNew", [this](TStream& stream) { transCol_ = stream.ReadValue<TColor>(); },
        [this](TStream& stream) { stream.WriteValue(transCol_); }, true);
}

void TRYXCustomMMButton::ReadIndices(TStream& stream) {
    const auto stored = std::span(faces_).first(kStoredFaces);
    for (TRYXButtonFaceIndex& face : stored) face.ListIndex = stream.ReadValue<std::int32_t>();
    for (TRYXButtonFaceIndex& face : stored) face.ImageIndex = stream.ReadValue<std::int32_t>();
}

void TRYXCustomMMButton::WriteIndices(TStream& stream) const {
    const auto stored = std::span(faces_).first(kStoredFaces);
    for (const TRYXButtonFaceIndex& face : stored) stream.WriteValue(face.ListIndex);
    for (const TRYXButtonFaceIndex& face : stored) stream.WriteValue(face.ImageIndex);
}

}  // namespace ryx
