/*
 * Keeps the settings of a pen as one comparable value and turns them into GDI terms on demand.
 * Each setter reports a change when the value differs, which raises the revision and fires
 * OnChange. The handle is fetched from the shared pens when asked for, not when a setting changes.
 */
#include <ryx/platform/graphics/pen.h>

namespace ryx {
namespace {

/// Wider than any screen, and narrow enough for GDI's own arithmetic.
constexpr int kMaxWidth = 8192;

}  // namespace

void TPen::Describe(TClassBuilder<TPen>& pen) {
    // These defaults match the initial values in TLook, so change both together.
    pen.Property("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
    pen.Property("Mode", &TPen::Mode, &TPen::SetMode).Default(TPenMode::pmCopy);
    pen.Property("Style", &TPen::Style, &TPen::SetStyle).Default(TPenStyle::psSolid);
    pen.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(const TPersistent& source) {
    const auto* pen = dynamic_cast<const TPen*>(&source);
    if (!pen) return Inherited::Assign(source);
    // Compares and copies all settings at once, so that assigning a pen gives one OnChange at
    // most.
    if (SetField(look_, pen->look_)) Changed();
}

void TPen::SetColor(TColor color) {
    if (SetField(look_.Color, color)) Changed();
}

void TPen::SetMode(TPenMode mode) {
    if (SetField(look_.Mode, mode)) Changed();
}

void TPen::SetStyle(TPenStyle style) {
    if (SetField(look_.Style, style)) Changed();
}

void TPen::SetWidth(int width) {
    if (width >= 0 && SetField(look_.Width, width)) Changed();
}

// TLook is built without a mode, so that falls back to its initial value. A negative width becomes
// 0 here, whereas SetWidth ignores it.
void TPen::Set(TColor color, int width, TPenStyle style) {
    if (SetField(look_, TLook{color, std::max(width, 0), style})) Changed();
}

// The limit on the width applies to the GDI pen alone: a width of 10000 still reads back as 10000
// but draws as 8192.
const TSharedHandle<HPEN>& TPen::SharedHandle() const {
    // The styles are in the order of Windows' own. Asking every time follows a change of the system colours.
    return handle_ = SharedPen(Ord(look_.Style), std::min(look_.Width, kMaxWidth), ColorToRGB(look_.Color));
}

int TPen::MixMode() const {
    // Indexed by the mode's place in TPenMode: pmCopy is number 4 and finds R2_COPYPEN. A mode
    // that is added or moved there needs the same here.
    constexpr int kMixModes[] = {R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                                 R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                                 R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                 R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
    return kMixModes[Ord(look_.Mode)];
}

}  // namespace ryx
