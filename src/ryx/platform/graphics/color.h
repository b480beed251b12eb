#pragma once

#include <ryx/platform/components/type_info.h>
#include <ryx/platform/runtime/win32.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ryx {

/// 0x00BBGGRR, the same with 0x02 on top for the nearest palette entry, or one of the user's system colours. Write a
/// literal as `TColor{0x0080FF}`.
enum class TColor : std::uint32_t {};

inline constexpr std::uint32_t kSystemColorFlag = 0x80000000;
inline constexpr std::uint32_t kPaletteColorFlag = 0x02000000;

constexpr std::uint32_t ColorBits(TColor color) {
    return static_cast<std::uint32_t>(color);
}

/// The colour that stands for one of Windows' `COLOR_` indices.
constexpr TColor SystemColor(int index) {
    return TColor{kSystemColorFlag | static_cast<std::uint32_t>(index)};
}

constexpr bool IsSystemColor(TColor color) {
    return (ColorBits(color) & kSystemColorFlag) != 0;
}

/// Each channel runs from 0 to 255.
constexpr TColor RgbColor(int red, int green, int blue) {
    return TColor{static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16)};
}

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clMaroon{0x000080};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clOlive{0x008080};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clPurple{0x800080};
inline constexpr TColor clTeal{0x808000};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clLime{0x00FF00};
inline constexpr TColor clYellow{0x00FFFF};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clFuchsia{0xFF00FF};
inline constexpr TColor clAqua{0xFFFF00};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clLtGray = clSilver;
inline constexpr TColor clDkGray = clGray;

inline constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR);
inline constexpr TColor clBackground = SystemColor(COLOR_BACKGROUND);
inline constexpr TColor clActiveCaption = SystemColor(COLOR_ACTIVECAPTION);
inline constexpr TColor clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
inline constexpr TColor clMenu = SystemColor(COLOR_MENU);
inline constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
inline constexpr TColor clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
inline constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT);
inline constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr TColor clCaptionText = SystemColor(COLOR_CAPTIONTEXT);
inline constexpr TColor clActiveBorder = SystemColor(COLOR_ACTIVEBORDER);
inline constexpr TColor clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER);
inline constexpr TColor clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE);
inline constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
inline constexpr TColor clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT);
inline constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
inline constexpr TColor cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
inline constexpr TColor cl3DLight = SystemColor(COLOR_3DLIGHT);
inline constexpr TColor clInfoText = SystemColor(COLOR_INFOTEXT);
inline constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);

inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clDefault{0x20000000};

/// What GDI takes: a system colour is looked up, any other stays as it is.
RYX_API COLORREF ColorToRGB(TColor color);

/// A colour taken apart.
struct TRgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    friend constexpr bool operator==(TRgb, TRgb) = default;
};

RYX_API TRgb Channels(TColor color);

/// The colour's name, or "$" and eight hexadecimal digits.
RYX_API std::string ColorToString(TColor color);

/// Takes a name or an integer; raises `EConvertError` for anything else.
RYX_API TColor StringToColor(std::string_view text);

/// The colour of a name such as "clRed", whatever its case; empty for any other text.
RYX_API std::optional<TColor> IdentToColor(std::string_view name);

/// The name of a colour that has one, such as "clRed"; empty for any other colour.
RYX_API std::string_view ColorToIdent(TColor color);

/// Hands over the name of every named colour: the sixteen standard colours first, then the system colours, then
/// "clNone" and "clDefault".
RYX_API void GetColorValues(const std::function<void(const std::string&)>& take);

template <>
struct TTypeTraits<TColor> : TOrdinalTraits<TColor, std::int32_t> {
    RYX_API static TTypeInfo Info();
};

}  // namespace ryx
