/*
 * Checks how a bar saves and loads its sections by three ways: an ini store, a stream, and a file
 * that an event names. Most tests save from the fixture's bar and load into a second one, whose
 * single section "form file" tells a refused load from one that replaced the sections. Damaged
 * input has to leave the sections as they were or bring in a full set. Since bars also save at
 * destruction, the fixture switches saving off before its temporary folder goes.
 */
#include "button_bar_fixture.h"

#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/ui/edit.h>

#include "support/reported_errors.h"

namespace ryx::test {
namespace {

// The fixture links the bar to an ini store inside a temporary folder. It remembers the bars in
// use, so that its destructor can stop them from saving.
class Storage : public TButtonBarTest {
protected:
    Storage() {
        Store.SetTarget(TRYXIniTarget::itIniFile);
        Store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        Store.SetIniFile(Folder.Path("bars"));
        Store.SetCommon(true);
        Bar.SetIniUse(TRYXIniUse::ioUseLink);
        Bar.SetIniLink(&Store);
        Bars.push_back(&Bar);
    }

    /// The bars save when they go, and the folder goes first.
    ~Storage() override {
        for (const TWeakPtr<TRYXButtonBar>& bar : Bars) {
            // A test may have freed its bar already, which leaves the weak pointer empty.
            if (!bar) continue;
            // Both ways of saving have to be off: the ini store here and the section file in the
            // next line.
            bar->SetIniUse(TRYXIniUse::ioNone);
            bar->SaveAndRestore = false;
        }
    }

    /// The values of the store's section "Common", as "key=value" lines, in the order of their keys.
    std::vector<std::string> Values() {
        TStringList lines;
        Store.ReadSectionValues("Common", lines);
        std::vector<std::string> values;
        for (int i = 0; i < lines.Count(); ++i) values.push_back(lines[i]);
        std::ranges::sort(values);
        return values;
    }

    /// A second bar on the form, linked to the same store.
    TRYXButtonBar& OtherBar() {
        auto& bar = Make<TRYXButtonBar>(Bounds(200, 10, 100, 200));
        bar.SetIniUse(TRYXIniUse::ioUseLink);
        bar.SetIniLink(&Store);
        bar.AddNamedSection("form file");
        // A bar missing from this list would still save at its destruction, when the folder no
        // longer exists.
        Bars.push_back(&bar);
        return bar;
    }

