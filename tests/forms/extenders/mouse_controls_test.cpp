/*
 * Checks TRYXMousePositioner, which puts the pointer on a target, and TRYXMouseFencer, which
 * confines it to one, through the real cursor position and clipping rectangle. Both find their
 * target by a style: a control, the client area or, for a positioner left at its first style, the
 * form's default button. Expected points are worked out from client origins in screen coordinates.
 * The cursor and its fence belong to the whole desktop, so a fence that is not lifted would reach
 * into later tests.
 */
#include <ryx/forms/extenders/mouse_controls.h>

#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXMousePosStyle;
using enum TRYXAlignment;

TPoint Cursor() {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

TRect Fence() {
    RECT clip{};
    GetClipCursor(&clip);
    return TRect(clip);
}

// Windows reports the whole virtual screen as the clipping rectangle when nothing confines the
// cursor, so this is what a lifted fence looks like, also with several monitors.
TRect WholeScreen() {
    return TRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                 GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                 GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

class MouseControls : public TFormTest {
protected:
    // Starts at the client origin and spans the client size. For a control with a border this is
    // smaller than the area the components use, which the edit test below shows.
    TRect OnScreen(const TControl& control) {
        const TPoint origin = control.ClientOrigin();
        return Bounds(origin.X, origin.Y, control.ClientWidth(), control.ClientHeight());
    }

    TButton& Button = Make<TButton>(Bounds(50, 60, 100, 30));
};

TEST_F(MouseControls, APositionerWithoutItsTargetDoesNothing) {
    auto& positioner = Make<TRYXMousePositioner>();
    const TPoint before = Cursor();
    // No button is the default yet, so the first style finds no target; after the change of style
    // there is no control either. Both calls answer false and leave the cursor alone.
    EXPECT_FALSE(positioner.Execute());
    positioner.SetStyle(mpControl);
    EXPECT_FALSE(positioner.ExecuteEnh(1, 1));
    EXPECT_EQ(Cursor(), before);
}

TEST_F(MouseControls, APositionerPutsTheCursorOnItsTarget) {
    auto& positioner = Make<TRYXMousePositioner>();
    const TRect button = OnScreen(Button);
    // The style is still the first one, so marking the button as default is enough to give the
    // positioner a target.
    Button.SetDefault(true);
    EXPECT_TRUE(positioner.Execute());
    // The button is 100 by 30, so its centre lies 50 and 15 from its corner.
    EXPECT_EQ(Cursor(), TPoint(button.Left + 50, button.Top + 15));
    EXPECT_TRUE(positioner.ExecuteEnh(500, 500));
    EXPECT_EQ(Cursor(), TPoint(button.Left + 50, button.Top + 15)) << "outside: the centre";
    // A point inside the target counts from its top left corner.
    EXPECT_TRUE(positioner.ExecuteEnh(3, 4));
    EXPECT_EQ(Cursor(), TPoint(button.Left + 3, button.Top + 4));

    positioner.SetStyle(mpClientArea);
    // The rows below expect the centre at 200 and 150, so they rely on a client area of 400 by
    // 300. Right and bottom are the rectangle's edges themselves, one past its last pixel.
    const TRect client = OnScreen(Form());
    const struct {
        TRYXAlignment Position;
        TPoint Expected;
    } rows[] = {
        {agTopLeft, {client.Left, client.Top}},
        {agTopCenter, {client.Left + 200, client.Top}},
        {agTopRight, {client.Right, client.Top}},
        {agCenterLeft, {client.Left, client.Top + 150}},
        {agCenter, {client.Left + 200, client.Top + 150}},
        {agCenterRight, {client.Right, client.Top + 150}},
        {agBottomLeft, {client.Left, client.Bottom}},
        {agBottomCenter, {client.Left + 200, client.Bottom}},
        {agBottomRight, {client.Right, client.Bottom}},
    };
    for (const auto& row : rows) {
        positioner.SetPosition(row.Position);
        EXPECT_EQ(positioner.GetAutoPosition(client), row.Expected) << static_cast<int>(row.Position);
    }
    positioner.SetPosition(agBottomLeft);
    EXPECT_TRUE(positioner.Execute());
    EXPECT_EQ(Cursor(), TPoint(client.Left, client.Bottom));
}

TEST_F(MouseControls, AFencerKeepsTheCursorInsideUntilStopped) {
    auto& fencer = Make<TRYXMouseFencer>();
    fencer.SetStyle(mpControl);
    EXPECT_FALSE(fencer.Execute());
    fencer.SetControl(&Button);
    const TRect button = OnScreen(Button);
    EXPECT_TRUE(fencer.Execute());
    EXPECT_EQ(Fence(), button);
    EXPECT_EQ(Cursor(), button.TopLeft());
    SetCursorPos(button.Left + 10, button.Top + 10);
    // This rectangle is in screen coordinates and takes the place of the button's own area.
    EXPECT_TRUE(fencer.ExecuteEnh(TRect(button.Left, button.Top, button.Left + 20, button.Top + 20)));
    EXPECT_EQ(Cursor(), TPoint(button.Left + 10, button.Top + 10)) << "inside: the cursor stays";
    // The request for (0, 0) is held back by the fence, and the cursor stops at the nearest point
    // inside, the top left corner.
    SetCursorPos(0, 0);
    EXPECT_EQ(Cursor(), button.TopLeft());
    fencer.Stop();
    EXPECT_EQ(Fence(), WholeScreen());
    // The fencer must drop its reference when the control is freed, or it would keep a pointer to
    // a destroyed button.
    Button.Free();
    EXPECT_EQ(fencer.Control(), nullptr);
}

TEST_F(MouseControls, AControlsTargetStartsAtItsClientOriginAndHasItsWholeSize) {
    auto& edit = Make<TEdit>(Bounds(50, 120, 100, 24));
    // With equal client and full widths, the check below could not tell which of the two sizes the
    // fence has.
    ASSERT_LT(edit.ClientWidth(), edit.Width()) << "the edit needs a border";
    const TPoint origin = edit.ClientOrigin();
    auto& fencer = Make<TRYXMouseFencer>();
    fencer.SetStyle(mpControl);
    fencer.SetControl(&edit);
    EXPECT_TRUE(fencer.Execute());
    // The start is the client origin but the size is the full 100 by 24, so the fence reaches past
    // the client area by the width of the borders.
    EXPECT_EQ(Fence(), Bounds(origin.X, origin.Y, 100, 24));
    fencer.Stop();
    auto& positioner = Make<TRYXMousePositioner>();
    positioner.SetStyle(mpControl);
    positioner.SetControl(&edit);
    positioner.SetPosition(agBottomRight);
    EXPECT_TRUE(positioner.Execute());
    EXPECT_EQ(Cursor(), TPoint(origin.X + 100, origin.Y + 24));
}

TEST_F(MouseControls, AnAutomaticPositionerActsAtTheFirstActivationOnly) {
    auto other = Create<TForm>();
    other->Show();
    Pump();
    auto& positioner = Make<TRYXMousePositioner>();
    positioner.SetAutoActive(true);
    positioner.SetStyle(mpClientArea);
    positioner.SetPosition(agTopLeft);
    // The settings are made before Init and while the other form is active, so that the next
    // activation is the first one the positioner sees.
    positioner.Init();
    Form().SetFocus();
    Pump();
    const TRect client = OnScreen(Form());
    EXPECT_EQ(Cursor(), client.TopLeft());
    // Moved away from the corner, so that a second automatic action would show as a jump back to
    // it.
    SetCursorPos(client.Left + 30, client.Top + 20);
    other->SetFocus();
    Form().SetFocus();
    Pump();
    EXPECT_EQ(Cursor(), TPoint(client.Left + 30, client.Top + 20));
}

TEST_F(MouseControls, AnAutomaticFencerActsAtTheFirstActivationOnly) {
    auto other = Create<TForm>();
    other->Show();
    Pump();
    auto& fencer = Make<TRYXMouseFencer>();
    fencer.SetAutoActive(true);
    fencer.SetStyle(mpClientArea);
    fencer.Init();
    Form().SetFocus();
    // Wine may hand the activation on a turn or two of the message loop later.
    (void)PumpUntil([&] { return Fence() == OnScreen(Form()); });
    EXPECT_EQ(Fence(), OnScreen(Form()));
    // Cancelling the mode lifts the fence, and the activation that follows does not put it up
    // again: the automatic action is spent.
    SendMessageA(Form().Handle(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(Fence(), WholeScreen());
    other->SetFocus();
    Form().SetFocus();
    Pump();
    EXPECT_EQ(Fence(), WholeScreen());
    // A call by hand still works after the automatic one; it is made here so that Free has a fence
    // to lift.
    fencer.Execute();
    fencer.Free();
    EXPECT_EQ(Fence(), WholeScreen()) << "released when freed";
}

}  // namespace
}  // namespace ryx::test
