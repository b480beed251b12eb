/*
 * Tests two labels that report facts about a data set: one shows a chosen fact such as the record
 * count, the other the state as text and glyph. Both get the same source in the fixture, and the
 * tests change the data set and read the caption, the width, the glyph's index or the painted
 * pixels. ValueOf picks a fact and strips the heading, and these settings stay on the label. Tests
 * without the people cover a label with no source, a changed text and a form file that connects
 * its parts late.
 */
#include <ryx/data/labels/db_info_labels.h>

#include <ryx/data/base/data_texts.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/resource_stream.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXDBInfoTypes;

/// An information label and a glyph label on the people.
class DBInfoLabels : public TPeopleTest {
protected:
    DBInfoLabels() {
        Info.SetDatasource(&Source());
        Glyph.SetDatasource(&Source());
        Form().Show();
        Pump();
    }

    /// What the label shows for `info`, without its heading.
    std::string ValueOf(TRYXDBInfoTypes info) {
        // The settings are not put back, so after a call ReturnCaption alone gives the same fact
        // again, which the tests use to see it change.
        Info.SetInfo(info);
        Info.SetUseStandardCaption(false);
        Info.SetInsertTabs(0);
        return Info.ReturnCaption();
    }

    TRYXDBInformationLabel& Info = Make<TRYXDBInformationLabel>({10, 10, 200, 25});
    TRYXDBGlyphInfoLabel& Glyph = Make<TRYXDBGlyphInfoLabel>({10, 40, 200, 60});
};

TEST_P(DBInfoLabels, TheHeadingTakesTheColonTabsAndUnitsAsAsked) {
    EXPECT_EQ(Info.Info(), itDBRecords);
    EXPECT_EQ(Info.ReturnCaption(), "Records\t5") << "the defaults: no colon, one tab";
    // Colon is the number of tabs that stand before the colon: 0 puts it straight after the
    // heading, 2 after two tabs, and -1 leaves it out. A Tabs value below zero counts as none. A
    // caption that is not empty puts a blank before the value even under the standard heading,
    // hence Records 5 against Records5.
    const struct {
        bool Standard;
        std::string Caption;
        int Colon, Tabs;
        std::string Units;
        std::string Shown;
    } cases[] = {
        {false, "Count", 0, 0, "", "Count: 5"},
        {true, "", 2, 2, "", "Records\t\t:5"},
        {true, "", 0, 1, " people", "Records:\t5 people"},
        {true, "", 1, 1, "", "Records\t:5"},
        {true, "Count", -1, 0, "", "Records 5"},
        {true, "", -1, 0, "", "Records5"},
        {false, "", -1, -3, "", "5"},
    };
    for (const auto& c : cases) {
        // Names the expected text in a failure, since all the rows share one check.
        SCOPED_TRACE(c.Shown);
        Info.SetUseStandardCaption(c.Standard);
        Info.SetCaption(c.Caption);
        Info.SetInsertDB(static_cast<std::int8_t>(c.Colon));
        Info.SetInsertTabs(static_cast<std::int8_t>(c.Tabs));
        // Units follow the value directly, so the blank in front of people is part of the text
        // that is set.
        Info.SetUnits(c.Units);
        EXPECT_EQ(Info.ReturnCaption(), c.Shown);
    }
    Glyph.SetInsertDB(0);
    EXPECT_EQ(Glyph.ReturnCaption(), "State:\tbrowsing");
}

