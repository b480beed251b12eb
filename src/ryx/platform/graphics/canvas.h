#pragma once

#include <ryx/platform/graphics/brush.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/graphics/pen.h>

#include <span>
#include <string_view>

namespace ryx {

class TBitmap;
class TGraphic;

/// Where a flood fill stops: at the edge of the given colour, or on meeting it.
enum class TFillStyle : std::uint8_t { fsSurface, fsBorder };

/// What `TCanvas::Pixel` gives outside the surface.
inline constexpr TColor kNoPixel{CLR_INVALID};

/// A surface with a pen, a brush and a font, which keep their settings between calls. GDI's own functions can be mixed
/// in through `Handle`.
class RYX_API TCanvas : public TObject {
    RYX_CLASS(TCanvas, TObject)
    static void Describe(TClassBuilder<TCanvas>&);

public:
    TCanvas() = default;
    /// A canvas on a device context that belongs to the caller.
    explicit TCanvas(HDC dc) : dc_(dc) {}
    ~TCanvas() override;

    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    /// The raster operation of `CopyRect`, `Draw` and `StretchDraw`.
    DWORD CopyMode() const { return copyMode_; }
    void SetCopyMode(DWORD mode) { copyMode_ = mode; }

    /// The device context, with the pen, brush and font selected; what is set on it directly lasts until they change.
    /// That of a bitmap or control is lent until the end of the current message, or for as long as the canvas is
    /// locked.
    HDC Handle();

    /// A device context only to copy from. Unlike `Handle` it lets a bitmap go on sharing its image.
    virtual HDC SourceHandle() const;

    /// Draws on `dc` from now on. Null detaches the canvas, and selects again what it found there.
    virtual void SetHandle(HDC dc);
    bool HandleAllocated() const { return dc_ != nullptr; }

    /// Keep a lent device context across messages. Calls nest.
    void Lock() { ++locks_; }
    void Unlock() { --locks_; }
    bool IsLocked() const { return locks_ > 0; }

    /// The box round what can be drawn on.
    TRect ClipRect() const;

    /// Where the next `LineTo` starts.
    TPoint PenPos() const;
    void MoveTo(TPoint point);
    void MoveTo(int x, int y) { MoveTo({x, y}); }

    /// Lines leave out their last point.
    void LineTo(TPoint point);
    void LineTo(int x, int y) { LineTo({x, y}); }
    void Polyline(std::span<const TPoint> points);
    void Polyline(std::initializer_list<TPoint> points) { Polyline(std::span(points)); }

    /// Runs anticlockwise along the ellipse in `bounds`, between the rays from its centre through the two points.
    void Arc(const TRect& bounds, TPoint from, TPoint to);

    /// These outline with the pen and fill with the brush.
    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& bounds);
    void Pie(const TRect& bounds, TPoint from, TPoint to);
    void Polygon(std::span<const TPoint> points);
    void Polygon(std::initializer_list<TPoint> points) { Polygon(std::span(points)); }

    /// These use the brush alone.
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void FloodFill(TPoint start, TColor color, TFillStyle style);

    /// Drawing it a second time removes it.
    void DrawFocusRect(const TRect& rect);

    /// For single pixels; work on many goes through `TBitmap::Pixels`.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    /// Text stands on the brush's colour, or on what is there when the brush is not solid.
    void TextOut(int x, int y, std::string_view text);
    /// As `TextOut`, cut off at `rect`, all of which a solid brush fills.
    void TextRect(const TRect& rect, int x, int y, std::string_view text);
    /// Lays the text out in `rect` by Windows' `DT_` flags. Returns the rectangle as they leave it (see `DT_CALCRECT`).
    TRect DrawText(std::string_view text, const TRect& rect, UINT flags);

    TSize TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).Width; }
    int TextHeight(std::string_view text) { return TextExtent(text).Height; }

    /// Copies and, where the sizes differ, stretches. A monochrome source gives its black the font's colour and its
    /// white the brush's. The source may be this canvas.
    void CopyRect(const TRect& target, const TCanvas& source, const TRect& sourceRect);

    /// Copies from `bitmap`, with the brush in place of every pixel of `color`.
    void BrushCopy(const TRect& target, const TBitmap& bitmap, const TRect& sourceRect, TColor color);

    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);

protected:
    /// Runs before each use. A canvas that finds its own device context calls `Attach` here when it has none.
    virtual void HandleNeeded() {}

    /// Runs after each drawing operation.
    virtual void Changed() {}

    void Attach(HDC dc);
    void Detach();

private:
    friend class TBitmap;
    friend class TIcon;
    friend class TMetafile;

    enum TTools : unsigned { kPen = 1, kBrush = 2, kFont = 4 };

    /// What the canvas has selected for a pen, brush or font.
    struct TSelection {
        unsigned Revision = 0;
        std::shared_ptr<const void> Keep;
        HGDIOBJ Original = nullptr;
    };

    HDC Prepare(unsigned tools) const;
    void Select(TSelection& selection, HGDIOBJ handle, std::shared_ptr<const void> keep) const;
    void RealizePen() const;
    void RealizeBrush() const;
    void RealizeFont() const;

    TPen pen_;
    TBrush brush_;
    TFont font_;
    HDC dc_ = nullptr;
    DWORD copyMode_ = SRCCOPY;
    TPoint penPos_;
    int locks_ = 0;
    mutable TSelection selectedPen_;
    mutable TSelection selectedBrush_;
    mutable TSelection selectedFont_;
};

}  // namespace ryx
