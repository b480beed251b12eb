#pragma once

#include <ryx/controls/graphic/meters/progress.h>
#include <ryx/controls/graphic/meters/progress_fill.h>
#include <ryx/data/meters/db_field_meter.h>

// Meters that show a number field of the current record as their percentage, a fraction rounded. Without a field, for
// null and for a text that is no number, they stand at 0.

namespace ryx {

/// The segmented progress meter, showing a field.
class RYX_API TRYXDBProgress : public TRYXDBFieldMeter<TRYXCustomProgress> {
    RYX_CLASS(TRYXDBProgress, TRYXCustomProgress)
    static void Describe(TClassBuilder<TRYXDBProgress>&);

public:
    using TRYXDBFieldMeter::TRYXDBFieldMeter;
};

/// The filled progress meter, showing a field.
class RYX_API TRYXDBProgressFill : public TRYXDBFieldMeter<TRYXCustomProgressFill> {
    RYX_CLASS(TRYXDBProgressFill, TRYXCustomProgressFill)
    static void Describe(TClassBuilder<TRYXDBProgressFill>&);

public:
    using TRYXDBFieldMeter::TRYXDBFieldMeter;
};

}  // namespace ryx
