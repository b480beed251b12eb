/*
 * Checks the bubbles of TRYXMessageHint and TRYXShapeHint: their size for each shape, the corner
 * they take around a spot, nose, text, shadow, and how they end. A message is shown by ShowMessage
 * or ShowControlMessage and lasts until HideMessage or, when it holds the mouse, until a click or
 * key. TRYXShapeHint serves the application's hints and can show one for a limited time while
 * messages are still handled. Pixels are read from the screen, and parts outside the shape copy
 * what lies behind, so tests clear the last bubble before they show the next.
 */
#include <ryx/forms/hints/shape_hint.h>

#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <set>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXHintPosition;
using enum TRYXHintStyle;

/// The rectangle of a text in a bubble: the text with 3 pixels on each side.
TSize TextRectOf(const TRYXCustomShapeHint& hint, const std::string& text) {
    // A bitmap of one pixel is enough: the canvas is only needed to measure with the hint's font.
    TBitmap measure(TSize{1, 1});
    measure.Canvas().Font().Assign(hint.Font());
    const TSize size = measure.Canvas().TextExtent(text);
    // A text of 24 by 13 gives a rectangle of 30 by 19, the size that the tests call t.
    return {size.Width + 6, size.Height + 6};
}

// Asks for an allocated handle before it reads the handle, so that the question itself cannot
// create a window.
bool Shows(TRYXShapeHintWindow* window) {
    return window && window->HandleAllocated() && IsWindowVisible(window->Handle());
}

class ShapeHint : public TFormTest {
protected:
    // The message starts without shadow and without holding the mouse, so that tests about size
    // and place are not disturbed; those about shadow or capture set their own.
    ShapeHint() {
        Form().SetShowHint(true);
        Target.SetHint("Over the target");
        Message.Shadow().SetStyle(TRYXShadowStyle::hssNone);
        Message.SetSetCapture(false);
    }

    ~ShapeHint() override { HintWindowClass() = &THintWindow::Class(); }

    /// The middle of the form, where every position fits.
    TPoint Spot() { return Form().ClientToScreen({200, 150}); }

    TSnapshot Bubble() { return TSnapshot::OfScreen(Message.MessageWindow()->BoundsRect()); }

    TPanel& Target = Make<TPanel>(Bounds(10, 10, 80, 30));
    TRYXMessageHint& Message = Make<TRYXMessageHint>();
};

TEST_F(ShapeHint, IsSizedForItsShape) {
    // The depth adds to the size even though the style is hssNone: a shadow that is not drawn
    // still keeps its room.
    Message.Shadow().SetDepth(5);
    Message.SetPosition(hpBelowRight);
    struct TCase {
        TRYXHintStyle Style;
        TSize Extra;  ///< What the shape adds to the text rectangle T of width w and height h.
    };
    // For t of 30 by 19 the ellipse adds 30 / 3 + 5 = 15 and 19 / 3 + 5 = 11, which makes 45 by
    // 30. With a nose, a rectangular body is at least 46 wide, so the same word gives 46 + 5 + 23
    // = 74 by 19 + 5 + 18 = 42.
    const TSize t = TextRectOf(Message, "Word");
    const TCase cases[] = {
        {hsRect, {5, 5}},
        {hsRoundRect, {5 + 8, 5 + 4}},
        {hsEllipse, {t.Width / 3 + 5, t.Height / 3 + 5}},
        {hsNoseRect, {46 - t.Width + 5 + 23, 5 + 18}},  // A word is narrower than 46 pixels.
        {hsNoseRoundRect, {46 - t.Width + 5 + 23, 5 + 18}},
        {hsNoseEllipse, {t.Width / 2 + 5 + 15, t.Height / 2 + 5 + 15}},
    };
    // The rows with a nose use the least width of 46, which is right only while the word is
    // narrower.
    ASSERT_LT(t.Width, 46);
    for (const TCase& each : cases) {
        Message.SetStyle(each.Style);
        Message.ShowMessage("Word", Spot().X, Spot().Y);
        const TRect bounds = Message.MessageWindow()->BoundsRect();
        EXPECT_EQ(bounds.Size(), TSize(t.Width + each.Extra.Width, t.Height + each.Extra.Height)) << int(each.Style);
        // Below on the right, the bubble starts 6 to the right of the spot and 1 under it,
        // whatever its shape.
        EXPECT_EQ(bounds.TopLeft(), Spot() + TPoint(6, 1));
    }
}

