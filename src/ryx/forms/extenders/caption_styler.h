#pragma once

#include <ryx/forms/base/paint_mode.h>
#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/gradient.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/control.h>

#include <string>

namespace ryx {

/// `fsAdjustRect`: an owner-drawn caption leaves out the system icon. `fsUseDefaultFont`: the text is drawn plainly in
/// the system's caption font. `fsUseFontColor`: an active caption keeps the colour of `Font`. `fsInactiveGradient`:
/// an inactive caption is painted too. `fsDrawCaptionEvent`: `OnCaptionPaint` draws the text. `fsUseFormCaption`: the
/// form keeps its caption; without it the styler holds the text and the form's is a single blank.
/// `fsCheckSystemGradient`: on a Windows 98 system with more than 256 colours, whose captions have a gradient of
/// their own, nothing is painted.
RYX_ENUM(TRYXFormStyleOption, fsAdjustRect, fsUseDefaultFont, fsUseFontColor, fsInactiveGradient, fsDrawCaptionEvent,
         fsUseFormCaption, fsCheckSystemGradient);
using TRYXFormStyleOptions = TSet<TRYXFormStyleOption>;

/// Paints the caption bar of its owner form over the system's: a gradient from black to the caption colour, the icon,
/// and the text in the system's caption font or in its own with a 3D effect. Or it hands the caption bar and the
/// text's place to `OnPaint` and `OnCaptionPaint`. A form holds one in a designer.
class RYX_API TRYXFormStyler : public TRYXWndProcComponent {
    RYX_CLASS(TRYXFormStyler, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXFormStyler>&);

public:
    explicit TRYXFormStyler(const TInit& init);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    /// The steps of the gradient, from 2 to 236; a number beyond that is taken as its nearest end.
    TRYXColorCount Colors() const { return colors_; }
    void SetColors(TRYXColorCount colors);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& font3D) { font3D_.Assign(font3D); }

    TRYXPaintMode PaintMode() const { return paintMode_; }
    void SetPaintMode(TRYXPaintMode mode);

    TRYXFormStyleOptions Options() const { return options_; }
    void SetOptions(TRYXFormStyleOptions options);

    /// The text drawn. With `fsUseFormCaption` it follows the form's caption at each painting.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    /// Paints the caption bar now. `full` says that the system has just painted the frame, so that its icon can be
    /// taken from the screen.
    void PaintTitleBar(bool full);
    /// Lets the system paint its own caption again, which the styler then paints over if it acts.
    void NCPaint();
    void ForceNCPaint();

    void Init() override;

    /// Paints the caption bar in `pcOwnerDraw`.
    TRYXPaintEvent OnPaint;
    /// Paints the text's place, with `fsDrawCaptionEvent` or in `pcOwnerDraw`.
    TRYXPaintEvent OnCaptionPaint;

protected:
    void RestoreState() override;
    void WndProc(TMessage& message) override;
    void GetChange(TObject* sender) override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    /// Whether the system is one of the Windows 98 family, and the display's bits per pixel.
    virtual bool IsWindows98Family() const;
    virtual int ColorDepth() const;

private:
    bool Painting() const { return paintMode_ != TRYXPaintMode::pcNone; }
    bool ShowsGradient() const;
    /// Whether the caption bar is painted after the system's: the gradient shows, or the text is the styler's.
    bool PaintsOver() const;
    /// Has the system paint the caption bar again, which the styler then paints over with a fresh icon picture.
    void RepaintFrame();
    void AnswerText(TMessage& message) const;
    void TakeCaption();
    void GiveCaptionBack();
    void SelectFont(bool smallCaption, const TRect& textArea);
    TColor TextColor() const;

    TFont font_;
    TRYX3DCaption font3D_;
    TCanvas canvas_;
    TBitmap iconBitmap_;
    std::string caption_;
    TRYXColorCount colors_ = 32;
    TRYXFormStyleOptions options_{TRYXFormStyleOption::fsAdjustRect, TRYXFormStyleOption::fsUseDefaultFont,
                                  TRYXFormStyleOption::fsUseFormCaption, TRYXFormStyleOption::fsCheckSystemGradient};
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TRYXPaintMode paintMode_ = TRYXPaintMode::pcControl;
    bool active_ = false;
    bool smallCaption_ = false;
    bool busy_ = false;
    bool holdsCaption_ = false;
};

}  // namespace ryx
