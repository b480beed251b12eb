#pragma once

#include <ryx/controls/graphic/buttons/graphic_button.h>

namespace ryx {

/// A rectangular graphic button in one of the button styles.
class RYX_API TRYXCustomSpeedButton : public TRYXBaseGraphicButton {
    RYX_CLASS(TRYXCustomSpeedButton, TRYXBaseGraphicButton)
    static void Describe(TClassBuilder<TRYXCustomSpeedButton>&);

public:
    explicit TRYXCustomSpeedButton(const TInit& init);

    /// A style also decides whether the glyph is grey until the button is hot, and the explorer styles make the button
    /// transparent.
    TRYXUserButtonStyle Style() const { return style_; }
    void SetStyle(TRYXUserButtonStyle style);

    using TRYXContentPart::GlyphKind;
    using TRYXContentPart::SetGlyphKind;

protected:
    /// Whether the style by itself shows the glyph grey until the button is hot.
    bool StyleGreysGlyph() const;

    void Paint() override;
    bool HasHotFace() const override;
    void MouseOverChanged() override;

private:
    int FrameWidth() const;
    void DrawFace(const TRect& rect, TRYXButtonState state);
    void DrawComboPart();

    TRYXUserButtonStyle style_ = TRYXUserButtonStyle::ubsAutoDetect;
};

/// A tool button with a raised face.
class RYX_API TRYXSpeedButton : public TRYXCustomSpeedButton {
    RYX_CLASS(TRYXSpeedButton, TRYXCustomSpeedButton)
    static void Describe(TClassBuilder<TRYXSpeedButton>&);

public:
    explicit TRYXSpeedButton(const TInit& init) : TRYXCustomSpeedButton(init) {}
};

/// A tool button that is flat until the pointer is on it.
class RYX_API TRYXOfficeButton : public TRYXCustomSpeedButton {
    RYX_CLASS(TRYXOfficeButton, TRYXCustomSpeedButton)
    static void Describe(TClassBuilder<TRYXOfficeButton>&);

public:
    explicit TRYXOfficeButton(const TInit& init);
};

/// A large, flat, transparent tool button, whose glyph takes on colour under the pointer.
class RYX_API TRYXExplorerButton : public TRYXOfficeButton {
    RYX_CLASS(TRYXExplorerButton, TRYXOfficeButton)
    static void Describe(TClassBuilder<TRYXExplorerButton>&);

public:
    explicit TRYXExplorerButton(const TInit& init);

    /// Whether the glyph is grey until the button is hot. Setting `Style` sets this too.
    bool UnColorMain() const { return GlyphStyle() == TRYXGlyphStyle::gsExplorer; }
    void SetUnColorMain(bool grey);

protected:
    void DefineProperties(TFiler& filer) override;
};

}  // namespace ryx
