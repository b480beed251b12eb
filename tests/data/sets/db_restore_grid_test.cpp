/*
 * Checks a component that saves the order, widths and visibility of a data set's fields through an
 * INI component and applies them again later. Most tests change the fields, write, reopen the data
 * set to lose the changes, read, and compare a one-line picture of the layout. The fixture sends
 * the data to an INI file in a temporary folder, and a derived fixture sends it to the registry.
 * The last test looks at how the component picks its data source and section on a form.
 */
#include <ryx/data/sets/db_restore_grid.h>

#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/system/registry.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXDBRestoreGridOption;

/// A grid layout store beside the people, keeping their layout in an INI file of its own.
class DBRestoreGrid : public TPeopleTest {
protected:
    // The members are built before this body runs, so Grid took its first section while the form
    // and the data set had no names yet. The names must be set before the section is reset at the
    // end.
    DBRestoreGrid() {
        Form().SetName("Staff");
        People().SetName("People");
        Ini.SetTarget(TRYXIniTarget::itIniFile);
        Ini.SetIniPrefix(TRYXPathPrefix::ppFixed);
        Ini.SetCommon(true);
        Ini.SetIniFile(Folder.Path("layout.ini"));
        Grid.SetIniUse(TRYXIniUse::ioUseLink);
        Grid.SetIniLink(&Ini);
        Grid.SetSection(" ");  // named anew, now that the form and the data set have names
    }

    /// The fields in their order, hidden ones in brackets; the database's key is left out.
    std::string Layout() {
        std::string layout;
        for (const TField* field : People().Fields()) {
            // Leaving out the key lets both stores be held to the same expected strings.
            if (field->FieldName() == "id") continue;
            if (!layout.empty()) layout += ",";
            layout += field->Visible() ? field->FieldName() : "[" + field->FieldName() + "]";
        }
        return layout;
    }

    /// The fields as a newly opened data set lays them out.
    void Reopen() {
        People().Close();
        People().Open();
    }

    // Reads past the grid component, straight from the store. A missing key gives "none".
    std::string Entry(const std::string& key) { return Ini.ReadString(Grid.Section(), key, "none"); }

    void WriteSection(std::initializer_list<std::pair<std::string, std::string>> entries) {
        // Erased first, so that entries of an earlier case do not mix with the new ones.
        Ini.EraseSection(Grid.Section());
        for (const auto& [key, value] : entries) Ini.WriteString(Grid.Section(), key, value);
    }

    TTempFolder Folder;
    TRYXIniCtrl& Ini = Make<TRYXIniCtrl>();
    TRYXDBRestoreGrid& Grid = Make<TRYXDBRestoreGrid>();
};

TEST_P(DBRestoreGrid, KeepsTheOrderWidthsAndVisibilityOfTheFields) {
    EXPECT_EQ(Grid.DataSource(), &Source()) << "the form's only data source";
    EXPECT_EQ(Grid.Section(), "Staff.People.DBRestoreGrid");
    Field("Color").SetIndex(0);
    Field("Age").SetVisible(false);
    Field("Name").SetDisplayWidth(30);
    const int bornWidth = Field("Born").DisplayWidth();
    ASSERT_EQ(Layout(), "Color,Name,[Age],Member,Born,Weight");
    Grid.WriteData();
    // An entry holds the field name, its display width and 1 or 0 for visible, under E and the
    // position. Name at position 1 with width 30 becomes E1 = Name,30,1.
    EXPECT_EQ(Entry("E0"), "Color," + std::to_string(Field("Color").DisplayWidth()) + ",1");
    EXPECT_EQ(Entry("E1"), "Name,30,1");
    EXPECT_EQ(Entry("E2"), "Age," + std::to_string(Field("Age").DisplayWidth()) + ",0");
    EXPECT_EQ(Entry("E4"), "Born," + std::to_string(bornWidth) + ",1");

    Reopen();
    ASSERT_EQ(Layout(), "Name,Age,Member,Born,Weight,Color");
    // If the standard width were 30 as well, the check after reading would prove nothing.
    ASSERT_NE(Field("Name").DisplayWidth(), 30);
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Color,Name,[Age],Member,Born,Weight");
    EXPECT_EQ(Field("Name").DisplayWidth(), 30);
}

TEST_P(DBRestoreGrid, RestoresOnlyWhatItsOptionsName) {
    Field("Color").SetIndex(0);
    Field("Age").SetVisible(false);
    Field("Name").SetDisplayWidth(30);
    Grid.WriteData();

    const struct {
        TRYXDBRestoreGridOptions options;
        std::string layout;
        // 0 stands for the standard width, which is measured in the loop.
        int nameWidth;
    } cases[] = {
        {{rgWidth}, "Name,Age,Member,Born,Weight,Color", 30},
        {{rgVisible}, "Name,[Age],Member,Born,Weight,Color", 0},
        {{rgIndex}, "Color,Name,Age,Member,Born,Weight", 0},
        {{}, "Name,Age,Member,Born,Weight,Color", 0},
    };
    for (const auto& c : cases) {
        // Each case starts from the standard layout, so what an earlier case restored cannot leak
        // into it. The saved section stays the same throughout and holds all three properties.
        Reopen();
        const int standardWidth = Field("Name").DisplayWidth();
        Grid.SetOptions(c.options);
        Grid.ReadData();
        EXPECT_EQ(Layout(), c.layout);
        EXPECT_EQ(Field("Name").DisplayWidth(), c.nameWidth ? c.nameWidth : standardWidth);
    }
}

