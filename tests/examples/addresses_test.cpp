// The address book of examples/addresses, run as a user would, over a SQLite file through ODBC and, without the
// driver, over the file of comma-separated values that it keeps in memory.
#include "address_form.h"

#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/data/choices/db_check_box.h>
#include <ryx/data/edits/db_edit.h>
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/db_navigator.h>
#include <ryx/data/values/db_calendar.h>
#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/date_time.h>

#include "support/host.h"
#include "support/people_store.h"
#include "support/reported_errors.h"
#include "support/test_bed.h"

#include <algorithm>
#include <vector>

namespace ryx::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kBook =
    "Name:String(40),Street:String(40),City:String(30),Phone:String(20),Member:Boolean,Birthday:DateTime\r\n"
    "Anna Berg,12 Mill Lane,Bristol,0117 496 0112,true,1984-05-17\r\n"
    "Ben Carter,3 Harbour Row,Leith,0131 496 0734,false,1979-11-02\r\n"
    "Chloe Dunn,48 Orchard Way,York,01904 496 221,true,\r\n";

class Addresses : public testing::TestWithParam<TStore> {
protected:
    Addresses() {
        Folder.Write("addresses.csv", kBook);
        Open();
    }

    /// Opens the book on a form of its own, as the program does when it starts.
    void Open() {
        book_ = Create<TAddressForm>();
        book_->OpenBook(
            GetParam() == TStore::ODBC ? "Driver=SQLite3;Database=" + Database() + ";" : "Driver=No Such Driver;",
            Folder.Path("addresses.csv"));
        book_->Show();
        Pump();
    }

    /// Closes the book as the close box does, and gives what reached the application's handler meanwhile.
    std::string Close() {
        return ReportedErrors([this] {
            PostMessageA(book_->Handle(), WM_CLOSE, 0, 0);
            Pump();
        });
    }

    std::string Database() const { return HostPath(Folder.Path("addresses.db")); }

    /// The stored people, sorted, one line each, with the values of `columns` joined by "|". In memory, the book
    /// keeps them in its file only once it is closed.
    std::string Stored(const std::string& columns) {
        if (GetParam() == TStore::ODBC) {
            return RunOnHost("sqlite3",
                             {"-separator", "|", Database(), "SELECT " + columns + " FROM addresses ORDER BY Name"});
        }
        const auto kept = Create<TMemoryDataSet>();
        kept->LoadFromFile(Folder.Path("addresses.csv"));
        std::vector<std::string> lines;
        for (kept->First(); !kept->Eof(); kept->Next()) {
            std::string line;
            for (std::size_t start = 0; start <= columns.size();) {
                const std::size_t end = std::min(columns.find(", ", start), columns.size());
                if (!line.empty() || start > 0) line += '|';
                line += kept->FieldByName(columns.substr(start, end - start)).AsString();
                start = end + 2;
            }
            lines.push_back(line);
        }
        std::ranges::sort(lines);
        std::string stored;
        for (const std::string& line : lines) stored += line + "\n";
        return stored;
    }

    template <class T>
    T& Control(const char* name) {
        return book_->Component<T>(name);
    }

    TDataSet& People() { return *Control<TDataSource>("Source").DataSet(); }

    /// Clicks into the edit and types `text` in place of what it shows.
    void Retype(const char* edit, std::string_view text) {
        Click(Control<TRYXDBEdit>(edit));
        TypeKeys({VK_END});
        TypeKeys({VK_SHIFT, VK_HOME});
        TypeText(text);
        Pump();
    }

    /// Clicks the navigator's button of that kind.
    void Press(TRYXNavigateBtn kind) {
        Click(*Control<TRYXDBNavigator>("Navigator").Button(kind));
        Pump();
    }

    std::string Name() { return Control<TRYXDBEdit>("PersonName").Text(); }

    TTempFolder Folder;
    std::unique_ptr<TAddressForm> book_;
};

using enum TRYXNavigateBtn;

TEST_P(Addresses, ShowsThePeopleOfItsFileInOrderOfTheirNames) {
    EXPECT_EQ(book_->InDatabase(), GetParam() == TStore::ODBC);
    EXPECT_EQ(People().RecordCount(), 3);
    EXPECT_EQ(Control<TRYXDBEdit>("PersonName").Text(), "Anna Berg");
    EXPECT_EQ(Control<TRYXDBEdit>("City").Text(), "Bristol");
    EXPECT_EQ(Control<TRYXDBCalendar>("Birthday").GetDate(), EncodeDate(1984, 5, 17));
    if (GetParam() == TStore::ODBC) {
        EXPECT_EQ(Stored("Name, City"), "Anna Berg|Bristol\nBen Carter|Leith\nChloe Dunn|York\n")
            << "a new database is filled from the file";
    } else {
        EXPECT_THAT(Control<TControl>("Status").Caption(), HasSubstr("No database"));
    }
}

TEST_P(Addresses, KeepsWhatIsTypedOnceTheBookCloses) {
    Retype("City", "Bath");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Close(), "");
    EXPECT_FALSE(book_->Visible());
    EXPECT_EQ(Stored("Name, City"), "Anna Berg|Bath\nBen Carter|Leith\nChloe Dunn|York\n");

    // The next start shows them as they were left, and does not fill the book again.
    Open();
    EXPECT_EQ(People().RecordCount(), 3);
    EXPECT_EQ(Control<TRYXDBEdit>("City").Text(), "Bath");
}

