/*
 * Puts a device context back to the state it had at construction, as often as asked. `Return`
 * compares the rare settings with those first read; if they are unchanged it resets the clip and
 * the six common settings one by one, otherwise it restores everything from the saved state. The
 * destructor restores that state a last time.
 */
#include <ryx/platform/graphics/dc_checkpoint.h>

namespace ryx {
namespace {

POINT PointOf(HDC dc, BOOL(WINAPI* getter)(HDC, POINT*)) {
    POINT point{};
    getter(dc, &point);
    return point;
}

}  // namespace

TDCCheckpoint::TDCCheckpoint(HDC dc)
    : TDCScope(dc), saved_(SaveDC(dc)), clip_(dc), common_(CommonSettings()), rare_(RareSettings()) {}

void TDCCheckpoint::Return() {
    HDC dc = *this;
    // A world transform is not worth comparing: it can only have been set in the advanced mode.
    if (RareSettings() != rare_ || GetGraphicsMode(dc) == GM_ADVANCED) {
        RestoreDC(dc, saved_);
        // `RestoreDC` pops the saved state, so another must be saved for the next `Return` or the
        // destructor.
        saved_ = SaveDC(dc);
        return;
    }
    clip_.emplace(dc);  // The scope that ends hereby puts the clip back.
    SetViewportOrgEx(dc, common_.Origin.x, common_.Origin.y, nullptr);
    MoveToEx(dc, common_.PenPosition.x, common_.PenPosition.y, nullptr);
    SetTextColor(dc, common_.TextColor);
    SetBkColor(dc, common_.BackColor);
    SetBkMode(dc, common_.BackMode);
    SetROP2(dc, common_.MixMode);
}

TDCCheckpoint::TCommonSettings TDCCheckpoint::CommonSettings() const {
    HDC dc = *this;
    return {.Origin = PointOf(dc, GetViewportOrgEx),
            .PenPosition = PointOf(dc, GetCurrentPositionEx),
            .TextColor = GetTextColor(dc),
            .BackColor = GetBkColor(dc),
            .BackMode = GetBkMode(dc),
            .MixMode = GetROP2(dc)};
}

// Objects compare by handle, so a pen left selected in place of the first sends `Return` the slow
// way.
TDCCheckpoint::TRareSettings TDCCheckpoint::RareSettings() const {
    HDC dc = *this;
    return {
        .Objects = {GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_FONT),
                    GetCurrentObject(dc, OBJ_PAL)},
        .Modes = {GetMapMode(dc), GetGraphicsMode(dc), GetStretchBltMode(dc), GetPolyFillMode(dc), GetArcDirection(dc),
                  GetTextCharacterExtra(dc), static_cast<int>(GetTextAlign(dc)), static_cast<int>(GetLayout(dc))},
        .Origins = {PointOf(dc, GetWindowOrgEx), PointOf(dc, GetBrushOrgEx)}};
}

}  // namespace ryx
