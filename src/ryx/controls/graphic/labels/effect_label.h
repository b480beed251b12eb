#pragma once

#include <ryx/controls/graphic/labels/base_label.h>
#include <ryx/foundation/controls/bevel_part.h>

namespace ryx {

/// A label with a bevel, whose text has a 3D effect and can be turned.
class RYX_API TRYXCustomLabel : public TRYXBaseLabel, public TRYXBevelPart<TRYXCustomLabel> {
    RYX_CLASS(TRYXCustomLabel, TRYXBaseLabel)
    static void Describe(TClassBuilder<TRYXCustomLabel>&);

public:
    explicit TRYXCustomLabel(const TInit& init);

    /// An angle replaces a font that cannot be turned with `RYX_DEFAULTFONT`; choosing such a font sets the angle to 0.
    TRYXFxCaption& FontFx() { return fontFx_; }
    const TRYXFxCaption& FontFx() const { return fontFx_; }
    void SetFontFx(const TRYXFxCaption& effect) { fontFx_.Assign(effect); }

    int GetBevelExtend() const { return BevelExt(); }

    bool GetEmpty() const override { return GetBevelExtend() == 0 && Inherited::GetEmpty(); }

protected:
    std::optional<TSize> WantedSize() override;
    void FontChange(TObject* sender) override;
    void Paint() override;

    /// The rectangle to draw level or turned text in so that it is aligned in `frame`.
    TRect TextRect(std::string_view text, const TRect& frame, UINT flags = 0);

    /// For a descendant that shows the whole effect label. This class publishes nothing, so that others can show less.
    template <class T>
    static void PublishEffectProperties(TClassBuilder<T>& label) {
        PublishTextProperties(label);
        label.Publish("Bevel", "FontFx", "Options");
    }

private:
    TRYXFxCaption fontFx_;
};

/// The effect label with a caption.
class RYX_API TRYXLabel : public TRYXCustomLabel {
    RYX_CLASS(TRYXLabel, TRYXCustomLabel)
    static void Describe(TClassBuilder<TRYXLabel>&);

public:
    explicit TRYXLabel(const TInit& init) : TRYXCustomLabel(init) {}
};

}  // namespace ryx
