#pragma once

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/dib.h>
#include <ryx/platform/graphics/graphic.h>
#include <ryx/platform/graphics/pixels.h>

#include <memory>

namespace ryx {

class TBitmapImage;

/// `pfDevice` is the screen's own format.
RYX_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf24bit, pf32bit);

/// A picture of pixels. Copying one is cheap: the copies share their image until one of them changes.
class RYX_API TBitmap : public TGraphic {
    RYX_CLASS(TBitmap, TGraphic)
    static void Describe(TClassBuilder<TBitmap>&);

public:
    TBitmap();
    /// A white bitmap in the screen's format.
    explicit TBitmap(TSize size);
    explicit TBitmap(const TPixels& pixels);

    /// Unlike other objects, a bitmap is a value. A copy takes the picture and its transparency, but not `OnChange`.
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap() override;

    void Assign(const TPersistent& source) override;
    void Clear() override;

    /// Resizing keeps the pixels and the format; new area is white. A negative extent counts as 0.
    TSize Size() const override;
    void SetSize(TSize size);
    void SetWidth(int width) { SetSize({width, Height()}); }
    void SetHeight(int height) { SetSize({Width(), height}); }

    TCanvas& Canvas();
    const TCanvas& Canvas() const;

    TPixelFormat PixelFormat() const;
    void SetPixelFormat(TPixelFormat format);

    bool Monochrome() const;
    /// True makes the pixels of the canvas's brush colour white and all others black.
    void SetMonochrome(bool monochrome);

    /// Turns the bitmap into a monochrome one that is white where it had `color`.
    void Mask(TColor color);

    /// Whether `TCanvas::Draw` leaves out the pixels of `TransparentColor`.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    /// Unless one was set, the colour of the bottom left pixel with `kPaletteColorFlag`. `clDefault` goes back to that.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    /// Draws a part of the bitmap without its pixels of `color`.
    void DrawTransparent(TCanvas& canvas, const TRect& target, const TRect& sourceRect, TColor color) const;

    /// A copy of all pixels, and the way back, which also takes over their size.
    TPixels Pixels() const;
    void SetPixels(const TPixels& pixels);

    /// The picture at 1, 4, 8, 24 or 32 bits. Raises `EInvalidGraphic` for an empty bitmap.
    TDib ToDib(int bitCount) const;
    void SetDib(TDib dib);

    /// For reading, and null when empty; draw through `Canvas`. Asking ends the canvas's hold on its device context.
    HBITMAP Handle() const;
    void SetHandle(TOwnedBitmap handle);
    /// Hands the picture over, and leaves the bitmap empty.
    TOwnedBitmap ReleaseHandle();

    /// The one that was set, else that of an 8-bit bitmap's colours, else null.
    HPALETTE Palette() const;
    void SetPalette(TOwnedPalette palette);

    /// Gives the GDI handles back until the picture is next drawn.
    void Dormant();

    /// The format is that of a .BMP file. An empty bitmap writes nothing, and nothing left to read gives an empty one.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// Raise `EResNotFound`.
    void LoadFromResourceID(HMODULE module, int id);
    void LoadFromResourceName(HMODULE module, const std::string& name);

protected:
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) const override;

private:
    class TBitmapCanvas;

    void SetImage(std::shared_ptr<TBitmapImage> image);
    void DetachCanvas() const;
    TBitmapImage& OwnImage();

    std::shared_ptr<TBitmapImage> image_;
    mutable std::unique_ptr<TBitmapCanvas> canvas_;
    TColor transparentColor_ = clDefault;
    bool transparent_ = false;
};

}  // namespace ryx