    // These are weak pointers because tests free some of the bars themselves.
    std::vector<TWeakPtr<TRYXButtonBar>> Bars;
    TTempFolder Folder;
    TRYXIniCtrl& Store = Make<TRYXIniCtrl>();
};

TEST_F(Storage, TheDefaultOptionsKeepNamesListIndexesIconSizesAndTheItemsNamesAndImages) {
    while (Section(1).Items().Count() > 0) Section(1).Items().Item(0).Free();
    // Section B is emptied but stays, so it has to be written with an item count of 0. Without the
    // third section the stored section count is 2.
    Bar.Sections().Item(2).Free();
    Item(0, 2).SetImageIndex(5);
    // Saving must clear out the bar's own old keys and no others. "ButtonBar2SecCount" begins with
    // this bar's name but belongs to another bar, so it stays like "Other", while
    // "ButtonBarSecName7" lies beyond the two sections and has to go.
    Store.WriteString("Common", "Other", "kept");
    Store.WriteString("Common", "ButtonBar2SecCount", "4");
    Store.WriteString("Common", "ButtonBarSecName7", "old");
    Bar.StoreSections();
    std::vector<std::string> expected = {
        "Other=kept", "ButtonBar2SecCount=4", "ButtonBarSecCount=2",
        // Section A and its items.
        "ButtonBarSecName0=A", "ButtonBarSecListIndex0=0", "ButtonBarIconSmall0=0", "ButtonBarItemCount0=3",
        "ButtonBarItemName0_0=A0", "ButtonBarItemImageIndex0_0=0", "ButtonBarItemName0_1=A1",
        "ButtonBarItemImageIndex0_1=0", "ButtonBarItemName0_2=A2", "ButtonBarItemImageIndex0_2=5",
        // Section B, empty; the old value of a third section is gone.
        "ButtonBarSecName1=B", "ButtonBarSecListIndex1=0", "ButtonBarIconSmall1=0", "ButtonBarItemCount1=0"};
    std::ranges::sort(expected);
    EXPECT_EQ(Values(), expected);
}

TEST_F(Storage, EverySavedValueComesBackInAnotherBar) {
    // 0x3FF sets the lowest ten bits, so options that are off by default, such as hints and scroll
    // positions, are saved too.
    Bar.SetIniSaveOptions(TRYXBBIniSaveOptions::FromBits(0x3FF));
    Section(1).SetUseSmallImages(true);
    Section(1).SetHint("second");
    Section(1).SetListIndex(2);
    Section(1).ScrollPos = 40;
    // The item at index 3 alone is changed. Its neighbour at index 4 is checked below, to show
    // that the values return to the right item.
    Item(1, 3).SetHint("fourth");
    Item(1, 3).SetEnabled(false);
    Bar.SetActiveSection(2);
    Bar.StoreSections();

    TRYXButtonBar& other = OtherBar();
    // The second bar starts with the default options, so it gets the same set before it loads.
    other.SetIniSaveOptions(Bar.IniSaveOptions());
    other.LoadSections();
    ASSERT_EQ(other.Sections().Count(), 3);
    const TRYXButtonBarSection& second = other.Sections()[1];
    EXPECT_EQ(second.Caption(), "B");
    EXPECT_TRUE(second.UseSmallImages());
    EXPECT_EQ(second.Hint(), "second");
    EXPECT_EQ(second.ListIndex(), 2);
    EXPECT_EQ(second.ScrollPos, 40);
    ASSERT_EQ(second.Items().Count(), 20);
    EXPECT_EQ(second.Items()[3].Caption(), "B3");
    EXPECT_EQ(second.Items()[3].Hint(), "fourth");
    EXPECT_FALSE(second.Items()[3].Enabled());
    EXPECT_TRUE(second.Items()[4].Enabled());
    // An empty section comes back as an empty section and is not dropped.
    EXPECT_EQ(other.Sections()[2].Items().Count(), 0);
    EXPECT_EQ(other.ActiveSection(), 2);
}

TEST_F(Storage, AStoreWithoutSectionsOrWithDamagedValuesLeavesTheFormFilesSections) {
    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, const char*>> Values;
    };
    // The last case has a usable section count and fails only at the item count of its first
    // section. The load must be refused as a whole there too, not leave a half-read section
    // behind.
    const TCase cases[] = {
        {"no count", {{"ButtonBarSecName0", "X"}}},
        {"zero", {{"ButtonBarSecCount", "0"}}},
        {"negative", {{"ButtonBarSecCount", "-3"}, {"ButtonBarSecName0", "X"}}},
        {"no number", {{"ButtonBarSecCount", "two"}}},
        {"too many sections", {{"ButtonBarSecCount", "2000000000"}}},
        {"too many items", {{"ButtonBarSecCount", "1"}, {"ButtonBarItemCount0", "2147483647"}}},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Name);
        // Values of the previous case would otherwise mix with this one, since the cases share the
        // same store.
        Store.EraseSection("Common");
        for (const auto& [key, value] : each.Values) Store.WriteString("Common", key, value);
        TRYXButtonBar& other = OtherBar();
        other.LoadSections();
        ASSERT_EQ(other.Sections().Count(), 1);
        EXPECT_EQ(other.Sections()[0].Caption(), "form file");
        // A bar still linked to the store would save its sections there as it is freed.
        other.SetIniUse(TRYXIniUse::ioNone);
        other.Free();
    }
}

