#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>

namespace ryx {

/// Opaque; on the parent's background; without the pixels of one colour; or both of these.
RYX_ENUM(TRYXTransparentMode, tpNone, tpRestoreBack, tpTransparentColor, tpRBTranspColor);

/// How an image lets through what is behind it.
class RYX_API TRYXTransparent : public TRYXObject {
    RYX_CLASS(TRYXTransparent, TRYXObject)
    static void Describe(TClassBuilder<TRYXTransparent>&);

public:
    void Assign(const TPersistent& source) override;

    /// The colour that is left out.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { ChangeTo(color_, color); }

    TRYXTransparentMode Mode() const { return mode_; }
    void SetMode(TRYXTransparentMode mode) { ChangeTo(mode_, mode); }

    /// Whether the owner must paint its parent's background first.
    bool GetTransparent() const;

private:
    TColor color_ = clBtnFace;
    TRYXTransparentMode mode_ = TRYXTransparentMode::tpNone;
};

}  // namespace ryx