TEST_F(ShapeHint, StandsWhereItWantsAndElsewhereWhenItWouldNotBeSeenWhole) {
    Message.SetStyle(hsNoseRect);
    const TSize t = TextRectOf(Message, "Somewhere");
    // The 6 is the shadow's depth, left as it was made; 23 and 18 are what the nose adds to the
    // body.
    const TSize size{std::max(t.Width, 46) + 6 + 23, t.Height + 6 + 18};
    const int right = Screen().Width();
    const int bottom = Screen().Height();
    struct TCase {
        TRYXHintPosition Wanted;
        TPoint Spot;
        TRYXHintPosition Taken;
        TPoint Corner;
    };
    // The gap to the spot is 1 above and below; sideways it is 1 for the upper positions, 3 for
    // below left and 6 for below right. When a position does not fit, the search goes on in the
    // order above left, above right, below left, below right and starts over after the last.
    const TCase cases[] = {
        {hpAboveLeft, {500, 500}, hpAboveLeft, {500 - 1 - size.Width, 500 - 1 - size.Height}},
        {hpAboveRight, {500, 500}, hpAboveRight, {501, 500 - 1 - size.Height}},
        {hpBelowLeft, {500, 500}, hpBelowLeft, {500 - 3 - size.Width, 501}},
        {hpBelowRight, {500, 500}, hpBelowRight, {506, 501}},
        // Too near the right edge for the right side: the next position, below on the left, fits.
        {hpAboveRight, {right - 5, 500}, hpBelowLeft, {right - 5 - 3 - size.Width, 501}},
        // At the top right, only below on the left fits, and the search comes round to it.
        {hpBelowRight, {right - 5, 5}, hpBelowLeft, {right - 5 - 3 - size.Width, 6}},
        // The right edge itself lies off the screen; a pixel more to the left, it is on.
        {hpAboveRight, {right - 1 - size.Width, 500}, hpBelowLeft, {right - 4 - size.Width - size.Width, 501}},
        {hpAboveRight, {right - 2 - size.Width, 500}, hpAboveRight, {right - 1 - size.Width, 500 - 1 - size.Height}},
        // At the left edge the left side does not fit: the next position, above on the right, does.
        {hpAboveLeft, {5, bottom / 2}, hpAboveRight, {6, bottom / 2 - 1 - size.Height}},
    };
    // Both the position that was taken and the rectangle are compared, as a right choice could
    // still be placed wrongly.
    for (const TCase& each : cases) {
        Message.SetPosition(each.Wanted);
        Message.ShowMessage("Somewhere", each.Spot.X, each.Spot.Y);
        EXPECT_EQ(Message.MessageWindow()->ShownPosition(), each.Taken) << int(each.Wanted) << " " << each.Spot.X;
        EXPECT_EQ(Message.MessageWindow()->BoundsRect(), TRect(each.Corner, size)) << int(each.Wanted);
    }

    // Taller than half the screen, at its centre it fits neither above nor below: it stays where it was wanted.
    std::string tall = "Tall";
    while (TextRectOf(Message, "W").Height * std::ranges::count(tall, '\n') < bottom) tall += "\nTall";
    // Half of the screen lies above the centre and half below, so a bubble taller than that fits
    // in no position. The search then ends where it began.
    const TPoint centre{right / 2, bottom / 2};
    for (const TRYXHintPosition wanted : {hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight}) {
        Message.SetPosition(wanted);
        Message.ShowMessage(tall, centre.X, centre.Y);
        const TRect bounds = Message.MessageWindow()->BoundsRect();
        // Makes sure that the text really is too tall; otherwise the bubble could fit and the loop
        // would not test the case.
        ASSERT_GT(bounds.Height(), bottom / 2);
        const bool left = wanted == hpAboveLeft || wanted == hpBelowLeft;
        const bool above = wanted == hpAboveLeft || wanted == hpAboveRight;
        // The same gaps as in the table. For a centre of (960, 540), below right starts at (966,
        // 541).
        const TPoint corner{left ? centre.X - (above ? 1 : 3) - bounds.Width() : centre.X + (above ? 1 : 6),
                            above ? centre.Y - 1 - bounds.Height() : centre.Y + 1};
        EXPECT_EQ(Message.MessageWindow()->ShownPosition(), wanted) << int(wanted);
        EXPECT_EQ(bounds.TopLeft(), corner) << int(wanted);
    }
}