TEST_F(Storage, ANegativeOpenSectionOpensTheFirstAndANegativeScrollPositionIsTheTop) {
    Bar.SetIniSaveOptions(TRYXBBIniSaveOptions{TRYXBBIniSaveOption::ssSectionName, TRYXBBIniSaveOption::ssSectionOpen,
                                               TRYXBBIniSaveOption::ssSectionScrollPos});
    Store.WriteString("Common", "ButtonBarSecCount", "2");
    Store.WriteString("Common", "ButtonBarSectionOpen", "-4");
    Store.WriteString("Common", "ButtonBarSecScrollPos0", "-50");
    Store.WriteString("Common", "ButtonBarSecScrollPos1", "30");
    Bar.LoadSections();
    ASSERT_EQ(Bar.Sections().Count(), 2);
    // Loading keeps the negative index as it was read. The next paint turns it into 0, so the
    // order of these checks matters. The scroll position differs: -50 is already 0 after the load.
    EXPECT_EQ(Bar.ActiveSection(), -4);
    EXPECT_EQ(Section(0).ScrollPos, 0);
    EXPECT_EQ(Section(1).ScrollPos, 30);
    PaintNow();
    EXPECT_EQ(Bar.ActiveSection(), 0);
    EXPECT_EQ(Section(0).ItemAreaRect, TRect(20, 21, 140, kHeight - 21));
}

TEST_F(Storage, WithoutAStoreOnlyTheEventsFire) {
    Bar.SetIniUse(TRYXIniUse::ioNone);
    // The event still comes without a store, with a null pointer for it, so a handler has to check
    // the pointer before use.
    Bar.OnIniReadData = [this](TObject* sender, TRYXIniCtrl* store, const std::string& section) {
        Log.Add(std::string(sender == &Bar ? "bar" : "?") + (store ? " store " : " none ") + section);
    };
    Bar.LoadSections();
    EXPECT_EQ(Log.Take(), "bar none Common");
    EXPECT_EQ(Bar.Sections().Count(), 3);
}

TEST_F(Storage, AStreamKeepsEveryPublishedPropertyButScrollPositions) {
    Bar.SetIniUse(TRYXIniUse::ioNone);
    Item(0, 1).SetTag(9);
    Item(0, 1).SetHint("hint");
    Item(0, 1).SetImageIndex(3);
    TBitmap glyph(TSize{8, 8});
    glyph.Canvas().Brush().Set(clRed);
    glyph.Canvas().FillRect(glyph.Rect());
    Item(0, 1).SetGlyph(0, glyph);
    Section(1).SetShowHint(true);
    Section(1).SetTransparentGlyphs(false);
    Section(1).SetUseSmallImages(true);
    Section(1).SetListIndex(4);
    Section(1).Font().SetSize(14);
    // This is set only to show that it is lost: the section read back below is at 0.
    Section(1).ScrollPos = 30;
    TMemoryStream stream;
    Bar.StoreSectionsToStream(stream);
    // A binary form file of the carrier, whose collection begins with the caption of section "A".
    const std::string head = std::string("TPF0\x16TRYXButtonBarStoreComp") + '\0' +
                             "\x08Sections\x0E\x01\x07"
                             "Caption\x06\x01"
                             "A";
    // In the expected head each name follows its length: 0x16 is 22 for the class name, 8 for
    // "Sections" and 7 for "Caption". The zero byte is added by itself because a literal turned
    // into a string ends at its first zero. The literals are split because a hex escape would take
    // the "C" or "A" after it as further digits.
    const TBytes bytes = stream.Bytes();
    // The comparison below reads as many bytes as the head has, so a shorter stream has to stop
    // the test here.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head);

    TRYXButtonBar& other = OtherBar();
    // Writing left the position at the end, so reading has to start over from 0.
    stream.SetPosition(0);
    other.LoadSectionsFromStream(stream);
    ASSERT_EQ(other.Sections().Count(), 3);
    const TRYXButtonBarItem& item = other.Sections()[0].Items()[1];
    EXPECT_EQ(item.Caption(), "A1");
    EXPECT_EQ(item.Tag(), 9);
    EXPECT_EQ(item.Hint(), "hint");
    EXPECT_EQ(item.ImageIndex(), 3);
    EXPECT_EQ(TSnapshot(item.SmallGlyph()), TSnapshot(glyph));
    const TRYXButtonBarSection& second = other.Sections()[1];
    EXPECT_TRUE(second.ShowHint());
    EXPECT_FALSE(second.TransparentGlyphs());
    EXPECT_TRUE(second.UseSmallImages());
    EXPECT_EQ(second.ListIndex(), 4);
    EXPECT_EQ(second.Font().Size(), 14);
    // Section B got a size of its own before saving, so it comes back with ParentFont off, unlike
    // section A below.
    EXPECT_FALSE(second.ParentFont());
    EXPECT_EQ(second.ScrollPos, 0);
    EXPECT_EQ(second.Items().Count(), 20);
    // The stored font of a section that follows the bar is read back without ending that.
    EXPECT_TRUE(other.Sections()[0].ParentFont());

    // Written again, the stream is the same, byte for byte.
    TMemoryStream again;
    other.StoreSectionsToStream(again);
    EXPECT_EQ(again.Bytes(), stream.Bytes());
}