TEST_P(DBInfoLabels, ShowTheFactsOfTheDataSetAsTheyChange) {
    EXPECT_EQ(ValueOf(itDBCurrentRecord), "1");
    People().Last();
    EXPECT_EQ(Info.ReturnCaption(), "5");
    EXPECT_EQ(ValueOf(itDBCurrent_All), "5/5");
    EXPECT_EQ(ValueOf(itDBFieldCount), GetParam() == TStore::Memory ? "6" : "7") << "the database also has the id";
    EXPECT_EQ(ValueOf(itDBRecordSize), std::to_string(People().RecordSize()));
    EXPECT_EQ(ValueOf(itDBReadOnly), "no");
    // The answer changes with the link's flag although the data set itself stays writable.
    Info.Link().SetReadOnly(true);
    EXPECT_EQ(Info.ReturnCaption(), "yes");

    EXPECT_EQ(ValueOf(itDBState), "browsing");
    People().Edit();
    EXPECT_EQ(Info.ReturnCaption(), "editing");
    // Editing alone modifies nothing; the fact turns to yes only when a field gets a value.
    EXPECT_EQ(ValueOf(itDBModified), "no");
    Pump();
    // Width and look are kept for no, so that the change to yes can be seen with no message
    // handled in between.
    const int no = Info.Width();
    const TSnapshot unchanged(Info);
    Field("Age").SetAsInteger(54);
    EXPECT_EQ(Info.ReturnCaption(), "yes");
    EXPECT_NE(Info.Width(), no) << "the label takes the width of yes at once";
    EXPECT_NE(TSnapshot(Info), unchanged);
    People().Cancel();
    EXPECT_EQ(Info.ReturnCaption(), "no");
    EXPECT_EQ(Info.Width(), no);
    People().Insert();
    EXPECT_EQ(ValueOf(itDBState), "inserting");
    Field("Name").SetAsString("Felix");
    People().Post();
    EXPECT_EQ(ValueOf(itDBRecords), "6");
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\nFelix\n");

    // Only Carl's 77 and Emmy's 53 pass; Dora and the newly added Felix have no age.
    People().OnFilterRecord = [this](TDataSet*, bool& accept) { accept = Field("Age").AsInteger() > 50; };
    People().SetFiltered(true);
    EXPECT_EQ(ValueOf(itDBRecords), "2");
    EXPECT_EQ(ValueOf(itDBCurrent_All), "1/2");
    People().SetFiltered(false);
    // ValueOf last chose the position and the count, so this shows all six records again once the
    // filter is off.
    EXPECT_EQ(Info.ReturnCaption(), "1/6");
}

TEST_P(DBInfoLabels, WithoutAnOpenDataSetTheyShowNotAvailableOrInactive) {
    People().Close();
    for (const TRYXDBInfoTypes info : {itDBRecords, itDBCurrentRecord, itDBCurrent_All, itDBRecordSize, itDBFieldCount,
                                       itDBModified, itDBReadOnly}) {
        EXPECT_EQ(ValueOf(info), "n/a") << Ord(info);
    }
    // A closed data set still has a state, so this fact alone does not become n/a.
    EXPECT_EQ(ValueOf(itDBState), "inactive");
    EXPECT_EQ(Glyph.ReturnCaption(), "State\tinactive");
    EXPECT_EQ(Glyph.ImageIndex(), 0);

    // ValueOf had switched off the heading and the tabs, and the caption expected below needs
    // both.
    Info.SetUseStandardCaption(true);
    Info.SetInsertTabs(1);
    // Measured with the caption State and inactive; the deletion below has to shrink the label
    // without a repaint being asked for.
    const int inactive = Info.Width();
    delete &Source();
    EXPECT_EQ(Info.Datasource(), nullptr);
    EXPECT_EQ(Glyph.Datasource(), nullptr);
    EXPECT_EQ(Info.ReturnCaption(), "State\tn/a");
    EXPECT_EQ(Glyph.ImageIndex(), 7) << "as for no source, with no repaint";
    EXPECT_NE(Info.Width(), inactive) << "n/a is narrower than inactive";
}

TEST_P(DBInfoLabels, TheGlyphFollowsTheState) {
    // Handles the waiting messages after the change and only then reads the index.
    const auto glyphAfter = [this](auto&& change) {
        change();
        Pump();
        return Glyph.ImageIndex();
    };
    // The indexes seen here are 0 for closed, 1 for browsing, 2 for editing, 3 for inserting and 7
    // for no source.
    EXPECT_EQ(Glyph.ImageIndex(), 1);
    EXPECT_EQ(glyphAfter([this] { People().Edit(); }), 2);
    EXPECT_EQ(Glyph.ReturnCaption(), "State\tediting");
    // Returns to browsing before the insert, so that each step starts from a known state.
    EXPECT_EQ(glyphAfter([this] { People().Cancel(); }), 1);
    EXPECT_EQ(glyphAfter([this] { People().Insert(); }), 3);
    EXPECT_EQ(glyphAfter([this] { People().Cancel(); }), 1);
    EXPECT_EQ(glyphAfter([this] { People().Close(); }), 0);
    EXPECT_EQ(glyphAfter([this] { People().Open(); }), 1);
    EXPECT_EQ(glyphAfter([this] { Glyph.SetDatasource(nullptr); }), 7);
}

/// The pencil of the editing glyph is yellow, and no other glyph has that colour ; the closed drum is grey and
/// white.
TEST_P(DBInfoLabels, TheGlyphLabelPaintsTheGlyphOfTheState) {
    // The bytes of a TColor run blue, green, red from the high end, so this is full red with much
    // green and no blue.
    constexpr TColor pencil{0x00E0FF};
    EXPECT_EQ(TSnapshot(Glyph).Count(pencil), 0);
    People().Edit();
    Pump();
    EXPECT_GT(TSnapshot(Glyph).Count(pencil), 10);
    EXPECT_EQ(TSnapshot(Glyph).Count(clOlive), 0) << "the ground of the strip is left out";
    // Now the strip's ground is painted too, and its olive appears in large numbers.
    Glyph.SetGlyphTransparent(false);
    EXPECT_GT(TSnapshot(Glyph).Count(clOlive), 50);
    People().Cancel();
}

