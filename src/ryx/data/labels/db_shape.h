#pragma once

#include <ryx/controls/graphic/shapes/shape_control.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// A shape whose caption shows one field of the current record. The caption's font, effect and alignment stay the
/// user's; only its text follows the field, and changing those settings never replaces it.
class RYX_API TRYXDBShapeControl : public TRYXShapeControl, public TRYXFieldLink {
    RYX_CLASS(TRYXDBShapeControl, TRYXShapeControl)
    static void Describe(TClassBuilder<TRYXDBShapeControl>&);

public:
    explicit TRYXDBShapeControl(const TInit& init, TRYXShapeControlMode mode = TRYXShapeControlMode::scmShapeFast);

    /// In the designer a shape without a field shows its new name in its caption.
    void SetName(const std::string& name) override;

    /// Fires after the shape has shown the field again, with the link as sender (the shape itself when the designer
    /// loads it).
    TNotifyEvent OnDataChange;

    void GetChange(TObject* sender) override;

protected:
    std::string GetLabelText() override;
    void Loaded() override;

private:
    void DataChange(TObject* sender);
    /// Puts the field's text into the caption; only `repaint` has the caption announce it.
    void ShowFieldText(bool repaint);
};

/// The data-aware shape that starts in `scmShapeFill`.
class RYX_API TRYXDBShapeLabel : public TRYXDBShapeControl {
    RYX_CLASS(TRYXDBShapeLabel, TRYXDBShapeControl)
    static void Describe(TClassBuilder<TRYXDBShapeLabel>&);

public:
    explicit TRYXDBShapeLabel(const TInit& init) : TRYXDBShapeControl(init, TRYXShapeControlMode::scmShapeFill) {}
};

}  // namespace ryx
