/*
 * Checks that the sections of a header control and the items of its window agree, whichever side
 * makes the change. AddSections fills the control through its section objects, and Shown asks the
 * window itself, so a comparison covers the path between the two. Mouse actions must report
 * through the events, whereas changes by the program must reach the window without them. The
 * remaining tests cover overflowing edges, drawing by an event and storage in a form's text.
 */
#include <ryx/platform/ui/header_control.h>

#include <ryx/platform/ui/common_controls.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TSectionTrackState;

class HeaderTest : public TFormTest {
protected:
    // The header is made when the fixture is constructed, after its base has set up the form, so
    // each test starts with one that has no sections.
    THeaderControl& Header = Make<THeaderControl>();

    // The sections are added in the given order and changed one property at a time, so the window
    // also has to follow changes to items it already has.
    void AddSections(std::initializer_list<std::pair<const char*, int>> sections) {
        for (const auto& [text, width] : sections) {
            THeaderSection& section = Header.Sections().Add();
            section.SetText(text);
            section.SetWidth(width);
        }
    }

    /// What the window shows: each item's text and its edges.
    std::string Shown() {
        std::string shown;
        HWND window = Header.Handle();
        for (int i = 0; i < SendMessageA(window, HDM_GETITEMCOUNT, 0, 0); ++i) {
            std::array<char, 32> text{};
            HDITEMA item{};
            item.mask = HDI_TEXT;
            item.pszText = text.data();
            // The buffer limits what is read: a text longer than 31 characters would come out cut.
            item.cchTextMax = text.size();
            SendMessageA(window, HDM_GETITEMA, i, ToParam(&item));
            RECT rect{};
            SendMessageA(window, HDM_GETITEMRECT, i, ToParam(&rect));
            // Sections of 100 and 80 give "Name 0-100, Size 100-180". Gaps or overlaps between
            // items would show up in these edges.
            shown += (i > 0 ? ", " : "") + std::string(text.data()) + " " + std::to_string(rect.left) + "-" +
                     std::to_string(rect.right);
        }
        return shown;
    }
};

TEST_F(HeaderTest, TheUserClicksAndSizesItsSections) {
    AddSections({{"Name", 100}, {"Size", 80}});
    EXPECT_EQ(Header.BoundsRect(), TRect(0, 0, 400, 17));
    EXPECT_EQ(Shown(), "Name 0-100, Size 100-180");
    Header.OnSectionClick = [this](TObject*, THeaderSection& section) { Log.Add("click " + section.Text()); };
    Header.OnSectionResize = [this](TObject*, THeaderSection& section) {
        Log.Add("resize " + section.Text() + " " + std::to_string(section.Width()));
    };
    int lastMove = 0;
    Header.OnSectionTrack = [&](TObject*, THeaderSection& section, int width, TSectionTrackState state) {
        // How many moves a drag yields is left open, so the last width is kept and compared by
        // itself. Just the begin and the end go into the log.
        if (state == tsTrackMove) {
            lastMove = width;
        } else {
            Log.Add(std::string(state == tsTrackBegin ? "begin " : "end ") + section.Text() + " " +
                    std::to_string(width));
        }
    };

    // The point at 130 lies between 100 and 180, the edges of the second section.
    Click(Header, TPoint{130, 8});
    EXPECT_EQ(Log.Take(), "click Size");

    // The edge is grabbed a pixel inside the first section, so it ends a pixel to the right of the release.
    Drag(Header, {99, 8}, {129, 8});
    EXPECT_EQ(Log.Take(), "begin Name 100, end Name 130, resize Name 130");
    EXPECT_EQ(lastMove, 130);
    // The second section keeps its width of 80 and is pushed along, from 100-180 to 130-210.
    EXPECT_EQ(Header.Sections()[1].Left(), 130);
    EXPECT_EQ(Shown(), "Name 0-130, Size 130-210");
}