TEST_F(Storage, ADamagedOrCutStreamRaisesAndLeavesTheSections) {
    Bar.SetIniUse(TRYXIniUse::ioNone);
    TMemoryStream stream;
    Bar.StoreSectionsToStream(stream);
    const TBytes whole = stream.Bytes();
    TRYXButtonBar& other = OtherBar();
    const auto size = static_cast<std::int64_t>(whole.size());
    // Lengths 0 and 3 end within the four-byte signature, half the size ends amid the data, and
    // the last one lacks a single byte.
    for (const std::int64_t length : {std::int64_t{0}, std::int64_t{3}, size / 2, size - 1}) {
        SCOPED_TRACE(length);
        TMemoryStream cut(TBytes(whole.begin(), whole.begin() + length));
        EXPECT_THROW(other.LoadSectionsFromStream(cut), Exception);
        ASSERT_EQ(other.Sections().Count(), 1);
        EXPECT_EQ(other.Sections()[0].Caption(), "form file");
    }
    TMemoryStream damaged(whole);
    // An exclusive or with a nonzero value always changes the byte, so both bytes surely differ
    // from the original.
    damaged.Memory()[whole.size() / 3] ^= 0x5A;
    damaged.Memory()[whole.size() / 3 + 1] ^= 0xA5;
    // Either outcome is allowed, as the damage may hit the structure or only a value. What must
    // hold is that the old section stays after an error and three sections come in without one.
    bool raised = false;
    try {
        other.LoadSectionsFromStream(damaged);
    } catch (const Exception&) {
        raised = true;
    }
    if (raised) {
        ASSERT_EQ(other.Sections().Count(), 1);
        EXPECT_EQ(other.Sections()[0].Caption(), "form file");
    } else {
        // Two bytes inside a value change that value only: the three sections come in, whatever the damage.
        EXPECT_EQ(other.Sections().Count(), 3);
    }
    // Nothing made during the failed or finished reads may remain owned by the bar.
    EXPECT_TRUE(other.Components().empty());
}

