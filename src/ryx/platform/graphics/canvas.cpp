/*
 * Draws through a device context that may come late and go at any time. Each operation calls
 * `Prepare`, which has `HandleNeeded` supply a context and selects the pen, brush or font whose
 * revision has moved on since it was last selected. `Detach` puts the original tools back and
 * saves the pen position, and `Attach` carries that over to the next context. Operations that draw
 * end with `Changed`, so that an owner such as a bitmap learns of it.
 */
#include <ryx/platform/graphics/canvas.h>

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

const POINT* AsPoints(std::span<const TPoint> points) {
    // The cast also relies on both types holding x before y, which the size alone does not prove.
    static_assert(sizeof(TPoint) == sizeof(POINT));
    return reinterpret_cast<const POINT*>(points.data());
}

template <class Sequence>
int Length(const Sequence& sequence) {
    return static_cast<int>(sequence.size());
}

}  // namespace

void TCanvas::Describe(TClassBuilder<TCanvas>&) {}

TCanvas::~TCanvas() {
    Detach();
}

HDC TCanvas::Handle() {
    // For code that draws by itself: all three tools are ready, but nothing reports the drawing,
    // so such a caller must call `Changed`.
    return Prepare(kPen | kBrush | kFont);
}

HDC TCanvas::SourceHandle() const {
    // A source needs just the brush, for the background colour that decides which pixels turn
    // white in a copy to monochrome.
    return Prepare(kBrush);
}

void TCanvas::SetHandle(HDC dc) {
    if (dc != dc_) Attach(dc);
}

void TCanvas::Attach(HDC dc) {
    Detach();
    dc_ = dc;
    // A new device context has its pen at (0, 0), so that position needs no call.
    if (dc_ && penPos_ != TPoint()) MoveToEx(dc_, penPos_.X, penPos_.Y, nullptr);
}

void TCanvas::Detach() {
    if (!dc_) return;
    // Read while `dc_` is still set, as `PenPos` otherwise returns the older stored value.
    penPos_ = PenPos();
    for (TSelection* selection : {&selectedPen_, &selectedBrush_, &selectedFont_}) {
        // GDI does not delete a tool properly while it is selected, so the original goes back in
        // before the reset releases the tool that `Keep` holds.
        if (selection->Original) SelectObject(dc_, selection->Original);
        *selection = {};
    }
    dc_ = nullptr;
}

HDC TCanvas::Prepare(unsigned tools) const {
    // Getting a device context changes nothing that a caller can see.
    const_cast<TCanvas*>(this)->HandleNeeded();
    // Checked after `HandleNeeded`, which may have attached another context. The revisions are
    // compared after it too, since `Detach` resets the selections.
    if (!dc_) throw EInvalidOperation("The canvas has nothing to draw on");
    if ((tools & kPen) && selectedPen_.Revision != pen_.Revision()) RealizePen();
    if ((tools & kBrush) && selectedBrush_.Revision != brush_.Revision()) RealizeBrush();
    if ((tools & kFont) && selectedFont_.Revision != font_.Revision()) RealizeFont();
    return dc_;
}

void TCanvas::Select(TSelection& selection, HGDIOBJ handle, std::shared_ptr<const void> keep) const {
    HGDIOBJ previous = SelectObject(dc_, handle);
    // Kept from the first selection only; later ones replace a tool of the canvas itself, which is
    // not what `Detach` must put back.
    if (!selection.Original) selection.Original = previous;
    // Replaced after the new tool is in, so the last reference to the old one does not go while it
    // is still selected.
    selection.Keep = std::move(keep);
}

void TCanvas::RealizePen() const {
    const auto& handle = pen_.SharedHandle();
    Select(selectedPen_, handle->Get(), handle);
    // The mix mode belongs to the device context and not to the pen's handle, so it is set along
    // with it.
    SetROP2(dc_, pen_.MixMode());
    selectedPen_.Revision = pen_.Revision();
}

