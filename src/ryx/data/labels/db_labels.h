#pragma once

#include <ryx/controls/graphic/displays/led_label.h>
#include <ryx/controls/graphic/labels/label_fill.h>
#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/controls/graphic/text_effects/graphic_label.h>
#include <ryx/data/labels/db_field_label.h>

// Labels that show one field of the current record, with the look of the graphic labels. Each shows the field's
// `DisplayText` as its `Caption`: nothing at run time while no field is bound (no source, a closed data set, a name
// that no field has), and its own name in the designer.

namespace ryx {

/// The simple label, showing a field. Ampersands in the field are shown as they are.
class RYX_API TRYXDBSimpleLabel : public TRYXDBFieldLabel<TRYXCustomSimpleLabel> {
    RYX_CLASS(TRYXDBSimpleLabel, TRYXCustomSimpleLabel)
    static void Describe(TClassBuilder<TRYXDBSimpleLabel>&);

public:
    explicit TRYXDBSimpleLabel(const TInit& init);

    /// Fires after the label has shown the field again, with the link as sender (the label itself when the designer
    /// loads it).
    TNotifyEvent OnDataChange;

protected:
    void CaptionFollowed(TObject* sender) override { Fire(OnDataChange, sender); }
};

/// The effect label, showing a field. Ampersands in the field are shown as they are.
class RYX_API TRYXDBLabel : public TRYXDBFieldLabel<TRYXCustomLabel> {
    RYX_CLASS(TRYXDBLabel, TRYXCustomLabel)
    static void Describe(TClassBuilder<TRYXDBLabel>&);

public:
    explicit TRYXDBLabel(const TInit& init);

    /// As the simple label's.
    TNotifyEvent OnDataChange;

protected:
    void CaptionFollowed(TObject* sender) override { Fire(OnDataChange, sender); }
};

/// The label whose letters are filled, showing a field.
class RYX_API TRYXDBLabelFill : public TRYXDBFieldLabel<TRYXCustomLabelFill> {
    RYX_CLASS(TRYXDBLabelFill, TRYXCustomLabelFill)
    static void Describe(TClassBuilder<TRYXDBLabelFill>&);

public:
    using TRYXDBFieldLabel::TRYXDBFieldLabel;
};

/// The transformed-text label, showing a field.
class RYX_API TRYXDBGraphicLabel : public TRYXDBFieldLabel<TRYXCustomGraphicLabel> {
    RYX_CLASS(TRYXDBGraphicLabel, TRYXCustomGraphicLabel)
    static void Describe(TClassBuilder<TRYXDBGraphicLabel>&);

public:
    using TRYXDBFieldLabel::TRYXDBFieldLabel;

    /// As the simple label's.
    TNotifyEvent OnDataChange;

protected:
    using TRYXDBFieldLabel::GetLabelText;
    void CaptionFollowed(TObject* sender) override { Fire(OnDataChange, sender); }
};

/// The LED label, showing a field: in `lsString` its display text, in `lsInteger` its whole number in `Digits`
/// characters (0 for null and for a text that is no number; a fraction is rounded). A change of `Style` or `Digits`
/// shows at once.
class RYX_API TRYXDBLEDLabel : public TRYXDBFieldLabel<TRYXLEDCustomLabel> {
    RYX_CLASS(TRYXDBLEDLabel, TRYXLEDCustomLabel)
    static void Describe(TClassBuilder<TRYXDBLEDLabel>&);

public:
    using TRYXDBFieldLabel::TRYXDBFieldLabel;

    void GetChange(TObject* sender) override;

protected:
    /// The text for the field as `Style` and `Digits` have it now.
    std::string FieldCaption() const override;
};

}  // namespace ryx