TEST_F(ShapeHint, PointsItsNoseAtTheSpot) {
    Message.SetBorderColor(clRed);
    Message.Shadow().SetDepth(0);  // So that the tip lies in the window's corner.
    for (const TRYXHintStyle style : {hsNoseRect, hsNoseRoundRect, hsNoseEllipse}) {
        Message.SetStyle(style);
        for (const TRYXHintPosition position : {hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight}) {
            Message.SetPosition(position);
            Message.ShowMessage("A nose", Spot().X, Spot().Y);
            // A bubble moved to another corner would have its nose elsewhere, and the probes below
            // would miss it.
            ASSERT_EQ(Message.MessageWindow()->ShownPosition(), position);
            const TSnapshot bubble = Bubble();
            const int w = bubble.Width();
            const int h = bubble.Height();
            const bool left = position == hpAboveLeft || position == hpBelowLeft;  // The bubble's nose is right.
            const bool above = position == hpAboveLeft || position == hpAboveRight;
            // The tip's corner has the border's colour; the strip beside the body at the other end has none.
            const int tipX = left ? w - 4 : 0;
            // The strip is on the nose's side but at the opposite end in height. It is 12 wide,
            // and the body keeps 15 away from that side, so no border may appear in it.
            const int stripX = left ? w - 12 : 0;
            const TRect tip(TPoint(tipX, above ? h - 4 : 0), TSize(4, 4));
            const TRect strip(TPoint(stripX, above ? 0 : h - 8), TSize(12, 8));
            EXPECT_GT(bubble.Part(tip).Count(clRed), 0) << int(style) << " " << int(position);
            EXPECT_EQ(bubble.Part(strip).Count(clRed), 0) << int(style) << " " << int(position);
        }
    }
}

