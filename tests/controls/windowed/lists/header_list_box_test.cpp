/*
 * Checks a list box with a header over it, whose items are split at a delimiter into columns as
 * wide as the header's sections. The box holds a header and an inner list; tests reach them
 * directly or through accessors that take an index, and judge the drawing from a snapshot of one
 * item's row. Widths travel as a comma-separated string between the sections and an ini store,
 * which needs both the ioUseLink setting and a linked store. Form texts show how saved properties,
 * events and an older section format are loaded.
 */
#include <ryx/controls/windowed/lists/header_list_box.h>

#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXLBGridLines;
using enum TListBoxStyle;

/// A form with a method that a form file can name as the handler of any event.
class TListForm : public TForm {
    RYX_CLASS(TListForm, TForm)
    static void Describe(TClassBuilder<TListForm>&);

public:
    using TForm::TForm;

    int Calls = 0;

private:
    void Handle() { ++Calls; }
};

void TListForm::Describe(TClassBuilder<TListForm>& form) {
    form.Method("Handle", &TListForm::Handle);
}

class ListBoxTest : public TFormTest {
protected:
    // Points the store at a file in this test's own temporary folder, so that widths written by
    // one test do not turn up in another.
    ListBoxTest() {
        Store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        Store.SetIniFile(Folder.Path("lists"));
        Store.SetCommon(true);
    }

    /// Gives the header sections of these widths, captioned A, B, C, ...
    void SetSections(TRYXListBox& box, std::initializer_list<int> widths) {
        box.HeaderSections().Clear();
        char caption = 'A';
        for (const int width : widths) {
            THeaderSection& section = box.HeaderSections().Add();
            section.SetText(std::string(1, caption++));
            section.SetWidth(width);
        }
    }

    static std::vector<std::pair<std::string, int>> SectionsOf(TRYXListBox& box) {
        std::vector<std::pair<std::string, int>> sections;
        for (const THeaderSection& section : box.HeaderSections())
            sections.emplace_back(section.Text(), section.Width());
        return sections;
    }

    /// The pixels of one item's row in the list.
    TSnapshot Row(TRYXListBox& box, int index) { return TSnapshot(box.List()).Part(box.List().ItemRect(index)); }

    TTempFolder Folder;
    TRYXIniCtrl& Store = Make<TRYXIniCtrl>();
    TRYXListBox& Box = Make<TRYXListBox>(Bounds(10, 10, 200, 150));
};

TEST_F(ListBoxTest, ANewListBoxHasOneSectionAndAnOwnerDrawnListUnderIt) {
    EXPECT_EQ(Box.GetInteger(5), 1);
    EXPECT_EQ(Box.Style(), lbStandard);
    // The standard style is what the box reports. The inner list is owner-drawn even so, because a
    // plain list could not draw columns under the sections.
    EXPECT_EQ(Box.List().Style(), lbOwnerDrawFixed);
    EXPECT_EQ(Box.GetColor(0), clWhite);
    EXPECT_EQ(Box.GetColor(1), clHighlight);
    EXPECT_EQ(Box.Delimiter(), ';');
    EXPECT_EQ(Box.IniUse(), TRYXIniUse::ioNone);
    EXPECT_EQ(Box.Section(), "Common");
    EXPECT_EQ(Box.IniKey(), "ListBoxData");
    EXPECT_FALSE(Box.TabStop());
    EXPECT_TRUE(Box.GetBool(8));
    EXPECT_FALSE(Box.VertScrollBar().Visible());
    // The header on top, the list filling the rest.
    const TRect client = Box.ClientRect();
    EXPECT_EQ(Box.Header().BoundsRect().Top, 0);
    EXPECT_EQ(Box.Header().Width(), client.Width());
    EXPECT_EQ(Box.List().BoundsRect(), TRect(0, Box.Header().Height(), client.Right, client.Bottom));
}

