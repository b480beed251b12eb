#pragma once

#include <ryx/forms/hints/hint.h>
#include <ryx/forms/hints/shape_hint_window.h>
#include <ryx/foundation/styles/shadow.h>

#include <cstdint>
#include <memory>

namespace ryx {

/// The settings of a speech-bubble hint, `TRYXShapeHintWindow`.
class RYX_API TRYXCustomShapeHint : public TRYXCustomHint {
    RYX_CLASS(TRYXCustomShapeHint, TRYXCustomHint)
    static void Describe(TClassBuilder<TRYXCustomShapeHint>&);

public:
    explicit TRYXCustomShapeHint(const TInit& init);

    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color) { borderColor_ = color; }

    /// Where the bubble would stand; another place is taken when it would not be seen whole there.
    TRYXHintPosition Position() const { return position_; }
    void SetPosition(TRYXHintPosition position) { position_ = position; }

    TRYXHintStyle Style() const { return style_; }
    void SetStyle(TRYXHintStyle style) { style_ = style; }

    TRYXShadow& Shadow() { return shadow_; }
    const TRYXShadow& Shadow() const { return shadow_; }
    void SetShadow(const TRYXShadow& shadow) { shadow_.Assign(shadow); }

protected:
    const TClass& WindowClass() const override;
    void BeforeDestruction() override;

    /// A bubble that the component shows by itself, not as the application's hint.
    std::unique_ptr<TRYXShapeHintWindow> messageWindow_;

private:
    TRYXShadow shadow_;
    TColor borderColor_ = clBlack;
    TRYXHintPosition position_ = TRYXHintPosition::hpAboveRight;
    TRYXHintStyle style_ = TRYXHintStyle::hsNoseRoundRect;
};

/// Shows every hint of the application as a speech bubble while it is enabled, and a bubble at a spot for a while on
/// demand. A form holds one in a designer.
class RYX_API TRYXShapeHint : public TRYXCustomShapeHint {
    RYX_CLASS(TRYXShapeHint, TRYXCustomShapeHint)
    static void Describe(TClassBuilder<TRYXShapeHint>&);

public:
    explicit TRYXShapeHint(const TInit& init) : TRYXCustomShapeHint(init) {}

    void SetEnabled(bool enabled) override;

    /// Shows a bubble that points at a spot of the screen for `milliseconds`, handling messages meanwhile, in the
    /// settings of `Current`, which need not be this one. Without a current one it only waits.
    void ShowHint(const std::string& text, int x, int y, std::uint16_t milliseconds);
    /// The same at the centre of a control that is visible and has a parent; an empty text stands for its `Hint`.
    void ShowControlHint(const std::string& text, const TControl& control, std::uint16_t milliseconds);

    /// The enabled one whose settings the application's bubbles take; null when there is none.
    static TRYXShapeHint* Current();

protected:
    const TClass& WindowClass() const override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
};

/// Shows a bubble at a spot or over a control until it is told to go. With `SetCapture` the bubble holds the mouse,
/// and the first click or key ends it. It never changes the application's hints.
class RYX_API TRYXMessageHint : public TRYXCustomShapeHint {
    RYX_CLASS(TRYXMessageHint, TRYXCustomShapeHint)
    static void Describe(TClassBuilder<TRYXMessageHint>&);

public:
    explicit TRYXMessageHint(const TInit& init) : TRYXCustomShapeHint(init) {}

    /// Whether the bubble holds the mouse and ends at the first click or key.
    bool SetCapture() const { return setCapture_; }
    void SetSetCapture(bool capture) { setCapture_ = capture; }

    /// Does nothing: a message hint leaves the application's hints alone.
    void SetEnabled(bool enabled) override;

    /// Replaces a bubble that is still there by one that points at a spot of the screen.
    void ShowMessage(const std::string& text, int x, int y);
    /// The same at the centre of a control that is visible and has a parent; an empty text stands for its `Hint`.
    void ShowControlMessage(const std::string& text, const TControl& control);
    /// Frees the bubble, if there is one.
    void HideMessage();

    /// True from `ShowMessage` until `HideMessage`, also when the user has ended the bubble meanwhile.
    bool GetState() const { return messageWindow_ != nullptr; }
    /// The bubble; null when there is none.
    TRYXShapeHintWindow* MessageWindow() const { return messageWindow_.get(); }

private:
    bool setCapture_ = true;
};

}  // namespace ryx