TEST_F(ShapeHint, PutsTheTextWhereItsShapeLeavesRoom) {
    // The corners copy the form behind them, so it gets a colour that is neither the text's nor
    // the border's.
    Form().SetColor(clAqua);
    Form().Update();
    Message.SetColor(clYellow);
    Message.SetBorderColor(clRed);
    Message.Font().SetColor(clBlue);
    Message.Shadow().SetDepth(0);
    const std::string text = "Ab";
    const TSize t = TextRectOf(Message, text);
    // Where the letters lie in the text rectangle itself.
    TBitmap alone(t);
    // Draws the text by itself with the same font into a rectangle of the same size, to learn
    // where its pixels fall. In the bubble they must be the same, only moved.
    alone.Canvas().Brush().Set(clWhite);
    alone.Canvas().FillRect(TRect(t));
    alone.Canvas().Font().Assign(Message.Font());
    RYXDrawTextExt(alone.Canvas(), text, &Message.Font3D(), TRect(t), DT_WORDBREAK | DT_NOPREFIX,
                   {TRYXDrawTextStyle::dtEnabled});
    const TRect letters = TSnapshot(alone).BoundsOf(clBlue);
    // Without any blue pixel the comparison below would have nothing to compare.
    ASSERT_FALSE(letters.Empty());

    struct TCase {
        TRYXHintStyle Style;
        TRYXHintPosition Position;
        TPoint Moved;  ///< How far the text rectangle moves.
    };
    // For t of 20 by 20, the plain ellipse moves the text by 20 / 5 + 3 = 7 both ways.
    const TPoint straight{t.Width / 5 + 3, t.Height / 5 + 3};
    const TPoint third{t.Width / 3 + 3, t.Height / 3};
    const TCase cases[] = {
        {hsRect, hpBelowRight, {3, 3}},
        {hsRoundRect, hpAboveLeft, {5, 5}},
        {hsEllipse, hpBelowLeft, straight},
        {hsNoseRect, hpAboveLeft, {4, 4}},
        {hsNoseRect, hpAboveRight, {19, 4}},
        {hsNoseRect, hpBelowLeft, {4, 19}},
        {hsNoseRect, hpBelowRight, {19, 19}},
        {hsNoseRoundRect, hpAboveRight, {19, 4}},
        {hsNoseRoundRect, hpBelowLeft, {4, 19}},
        {hsNoseEllipse, hpAboveLeft, third + TPoint(0, 3)},
        {hsNoseEllipse, hpAboveRight, {}},  // centred, below
        {hsNoseEllipse, hpBelowLeft, third + TPoint(0, 18)},
        {hsNoseEllipse, hpBelowRight, third + TPoint(0, 15)},
    };
    // The rows show the nose's 15 pixels: the rectangle moves its text by 4 on a side without the
    // nose and by 19 on the side with it. Above left the nose is at the lower right, so both are
    // 4; below right it is at the upper left, so both are 19.
    for (const TCase& each : cases) {
        Message.SetStyle(each.Style);
        Message.SetPosition(each.Position);
        // The corners outside the shape copy the screen, which must not show the last bubble's text.
        Message.HideMessage();
        Pump();
        Form().Update();
        Message.ShowMessage(text, Spot().X, Spot().Y);
        ASSERT_EQ(Message.MessageWindow()->ShownPosition(), each.Position);
        const TSnapshot bubble = Bubble();
        const int w = bubble.Width();
        const int h = bubble.Height();
        TPoint moved = each.Moved;
        if (each.Style == hsNoseEllipse && each.Position == hpAboveRight) {
            // Centres the text in what the nose leaves free, 15 less on the left and at the
            // bottom. For t of 20 by 20 the bubble is 45 by 45 and the text moves by (45 - 20 +
            // 15) / 2 = 20 and (45 - 20 - 15) / 2 = 5.
            moved = {(w - t.Width + 15) / 2, (h - t.Height - 15) / 2};
        }
        EXPECT_EQ(bubble.BoundsOf(clBlue), letters.Moved(moved)) << int(each.Style) << " " << int(each.Position);

        if (each.Style != hsNoseRect) continue;
        // Across the nose's base the body runs on into the nose; beside it the border goes on.
        const bool left = each.Position == hpAboveLeft || each.Position == hpBelowLeft;
        const bool above = each.Position == hpAboveLeft || each.Position == hpAboveRight;
        // The probes count from one end of the nose's base. For a body of the least width, w is 46
        // + 23 = 69, so with the nose on the right base.X is 14 and the probes lie at x 29, within
        // the base, and x 9, beside it.
        const TPoint base{left ? w - 55 : 25, above ? h - 16 : 16};
        // The row of the body's border on the nose's side: the base row itself when the nose is
        // below, one row higher when it is on top.
        const int edge = above ? base.Y : base.Y - 1;
        EXPECT_EQ(bubble.At(base.X + 15, base.Y), clYellow) << int(each.Position);
        // The body's border must be open here, or a red line would part the nose from the body.
        EXPECT_EQ(bubble.At(base.X + 15, edge), clYellow) << int(each.Position);
        EXPECT_EQ(bubble.At(base.X - 5, edge), clRed) << int(each.Position);
    }
}

