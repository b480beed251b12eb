#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/drawing/direction.h>

namespace ryx {

/// From 0 to `TRYXTeeth::kMaxCount`.
using TRYXTeethCount = int;

/// A row of teeth in place of one edge of a rectangle.
class RYX_API TRYXTeeth : public TRYXObject {
    RYX_CLASS(TRYXTeeth, TRYXObject)
    static void Describe(TClassBuilder<TRYXTeeth>&);

public:
    static constexpr int kMaxCount = 50;

    void Assign(const TPersistent& source) override;

    /// It matters only with `SetPerCount`.
    TRYXTeethCount Count() const { return row_.Count; }
    void SetCount(TRYXTeethCount count);

    /// The edge that carries the teeth, and the way they point.
    TRYXDirection Direction() const { return row_.Direction; }
    void SetDirection(TRYXDirection direction) { ChangeTo(row_.Direction, direction); }

    /// Whether the row starts and ends on a tip rather than between two teeth.
    bool Offset() const { return row_.Offset; }
    void SetOffset(bool offset) { ChangeTo(row_.Offset, offset); }

    /// Whether `RYXShapeCalc` fits `Count` teeth along the edge, and writes their size into `Width` or `Height`.
    bool SetPerCount() const { return row_.SetPerCount; }
    void SetSetPerCount(bool perCount) { ChangeTo(row_.SetPerCount, perCount); }

    /// The size of one flank: across the edge the depth of a tooth, along it half the pitch.
    int Width() const { return row_.Width; }
    void SetWidth(int width) { ChangeTo(row_.Width, width); }
    int Height() const { return row_.Height; }
    void SetHeight(int height) { ChangeTo(row_.Height, height); }

private:
    struct TRow {
        TRYXTeethCount Count = 10;
        TRYXDirection Direction = TRYXDirection::tdRight;
        bool Offset = true;
        bool SetPerCount = true;
        int Width = 10;
        int Height = 0;
    };

    TRow row_;
};

}  // namespace ryx
