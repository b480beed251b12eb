#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/styles/bevel.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/ui/hint_window.h>

namespace ryx {

/// Gives every hint of the application a window of its own kind, in its own colours, while it is enabled: it puts its
/// window class into `HintWindowClass`. The last one enabled wins, and disabling any of them gives the hints back to
/// `THintWindow`, even while another one is still enabled. In a designer it changes nothing.
class RYX_API TRYXCustomHint : public TRYXComponent {
    RYX_CLASS(TRYXCustomHint, TRYXComponent)
    static void Describe(TClassBuilder<TRYXCustomHint>&);

public:
    explicit TRYXCustomHint(const TInit& init);

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// The widest that a line of text may be, in pixels; -n stands for the screen's width divided by n.
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int width) { maxWidth_ = width; }

    /// `MaxWidth` as pixels: at least 1.
    int TextWidthLimit() const;

protected:
    /// The class that is put into `HintWindowClass`.
    virtual const TClass& WindowClass() const;

    /// One made in code takes effect at once; one read from a form file does when it is loaded.
    void AfterConstruction() override;
    void Loaded() override;

private:
    TFont font_;
    TRYX3DCaption font3D_;
    TColor color_ = clInfoBk;
    int maxWidth_ = -4;
    bool enabled_ = true;
};

/// Hints in a window with a bevel, 3D text and a width limit: `TRYXHintWindow`. A form holds one in a designer.
class RYX_API TRYXHint : public TRYXCustomHint {
    RYX_CLASS(TRYXHint, TRYXCustomHint)
    static void Describe(TClassBuilder<TRYXHint>&);

public:
    explicit TRYXHint(const TInit& init);

    TRYXBevel& Bevel() { return bevel_; }
    const TRYXBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXBevel& bevel) { bevel_.Assign(bevel); }

    void SetEnabled(bool enabled) override;

    /// The enabled one whose settings `TRYXHintWindow` draws with; null when there is none.
    static TRYXHint* Current();

protected:
    const TClass& WindowClass() const override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    TRYXBevel bevel_;
};

/// The hint window of `TRYXHint`, borderless, drawn with the settings of `TRYXHint::Current`. Without a current one it
/// shows hints as `THintWindow` does.
class RYX_API TRYXHintWindow : public THintWindow {
    RYX_CLASS(TRYXHintWindow, THintWindow)
    static void Describe(TClassBuilder<TRYXHintWindow>&);

public:
    explicit TRYXHintWindow(const TInit& init);

    /// Takes the place of `rect` but not its size: the size is that of the text in the current hint's settings.
    void ActivateHint(const TRect& rect, const std::string& text) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
};

}  // namespace ryx
