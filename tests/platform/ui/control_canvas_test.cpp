/*
 * Checks which device context a control's canvas draws on: a lock keeps it when all leases are
 * ended, and a handle set from outside diverts the drawing until null gives it back.
 */
#include <ryx/platform/ui/control_canvas.h>

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/graphics/gdi.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using ControlCanvasTest = TFormTest;

TEST_F(ControlCanvasTest, ALockKeepsTheDeviceContextAcrossMessages) {
    auto& probe = Make<TWindowProbe>(TRect(0, 0, 4, 4));
    TCanvas& canvas = probe.Canvas();
    canvas.Lock();
    HDC kept = canvas.Handle();
    TDCLease::EndAll();
    EXPECT_EQ(canvas.Handle(), kept);

    canvas.Unlock();
    EXPECT_FALSE(canvas.IsLocked());
    // With the lock gone, the same call that spared the handle above now takes it away.
    TDCLease::EndAll();
    EXPECT_FALSE(canvas.HandleAllocated());
}

TEST_F(ControlCanvasTest, DrawsOnAGivenDeviceContextAndThenOnItsControlAgain) {
    auto& probe = Make<TWindowProbe>(TRect(0, 0, 4, 4));
    probe.SetColor(clWhite);
    Pump();
    TBitmap elsewhere(TSize{4, 4});
    TCanvas& canvas = probe.Canvas();

    canvas.SetHandle(elsewhere.Canvas().Handle());
    canvas.Brush().SetColor(clRed);
    canvas.FillRect({0, 0, 1, 1});
    EXPECT_EQ(elsewhere.Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(TSnapshot(probe).At(0, 0), clWhite);

    // Null returns the canvas to its control. The brush stays red from before, so the same fill
    // now shows in the probe.
    canvas.SetHandle(nullptr);
    canvas.FillRect({0, 0, 1, 1});
    EXPECT_EQ(TSnapshot(probe).At(0, 0), clRed);
}

}  // namespace
}  // namespace ryx::test