TEST_F(ListBoxTest, AnItemsColumnsAreItsPartsBetweenDelimiters) {
    EXPECT_EQ(Box.AddLine({"a", "b", "c"}), 0);
    EXPECT_EQ(Box.AddLine({"d"}), 1);
    EXPECT_EQ(Box.Items().Get(0), "a;b;c");
    EXPECT_EQ(Box.ItemPart(0, 1), "b");
    // "a;b;c" has parts 0 to 2, and a part beyond them reads as empty. Writing beyond the end
    // fills up with empty parts, so part 2 of "d" gives "d;;f".
    EXPECT_EQ(Box.ItemPart(0, 3), "");
    Box.SetItemPart(1, 2, "f");
    EXPECT_EQ(Box.Items().Get(1), "d;;f");
    Box.SetDelimiter('|');
    EXPECT_EQ(Box.GetPartString("x|y", 1), "y");
}

TEST_F(ListBoxTest, EachColumnShowsUnderItsSectionAndNoneBeyondTheLast) {
    SetSections(Box, {60, 60});
    Box.Items().Add("WWW;WWW;WWW");
    Box.Items().Add("   ");
    const TSnapshot row = Row(Box, 0);
    const int height = row.Height();
    EXPECT_GT(row.Part(Bounds(0, 0, 60, height)).Count(clBlack), 0);
    // A section's last pixel is kept for the grid line, so with two widths of 60 the lines stand
    // at 59 and 119, and the second column is looked for from 61 on. The third part has no section
    // and must draw nothing from 121 on.
    EXPECT_GT(row.Part(Bounds(61, 0, 59, height)).Count(clBlack), 0);
    EXPECT_EQ(row.Part(Bounds(121, 0, row.Width() - 121, height)).Count(clBlack), 0);

    // A blank item gets its background and nothing else, not even the grid.
    Box.SetGridLines(glBoth);
    Box.SetGridLines(glBoth);
    const TSnapshot blank = Row(Box, 1);
    EXPECT_EQ(blank.Count(clWhite), blank.Width() * blank.Height());
    const TSnapshot lined = Row(Box, 0);
    EXPECT_EQ(lined.At(59, 0), TColor(0xC0C0C0));
    EXPECT_EQ(lined.At(119, 0), TColor(0xC0C0C0));
    EXPECT_EQ(lined.At(140, lined.Height() - 1), TColor(0xC0C0C0));

    // A selected item takes the selection's colour, also one that changes while it is selected.
    Box.SetInteger(1, 1);
    Box.SetColor(1, clRed);
    EXPECT_EQ(Row(Box, 1).At(150, 3), clRed);
}

TEST_F(ListBoxTest, WidthsAsLargeAsTheStoreCanHoldStillDraw) {
    // 2147483647 is the largest 32-bit signed value, so adding up two such widths to find where
    // the next column starts would overflow.
    Box.SetIniString("2147483647,2147483647,5");
    EXPECT_EQ(Box.GetIniString(), "2147483647,2147483647,5");
    Box.SetGridLines(glBoth);
    Box.Items().Add("WWW;WWW;WWW");
    // The first column takes the whole row: its text shows, and of the grid only the line under the row.
    const TSnapshot row = Row(Box, 0);
    EXPECT_GT(row.Part(Bounds(0, 0, 40, row.Height() - 1)).Count(clBlack), 0);
    EXPECT_EQ(row.Part(Bounds(0, 0, row.Width(), row.Height() - 1)).Count(TColor(0xC0C0C0)), 0);
    EXPECT_EQ(row.Part(Bounds(0, row.Height() - 1, row.Width(), 1)).Count(TColor(0xC0C0C0)), row.Width());
}

TEST_F(ListBoxTest, TheAccessorsReachTheListAndTheHeader) {
    EXPECT_EQ(Box.GetColor(2), clWhite);
    Box.SetColor(2, clRed);
    EXPECT_EQ(Box.GridHorzColor(), clRed);
    EXPECT_EQ(Box.GetColor(2), clWhite);

    Box.SetBool(0, false);
    EXPECT_FALSE(Box.List().Enabled());
    EXPECT_FALSE(Box.GetBool(5));  // AllowResize is the header's Enabled.
    // An index without a meaning gives a neutral answer instead of an error: false here, 0 from
    // GetInteger, null from GetFont.
    EXPECT_FALSE(Box.GetBool(99));

    Box.SetBool(2, false);
    EXPECT_FALSE(Box.Header().Visible());
    EXPECT_EQ(Box.List().Top(), 0);

    // The height is set while the header is hidden and counts once it shows again, when the list
    // moves down by the same 40.
    Box.SetInteger(0, 40);
    Box.SetBool(2, true);
    EXPECT_EQ(Box.Header().Height(), 40);
    EXPECT_EQ(Box.List().Top(), 40);
    EXPECT_EQ(Box.GetInteger(42), 0);
    EXPECT_EQ(Box.GetFont(7), nullptr);

    Box.SetBool(0, true);
    Box.SetFocus();
    EXPECT_TRUE(Box.List().Focused());
}