void TCanvas::RealizeBrush() const {
    const auto& handle = brush_.SharedHandle();
    Select(selectedBrush_, handle->Get(), handle);
    const bool solid = brush_.Style() == TBrushStyle::bsSolid;
    const COLORREF color = ColorToRGB(brush_.Color());
    // A hatch in the background colour would not show where the mode is made opaque.
    SetBkColor(dc_, solid || brush_.Style() == TBrushStyle::bsClear ? color : ~color & 0xFFFFFF);
    // Only a solid brush paints behind text and in the gaps of broken lines; the others let the
    // old picture show through.
    SetBkMode(dc_, solid ? OPAQUE : TRANSPARENT);
    selectedBrush_.Revision = brush_.Revision();
}

void TCanvas::RealizeFont() const {
    const auto& handle = font_.SharedHandle();
    // Selecting a font is dear, even the one that is there.
    if (GetCurrentObject(dc_, OBJ_FONT) != handle->Get()) Select(selectedFont_, handle->Get(), handle);
    // The text colour is no part of the font's handle, so it is set even when the same font is
    // already selected.
    SetTextColor(dc_, ColorToRGB(font_.Color()));
    selectedFont_.Revision = font_.Revision();
}

TRect TCanvas::ClipRect() const {
    RECT box{};
    GetClipBox(SourceHandle(), &box);
    return box;
}

TPoint TCanvas::PenPos() const {
    POINT position = penPos_;
    if (dc_) GetCurrentPositionEx(dc_, &position);
    return position;
}

void TCanvas::MoveTo(TPoint point) {
    // Without a device context the position is just remembered, and `Attach` applies it later.
    penPos_ = point;
    if (dc_) MoveToEx(dc_, point.X, point.Y, nullptr);
}

void TCanvas::LineTo(TPoint point) {
    ::LineTo(Prepare(kPen | kBrush), point.X, point.Y);
    Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    ::Polyline(Prepare(kPen | kBrush), AsPoints(points), Length(points));
    Changed();
}

void TCanvas::Arc(const TRect& bounds, TPoint from, TPoint to) {
    ::Arc(Prepare(kPen | kBrush), bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, from.X, from.Y, to.X, to.Y);
    Changed();
}