TEST_F(ShapeHint, DrawsItsShadowOrLeavesItsRoomToTheScreen) {
    Form().SetColor(clAqua);
    Form().Update();
    Message.SetStyle(hsRect);
    Message.SetColor(clYellow);
    Message.Shadow().SetDepth(6);
    Message.Shadow().SetColor(clBlue);
    for (const TRYXShadowStyle style :
         {TRYXShadowStyle::hssNone, TRYXShadowStyle::hssSolid, TRYXShadowStyle::hssTracing}) {
        Message.Shadow().SetStyle(style);
        // The bubble copies the screen: the last one's picture must be gone from it.
        Message.HideMessage();
        Pump();
        Form().Update();
        Message.ShowMessage("Shadow", Spot().X, Spot().Y);
        const TSnapshot bubble = Bubble();
        const int w = bubble.Width();
        const int h = bubble.Height();
        EXPECT_EQ(bubble.At(0, 0), clBlack);
        EXPECT_EQ(bubble.At(2, 2), clYellow);
        // The shadow takes the last 6 columns, so the border on the right is the column before
        // them.
        EXPECT_EQ(bubble.At(w - 6 - 1, h / 2), clBlack);
        // Below and right of the body lie the shadow, or the screen; a traced shadow lets every other pixel of the
        // screen through, and darkens the rest to the shadow's colour.
        if (style == TRYXShadowStyle::hssTracing) {
            for (const TPoint at : {TPoint(w - 3, h / 2), TPoint(w / 2, h - 3)}) {
                // Two neighbours must be one of each colour, whichever comes first, since the
                // pattern's start depends on the place.
                const std::set<TColor> pair{bubble.At(at.X, at.Y), bubble.At(at.X + 1, at.Y)};
                EXPECT_EQ(pair, (std::set<TColor>{clBlue, clAqua})) << at.X << " " << at.Y;
                // The pixel below equals the one to the right, so the pattern is a chequerboard
                // and not a set of stripes.
                EXPECT_EQ(bubble.At(at.X, at.Y + 1), bubble.At(at.X + 1, at.Y));
            }
        } else {
            const TColor under = style == TRYXShadowStyle::hssNone ? clAqua : clBlue;
            EXPECT_EQ(bubble.At(w - 3, h / 2), under);
            EXPECT_EQ(bubble.At(w / 2, h - 3), under);
        }
        // The shadow is offset from the body, so the top of the strip on the right and the left
        // end of the one below show the screen in each style.
        EXPECT_EQ(bubble.At(w - 3, 2), clAqua);
        EXPECT_EQ(bubble.At(2, h - 3), clAqua);

        // Painted again, it shows the same picture.
        HWND window = Message.MessageWindow()->Handle();
        // The bubble now covers the part of the screen it copied, so copying afresh would pick up
        // its own pixels. The whole picture must still come out as before.
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
        EXPECT_EQ(Bubble(), bubble);
    }
}

/// The colour at the top left corner of each background that a shaped window was asked to erase.
std::vector<COLORREF>* erasedCorners = nullptr;

