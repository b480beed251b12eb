#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// The side of a memo on which its margin strip stands.
RYX_ENUM(TRYXMarginAlignment, maLeft, maRight);

/// The strip beside a memo's text, in which a program may paint row by row (line numbers, marks). It has no width,
/// and so does not show, until one is set.
class RYX_API TRYXMarginObject : public TRYXObject {
    RYX_CLASS(TRYXMarginObject, TRYXObject)
    static void Describe(TClassBuilder<TRYXMarginObject>&);

public:
    TRYXMarginObject();

    void Assign(const TPersistent& source) override;

    int Width() const { return width_; }
    void SetWidth(int width) { ChangeTo(width_, width); }

    /// What the strip is filled with; with `sfNone` it shows the memo's own background.
    TRYXFillObject& FillObject() { return fill_; }
    const TRYXFillObject& FillObject() const { return fill_; }
    void SetFillObject(const TRYXFillObject& fill) { fill_.Assign(fill); }

    TRYXMarginAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXMarginAlignment alignment) { ChangeTo(alignment_, alignment); }

private:
    int width_ = 0;
    TRYXFillObject fill_;
    TRYXMarginAlignment alignment_ = TRYXMarginAlignment::maLeft;
};

}  // namespace ryx