TEST_F(HeaderTest, TheWindowFollowsTheProgramsChangesQuietly) {
    AddSections({{"a", 10}, {"b", 20}, {"c", 30}});
    // This handler exists to stay unused: the log is still empty at the end, so a width set by the
    // program does not count as a resize.
    Header.OnSectionResize = Log.Handler("resize");
    // A negative width becomes 0. After c has moved to the front, the order is c, a, b, so index 1
    // is now the empty section a. It gets the text "first" and the edges 30-30.
    Header.Sections()[0].SetWidth(-5);
    Header.Sections()[2].SetIndex(0);
    Header.Sections()[1].SetText("first");
    EXPECT_EQ(Shown(), "c 0-30, first 30-30, b 30-50");

    Header.Sections().Delete(1);
    EXPECT_EQ(Shown(), "c 0-30, b 30-50");

    // Made again, the window gets all of them.
    Header.SetHotTrack(true);
    EXPECT_NE(GetWindowLongA(Header.Handle(), GWL_STYLE) & HDS_HOTTRACK, 0);
    EXPECT_EQ(Shown(), "c 0-30, b 30-50");

    auto& other = Make<THeaderControl>();
    other.SetSections(Header.Sections());
    // Clearing the source shows that the other header has copies of the sections and does not
    // share them.
    Header.Sections().Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(other.Sections().Count(), 2);
    EXPECT_EQ(other.Sections()[1].Text(), "b");
    EXPECT_EQ(other.Sections()[1].Width(), 20);
    EXPECT_EQ(Log.Take(), "");
}

TEST(HeaderSection, ItsEdgesStopAtTheLargestInteger) {
    auto header = Create<THeaderControl>();
    // Two sections of INT_MAX would overflow an int when added. The right edge of the second stays
    // at INT_MAX instead, and the third begins and ends there, although it is 5 wide.
    for (const int width : {INT_MAX, INT_MAX, 5}) header->Sections().Add().SetWidth(width);
    const THeaderSections& sections = header->Sections();
    EXPECT_EQ(std::pair(sections[0].Left(), sections[0].Right()), std::pair(0, INT_MAX));
    EXPECT_EQ(std::pair(sections[1].Left(), sections[1].Right()), std::pair(INT_MAX, INT_MAX));
    EXPECT_EQ(std::pair(sections[2].Left(), sections[2].Right()), std::pair(INT_MAX, INT_MAX));
}

TEST_F(HeaderTest, AnOwnerDrawnSectionIsPaintedByTheEvent) {
    AddSections({{"text", 40}, {"drawn", 60}});
    Header.Sections()[1].SetStyle(THeaderSectionStyle::hsOwnerDraw);
    Header.OnDrawSection = [this](THeaderControl* sender, THeaderSection& section, const TRect& rect, bool pressed) {
        Log.Add(section.Text() + (pressed ? " pressed" : ""));
        // The event draws on the canvas of the sender, and the rectangle it gets is that of its
        // own section.
        sender->Canvas().Brush().SetColor(clRed);
        sender->Canvas().FillRect(rect);
    };
    Header.Repaint();
    // The plain section is drawn without the event, so its text does not appear in the log.
    EXPECT_EQ(Log.Take(), "drawn");
    const TSnapshot shot(Header);
    // The sections reach from 0 to 40 and from 40 to 100. The point at 70 is therefore in the
    // drawn one and the point at 20 in the other.
    EXPECT_EQ(shot.At(70, 8), clRed);
    EXPECT_NE(shot.At(20, 8), clRed);

    // The button is held down while the messages are handled, because the pressed state ends with
    // its release. ReleaseMouse then keeps the button from staying down after the test.
    PressMouse(Header, TPoint{70, 8});
    Pump();
    EXPECT_EQ(Log.Take(), "drawn pressed");
    ReleaseMouse();
}

TEST_F(HeaderTest, StoresItsSectionsInTheFormFile) {
    const auto form = Create<TForm>();
    ReadFormText(R"(object Main: TForm
  object Header: THeaderControl
    Sections = <
      item
        Text = 'Name'
        Width = 120
      end
      item
        Style = hsOwnerDraw
        Text = 'Size'
      end>
  end
end)",
                 *form);
    // The form is written out and read again, so the checks on the copy cover storing as well as
    // loading.
    const auto copy = RoundTrip(*form);
    auto& header = dynamic_cast<THeaderControl&>(*copy->FindComponent("Header"));
    ASSERT_EQ(header.Sections().Count(), 2);
    EXPECT_EQ(header.Sections()[0].Text(), "Name");
    EXPECT_EQ(header.Sections()[0].Width(), 120);
    // The text gives no width for this section, so it has the default of 50.
    EXPECT_EQ(header.Sections()[1].Width(), 50);
    EXPECT_EQ(header.Sections()[1].Style(), THeaderSectionStyle::hsOwnerDraw);
    EXPECT_EQ(header.Sections()[1].DisplayName(), "Size");
}

}  // namespace
}  // namespace ryx::test
