#pragma once

#include <ryx/forms/base/paint_mode.h>
#include <ryx/foundation/controls/image_part.h>
#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// The base of the components that paint their owner form's background in place of its colour, as the form's window
/// is erased. In `pcOwnerDraw`, `OnPaint` paints it, on the form's colour with `DefaultFill`; without a handler the
/// form erases as usual.
class RYX_API TRYXCustomFormFill : public TRYXWndProcComponent, public TRYXImagePart {
    RYX_CLASS(TRYXCustomFormFill, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXCustomFormFill>&);

public:
    explicit TRYXCustomFormFill(const TInit& init);

    bool DefaultFill() const { return defaultFill_; }
    void SetDefaultFill(bool fill) { defaultFill_ = fill; }

    TRYXPaintMode PaintMode() const { return paintMode_; }
    void SetPaintMode(TRYXPaintMode mode);

    /// Lets the whole client area be erased again.
    void Invalidate();

    void Init() override;

    TRYXPaintEvent OnPaint;

protected:
    /// Paints the background on `dc`; false leaves it to the form.
    virtual bool PaintClientArea(HDC dc);

    void GetIMLChange(TObject* sender) override;
    void GetChange(TObject* sender) override;
    void RestoreState() override;
    void WndProc(TMessage& message) override;

    /// The client area of the owner, from (0, 0).
    TRect ClientArea() const;

    bool changed_ = false;      ///< The fill or the size has changed since the background was last made.
    bool eraseOnSize_ = false;  ///< A new size erases the whole background.

private:
    TRYXPaintMode paintMode_ = TRYXPaintMode::pcControl;
    bool defaultFill_ = true;
};

/// Tiles an image of an image list over its owner form's background.
class RYX_API TRYXBack : public TRYXCustomFormFill {
    RYX_CLASS(TRYXBack, TRYXCustomFormFill)
    static void Describe(TClassBuilder<TRYXBack>&);

public:
    explicit TRYXBack(const TInit& init) : TRYXCustomFormFill(init) {}

protected:
    bool PaintClientArea(HDC dc) override;
};

/// Fills its owner form's background with a brush, a pattern, a bitmap, an image of a list or a gradient. A gradient is
/// kept as a picture until the fill or the form's size changes. A form holds one in a designer.
class RYX_API TRYXFormFill : public TRYXCustomFormFill {
    RYX_CLASS(TRYXFormFill, TRYXCustomFormFill)
    static void Describe(TClassBuilder<TRYXFormFill>&);

public:
    explicit TRYXFormFill(const TInit& init);

    /// Its list bitmap is the image that `ImageList` addresses.
    TRYXFillObject& FillObject() { return fillObject_; }
    const TRYXFillObject& FillObject() const { return fillObject_; }
    void SetFillObject(const TRYXFillObject& fill) { fillObject_.Assign(fill); }

    /// The kept picture of a gradient; empty for the other styles.
    const TBitmap& GradientPicture() const { return gradient_; }

protected:
    bool PaintClientArea(HDC dc) override;
    void GetIMLChange(TObject* sender) override;
    void GetChange(TObject* sender) override;

    void AfterConstruction() override;
    void Loaded() override;
    void BeforeDestruction() override;

private:
    void SetEraseMode();
    bool HasGradient() const { return fillObject_.Style() == TRYXFillStyle::sfGradient; }

    TRYXFillObject fillObject_;
    TBitmap gradient_;
};

}  // namespace ryx