TEST_F(ListBoxTest, TheItemHeightCountsOnlyForTheOwnerDrawnStyles) {
    const int standard = Box.GetInteger(4);
    // In the standard style the height comes from the font, so the setting is dropped.
    Box.SetInteger(4, standard + 9);
    EXPECT_EQ(Box.GetInteger(4), standard);

    Box.SetListBoxStyle(lbOwnerDrawFixed);
    Box.SetInteger(4, 30);
    EXPECT_EQ(Box.GetInteger(4), 30);
    Box.SetName("Box");
    EXPECT_NE(FormText(Form()).find("ItemHeight = 30"), std::string::npos);
    auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    EXPECT_EQ(copy->Component<TRYXListBox>("Box").GetInteger(4), 30);

    // Back to the standard style, the height is that of the font's text, and the list stays drawn by the box.
    Box.SetListBoxStyle(lbStandard);
    EXPECT_EQ(Box.GetInteger(4), TextItemHeight(Box.List().Font()));
    EXPECT_EQ(Box.List().Style(), lbOwnerDrawFixed);
    EXPECT_EQ(FormText(Form()).find("ItemHeight"), std::string::npos);
}

TEST_F(ListBoxTest, OwnerDrawnStylesLeaveTheItemsToOnDrawItem) {
    Box.Items().Add("a;b");
    std::vector<int> drawn;
    Box.OnDrawItem = [&](TWinControl* control, int index, TRect, TOwnerDrawState) {
        EXPECT_EQ(control, &Box.List());
        drawn.push_back(index);
    };
    Box.List().Repaint();
    EXPECT_TRUE(drawn.empty());
    Box.SetListBoxStyle(lbOwnerDrawFixed);
    Box.List().Repaint();
    EXPECT_EQ(drawn, std::vector{0});
}

