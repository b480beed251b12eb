/*
 * Opens a popup window under an edit and checks that the edit keeps the focus, what closes the
 * popup, and where its rectangle ends up. The fixture logs the popup's closing and mouse presses
 * and the keys that reach the edit, so the log shows both what happened and who got the input.
 * Tests call Open() first when they need the popup on screen; the last one only works out
 * rectangles.
 */
#include <ryx/platform/ui/popup_window.h>

#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class PopupWindowTest : public TFormTest {
protected:
    PopupWindowTest() {
        Edit.SetBoundsRect(Bounds(10, 10, 100, 24));
        Other.SetBoundsRect(Bounds(10, 200, 100, 24));
        Popup.OnClose = Log.Handler("close");
        Popup.OnMouseDown = Log.Handler("press");
        Edit.OnKeyDown = [this](TObject*, WORD& key, TShiftState) { Log.Add("key " + std::to_string(key)); };
        Edit.SetFocus();
    }

    void Open() {
        // The edit's bounds are relative to the form, while the popup is placed in screen
        // coordinates, hence the shift by the form's client origin.
        const TRect anchor = Edit.BoundsRect().Moved(Form().ClientOrigin());
        Popup.Popup(Edit, DropDownRect(anchor, {100, 80}));
        Pump();
    }

    TEdit& Edit = Make<TEdit>();
    TEdit& Other = Make<TEdit>();
    TPopupWindow& Popup = Form().Make<TPopupWindow>();
};

TEST_F(PopupWindowTest, ItOpensBelowItsOwnerAndTheFocusStaysThere) {
    Open();
    EXPECT_TRUE(Popup.IsOpen());
    EXPECT_EQ(TPopupWindow::Current(), &Popup);
    // The edit's client area starts 2 pixels inside its border. Its outer left edge is thus at -2
    // and its lower edge, for a height of 24, at 22.
    EXPECT_EQ(Popup.BoundsRect().TopLeft(), Edit.ClientToScreen({0, 0}) + TPoint(-2, Edit.Height() - 2));
    EXPECT_TRUE(Edit.Focused());
    EXPECT_EQ(GetForegroundWindow(), Form().Handle());

    Click(Popup);
    EXPECT_TRUE(Popup.IsOpen());
    EXPECT_TRUE(Edit.Focused());
    EXPECT_EQ(Log.Take(), "press");
    Popup.ClosePopup();
}

// The click is used up by the closing: the other edit logs no click and does not get the focus.
TEST_F(PopupWindowTest, AClickOutsideClosesItAndGoesNoFurther) {
    Other.OnClick = Log.Handler("other");
    Open();
    Click(Other);
    EXPECT_FALSE(Popup.IsOpen());
    EXPECT_FALSE(Popup.Visible());
    EXPECT_TRUE(Edit.Focused());
    EXPECT_EQ(Log.Take(), "close");
}

TEST_F(PopupWindowTest, EscapeClosesItBeforeTheOwnerOrTheFormSeesIt) {
    Form().SetKeyPreview(true);
    Form().OnKeyDown = [this](TObject*, WORD& key, TShiftState) { Log.Add("form " + std::to_string(key)); };
    Open();
    TypeKey(VK_DOWN);
    TypeKey(VK_ESCAPE);
    EXPECT_FALSE(Popup.IsOpen());
    // With key preview the form sees Down before the edit does, but Escape reaches neither while
    // the popup is open. Once it is closed, Escape takes the usual way through both.
    EXPECT_EQ(Log.Take(), "form 40, key 40, close");
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(Log.Take(), "form 27, key 27");
}

TEST_F(PopupWindowTest, ItClosesWhenTheFocusOrTheMouseIsTakenAway) {
    // Freeing the popup has to stay last, since the other ways need it alive.
    const std::vector<std::function<void()>> ways = {
        [&] { Other.SetFocus(); },
        [&] { ::SetFocus(Other.Handle()); },
        [&] { ReleaseCapture(); },
        [&] { Popup.Free(); },
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        // The first two ways leave the focus in the other edit, so it is brought back before the
        // popup is opened again.
        Edit.SetFocus();
        Open();
        ASSERT_TRUE(Popup.IsOpen()) << way;
        ways[way]();
        Pump();
        EXPECT_EQ(TPopupWindow::Current(), nullptr) << way;
    }
    // Three entries for four ways: freeing the popup ends it without a call of OnClose.
    EXPECT_EQ(Log.Take(), "close, close, close");
}

// A rectangle that sticks out is moved and keeps its size; only one wider than the screen is cut
// to the screen's width and starts at 0.
TEST_F(PopupWindowTest, ARectangleIsFittedOntoTheScreen) {
    const TSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    struct TCase {
        TRect Rect;
        TRect Expected;
    };
    for (const TCase step : {
             TCase{Bounds(10, 20, 30, 40), Bounds(10, 20, 30, 40)},
             {Bounds(-5, -6, 30, 40), Bounds(0, 0, 30, 40)},
             {Bounds(screen.Width - 10, screen.Height - 10, 30, 40),
              Bounds(screen.Width - 30, screen.Height - 40, 30, 40)},
             {Bounds(50, 50, screen.Width + 10, 20), Bounds(0, 50, screen.Width, 20)},
         }) {
        EXPECT_EQ(FitOntoScreen(step.Rect), step.Expected) << step.Rect.Left << " " << step.Rect.Top;
    }
    // A drop-down that finds no room below its control goes above it.
    EXPECT_EQ(DropDownRect(Bounds(100, screen.Height - 30, 80, 20), {80, 100}),
              Bounds(100, screen.Height - 130, 80, 100));
    // Here the list starts where the control ends, at 30 + 20 = 50. In the case before, only 10
    // pixels are left below, so the top is Height - 30 - 100 = Height - 130.
    EXPECT_EQ(DropDownRect(Bounds(100, 30, 80, 20), {80, 100}), Bounds(100, 50, 80, 100));
}

}  // namespace
}  // namespace ryx::test
