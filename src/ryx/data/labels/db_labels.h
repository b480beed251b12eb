#pragma once

#include <ryx/controls/graphic/displays/led_label.h>
#include <ryx/controls/graphic/labels/label_fill.h>
#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/controls/graphic/text_effects/graphic_label.h>
#include <ryx/data/base/field_link.h>

// Labels that show one field of the current record, with the look of the graphic labels. They never write to it. Each
// shows the field's `DisplayText` as its `Caption`: nothing at run time while no field is bound (no source, a closed
// data set, a name that no field has), and its own name in the designer, also as it is renamed there. At run time
// their caption does not follow their name.

namespace ryx {

/// The simple label, showing a field. Ampersands in the field are shown as they are.
class RYX_API TRYXDBSimpleLabel : public TRYXCustomSimpleLabel, public TRYXFieldLink {
    RYX_CLASS(TRYXDBSimpleLabel, TRYXCustomSimpleLabel)
    static void Describe(TClassBuilder<TRYXDBSimpleLabel>&);

public:
    explicit TRYXDBSimpleLabel(const TInit& init);

    /// In the designer a label without a field shows its new name.
    void SetName(const std::string& name) override;

    std::string GetLabelText() const override;

    /// Fires after the label has shown the field again, with the link as sender (the label itself when the designer
    /// loads it).
    TNotifyEvent OnDataChange;

protected:
    void Loaded() override;

private:
    void DataChange(TObject* sender);
};

/// The effect label, showing a field. Ampersands in the field are shown as they are.
class RYX_API TRYXDBLabel : public TRYXCustomLabel, public TRYXFieldLink {
    RYX_CLASS(TRYXDBLabel, TRYXCustomLabel)
    static void Describe(TClassBuilder<TRYXDBLabel>&);

public:
    explicit TRYXDBLabel(const TInit& init);

    /// As the simple label's.
    void SetName(const std::string& name) override;

    std::string GetLabelText() const override;

    /// As the simple label's.
    TNotifyEvent OnDataChange;

protected:
    void Loaded() override;

private:
    void DataChange(TObject* sender);
};

/// The label whose letters are filled, showing a field.
class RYX_API TRYXDBLabelFill : public TRYXCustomLabelFill, public TRYXFieldLink {
    RYX_CLASS(TRYXDBLabelFill, TRYXCustomLabelFill)
    static void Describe(TClassBuilder<TRYXDBLabelFill>&);

public:
    explicit TRYXDBLabelFill(const TInit& init);

    /// As the simple label's.
    void SetName(const std::string& name) override;

    std::string GetLabelText() const override;

protected:
    void Loaded() override;

private:
    void DataChange(TObject* sender);
};

/// The transformed-text label, showing a field.
class RYX_API TRYXDBGraphicLabel : public TRYXCustomGraphicLabel, public TRYXFieldLink {
    RYX_CLASS(TRYXDBGraphicLabel, TRYXCustomGraphicLabel)
    static void Describe(TClassBuilder<TRYXDBGraphicLabel>&);

public:
    explicit TRYXDBGraphicLabel(const TInit& init);

    /// As the simple label's.
    void SetName(const std::string& name) override;

    /// As the simple label's.
    TNotifyEvent OnDataChange;

protected:
    std::string GetLabelText() const override;
    void Loaded() override;

private:
    void DataChange(TObject* sender);
};

/// The LED label, showing a field: in `lsString` its display text, in `lsInteger` its whole number in `Digits`
/// characters (0 for null and for a text that is no number; a fraction is rounded). A change of `Style` or `Digits`
/// shows at once.
class RYX_API TRYXDBLEDLabel : public TRYXLEDCustomLabel, public TRYXFieldLink {
    RYX_CLASS(TRYXDBLEDLabel, TRYXLEDCustomLabel)
    static void Describe(TClassBuilder<TRYXDBLEDLabel>&);

public:
    explicit TRYXDBLEDLabel(const TInit& init);

    /// As the simple label's.
    void SetName(const std::string& name) override;

    std::string GetLabelText() const override;
    void GetChange(TObject* sender) override;

protected:
    void Loaded() override;

private:
    void DataChange(TObject* sender);
    /// The text for the field as `Style` and `Digits` have it now.
    std::string FieldLEDText() const;
};

}  // namespace ryx