TEST(DBInfoLabelsAlone, OnlyTheEditingGlyphHasThePencilsYellow) {
    constexpr TColor pencil{0x00E0FF};
    TBitmap strip;
    strip.LoadFromResourceID(LibraryModule(), 16778);
    // The strip holds eight cells 14 pixels wide, which the offsets in the loop depend on.
    ASSERT_EQ(strip.Width(), 8 * 14);
    const TSnapshot cells(strip);
    for (int cell = 0; cell < 8; ++cell) {
        // Cell 2 covers the columns 28 to 41 and is the glyph shown while editing; all the other
        // cells have to be without the colour.
        EXPECT_EQ(cells.Part(Bounds(cell * 14, 0, 14, 14)).Count(pencil) > 0, cell == 2) << cell;
    }
}

/// As the label paints it: the information label's text grows with the count, and it takes the width.
TEST_P(DBInfoLabels, AnAutoSizedLabelTakesTheWidthOfItsText) {
    Info.SetInfo(itDBCurrent_All);
    Pump();
    // The width of the text that ends in 5/5, taken once the waiting messages are handled.
    const int narrow = Info.Width();
    People().Insert();
    Field("Name").SetAsString("Felix");
    People().Post();
    // With Felix these five bring the count from 5 to 11. Each is appended, so the last one is
    // current and both numbers grow to two digits.
    for (int i = 0; i < 5; ++i) {
        People().Append();
        Field("Name").SetAsString("Person " + std::to_string(i));
        People().Post();
    }
    Pump();
    EXPECT_EQ(Info.ReturnCaption(), "Current/All\t11/11");
    EXPECT_GT(Info.Width(), narrow) << "5/5 became 11/11";
    const int counted = Info.Width();
    Info.SetUnits(" people");
    EXPECT_GT(Info.Width(), counted) << "a change of the heading takes the width at once";
}

RYX_BOTH_STORES(DBInfoLabels);

TEST(DBInfoLabelsAlone, WithoutADataSourceTheyShowNotAvailable) {
    auto form = Create<TForm>();
    auto& info = form->Make<TRYXDBInformationLabel>();
    auto& glyph = form->Make<TRYXDBGlyphInfoLabel>();
    // With no source the fact is n/a, but the heading still follows the chosen information.
    EXPECT_EQ(info.ReturnCaption(), "Records\tn/a");
    info.SetInfo(itDBState);
    EXPECT_EQ(info.ReturnCaption(), "State\tn/a");
    EXPECT_EQ(glyph.ReturnCaption(), "State\tn/a");
    EXPECT_EQ(glyph.ImageIndex(), 7);
    // Reads one text by conversion and the other through Text, so both ways are covered.
    EXPECT_EQ(std::string(IDS_YES) + IDS_NO.Text(), "yesno");

    // The information label looks its heading up at each call, so the new word shows without the
    // label being touched.
    IDS_STATE.Replace("Zustand");
    EXPECT_EQ(info.ReturnCaption(), "Zustand\tn/a");
    EXPECT_EQ(glyph.ReturnCaption(), "State\tn/a") << "the glyph label's heading is no translated text";
    // The text is shared beyond this test, and others expect State as the heading.
    IDS_STATE.Restore();
}

/// The source in the form file gets its data set only after the label has got the source.
TEST(DBInfoLabelsAlone, AFormFileGivesTheGlyphOfTheDataSetThatTheSourceGetsLater) {
    auto form = Create<TForm>();
    // The label names a source that comes later in the text, and the source names a data set that
    // comes later still, so both links can be made only after the objects exist.
    ReadFormText(
        "object Form: TForm object State: TRYXDBGlyphInfoLabel Datasource = Source end"
        " object Source: TDataSource DataSet = People end object People: TMemoryDataSet end end",
        *form);
    const auto& glyph = form->Component<TRYXDBGlyphInfoLabel>("State");
    // 0 and not 7 shows that the label heard of the data set after it had been given its source.
    EXPECT_EQ(glyph.ImageIndex(), 0) << "a data set that is closed";
    EXPECT_EQ(glyph.ReturnCaption(), "State\tinactive");
}

}  // namespace
}  // namespace ryx::test
