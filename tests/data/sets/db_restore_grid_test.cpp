#include <ryx/data/sets/db_restore_grid.h>

#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/system/registry.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXDBRestoreGridOption;

/// A grid layout store beside the people, keeping their layout in an INI file of its own.
class DBRestoreGrid : public TPeopleTest {
protected:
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

    std::string Entry(const std::string& key) { return Ini.ReadString(Grid.Section(), key, "none"); }

    void WriteSection(std::initializer_list<std::pair<std::string, std::string>> entries) {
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
    const std::pair<std::string_view, int> widths[] = {{"Name", 30}, {"Age", 3},    {"Member", 5},
                                                       {"Born", 12}, {"Weight", 8}, {"Color", 4}};
    for (const auto& [name, width] : widths) Field(name).SetDisplayWidth(width);
    Field("Color").SetIndex(0);
    Field("Age").SetVisible(false);
    ASSERT_EQ(Layout(), "Color,Name,[Age],Member,Born,Weight");
    Grid.WriteData();
    EXPECT_EQ(Entry("E0"), "Color,4,1");
    EXPECT_EQ(Entry("E1"), "Name,30,1");
    EXPECT_EQ(Entry("E2"), "Age,3,0");
    EXPECT_EQ(Entry("E3"), "Member,5,1");
    EXPECT_EQ(Entry("E4"), "Born,12,1");
    EXPECT_EQ(Entry("E5"), "Weight,8,1");
    EXPECT_EQ(Entry("E6").substr(0, 3), GetParam() == TStore::ODBC ? "id," : "non") << "the database's key comes last";
    EXPECT_EQ(Entry("E7"), "none");

    Reopen();
    ASSERT_EQ(Layout(), "Name,Age,Member,Born,Weight,Color");
    ASSERT_NE(Field("Name").DisplayWidth(), 30);
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Color,Name,[Age],Member,Born,Weight");
    for (const auto& [name, width] : widths) EXPECT_EQ(Field(name).DisplayWidth(), width) << name;
}

TEST_P(DBRestoreGrid, RestoresOnlyWhatItsOptionsName) {
    Field("Color").SetIndex(0);
    Field("Age").SetVisible(false);
    Field("Name").SetDisplayWidth(30);
    Grid.WriteData();

    const struct {
        TRYXDBRestoreGridOptions options;
        std::string layout;
        int nameWidth;
    } cases[] = {
        {{rgWidth}, "Name,Age,Member,Born,Weight,Color", 30},
        {{rgVisible}, "Name,[Age],Member,Born,Weight,Color", 0},
        {{rgIndex}, "Color,Name,Age,Member,Born,Weight", 0},
        {{}, "Name,Age,Member,Born,Weight,Color", 0},
    };
    for (const auto& c : cases) {
        Reopen();
        const int standardWidth = Field("Name").DisplayWidth();
        Grid.SetOptions(c.options);
        Grid.ReadData();
        EXPECT_EQ(Layout(), c.layout);
        EXPECT_EQ(Field("Name").DisplayWidth(), c.nameWidth ? c.nameWidth : standardWidth);
    }
}

TEST_P(DBRestoreGrid, CountsItsEntriesAsTheStoreDoes) {
    Ini.SetAlphaCounter(true);
    Field("Weight").SetIndex(0);
    Grid.WriteData();
    EXPECT_EQ(Entry("E0"), "none");
    EXPECT_EQ(Entry("EA").substr(0, 7), "Weight,");
    EXPECT_EQ(Entry("EB").substr(0, 5), "Name,");
    Reopen();
    Grid.ReadData();
    EXPECT_EQ(Layout(), "Weight,Name,Age,Member,Born,Color");
}

/// Thirty fields F00 to F29, as a table file gives them, under a store of their own.
TEST(DBRestoreGridOfManyFields, KeepsAsManyEntriesAsTheStoreCanCount) {
    auto form = Create<TForm>();
    form->SetName("Wide");
    std::string header;
    for (int i = 0; i < 30; ++i)
        header += (i ? ",F" : "F") + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":Integer";
    auto& wide = form->Make<TMemoryDataSet>();
    wide.SetName("Columns");
    TMemoryStream table(header + "\r\n");
    wide.LoadFromStream(table);
    auto& source = form->Make<TDataSource>();
    source.SetDataSet(&wide);
    TTempFolder folder;
    auto& ini = form->Make<TRYXIniCtrl>();
    ini.SetTarget(TRYXIniTarget::itIniFile);
    ini.SetIniPrefix(TRYXPathPrefix::ppFixed);
    ini.SetIniFile(folder.Path("layout.ini"));
    auto& grid = form->Make<TRYXDBRestoreGrid>();
    grid.SetIniUse(TRYXIniUse::ioUseLink);
    grid.SetIniLink(&ini);
    ASSERT_EQ(grid.DataSource(), &source);

    const auto order = [&wide] {
        std::string names;
        for (const TField* field : wide.Fields()) names += field->FieldName().substr(1) + " ";
        return names;
    };
    const struct {
        bool alpha;
        int entries;
        std::string restored;  ///< Past the letter Z the fields stay where the data set puts them.
    } cases[] = {
        {false, 30, "29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 09 08 07 06 05 04 03 02 01 00 "},
        {true, 26, "29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 09 08 07 06 05 04 00 01 02 03 "},
    };
    for (const auto& c : cases) {
        ini.SetAlphaCounter(c.alpha);
        wide.Close();
        wide.Open();
        for (int i = 0; i < 30; ++i) wide.Fields()[29]->SetIndex(i);
        ASSERT_EQ(order(), cases[0].restored);
        grid.WriteData();
        TStringList entries;
        ini.ReadSectionValues(grid.Section(), entries);
        EXPECT_EQ(entries.Count(), c.entries);
        EXPECT_EQ(ini.ReadString(grid.Section(), c.alpha ? "EZ" : "E29", "none").substr(0, 4),
                  c.alpha ? "F04," : "F00,");

        wide.Close();
        wide.Open();
        grid.ReadData();
        EXPECT_EQ(order(), c.restored) << (c.alpha ? "letters" : "numbers");
    }
}

/// A form read from its file, with the people in memory, their source and a store in the registry.
class TLayoutForm : public TForm {
    RYX_CLASS(TLayoutForm, TForm)
    static void Describe(TClassBuilder<TLayoutForm>&);

public:
    using TForm::TForm;
};

void TLayoutForm::Describe(TClassBuilder<TLayoutForm>&) {}

TEST(DBRestoreGridOnAFormFile, RestoresAsTheFormIsCreatedAndSavesAsItIsDestroyed) {
    constexpr const char* kKey = "Software\\RYXKitTests";
    TRegistry(HKEY_CURRENT_USER).DeleteKey(kKey);
    auto form = Create<TLayoutForm>();
    auto* people = &form->Component<TMemoryDataSet>("People");
    ASSERT_TRUE(people->Active());
    people->FieldByName("Color").SetIndex(0);
    people->FieldByName("Age").SetVisible(false);
    people->FieldByName("Name").SetDisplayWidth(7);
    form.reset();

    TRegistry registry(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\RYXKitTests\\Layout\\Columns"));
    EXPECT_EQ(registry.ReadString("E0").substr(0, 6), "Color,");
    EXPECT_EQ(registry.ReadString("E1"), "Name,7,1");
    EXPECT_EQ(registry.ReadString("E2").substr(0, 4), "Age,");
    EXPECT_EQ(registry.ReadString("E2").back(), '0');
    registry.CloseKey();

    form = Create<TLayoutForm>();
    people = &form->Component<TMemoryDataSet>("People");
    std::string layout;
    for (const TField* field : people->Fields()) layout += (field->Visible() ? "" : "-") + field->FieldName() + " ";
    EXPECT_EQ(layout, "Color Name -Age ");
    EXPECT_EQ(people->FieldByName("Name").DisplayWidth(), 7);
    form.reset();
    TRegistry(HKEY_CURRENT_USER).DeleteKey(kKey);
}

TEST_P(DBRestoreGrid, KeepsTheSavedLayoutWhenTheDataSetHasNoFields) {
    Field("Color").SetIndex(0);
    Grid.WriteData();
    People().Close();
    ASSERT_EQ(People().FieldCount(), 0);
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
    const struct {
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
    DBRestoreGridInRegistry() {
        Ini.SetTarget(TRYXIniTarget::itRegistry);
        Ini.SetRegRoot(TRYXRegRootKey::rpCurrentUser);
        Ini.SetRegPath("Software\\RYXKitTests\\Layout\\");
    }
    ~DBRestoreGridInRegistry() override { TRegistry(HKEY_CURRENT_USER).DeleteKey("Software\\RYXKitTests"); }
};

TEST_P(DBRestoreGridInRegistry, KeepsTheLayoutUnderAKey) {
    Field("Born").SetIndex(0);
    Field("Weight").SetVisible(false);
    Grid.WriteData();
    TRegistry registry(HKEY_CURRENT_USER);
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

    auto& grid = form->Make<TRYXDBRestoreGrid>();
    EXPECT_EQ(grid.DataSource(), &source);
    EXPECT_EQ(grid.Section(), "Orders.Items.DBRestoreGrid");
    EXPECT_EQ(grid.Options(), (TRYXDBRestoreGridOptions{rgIndex, rgVisible, rgWidth}));
    EXPECT_EQ(grid.IniUse(), TRYXIniUse::ioUseGlobal);

    grid.SetDataSource(nullptr);
    EXPECT_EQ(grid.Section(), "Orders.DBRestoreGrid");
    auto& other = form->Make<TDataSource>();
    EXPECT_EQ(grid.DataSource(), &other) << "a data source that arrives while none is set";
    EXPECT_EQ(grid.Section(), "Orders.DBRestoreGrid") << "a section that is not empty stays";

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
    ReadFormText("object Read: TForm object Source: TDataSource end object Grid: TRYXDBRestoreGrid end end", *read);
    EXPECT_EQ(read->Component<TRYXDBRestoreGrid>("Grid").DataSource(), nullptr);
    read = Create<TForm>();
    ReadFormText(
        "object Read: TForm object Grid: TRYXDBRestoreGrid IniUse = ioUseLink end"
        " object Store: TRYXIniCtrl end end",
        *read);
    EXPECT_EQ(read->Component<TRYXDBRestoreGrid>("Grid").IniLink(), nullptr) << "a store read after it";

    // Made in code, it takes a store that arrives.
    auto& linking = read->Make<TRYXDBRestoreGrid>();
    linking.SetIniUse(TRYXIniUse::ioUseLink);
    auto& store = read->Make<TRYXIniCtrl>();
    EXPECT_EQ(linking.IniLink(), &store);
}

}  // namespace
}  // namespace ryx::test