TEST_F(ListBoxTest, AVirtualWidthLetsTheColumnsScrollSideways) {
    Box.SetBounds(10, 10, 100, 150);
    Box.SetVirtualWidth(300);
    // The box is 100 wide and its contents 300, so header and list scroll together and the columns
    // stay under their sections. The scroll bar takes height from the client area, and the list
    // has to end above it.
    EXPECT_EQ(Box.Header().Width(), 300);
    EXPECT_EQ(Box.List().Width(), 300);
    EXPECT_EQ(Box.HorzScrollBar().Range(), 300);
    EXPECT_TRUE(Box.HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(Box.List().Top(), Box.Header().Height());
    EXPECT_EQ(Box.List().Height(), Box.ClientHeight() - Box.Header().Height());

    // A negative width is ignored; 0 ends the virtual width and ties header and list to the client
    // width again.
    Box.SetVirtualWidth(-5);
    EXPECT_EQ(Box.VirtualWidth(), 300);
    Box.SetVirtualWidth(0);
    EXPECT_EQ(Box.Header().Width(), Box.ClientWidth());
    EXPECT_FALSE(Box.HorzScrollBar().IsScrollBarVisible());
}

TEST_F(ListBoxTest, TheWidthsGoToTheStoreAndComeBack) {
    Box.SetIniUse(TRYXIniUse::ioUseLink);
    Box.SetIniLink(&Store);
    SetSections(Box, {100, 80, 75});
    EXPECT_EQ(Box.GetIniString(), "100,80,75");
    Box.WriteData();
    EXPECT_EQ(Store.ReadString("Common", "ListBoxData", ""), "100,80,75");

    auto& other = Make<TRYXListBox>(Bounds(10, 200, 200, 80));
    other.SetIniUse(TRYXIniUse::ioUseLink);
    other.SetIniLink(&Store);
    // The one section present keeps its text and takes the first width. The two that are missing
    // are added and named by their position, "S. 2" and "S. 3".
    other.HeaderSections().Item(0).SetText("First");
    std::string sized;
    other.OnHeaderSized = [&](TObject* sender, int section, int width) {
        EXPECT_EQ(sender, &other.Header());
        sized += std::to_string(section) + ":" + std::to_string(width) + " ";
    };
    other.ReadData();
    EXPECT_EQ(SectionsOf(other),
              (std::vector<std::pair<std::string, int>>{{"First", 100}, {"S. 2", 80}, {"S. 3", 75}}));
    EXPECT_EQ(sized, "0:100 1:80 2:75 ");

    // No sections, no value.
    Box.HeaderSections().Clear();
    Box.WriteData();
    // The default comes back, so writing without sections removed the earlier "100,80,75" rather
    // than leaving it.
    EXPECT_EQ(Store.ReadString("Common", "ListBoxData", "gone"), "gone");
}

TEST_F(ListBoxTest, AWidthThatIsNoNumberIsRefused) {
    SetSections(Box, {50, 50});
    // Widths are applied one by one up to the bad one: 60 is taken, "wide" throws, the second
    // section keeps its 50 and 70 is not reached.
    EXPECT_THROW(Box.SetIniString("60,wide,70"), EConvertError);
    EXPECT_EQ(Box.GetIniString(), "60,50");

    // So is such a value in the store.
    Store.WriteString("Common", "ListBoxData", "80,9x");
    Box.SetIniUse(TRYXIniUse::ioUseLink);
    Box.SetIniLink(&Store);
    // "9x" is refused as a whole, not read as 9. Linking the store did not read the value yet;
    // ReadData does.
    EXPECT_THROW(Box.ReadData(), EConvertError);
    EXPECT_EQ(Box.GetIniString(), "80,50");
}

TEST_F(ListBoxTest, WithoutAStoreTheEventsStillFire) {
    // Store exists but was not linked, so the handlers get null for it in both rounds and still
    // learn the section.
    for (const TRYXIniUse use : {TRYXIniUse::ioNone, TRYXIniUse::ioUseLink}) {
        Box.SetIniUse(use);
        Box.OnIniReadData = [&](TObject* sender, TRYXIniCtrl* store, const std::string& section) {
            Log.Add(std::string(sender == &Box ? "box" : "?") + (store ? " store " : " none ") + section);
        };
        Box.OnIniWriteData = Box.OnIniReadData;
        Box.ReadData();
        Box.WriteData();
    }
    EXPECT_EQ(Log.Take(), "box none Common, box none Common, box none Common, box none Common");
}

TEST_F(ListBoxTest, AStoreThatArrivesLaterBecomesTheLinkAndLeavesWhenFreed) {
    Box.SetIniUse(TRYXIniUse::ioUseLink);
    auto& later = Make<TRYXIniCtrl>();
    EXPECT_EQ(Box.IniLink(), &later);
    Make<TRYXIniCtrl>();
    EXPECT_EQ(Box.IniLink(), &later);
    // Freeing the store clears the link, so the box keeps no pointer to a dead object. The
    // reference must not be used from here on.
    later.Free();
    EXPECT_EQ(Box.IniLink(), nullptr);
}

TEST_F(ListBoxTest, ALoadedListBoxReadsItsWidthsAndPassesItsEventsOn) {
    Store.WriteString("Grid", "Columns", "90,45");
    Store.SetName("Store");
    // The link and its use come before Section and IniKey here. The widths 90 and 45 can only
    // arrive if reading waits for all four, since the default section and key hold nothing in this
    // store.
    ReadFormText(R"(object Form: TForm
          object List: TRYXListBox
            Width = 200
            Height = 100
            IniLink = Store
            IniUse = ioUseLink
            Section = 'Grid'
            IniKey = 'Columns'
            HeaderSections = <
              item
                Text = 'Name'
              end>
          end
        end)",
                 Form());
    auto& list = Form().Component<TRYXListBox>("List");
    EXPECT_EQ(list.IniLink(), &Store);
    EXPECT_EQ(SectionsOf(list), (std::vector<std::pair<std::string, int>>{{"Name", 90}, {"S. 2", 45}}));
    EXPECT_EQ(list.GetHeaderStrings(), nullptr);
}