TEST_P(DBRestoreGrid, CountsItsEntriesAsTheStoreDoes) {
    // The counter now runs in letters: the first entry is EA and the second EB. Writing and
    // reading must count alike, or the saved layout would not be found.
    Ini.SetAlphaCounter(true);
    Field("Weight").SetIndex(0);
    Grid.WriteData();
    EXPECT_EQ(Entry("E0"), "none");
    // Only the name and its comma are compared, as the width is not the point here.
    EXPECT_EQ(Entry("EA").substr(0, 7), "Weight,");
    EXPECT_EQ(Entry("EB").substr(0, 5), "Name,");
    Reopen();
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Weight,Name,Age,Member,Born,Color");
}

TEST_P(DBRestoreGrid, KeepsTheSavedLayoutWhenTheDataSetHasNoFields) {
    Field("Color").SetIndex(0);
    Grid.WriteData();
    People().Close();
    ASSERT_EQ(People().FieldCount(), 0);
    // Writing without fields must not replace the saved layout by an empty one. The last read,
    // after opening, shows that it is still there.
    Grid.WriteData();
    Grid.ReadData();
    People().Open();
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Color,Name,Age,Member,Born,Weight");
}

TEST_P(DBRestoreGrid, WithoutAStoreOrADataSetItDoesNothing) {
    Field("Color").SetIndex(0);
    Grid.SetIniUse(TRYXIniUse::ioNone);
    Grid.WriteData();
    Grid.SetIniUse(TRYXIniUse::ioUseLink);
    EXPECT_EQ(Entry("E0"), "none");

    // Now a layout is really saved, so that an unchanged order after the next read means that
    // reading was skipped and not that nothing was stored.
    Grid.WriteData();
    Reopen();
    Grid.SetIniUse(TRYXIniUse::ioNone);
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Name,Age,Member,Born,Weight,Color");

    Grid.SetIniUse(TRYXIniUse::ioUseLink);
    Grid.SetIniLink(nullptr);
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Name,Age,Member,Born,Weight,Color") << "ioUseLink without a link";

    FreePeople();
    Grid.SetIniLink(&Ini);
    Grid.WriteData();
    Grid.ReadData();
    EXPECT_NE(Entry("E0"), "none") << "the layout stays";
}

TEST_P(DBRestoreGrid, SurvivesADamagedSection) {
    const std::string width = std::to_string(Field("Color").DisplayWidth());
    // Each part of an entry is judged by itself. "Color,wide,0" still moves and hides the field
    // though its width is no number. 99999999999 does not fit an int and -5 is negative, so both
    // leave the standard width, while 2147483647, the largest 32-bit int, is taken as it is. Only
    // 0 hides; "yes" leaves the field visible.
    const struct {
        // The number in the key is the position, gaps included: E3 for Color and E1 for Weight
        // give Name,[Weight],Age,Color. An empty name, an unknown one or one in another case
        // changes nothing, and neither do the keys E9, EX and E-1. When Age comes twice, E1 has
        // the last word, so it ends visible at position 1.
        std::initializer_list<std::pair<std::string, std::string>> section;
        std::string layout;
        int colorWidth;  ///< 0 for the standard width
    } cases[] = {
        {{{"E0", "Color,wide,0"}}, "[Color],Name,Age,Member,Born,Weight", 0},
        {{{"E0", "Color,12,yes"}}, "Color,Name,Age,Member,Born,Weight", 12},
        {{{"E0", "Color"}}, "Color,Name,Age,Member,Born,Weight", 0},
        {{{"E0", "Color,99999999999,1"}}, "Color,Name,Age,Member,Born,Weight", 0},
        {{{"E0", "Color,2147483647,1"}}, "Color,Name,Age,Member,Born,Weight", 2147483647},
        {{{"E0", "Color,-5,1"}}, "Color,Name,Age,Member,Born,Weight", 0},
        {{{"E0", "Nobody,5,0"}, {"E1", "color,5,0"}}, "Name,Age,Member,Born,Weight,Color", 0},
        {{{"E0", ",5,0"}, {"E1", "Color,5,0"}}, "Name,[Color],Age,Member,Born,Weight", 5},
        {{{"E9", "Color,5,0"}, {"EX", "Color,5,0"}, {"E-1", "Color,5,0"}}, "Name,Age,Member,Born,Weight,Color", 0},
        {{{"E0", "Age,5,0"}, {"E1", "Age,6,1"}}, "Name,Age,Member,Born,Weight,Color", 0},
        {{{"E3", "Color,,,,"}, {"E1", "Weight,7,0"}}, "Name,[Weight],Age,Color,Member,Born", 0},
        {{{"E0", std::string(70000, 'x')}}, "Name,Age,Member,Born,Weight,Color", 0},
    };
    for (const auto& c : cases) {
        Reopen();
        // Measured after reopening and before reading, so it is the width the field has without a
        // saved layout.
        const int standardWidth = Field("Color").DisplayWidth();
        WriteSection(c.section);
        EXPECT_NO_THROW(Grid.ReadData()) << c.layout;
        EXPECT_EQ(Layout(), c.layout);
        EXPECT_EQ(Field("Color").DisplayWidth(), c.colorWidth ? c.colorWidth : standardWidth) << c.layout;
    }
}

