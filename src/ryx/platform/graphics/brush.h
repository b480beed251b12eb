#pragma once

#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/graphics_object.h>
#include <ryx/platform/graphics/shared_handles.h>

namespace ryx {

class TBitmap;

RYX_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross);

/// How areas, and the background of text, are filled. It starts solid white.
class RYX_API TBrush : public TGraphicsObject {
    RYX_CLASS(TBrush, TGraphicsObject)
    static void Describe(TClassBuilder<TBrush>&);

public:
    void Assign(const TPersistent& source) override;

    TColor Color() const { return look_.Color; }
    /// Also makes a clear brush solid.
    void SetColor(TColor color);

    TBrushStyle Style() const { return look_.Style; }
    void SetStyle(TBrushStyle style);

    /// Sets everything at once, and drops a pattern.
    void Set(TColor color, TBrushStyle style = TBrushStyle::bsSolid);

    /// The pattern, which fills in place of `Color` and `Style` while there is one.
    const TBitmap* Bitmap() const { return look_.Pattern.get(); }
    /// Keeps the picture as it is now, so `bitmap` may change or go. Null, or an empty bitmap, gives the solid white
    /// brush.
    void SetBitmap(const TBitmap* bitmap);

    /// Valid until the brush changes.
    HBRUSH Handle() const { return *SharedHandle(); }
    const TSharedHandle<HBRUSH>& SharedHandle() const;

private:
    struct TLook {
        TColor Color = clWhite;
        TBrushStyle Style = TBrushStyle::bsSolid;
        std::shared_ptr<const TBitmap> Pattern = {};

        bool operator==(const TLook&) const = default;
    };

    void SetLook(const TLook& look);

    TLook look_;
    mutable TSharedHandle<HBRUSH> handle_;
};

}  // namespace ryx