TEST_P(Addresses, EscapeGivesBackWhatIsStored) {
    Retype("Street", "1 New Street");
    TypeKeys({VK_ESCAPE});
    Pump();
    EXPECT_EQ(Control<TRYXDBEdit>("Street").Text(), "12 Mill Lane");
    EXPECT_EQ(Close(), "");
    EXPECT_EQ(Stored("Name, Street"), "Anna Berg|12 Mill Lane\nBen Carter|3 Harbour Row\nChloe Dunn|48 Orchard Way\n");
}

TEST_P(Addresses, StaysOpenWithTheUsersInputWhenTheDatabaseRefusesIt) {
    if (GetParam() == TStore::Memory) GTEST_SKIP() << "only the database holds each name once";
    Retype("PersonName", "Ben Carter");
    EXPECT_THAT(Close(), HasSubstr("UNIQUE"));
    EXPECT_TRUE(book_->Visible());
    EXPECT_EQ(Control<TRYXDBEdit>("PersonName").Text(), "Ben Carter");
    EXPECT_EQ(Stored("Name"), "Anna Berg\nBen Carter\nChloe Dunn\n");
}

TEST_P(Addresses, TheNavigatorMovesInsertsAndPosts) {
    Press(nbNext);
    EXPECT_EQ(Name(), "Ben Carter");
    Retype("City", "Bath");
    Press(nbPost);
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);

    Press(nbInsert);
    EXPECT_EQ(People().State(), TDataSetState::dsInsert);
    Retype("PersonName", "Ada Zorn");
    Click(Control<TRYXDBCheckBox>("Member"));
    Press(nbPost);
    EXPECT_EQ(Name(), "Ada Zorn");
    Press(nbLast);
    EXPECT_EQ(Name(), "Chloe Dunn");
    EXPECT_EQ(Close(), "");
    EXPECT_EQ(Stored("Name, City, Member"),
              GetParam() == TStore::ODBC
                  ? "Ada Zorn||1\nAnna Berg|Bristol|1\nBen Carter|Bath|0\nChloe Dunn|York|1\n"
                  : "Ada Zorn||True\nAnna Berg|Bristol|True\nBen Carter|Bath|False\nChloe Dunn|York|True\n");
}

TEST_P(Addresses, TheCheckBoxShowsAndChangesMembership) {
    auto& member = Control<TRYXDBCheckBox>("Member");
    EXPECT_EQ(member.State(), TCheckBoxState::cbChecked);
    Press(nbNext);
    EXPECT_EQ(member.State(), TCheckBoxState::cbUnchecked);
    Click(member);
    EXPECT_EQ(member.State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    Press(nbCancel);
    EXPECT_EQ(member.State(), TCheckBoxState::cbUnchecked) << "cancel shows what is stored";
}

TEST_P(Addresses, AClickOnADayOfTheCalendarChangesTheBirthday) {
    auto& birthday = Control<TRYXDBCalendar>("Birthday");
    const TRYXCalendarLayout& layout = birthday.Layout();
    const int index = 20 - layout.FirstDay;
    Click(birthday, birthday.CellRect(index % 7, index / 7 + layout.FirstLine - 1).Center());
    Pump();
    EXPECT_EQ(birthday.GetDate(), EncodeDate(1984, 5, 20));
    Press(nbPost);
    EXPECT_EQ(Close(), "");
    if (GetParam() == TStore::ODBC) {
        EXPECT_EQ(Stored("Name, date(Birthday)"), "Anna Berg|1984-05-20\nBen Carter|1979-11-02\nChloe Dunn|\n");
    } else {
        EXPECT_EQ(Stored("Name, Birthday"), "Anna Berg|5/20/1984\nBen Carter|11/2/1979\nChloe Dunn|\n");
    }
}

TEST_P(Addresses, KeepsBookmarksToGoBackTo) {
    Press(nbNext);
    Press(nbSetBookmark);
    EXPECT_EQ(Control<TRYXBookmarkCont>("Bookmarks").Count(), 1);
    Press(nbLast);
    EXPECT_EQ(Name(), "Chloe Dunn");
    Control<TRYXBookmarkCont>("Bookmarks").SetBookmark(0);
    Press(nbGotoBookmark);
    EXPECT_EQ(Name(), "Ben Carter");
    Press(nbDeleteBookmark);
    EXPECT_EQ(Control<TRYXBookmarkCont>("Bookmarks").Count(), 0);
}

TEST_P(Addresses, FiltersMembersAndNames) {
    Click(Control<TRYXCheckBox>("MembersOnly"));
    Pump();
    EXPECT_EQ(People().RecordCount(), 2) << "Anna and Chloe";
    Click(Control<TControl>("Find"));
    TypeText("CH");
    Pump();
    EXPECT_EQ(People().RecordCount(), 1);
    EXPECT_EQ(Name(), "Chloe Dunn");

    Click(Control<TRYXCheckBox>("MembersOnly"));
    Pump();
    EXPECT_EQ(People().RecordCount(), 1) << "Chloe still, the only name with a ch";
    Click(Control<TControl>("Find"));
    TypeKeys({VK_BACK});
    TypeKeys({VK_BACK});
    Pump();
    EXPECT_EQ(People().RecordCount(), 3);
    EXPECT_FALSE(People().Filtered());
}

RYX_BOTH_STORES(Addresses);

}  // namespace
}  // namespace ryx::test
