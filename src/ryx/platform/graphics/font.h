#pragma once

#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/graphics_object.h>
#include <ryx/platform/graphics/shared_handles.h>

#include <string>

namespace ryx {

RYX_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;

RYX_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);

/// One of Windows' `_CHARSET` values.
enum class TFontCharset : std::uint8_t {};

template <>
struct TTypeTraits<TFontCharset> : TOrdinalTraits<TFontCharset> {
    RYX_API static TTypeInfo Info();
};

/// How text looks. It starts as "MS Sans Serif" of 8 points in the window text colour.
class RYX_API TFont : public TGraphicsObject {
    RYX_CLASS(TFont, TGraphicsObject)
    static void Describe(TClassBuilder<TFont>&);

public:
    TFont();

    void Assign(const TPersistent& source) override;

    const std::string& Name() const { return face_.Name; }
    void SetName(const std::string& name);

    /// In pixels: negative for the characters alone, positive with their leading, 0 for the system's default.
    int Height() const { return face_.Height; }
    void SetHeight(int height);

    /// `Height` in points, with the opposite sign.
    int Size() const;
    void SetSize(int size);

    TFontStyles Style() const { return face_.Style; }
    void SetStyle(TFontStyles style);

    TFontPitch Pitch() const { return face_.Pitch; }
    void SetPitch(TFontPitch pitch);

    TFontCharset Charset() const { return face_.Charset; }
    void SetCharset(TFontCharset charset);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    /// Valid until the font changes.
    HFONT Handle() const { return *SharedHandle(); }
    const TSharedHandle<HFONT>& SharedHandle() const;

    /// What GDI knows of `Handle`.
    LOGFONTA LogFont() const;

    /// These give the font what its properties cannot say, such as an angle. That lasts until a property other than
    /// `Color` changes.
    void SetLogFont(const LOGFONTA& description);
    void SetHandle(TOwnedFont handle);

private:
    struct TFace {
        std::string Name = "MS Sans Serif";
        int Height = 0;
        TFontStyles Style;
        TFontPitch Pitch = TFontPitch::fpDefault;
        TFontCharset Charset{DEFAULT_CHARSET};

        bool operator==(const TFace&) const = default;
    };

    void FaceChanged();
    void Adopt(TSharedHandle<HFONT> handle);

    TFace face_;
    TColor color_ = clWindowText;
    bool adopted_ = false;  ///< The handle came from outside, and may say more than `face_`.
    mutable TSharedHandle<HFONT> handle_;
};

}  // namespace ryx