TEST_F(ListBoxTest, TheEventsOfALoadedListBoxComeFromTheListInside) {
    auto form = Create<TListForm>();
    ReadFormText(R"(object Form: TListForm
          object List: TRYXListBox
            OnClick = Handle
            OnKeyDown = Handle
            OnDragDrop = Handle
          end
        end)",
                 *form);
    auto& list = form->Component<TRYXListBox>("List");
    ASSERT_TRUE(list.List().OnClick);
    list.List().OnClick(&list.List());
    EXPECT_EQ(form->Calls, 1);
    EXPECT_TRUE(list.List().OnKeyDown);
    EXPECT_TRUE(list.List().OnDragDrop);
    // A drop can land on either child, so this handler goes to both, while a click is taken from
    // the list alone.
    EXPECT_TRUE(list.Header().OnDragDrop);
    EXPECT_FALSE(list.Header().OnClick);
}

TEST_F(ListBoxTest, OlderFilesGiveTheirSectionsAsStrings) {
    // A string with a width is a zero character, the width, another zero character and the text.
    // The width comes out one larger, 120 as 121. A string without both zeros is all text and gets
    // 76, as do widths that are no number or too large for one.
    ReadFormText(R"(object Form: TForm
          object List: TRYXListBox
            Sections.Sections = (
              #0'120'#0'Name'
              'Plain'
              ''
              #0'x'#0'Bad'
              #0'99999999999'#0'Huge'
              #0'12')
          end
        end)",
                 Form());
    auto& list = Form().Component<TRYXListBox>("List");
    EXPECT_EQ(SectionsOf(list), (std::vector<std::pair<std::string, int>>{
                                    {"Name", 121}, {"Plain", 76}, {"", 76}, {"Bad", 76}, {"Huge", 76}, {"12", 76}}));
    EXPECT_THROW(list.SetHeaderStrings(TRYXHeaderStrings(list)), Exception);
    // The check above proves that the call throws; this second call is there to read the message.
    try {
        list.SetHeaderStrings(TRYXHeaderStrings(list));
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "This property is no longer used in RYX-Kit!");
    }
}

TEST_F(ListBoxTest, ACutSectionsBlockIsRefused) {
    auto form = Create<TForm>();
    EXPECT_THROW(ReadFormText(R"(object Form: TForm
          object List: TRYXListBox
            Sections.Sections = (
              #0'120'#0'Name'
)",
                              *form),
                 EStreamError);
}

TEST_F(ListBoxTest, DraggingAnEdgeOfTheHeaderMovesTheColumns) {
    SetSections(Box, {60, 60});
    Box.Items().Add("WWW;WWW");
    Box.OnHeaderSized = [this](TObject*, int section, int width) {
        Log.Add("sized " + std::to_string(section) + " " + std::to_string(width));
    };
    const int middle = Box.Header().Height() / 2;
    // Pixel 59 is the last of the first section, its edge. Moving it 40 to the right makes the
    // width 60 + 40 = 100, reported once for the whole drag.
    Drag(Box.Header(), TPoint(59, middle), TPoint(99, middle));
    EXPECT_EQ(Log.Take(), "sized 0 100");
    // The second column now starts at 101.
    const TSnapshot row = Row(Box, 0);
    EXPECT_EQ(row.Part(Bounds(61, 0, 39, row.Height())).Count(clBlack), 0);
    EXPECT_GT(row.Part(Bounds(101, 0, 60, row.Height())).Count(clBlack), 0);
}

TEST_F(ListBoxTest, ASizedSectionTellsBothEvents) {
    Box.OnHeaderSized = [this](TObject*, int section, int width) {
        Log.Add("sized " + std::to_string(section) + " " + std::to_string(width));
    };
    Box.OnHeaderSectionResize = [this](TObject* sender, THeaderSection& section) {
        Log.Add(std::string(sender == &Box.Header() ? "resize " : "? ") + section.Text());
    };
    Box.HeaderSections().Item(0).SetText("X");
    Box.Header().SetSectionWidth(0, 70);
    // The same width again is no change, and there is no section 3, so neither call fires an
    // event.
    Box.Header().SetSectionWidth(0, 70);
    Box.Header().SetSectionWidth(3, 70);
    EXPECT_EQ(Log.Take(), "sized 0 70, resize X");
    EXPECT_EQ(Box.Header().GetSectionWidth(0), 70);
    EXPECT_EQ(Box.Header().GetSectionWidth(3), 0);
}

}  // namespace
}  // namespace ryx::test
