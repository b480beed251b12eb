#pragma once

#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/graphics_object.h>
#include <ryx/platform/graphics/shared_handles.h>

namespace ryx {

RYX_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);

/// How the pen's colour combines with what is there.
RYX_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
         pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor);

/// How lines are drawn. It starts solid, black and one pixel wide.
class RYX_API TPen : public TGraphicsObject {
    RYX_CLASS(TPen, TGraphicsObject)
    static void Describe(TClassBuilder<TPen>&);

public:
    void Assign(const TPersistent& source) override;

    TColor Color() const { return look_.Color; }
    void SetColor(TColor color);

    TPenMode Mode() const { return look_.Mode; }
    void SetMode(TPenMode mode);

    TPenStyle Style() const { return look_.Style; }
    void SetStyle(TPenStyle style);

    /// A negative width is ignored; 0 draws as 1.
    int Width() const { return look_.Width; }
    void SetWidth(int width);

    /// Sets everything at once; the mode becomes `pmCopy`.
    void Set(TColor color, int width = 1, TPenStyle style = TPenStyle::psSolid);

    /// Valid until the pen changes.
    HPEN Handle() const { return *SharedHandle(); }
    const TSharedHandle<HPEN>& SharedHandle() const;

    /// `Mode` as `SetROP2` takes it.
    int MixMode() const;

private:
    struct TLook {
        TColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = TPenStyle::psSolid;
        TPenMode Mode = TPenMode::pmCopy;

        bool operator==(const TLook&) const = default;
    };

    TLook look_;
    mutable TSharedHandle<HPEN> handle_;
};

}  // namespace ryx
