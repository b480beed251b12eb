/*
 * Draws a series of inverted frames straight onto the screen, moving from a start rectangle to a
 * form's bounds. The public functions work out the rectangles, and `Animate` runs the movements
 * twice: the first pass shows the frames, and the second inverts the same pixels back. Both passes
 * must therefore compute identical frames. The calling thread sleeps between frames, so a call
 * returns only when the animation is over.
 */
#include <ryx/foundation/core/explode.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/system/window_rect.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>
#include <initializer_list>

namespace ryx {
namespace {

constexpr int kFromMouse = -1;
constexpr int kMinSteps = 4;
constexpr int kDefaultSteps = 40;
constexpr TSize kDefaultBox{20, 10};

/// A rectangle that turns into another in even steps.
struct TMovement {
    TRect From;
    TRect To;

    // `step` runs from 1 to `steps`, so the start is not drawn and the last frame equals `To`. For
    // a left of 100 to 200 and a width of 0 to 50, step 10 of 40 gives a left of 125 and a right
    // of 137, cut from 137.5.
    TRect Frame(int step, int steps) const {
        const auto between = [=](long double from, long double to) { return from + step * (to - from) / steps; };
        const int left = Trunc(between(From.Left, To.Left));
        const int top = Trunc(between(From.Top, To.Top));
        return {left, top, Trunc(left + between(From.Width(), To.Width())),
                Trunc(top + between(From.Height(), To.Height()))};
    }
};

TPoint StartPoint(int x, int y) {
    POINT start{x, y};
    if (x < 0) GetCursorPos(&start);
    return start;
}

/// Inverts the screen, so that a second call takes the frames away.
void InvertFrames(HDC screen, const TMovement& movement, int steps, int delay) {
    for (int done = 0; done < steps; ++done) {
        Sleep(static_cast<DWORD>(delay));
        const RECT frame = movement.Frame(done + 1, steps);
        DrawFocusRect(screen, &frame);
        // GDI may batch drawing calls; without the flush a frame could appear late, together with
        // the next ones.
        GdiFlush();
    }
}

void Animate(std::initializer_list<TMovement> movements, int steps, int delay) {
    // At the system's usual resolution each pause would last a whole clock tick.
    timeBeginPeriod(1);
    const TFinally restoreResolution([] { timeEndPeriod(1); });

    const TScreenDC screen;
    // A pass covers all movements before the next begins, so the whole trail stands before it
    // vanishes. Two movements of 40 steps at 10 ms sleep for at least 2 * 2 * 40 * 10 = 1600 ms.
    for (int pass = 0; pass < 2; ++pass) {
        for (const TMovement& movement : movements) {
            InvertFrames(screen, movement, steps < kMinSteps ? kDefaultSteps : steps, std::max(delay, 1));
        }
    }
}

}  // namespace

void RYXExplodeFormExt(TForm* form, int x, int y, int steps, int delay) {
    if (form) Animate({{TRect(StartPoint(x, y), TSize{}), WindowRect(form->Handle())}}, steps, delay);
}

void RYXExplodeFormExt2(TForm* form, int x, int y, int steps, int boxWidth, int boxHeight, int delay, bool withFlight) {
    if (!form) return;
    const TRect bounds = WindowRect(form->Handle());
    const TRect start(StartPoint(x, y), {boxWidth, boxHeight});
    // With a start at x = 100 and a form from x = 300, the box lands at x = 200, its top on the
    // form's bottom edge.
    const TRect landing = Bounds(start.Left + (bounds.Left - start.Left) / 2, bounds.Bottom, boxWidth, boxHeight);
    if (withFlight) {
        Animate({{start, landing}, {landing, bounds}}, steps, delay);
    } else {
        Animate({{landing, bounds}}, steps, delay);
    }
}

void RYXExplodeForm(TForm* form) {
    RYXExplodeFormExt(form, kFromMouse, 0, kDefaultSteps, RYXApplication().DlgEffectDelay());
}

void RYXExplodeForm2(TForm* form) {
    RYXExplodeFormExt2(form, kFromMouse, 0, kDefaultSteps, kDefaultBox.Width, kDefaultBox.Height,
                       RYXApplication().DlgEffectDelay(), true);
}

}  // namespace ryx