// Runs after the window has handled a message, so the pixel read here is what the erasing left
// behind. The message data is read only when the code is HC_ACTION. A hook gets no pointer of the
// caller's, which is why the list is reached through a global.
LRESULT CALLBACK WatchErasing(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    char name[32] = {};
    if (code == HC_ACTION && call.message == WM_ERASEBKGND && GetClassNameA(call.hwnd, name, sizeof name) &&
        std::string_view(name) == "TRYXShapeHintWindow") {
        erasedCorners->push_back(GetPixel(reinterpret_cast<HDC>(call.wParam), 0, 0));
    }
    // Passed on in any case, so that other hooks in the chain still get the message.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ShapeHint, NeverErasesItsCornersOnTheScreen) {
    Form().SetColor(clAqua);
    Form().Update();
    Message.SetStyle(hsEllipse);
    const auto window = Create<TRYXShapeHintWindow>();
    constexpr TColor kBackground{0x00123456};  // a colour that nothing else on the screen has
    // Marks an erased background: if this colour reaches a corner, the window has filled its whole
    // rectangle and not just the shape.
    window->SetColor(kBackground);
    std::vector<COLORREF> corners;
    erasedCorners = &corners;
    // Set before the window shows, so that its first erasing is seen as well, and limited to this
    // thread.
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchErasing, nullptr, GetCurrentThreadId());
    window->ActivateHintExt({Spot().X, Spot().Y, -1, -1}, "Corners", &Message);
    InvalidateRect(window->Handle(), nullptr, TRUE);
    UpdateWindow(window->Handle());
    // The hook goes before the list that it writes to; a call after the test's end would write
    // into a destroyed vector.
    UnhookWindowsHookEx(hook);
    erasedCorners = nullptr;
    // Without at least one erasing seen, the count of zero below would prove nothing.
    EXPECT_FALSE(corners.empty());
    EXPECT_EQ(std::ranges::count(corners, ColorToRGB(kBackground)), 0) << corners.size();
    EXPECT_EQ(TSnapshot::OfScreen(window->BoundsRect()).At(0, 0), clAqua);
}

TEST_F(ShapeHint, AMessageStaysWhileTheMouseMovesAndEndsAtTheFirstClickOrKey) {
    // With capture, clicks reach the bubble wherever they land, so a click on the panel and one on
    // the bare form both end it.
    Message.SetSetCapture(true);
    const std::function<void()> ends[] = {[this] { Click(Target); }, [] { TypeKey('A'); }, [] { TypeKey(VK_ESCAPE); },
                                          [this] { Click(Form(), TPoint(300, 250)); }};
    for (const auto& end : ends) {
        // An empty text stands for the control's own hint.
        Message.ShowControlMessage("", Target);
        TRYXShapeHintWindow* window = Message.MessageWindow();
        ASSERT_TRUE(Shows(window));
        EXPECT_EQ(GetCaptureControl(), window);
        // Moves across the form and the target must not end it, though they would end an ordinary
        // hint.
        MoveMouse(Form());
        MoveMouse(Target);
        EXPECT_TRUE(Shows(window));
        end();
        EXPECT_FALSE(Shows(window));
        EXPECT_EQ(GetCapture(), nullptr);
        // The click hides the window and frees the mouse, but the message counts as shown until
        // HideMessage is called.
        EXPECT_TRUE(Message.GetState());
        Message.HideMessage();
        EXPECT_FALSE(Message.GetState());
    }
    // After four bubbles the form is still active: showing one does not take the activation.
    EXPECT_TRUE(Form().Active());
}

TEST_F(ShapeHint, AMessageThatHoldsTheMouseEndsOnTheseMessagesOnly) {
    Message.SetSetCapture(true);
    struct TCase {
        UINT Msg;
        bool Ends;
    };
    // The numbers next to the limits matter: 255 lies just below WM_KEYDOWN and 265 just above the
    // last key message, and neither may end the bubble.
    const TCase cases[] = {
        {255, false},           {WM_KEYDOWN, true},     {WM_CHAR, true},        {264, true},
        {265, false},  // the key messages end at 264
        {WM_MOUSEMOVE, false},  {WM_LBUTTONDOWN, true}, {WM_RBUTTONUP, true},   {WM_MOUSEWHEEL, true},
        {523, false},           {524, false},           {526, false},  // the extra buttons and the sideways wheel
        {WM_NCMOUSEMOVE, true}, {WM_ACTIVATE, true},    {WM_ACTIVATEAPP, true}, {WM_COMMAND, true},
        {0xB000, true},         {0xB001, true},         {0xB016, true},         {0xB017, true},
    };
    for (const TCase& each : cases) {
        Message.ShowMessage("Holds", Spot().X, Spot().Y);
        TRYXShapeHintWindow* window = Message.MessageWindow();
        ASSERT_TRUE(Shows(window));
        // Sent straight to the bubble's window with empty parameters, so only the number of the
        // message decides.
        SendMessageA(window->Handle(), each.Msg, 0, 0);
        EXPECT_EQ(Shows(window), !each.Ends) << each.Msg;
        // Window and capture go together: a bubble that stays must keep the mouse, and one that
        // ends must let it go.
        EXPECT_EQ(GetCapture() == nullptr, each.Ends) << each.Msg;
        Message.HideMessage();
    }
}

