/*
 * Converts colours between `TColor`, GDI's `COLORREF`, separate channels and text. One table of
 * names serves the lookups both ways, the listing and the type information, so an entry added
 * there reaches them all. Lookups scan it from the top and stop at the first match. Only
 * `ColorToRGB`, and `Channels` through it, resolves a system colour; the text functions keep its
 * flag and index.
 */
#include <ryx/platform/graphics/color.h>

#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

// The value is stored signed, so a system colour turns negative: `clWindow`, 0x80000005, becomes
// -2147483643. Casting back restores the same bits.
constexpr TIdent Named(std::string_view name, TColor color) {
    return {name, static_cast<std::int32_t>(color)};
}

// `GetColorValues` promises this order. `clLtGray` and `clDkGray` have no entry: their values come
// back as `clSilver` and `clGray`, and their names are not recognised.
constexpr TIdent kColorNames[] = {
    Named("clBlack", clBlack),
    Named("clMaroon", clMaroon),
    Named("clGreen", clGreen),
    Named("clOlive", clOlive),
    Named("clNavy", clNavy),
    Named("clPurple", clPurple),
    Named("clTeal", clTeal),
    Named("clGray", clGray),
    Named("clSilver", clSilver),
    Named("clRed", clRed),
    Named("clLime", clLime),
    Named("clYellow", clYellow),
    Named("clBlue", clBlue),
    Named("clFuchsia", clFuchsia),
    Named("clAqua", clAqua),
    Named("clWhite", clWhite),
    Named("clScrollBar", clScrollBar),
    Named("clBackground", clBackground),
    Named("clActiveCaption", clActiveCaption),
    Named("clInactiveCaption", clInactiveCaption),
    Named("clMenu", clMenu),
    Named("clWindow", clWindow),
    Named("clWindowFrame", clWindowFrame),
    Named("clMenuText", clMenuText),
    Named("clWindowText", clWindowText),
    Named("clCaptionText", clCaptionText),
    Named("clActiveBorder", clActiveBorder),
    Named("clInactiveBorder", clInactiveBorder),
    Named("clAppWorkSpace", clAppWorkSpace),
    Named("clHighlight", clHighlight),
    Named("clHighlightText", clHighlightText),
    Named("clBtnFace", clBtnFace),
    Named("clBtnShadow", clBtnShadow),
    Named("clGrayText", clGrayText),
    Named("clBtnText", clBtnText),
    Named("clInactiveCaptionText", clInactiveCaptionText),
    Named("clBtnHighlight", clBtnHighlight),
    Named("cl3DDkShadow", cl3DDkShadow),
    Named("cl3DLight", cl3DLight),
    Named("clInfoText", clInfoText),
    Named("clInfoBk", clInfoBk),
    Named("clNone", clNone),
    Named("clDefault", clDefault),
};

}  // namespace

TTypeInfo TTypeTraits<TColor>::Info() {
    return {.Name = "TColor", .Min = INT32_MIN, .Max = INT32_MAX, .Idents = kColorNames};
}

COLORREF ColorToRGB(TColor color) {
    // The low byte is the `COLOR_` index, 5 for `clWindow`. Other flags, such as the palette one,
    // pass through.
    return IsSystemColor(color) ? GetSysColor(static_cast<int>(ColorBits(color) & 0xFF)) : ColorBits(color);
}

TRgb Channels(TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

std::string ColorToString(TColor color) {
    const std::string_view name = ColorToIdent(color);
    // The bits must match a name's exactly: maroon with the palette flag, 0x02000080, gives
    // "$02000080", not "clMaroon".
    return name.empty() ? "$" + IntToHex(ColorBits(color), 8) : std::string(name);
}

TColor StringToColor(std::string_view text) {
    const auto named = IdentToColor(text);
    return named ? *named : static_cast<TColor>(StrToInt(text));
}

std::optional<TColor> IdentToColor(std::string_view name) {
    for (const TIdent& ident : kColorNames) {
        if (SameText(ident.Name, name)) return static_cast<TColor>(ident.Value);
    }
    return std::nullopt;
}

// The view points at a string literal, so it stays valid after the call.
std::string_view ColorToIdent(TColor color) {
    for (const TIdent& ident : kColorNames) {
        if (static_cast<TColor>(ident.Value) == color) return ident.Name;
    }
    return {};
}

void GetColorValues(const std::function<void(const std::string&)>& take) {
    for (const TIdent& ident : kColorNames) take(std::string(ident.Name));
}

}  // namespace ryx
