#pragma once

#include <ryx/controls/graphic/meters/progress.h>
#include <ryx/controls/graphic/meters/progress_fill.h>
#include <ryx/data/base/field_link.h>

// Meters that show a number field of the current record as their percentage, a fraction rounded. They never write to
// it. Without a field, for null and for a text that is no number, they stand at 0.

namespace ryx {

/// The segmented progress meter, showing a field.
class RYX_API TRYXDBProgress : public TRYXCustomProgress, public TRYXFieldLink {
    RYX_CLASS(TRYXDBProgress, TRYXCustomProgress)
    static void Describe(TClassBuilder<TRYXDBProgress>&);

public:
    explicit TRYXDBProgress(const TInit& init);

    /// Whether the field holds the percentage itself (beyond 0 to 100 it is taken as the nearer end), or a value in
    /// the range from `MinValue` to `MaxValue`.
    bool PercentMode() const { return percentMode_; }
    void SetPercentMode(bool percentMode);

    /// The field's value as a percentage, in the present mode.
    TRYXPercent GetFieldValue() const;

    /// Fires after the meter has shown the field again, with the link as sender (the meter itself when the designer
    /// loads it).
    TNotifyEvent OnDataChange;

protected:
    TRYXPercent GetDrawValue() const override;
    void Loaded() override;

private:
    void DataChange(TObject* sender);

    bool percentMode_ = true;
};

/// The filled progress meter, showing a field.
class RYX_API TRYXDBProgressFill : public TRYXCustomProgressFill, public TRYXFieldLink {
    RYX_CLASS(TRYXDBProgressFill, TRYXCustomProgressFill)
    static void Describe(TClassBuilder<TRYXDBProgressFill>&);

public:
    explicit TRYXDBProgressFill(const TInit& init);

    /// As the progress meter's.
    bool PercentMode() const { return percentMode_; }
    void SetPercentMode(bool percentMode);
    TRYXPercent GetFieldValue() const;

    /// As the progress meter's.
    TNotifyEvent OnDataChange;

protected:
    TRYXPercent GetDrawValue() const override;
    void Loaded() override;

private:
    void DataChange(TObject* sender);

    bool percentMode_ = true;
};

}  // namespace ryx