TEST_F(ShapeHint, AMessageWithoutCaptureStaysUntilItIsHidden) {
    // Already so from the fixture; set again because the test is about this setting.
    Message.SetSetCapture(false);
    Message.ShowMessage("Stays", Spot().X, Spot().Y);
    TRYXShapeHintWindow* window = Message.MessageWindow();
    EXPECT_EQ(GetCapture(), nullptr);
    // Without capture the click and the key go to the form's controls, and the bubble learns
    // nothing of them.
    Click(Target);
    TypeKey('A');
    EXPECT_TRUE(Shows(window));
    // The next message takes its place.
    Message.ShowMessage("Next", Spot().X, Spot().Y);
    EXPECT_TRUE(Shows(Message.MessageWindow()));
    // Shown without hiding the first message, the second one must replace it, so a single
    // HideMessage is enough afterwards.
    EXPECT_EQ(Message.MessageWindow()->Caption(), "Next");
    Message.HideMessage();
    EXPECT_FALSE(Message.GetState());
}

TEST_F(ShapeHint, AMessageForAControlPointsAtItsCentreAndNeedsItVisible) {
    Message.SetPosition(hpAboveRight);
    Message.ShowControlMessage("", Target);
    ASSERT_TRUE(Message.GetState());
    EXPECT_EQ(Message.MessageWindow()->Caption(), "Over the target");
    // The panel is 80 by 30, so its centre is (40, 15) in its own coordinates.
    const TPoint centre = Target.ClientToScreen({40, 15});
    const TRect bounds = Message.MessageWindow()->BoundsRect();
    EXPECT_EQ(bounds.TopLeft(), TPoint(centre.X + 1, centre.Y - 1 - bounds.Height()));
    Message.HideMessage();

    Target.SetVisible(false);
    // Nothing is shown for a hidden control, and the state stays false, so the caller can tell.
    Message.ShowControlMessage("", Target);
    EXPECT_FALSE(Message.GetState());
    auto& loose = Make<TPanel>();
    // A control without a parent has no place on the screen to point at, even with a text given.
    loose.SetParent(nullptr);
    Message.ShowControlMessage("text", loose);
    EXPECT_FALSE(Message.GetState());
}

TEST_F(ShapeHint, ShowsTheApplicationsHintsAtThePointerWhileEnabled) {
    auto& shape = Make<TRYXShapeHint>();
    shape.SetColor(clLime);
    shape.Shadow().SetStyle(TRYXShadowStyle::hssNone);
    shape.SetStyle(hsRect);
    MoveMouse(Target);
    AdvanceTime(500);
    HWND handle = FindWindowA("TRYXShapeHintWindow", nullptr);
    ASSERT_TRUE(IsWindowVisible(handle));
    auto* window = dynamic_cast<TRYXShapeHintWindow*>(FindControl(handle));
    ASSERT_NE(window, nullptr);
    // The window found by its class must be the one that takes its settings from this component.
    EXPECT_EQ(window->Component(), &shape);
    const TRect bounds = window->BoundsRect();
    const TPoint pointer = TMouse::Position();
    // The position was not set, so the bubble stands above right of the pointer, with the same gap
    // of 1 as a message.
    EXPECT_EQ(bounds.TopLeft(), TPoint(pointer.X + 1, pointer.Y - 1 - bounds.Height()));
    EXPECT_EQ(TSnapshot::OfScreen(bounds).At(3, 3), clLime);

    // Once the component has gone, the window shows plain hints where the application puts them.
    shape.Free();
    Application().SetHintColor(clAqua);
    MoveMouse(Form());
    MoveMouse(Target);
    AdvanceTime(500);
    // Each hint has a new window.
    ASSERT_EQ(FindControl(FindWindowA("TRYXShapeHintWindow", nullptr)), window);
    ASSERT_TRUE(IsWindowVisible(window->Handle()));
    // The freed component must not linger as a pointer here; null is what makes the window draw a
    // plain hint.
    EXPECT_EQ(window->Component(), nullptr);
    // Lies below the pointer now, where the shape hint stood above it.
    EXPECT_GT(window->BoundsRect().Top, pointer.Y);
    EXPECT_EQ(TSnapshot::OfScreen(window->BoundsRect()).At(3, 3), clAqua);
}

