#include <ryx/platform/graphics/gdi.h>

namespace ryx {

void EnterArea(HDC dc, const TRect& area) {
    OffsetViewportOrgEx(dc, area.Left, area.Top, nullptr);
    IntersectClipRect(dc, 0, 0, area.Width(), area.Height());
}

TClipScope::TClipScope(HDC dc) : TDCScope(dc), previous_(RectRegion()) {
    if (GetClipRgn(dc, previous_) != 1) previous_ = TOwnedRegion();
}

TClipScope::~TClipScope() {
    SelectClipRgn(*this, previous_);
}

void TClipScope::Intersect(const TRect& rect) const {
    // GDI would turn an inverted rectangle the right way round.
    const TRect area = rect.Empty() ? TRect() : rect;
    IntersectClipRect(*this, area.Left, area.Top, area.Right, area.Bottom);
}

void TClipScope::Exclude(const TRect& rect) const {
    if (!rect.Empty()) ExcludeClipRect(*this, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TClipScope::Combine(HRGN region, int mode) const {
    POINT origin{};
    LPtoDP(*this, &origin, 1);
    const TOwnedRegion onDevice = RectRegion();
    CombineRgn(onDevice, region, nullptr, RGN_COPY);
    OffsetRgn(onDevice, origin.x, origin.y);
    ExtSelectClipRgn(*this, onDevice, mode);
}

bool IsPaletteDisplay() {
    static const bool usesPalette = (GetDeviceCaps(TScreenDC(), RASTERCAPS) & RC_PALETTE) != 0;
    return usesPalette;
}

int ScreenPixelsPerInch() {
    static const int pixelsPerInch = GetDeviceCaps(TScreenDC(), LOGPIXELSY);
    return pixelsPerInch;
}

}  // namespace ryx
