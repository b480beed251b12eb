/*
 * Maps the parts of a window's frame to Windows system metrics, in pixels, read at each call. Tool
 * window captions and the caption icon have metrics of their own only in the newer look; without
 * it, the normal button or caption size takes their place.
 */
#include <ryx/foundation/system/non_client_metrics.h>

#include <ryx/platform/ui/screen.h>

namespace ryx {

int RYXNCBITMAPWIDTH() {
    return GetSystemMetrics(SM_CXSIZE);
}

int RYXNCBITMAPHEIGHT() {
    return GetSystemMetrics(SM_CYSIZE);
}

int RYXNCSMALLBITMAPWIDTH() {
    return GetSystemMetrics(NewStyleControls() ? SM_CXSMSIZE : SM_CXSIZE);
}

int RYXNCSMALLBITMAPHEIGHT() {
    return GetSystemMetrics(NewStyleControls() ? SM_CYSMSIZE : SM_CYSIZE);
}

int RYXNCCAPTIONICONWIDTH() {
    return GetSystemMetrics(NewStyleControls() ? SM_CXSMICON : SM_CXSIZE);
}

int RYXNCCAPTIONICONHEIGHT() {
    return GetSystemMetrics(NewStyleControls() ? SM_CYSMICON : SM_CYSIZE);
}

int RYXNCCAPTIONHEIGHT() {
    return GetSystemMetrics(SM_CYCAPTION);
}

int RYXNCSMALLCAPTIONHEIGHT() {
    return GetSystemMetrics(NewStyleControls() ? SM_CYSMCAPTION : SM_CYCAPTION);
}

int RYXNCFIXBORDERWIDTH() {
    return GetSystemMetrics(SM_CXBORDER);
}

int RYXNCFIXBORDERHEIGHT() {
    return GetSystemMetrics(SM_CYBORDER);
}

int RYXNCDLGBORDERWIDTH() {
    return GetSystemMetrics(SM_CXDLGFRAME);
}

int RYXNCDLGBORDERHEIGHT() {
    return GetSystemMetrics(SM_CYDLGFRAME);
}

int RYXNCSIZEBORDERWIDTH() {
    return GetSystemMetrics(SM_CXFRAME);
}

int RYXNCSIZEBORDERHEIGHT() {
    return GetSystemMetrics(SM_CYFRAME);
}

int RYXNCBORDERWIDTH() {
    // The shared pixel is counted once: a border of 1 and a sizing frame of 4 give 1 + 4 - 1 = 4.
    return RYXNCFIXBORDERWIDTH() + RYXNCSIZEBORDERWIDTH() - 1;
}

int RYXNCBORDERHEIGHT() {
    return RYXNCFIXBORDERHEIGHT() + RYXNCSIZEBORDERHEIGHT() - 1;
}

}  // namespace ryx