TEST_F(ShapeHint, ShowsAHintAtASpotForAWhileInTheCurrentSettings) {
    auto& current = Make<TRYXShapeHint>();
    current.SetColor(clLime);
    current.SetStyle(hsRect);
    auto& other = Make<TRYXShapeHint>();  // Enabled last, so the current one.
    other.SetColor(clFuchsia);
    other.SetStyle(hsRect);
    // Makes this one current again, although the other was created later. The bubble must
    // therefore be lime, even when the other component is asked to show it.
    current.SetEnabled(true);

    std::vector<TColor> seen;
    Application().OnMessage = [&](MSG& msg, bool& handled) {
        // Takes only the message posted to the thread, which has no window; everything else goes
        // its usual way.
        if (msg.message != WM_APP || msg.hwnd) return;
        handled = true;
        HWND window = FindWindowA("TRYXShapeHintWindow", nullptr);
        RECT bounds{};
        GetWindowRect(window, &bounds);
        // Notes the colour inside the bubble, or clNone when none is visible, so that one list
        // records both outcomes.
        seen.push_back(IsWindowVisible(window) ? TSnapshot::OfScreen(bounds).At(3, 3) : clNone);
    };
    // Posted before the call, because ShowHint comes back only when the time is over. It handles
    // messages while it waits, and this one is answered during that time.
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    other.ShowHint("For a while", Spot().X, Spot().Y, 30);
    EXPECT_EQ(seen, std::vector<TColor>{clLime});
    // The window has to be gone, and not just hidden, by the time ShowHint returns.
    EXPECT_EQ(FindWindowA("TRYXShapeHintWindow", nullptr), nullptr);

    // Without a current shape hint it only waits.
    current.SetEnabled(false);
    seen.clear();
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    // The single clNone shows both halves: messages were handled during the wait, and no bubble
    // was up.
    other.ShowControlHint("", Target, 30);
    EXPECT_EQ(seen, std::vector<TColor>{clNone});
    // The handler refers to variables of this test, so it must be taken away before they end.
    Application().OnMessage = nullptr;
}

TEST_F(ShapeHint, MayBeFreedWhileItShowsAHintForAWhile) {
    auto& shape = Make<TRYXShapeHint>();
    Application().OnMessage = [&shape](MSG& msg, bool& handled) {
        if (msg.message != WM_APP || msg.hwnd) return;
        handled = true;
        // Destroys the component in the middle of its own ShowHint, which must then finish without
        // touching its members again.
        shape.Free();
    };
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    shape.ShowHint("Going", Spot().X, Spot().Y, 30);
    Application().OnMessage = nullptr;
    const auto isShapeHint = [](const TComponent* each) { return each->InheritsFrom(TRYXShapeHint::Class()); };
    // Looks for the class among the form's components, since the reference may no longer be used
    // after Free.
    EXPECT_EQ(std::ranges::count_if(Form().Components(), isShapeHint), 0);
    EXPECT_EQ(TRYXShapeHint::Current(), nullptr);
    EXPECT_EQ(FindWindowA("TRYXShapeHintWindow", nullptr), nullptr);
}

}  // namespace
}  // namespace ryx::test
