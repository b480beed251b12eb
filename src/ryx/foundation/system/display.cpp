/*
 * Answers questions about the display and the shell's icons with a new Windows call each time, so
 * a changed setting shows at the next call.
 */
#include <ryx/foundation/system/display.h>

#include <ryx/platform/graphics/gdi.h>

#include <shellapi.h>

namespace ryx {

int RYXSIColorDepth() {
    const TScreenDC screen;
    // Planar modes spread a pixel over several planes: 1 bit on each of 4 planes gives 4.
    return GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
}

bool RYXSIStretchBltPossible() {
    return (GetDeviceCaps(TScreenDC(), RASTERCAPS) & RC_STRETCHBLT) != 0;
}

int RYXSIScreenSaverDelay() {
    constexpr int kSecondsPerMinute = 60;
    int seconds = 0;
    SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
    // The division drops the rest: 90 seconds give 1 minute, and 59 give 0.
    return seconds / kSecondsPerMinute;
}

int RYXSIIconWidth() {
    return GetSystemMetrics(SM_CXICON);
}

int RYXSIIconHeight() {
    return GetSystemMetrics(SM_CYICON);
}

int RYXSISmallIconWidth() {
    return GetSystemMetrics(SM_CXSMICON);
}

int RYXSISmallIconHeight() {
    return GetSystemMetrics(SM_CYSMICON);
}

HIMAGELIST RYXSISystemIconListHandle(bool large) {
    SHFILEINFOA info{};
    const UINT size = large ? SHGFI_LARGEICON : SHGFI_SMALLICON;
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoA("", 0, &info, sizeof info, SHGFI_SYSICONINDEX | size));
}

}  // namespace ryx