void TCanvas::Rectangle(const TRect& rect) {
    ::Rectangle(Prepare(kPen | kBrush), rect.Left, rect.Top, rect.Right, rect.Bottom);
    Changed();
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    ::RoundRect(Prepare(kPen | kBrush), rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
    Changed();
}

void TCanvas::Ellipse(const TRect& bounds) {
    ::Ellipse(Prepare(kPen | kBrush), bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    Changed();
}

void TCanvas::Pie(const TRect& bounds, TPoint from, TPoint to) {
    ::Pie(Prepare(kPen | kBrush), bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, from.X, from.Y, to.X, to.Y);
    Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    ::Polygon(Prepare(kPen | kBrush), AsPoints(points), Length(points));
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    // `PatBlt` uses the brush alone, so unlike `Rectangle` there is no outline from the pen.
    PatBlt(Prepare(kBrush), rect.Left, rect.Top, rect.Width(), rect.Height(), PATCOPY);
    Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
    const RECT frame = rect;
    HDC dc = Prepare(kBrush);
    ::FrameRect(dc, &frame, brush_.Handle());
    Changed();
}

void TCanvas::FloodFill(TPoint start, TColor color, TFillStyle style) {
    // With `fsBorder` the fill spreads until it meets `color`; otherwise it spreads as long as it
    // finds `color`.
    const UINT mode = style == TFillStyle::fsBorder ? FLOODFILLBORDER : FLOODFILLSURFACE;
    ExtFloodFill(Prepare(kBrush), start.X, start.Y, ColorToRGB(color), mode);
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    const RECT frame = rect;
    ::DrawFocusRect(Prepare(kBrush), &frame);
    Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    return TColor{GetPixel(SourceHandle(), x, y)};
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    SetPixelV(Prepare(kPen), x, y, ColorToRGB(color));
    Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    // The brush is prepared as well, because it sets the background colour and mode for the text.
    TextOutA(Prepare(kFont | kBrush), x, y, text.data(), Length(text));
    Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
    const RECT box = rect;
    // `ETO_OPAQUE` fills the whole rectangle with the background colour, whatever the mode, so a
    // clear brush must go without it.
    const UINT options = brush_.Style() == TBrushStyle::bsClear ? ETO_CLIPPED : ETO_CLIPPED | ETO_OPAQUE;
    ExtTextOutA(Prepare(kFont | kBrush), x, y, options, &box, text.data(), Length(text), nullptr);
    Changed();
}

TRect TCanvas::DrawText(std::string_view text, const TRect& rect, UINT flags) {
    if ((flags & DT_PATH_ELLIPSIS) && (flags & DT_END_ELLIPSIS)) {
        // Wine aborts when it shortens a line twice. A path's ellipsis is enough if the file's name fits.
        const std::size_t slash = text.rfind('\\');
        // For `C:\docs\a.txt` this measures "..." and `\a.txt`. If they fit, the path is shortened
        // in the middle, otherwise at its end; text without a backslash is shortened at its end
        // too.
        const bool nameFits = slash != text.npos && TextWidth("...") + TextWidth(text.substr(slash)) <= rect.Width();
        flags &= ~(nameFits ? DT_END_ELLIPSIS : DT_PATH_ELLIPSIS);
    }
    RECT box = rect;
    // `DT_MODIFYSTRING` would let GDI write the shortened text back into the caller's characters,
    // which are only a view. An empty view may have a null pointer, hence the "".
    DrawTextA(Prepare(kFont | kBrush), text.empty() ? "" : text.data(), Length(text), &box, flags & ~DT_MODIFYSTRING);
    // With `DT_CALCRECT` the text is only measured, and `box` returns the size it needs.
    if (!(flags & DT_CALCRECT)) Changed();
    return box;
}

TSize TCanvas::TextExtent(std::string_view text) {
    SIZE extent{};
    GetTextExtentPoint32A(Prepare(kFont), text.data(), Length(text), &extent);
    return {extent.cx, extent.cy};
}

void TCanvas::CopyRect(const TRect& target, const TCanvas& source, const TRect& sourceRect) {
    const bool stretches = target.Size() != sourceRect.Size();
    if (stretches && &source == this && !sourceRect.Empty()) {
        // GDI minds an overlap only when it does not stretch.
        TBitmap copy(sourceRect.Size());
        // The copy has the size of `sourceRect`, so this inner call does not stretch, and the next
        // one has another canvas as its source. Neither comes back to this branch.
        copy.Canvas().CopyRect(copy.Rect(), source, sourceRect);
        return CopyRect(target, copy.Canvas(), copy.Rect());
    }
    // A monochrome source takes its two colours from the text and background colours of the
    // target, so both the font and the brush must be up to date.
    HDC to = Prepare(kFont | kBrush);
    HDC from = source.SourceHandle();
    if (stretches) {
        // Lines that are lost in shrinking are dropped; the default mode would combine them by AND
        // and darken a colour picture.
        const TDCSetting dropLines(to, SetStretchBltMode, COLORONCOLOR);
        StretchBlt(to, target.Left, target.Top, target.Width(), target.Height(), from, sourceRect.Left, sourceRect.Top,
                   sourceRect.Width(), sourceRect.Height(), copyMode_);
    } else {
        BitBlt(to, target.Left, target.Top, target.Width(), target.Height(), from, sourceRect.Left, sourceRect.Top,
               copyMode_);
    }
    Changed();
}

void TCanvas::BrushCopy(const TRect& target, const TBitmap& bitmap, const TRect& sourceRect, TColor color) {
    // The fill goes first, since the pixels of `color` are left out afterwards and let the brush
    // show there.
    FillRect(target);
    bitmap.DrawTransparent(*this, target, sourceRect, color);
    Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    StretchDraw(TRect({x, y}, graphic.Size()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
    // An empty graphic draws nothing, so no change is reported either.
    if (graphic.Empty()) return;
    graphic.Draw(*this, rect);
    Changed();  // The graphic may have drawn through `Handle`.
}

}  // namespace ryx
