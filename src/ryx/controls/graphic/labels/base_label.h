#pragma once

#include <ryx/foundation/controls/base_control.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// The `DrawText` flags of the same names.
RYX_ENUM(TRYXLabelOption, loPathEllipsis, loEndEllipsis, loEditControl);
using TRYXLabelOptions = TSet<TRYXLabelOption>;

/// What all labels share: a text that is aligned, sizes the control, and may hold an accelerator.
class RYX_API TRYXBaseLabel : public TRYXBaseGraphicControl {
    RYX_CLASS(TRYXBaseLabel, TRYXBaseGraphicControl)
    static void Describe(TClassBuilder<TRYXBaseLabel>&);

public:
    explicit TRYXBaseLabel(const TInit& init) : TRYXBaseGraphicControl(init) {}

    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment) { ChangeTo(alignment_, alignment); }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { ChangeTo(multiLine_, multiLine); }

    /// Whether "&" marks the accelerator, rather than being drawn.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    TRYXLabelOptions Options() const { return options_; }
    void SetOptions(TRYXLabelOptions options) { ChangeTo(options_, options); }

    /// Gets the focus when the accelerator of `Caption` is pressed. Not owned, and dropped when it is freed.
    TWinControl* FocusControl() const { return focusControl_; }
    virtual void SetFocusControl(TWinControl* control) { focusControl_ = control; }

    /// The text that is measured and drawn. Here it is `Caption`.
    virtual std::string GetLabelText() const { return Caption(); }

    /// Takes the size of the content, if `AutoSize` is on (`WantedSize` measures it).
    virtual void CorrectBounds() { AdjustSize(); }

    /// Here it sizes the label and shows it afresh.
    void GetChange(TObject* sender) override;
    bool GetEmpty() const override { return Transparent() && GetLabelText().empty(); }

protected:
    /// Hears of a change of the font or of the text's effect.
    virtual void FontChange(TObject* sender);

    /// The `DrawText` flags for `Options`.
    UINT GetOptionsFlag() const;

    /// Those, and the ones for `Alignment` and `ShowAccelChar`.
    UINT TextFlags() const;
    TRYXTextFormat TextFormat(UINT flags = 0) const { return {multiLine_, showAccelChar_, flags}; }

    /// The size that `text` needs with its effect, inside a border of that width.
    TSize MeasureText(std::string_view text, TRYX3DCaption& effect, int border, UINT flags);

    /// The rectangle to draw level text in so that it is aligned in `frame`. Only text that `DrawText` cannot place by
    /// itself is measured, with `flags`.
    TRect PlaceText(std::string_view text, TRYX3DCaption& effect, const TRect& frame, UINT flags = 0) const;

    /// Gives the canvas the label's font, and its colour for the brush.
    void PrepareCanvas();

    /// Draws level text, aligned in `frame`.
    void DrawLabelText(std::string_view text, TRYX3DCaption& effect, const TRect& frame);

    /// The room that a label on a status bar leaves on its left; else 0.
    int ControlGap() const;
    /// The client area without that room.
    TRect FrameRect() const;

    void Loaded() override;
    void Dispatch(TMessage& message) override;

    /// What the simple and the effect labels publish first.
    template <class T>
    static void PublishTextProperties(TClassBuilder<T>& label) {
        label.Publish("About", "Align", "Alignment", "AutoSize", "Color", "DragCursor", "DragMode", "Enabled",
                      "FocusControl", "Font", "MultiLine", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
                      "ShowAccelChar", "ShowHint", "Transparent", "Visible");
        PublishMouseEvents(label);
    }

    template <class T>
    static void PublishMouseEvents(TClassBuilder<T>& label) {
        label.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseEnter",
                      "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag");
    }

private:
    bool TakeAccelerator(WPARAM character);

    TWeakPtr<TWinControl> focusControl_;
    TRYXAlignment alignment_ = TRYXAlignment::agTopLeft;
    TRYXLabelOptions options_;
    bool autoSize_ = true;
    bool multiLine_ = false;
    bool showAccelChar_ = true;
};

}  // namespace ryx