TEST_F(Storage, AStreamOfAnotherComponentOrWithOneNestedIsRefusedBeforeAnythingIsMade) {
    struct TCase {
        const char* Name;
        const char* Text;
    };
    const TCase cases[] = {
        {"nested",
         "object TRYXButtonBarStoreComp\n"
         "  Sections = <\n"
         "    item\n"
         "      Caption = 'read'\n"
         "    end>\n"
         "  object Inner: TRYXButtonBar\n"
         "    IniUse = ioUseGlobal\n"
         "  end\n"
         "end\n"},
        {"another root",
         "object Menu: TRYXButtonBarPopupMenu\n"
         "end\n"},
        {"an unknown root",
         "object Thing: TNoSuchClass\n"
         "end\n"},
    };
    TRYXButtonBar& other = OtherBar();
    other.SetIniUse(TRYXIniUse::ioNone);
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Name);
        TMemoryStream stream;
        stream.WriteText(each.Text);
        stream.SetPosition(0);
        EXPECT_THROW(other.LoadSectionsFromStream(stream), Exception);
        // In the nested case the caption "read" stands before the inner object, yet it must not
        // have reached the bar when the error comes.
        ASSERT_EQ(other.Sections().Count(), 1);
        EXPECT_EQ(other.Sections()[0].Caption(), "form file");
        EXPECT_TRUE(other.Components().empty());
    }
    // The same file without the nested component is read.
    TMemoryStream stream;
    const std::string nested = cases[0].Text;
    // The two leading spaces make the search pass over the outer object at the start of the text
    // and find the inner one. The cut also removes the outer "end", so it is added again.
    stream.WriteText(nested.substr(0, nested.find("  object")) + "end\n");
    stream.SetPosition(0);
    other.LoadSectionsFromStream(stream);
    ASSERT_EQ(other.Sections().Count(), 1);
    EXPECT_EQ(other.Sections()[0].Caption(), "read");
}

TEST_F(Storage, ASaveThatFailsAtDestructionIsReportedAndTheRestOfTheTeardownRuns) {
    TRYXButtonBar& other = OtherBar();
    other.SetIniUse(TRYXIniUse::ioNone);
    // The write event fires without a store as well, so this handler runs during the destruction
    // and makes the save fail.
    other.OnIniWriteData = [](TObject*, TRYXIniCtrl*, const std::string&) { throw Exception("disk full"); };
    // A control that the form owns goes with the window that holds it.
    const TWeakPtr<TEdit> held = &Make<TEdit>(other, Bounds(0, 0, 50, 20));
    // The error is reported and does not leave Free, so the destruction can go on. The emptied
    // weak pointer below shows that the edit control went too.
    EXPECT_EQ(ReportedErrors([&] { other.Free(); }), "disk full");
    EXPECT_FALSE(held);
}

TEST_F(Storage, SaveAndRestoreUsesTheFileThatTheEventNames) {
    const std::string path = Folder.Path("bar.sections");
    Bar.SaveAndRestore = true;
    // SaveAndRestore is on, but no event names a file yet, so nothing is written.
    Bar.StoreSections();
    EXPECT_TRUE(Folder.Read("bar.sections").empty());
    // The handler refers to the local `path`, so it must not be called after this test ends. The
    // fixture's destructor turns SaveAndRestore off before the bars go.
    Bar.OnGetSectionStoreFilename = [&](TObject*, std::string& name) { name = path; };
    Bar.StoreSections();
    EXPECT_FALSE(Folder.Read("bar.sections").empty());

    TRYXButtonBar& other = OtherBar();
    other.SaveAndRestore = true;
    other.LoadSections();
    // Both bars are still linked to the ini store. The count of 1 shows that no sections come by
    // that way either while no file is named.
    EXPECT_EQ(other.Sections().Count(), 1);
    other.OnGetSectionStoreFilename = Bar.OnGetSectionStoreFilename;
    other.LoadSections();
    ASSERT_EQ(other.Sections().Count(), 3);
    EXPECT_EQ(other.Sections()[1].Items().Count(), 20);
    // A missing file changes nothing.
    other.OnGetSectionStoreFilename = [&](TObject*, std::string& name) { name = Folder.Path("none"); };
    other.LoadSections();
    EXPECT_EQ(other.Sections().Count(), 3);
}

}  // namespace
}  // namespace ryx::test
