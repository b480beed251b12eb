/*
 * Selects the font into a screen device context and asks Windows about it, so sizes come in screen
 * pixels and no canvas is painted on.
 */
#include <ryx/foundation/drawing/font_queries.h>

#include <ryx/platform/graphics/gdi.h>

namespace ryx {

bool RYXIsTrueTypeFont(const TFont& font) {
    const TScreenDC screen;
    const TSelectedObject selected(screen, font.Handle());
    TEXTMETRICA metrics{};
    return GetTextMetricsA(screen, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
}

bool RYXIsTrueTypeFontCheck(const TCanvas& canvas) {
    return RYXIsTrueTypeFont(canvas.Font());
}

TSize RYXGetTextExtent(std::string_view text, const TFont& font, int tracing) {
    const TScreenDC screen;
    const TSelectedObject selected(screen, font.Handle());
    // Set before measuring, which counts it after the last character too: "abc" with a `tracing`
    // of 2 comes out 6 pixels wider.
    const TDCSetting spacing(screen, SetTextCharacterExtra, tracing);
    SIZE extent{};
    if (!GetTextExtentPoint32A(screen, text.data(), static_cast<int>(text.size()), &extent)) return {};
    return {extent.cx, extent.cy};
}

int RYXGetFontHeight(const TFont& font) {
    return RYXGetTextExtent("W", font).Height;
}

}  // namespace ryx