RYX_BOTH_STORES(DBRestoreGrid);

/// The layout in the registry, under a key of the tests that goes afterwards.
class DBRestoreGridInRegistry : public DBRestoreGrid {
protected:
    // The base constructor has already linked Grid to Ini and named the section, so only the
    // target of Ini changes here.
    DBRestoreGridInRegistry() {
        Ini.SetTarget(TRYXIniTarget::itRegistry);
        Ini.SetRegRoot(TRYXRegRootKey::rpCurrentUser);
        Ini.SetRegPath("Software\\RYXKitTests\\Layout\\");
    }
    // Deletes the key above the layout path, so the whole branch that the tests wrote goes with
    // it.
    ~DBRestoreGridInRegistry() override { TRegistry(HKEY_CURRENT_USER).DeleteKey("Software\\RYXKitTests"); }
};

TEST_P(DBRestoreGridInRegistry, KeepsTheLayoutUnderAKey) {
    Field("Born").SetIndex(0);
    Field("Weight").SetVisible(false);
    Grid.WriteData();
    TRegistry registry(HKEY_CURRENT_USER);
    // Opened without the component, to show that the section becomes a key of its own below the
    // path.
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\RYXKitTests\\Layout\\Staff.People.DBRestoreGrid"));
    EXPECT_EQ(registry.ReadString("E0").substr(0, 5), "Born,");
    registry.CloseKey();

    Reopen();
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Born,Name,Age,Member,[Weight],Color");
}

RYX_BOTH_STORES(DBRestoreGridInRegistry);

/// The store as it is dropped on a form: it takes the form's only data source and names its section after it.
TEST(DBRestoreGridOnAForm, TakesTheOnlyDataSourceAndNamesItsSection) {
    auto form = Create<TForm>();
    form->SetName("Orders");
    auto& items = form->Make<TMemoryDataSet>();
    items.SetName("Items");
    auto& source = form->Make<TDataSource>();
    source.SetDataSet(&items);

    // Made after the data source, so the source is already on the form to be found. The section
    // takes the name of the data set, Items, as the source itself has none.
    auto& grid = form->Make<TRYXDBRestoreGrid>();
    EXPECT_EQ(grid.DataSource(), &source);
    EXPECT_EQ(grid.Section(), "Orders.Items.DBRestoreGrid");
    EXPECT_EQ(grid.Options(), (TRYXDBRestoreGridOptions{rgIndex, rgVisible, rgWidth}));
    EXPECT_EQ(grid.IniUse(), TRYXIniUse::ioUseGlobal);

    // A section that the component named itself follows the source: without one, the data set's
    // part drops out.
    grid.SetDataSource(nullptr);
    EXPECT_EQ(grid.Section(), "Orders.DBRestoreGrid");
    auto& other = form->Make<TDataSource>();
    EXPECT_EQ(grid.DataSource(), &other) << "a data source that arrives while none is set";
    EXPECT_EQ(grid.Section(), "Orders.DBRestoreGrid") << "a section that is not empty stays";

    // A name given by hand is kept, both when the source changes and when it is deleted.
    grid.SetSection("Mine");
    grid.SetDataSource(&source);
    EXPECT_EQ(grid.Section(), "Mine");
    delete &source;
    EXPECT_EQ(grid.DataSource(), nullptr);
    EXPECT_EQ(grid.Section(), "Mine");

    // With two data sources, it takes neither.
    form->Make<TDataSource>();
    auto& second = form->Make<TRYXDBRestoreGrid>();
    EXPECT_EQ(second.DataSource(), nullptr);
    EXPECT_EQ(second.Section(), "Orders.DBRestoreGrid");

    EXPECT_THROW(Create<TRYXDBRestoreGrid>(), Exception) << "only a form may own it";

    // A form file links what it names, and nothing else.
    auto read = Create<TForm>();
    // The source stands before the grid in the text and is the only one, yet loading must not link
    // it, as the text does not name it as the grid's source.
    ReadFormText("object Read: TForm object Source: TDataSource end object Grid: TRYXDBRestoreGrid end end", *read);
    EXPECT_EQ(read->Component<TRYXDBRestoreGrid>("Grid").DataSource(), nullptr);
}

}  // namespace
}  // namespace ryx::test
