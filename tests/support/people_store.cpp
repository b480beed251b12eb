/*
 * Sets up the same five people in memory or in a SQLite file, and reads them back in one text
 * form, so that a test can state one expectation for both stores. The constructor fills the store,
 * opens the data set and binds the data source to it. `Stored` goes past the open data set: it
 * reads a saved CSV file or queries the database with the sqlite3 program. Both ways end in sorted
 * lines of cells joined by "|".
 */
#include "support/people_store.h"

#include <ryx/platform/data/csv_table.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/data/odbc_data_set.h>
#include <ryx/platform/runtime/stream.h>

#include "support/host.h"

#include <algorithm>
#include <ostream>
#include <variant>
#include <vector>

namespace ryx::test {
namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line break `find` gives `npos`, which is cut to the end of the text.
        // "a\nb" and "a\nb\n" both give two lines, while an empty line in the middle is kept.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string CellText(const TFieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    if (const auto* real = std::get_if<double>(&value)) {
        // `to_string` writes six decimals: 61.5 comes as "61.500000" and is cut to "61.5"; 58
        // comes as "58.000000", is cut to "58." and then loses its point.
        std::string text = std::to_string(*real);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
        return text;
    }
    // A value of none of the four types above gives an empty cell.
    return {};
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

}  // namespace

// `RYX_BOTH_STORES` names the test instances by this text, so it must stay within the letters,
// digits and underscores that GoogleTest allows there.
std::ostream& operator<<(std::ostream& out, TStore store) {
    return out << (store == TStore::Memory ? "Memory" : "ODBC");
}

TPeopleTest::TPeopleTest() {
    if (GetParam() == TStore::Memory) {
        auto& people = Make<TMemoryDataSet>();
        TMemoryStream table(kPeopleTable);
        people.LoadFromStream(table);
        // The table text can't say that a field is required, so this is set once loading has made
        // the fields.
        people.FieldByName("Name").SetRequired(true);
        people_ = &people;
    } else {
        Sql("CREATE TABLE people (id INTEGER PRIMARY KEY, Name VARCHAR(20) NOT NULL UNIQUE, Age INTEGER,"
            " Member BOOLEAN, Born DATETIME, Weight REAL, Color INTEGER);"
            "INSERT INTO people (Name, Age, Member, Born, Weight, Color) VALUES"
            " ('Ada', 36, 1, '1815-12-10 00:00:00', 61.5, 255), ('Blaise', 39, 0, '1623-06-19 00:00:00', NULL, 32768),"
            " ('Carl', 77, 1, '1777-04-30 06:00:00', 70.25, NULL), ('Dora', NULL, NULL, NULL, NULL, NULL),"
            " ('Emmy', 53, 1, '1882-03-23 00:00:00', 58, 16711680);");
        auto& people = Make<TODBCDataSet>();
        people.SetConnectionString("Driver=SQLite3;Database=" + HostPath(folder_.Path("people.db")) + ";");
        // `id` comes last so that the other columns stand in the same order as in memory, and
        // sorting by it puts Ada first.
        people.SQL().SetText("SELECT Name, Age, Member, Born, Weight, Color, id FROM people ORDER BY id");
        people.Open();
        people_ = &people;
    }
    source_ = &Make<TDataSource>();
    source_->SetDataSet(people_.Get());
}

// The body runs before the members and the base class are destroyed, so the data set is gone
// before `folder_` and the form. The weak pointer is empty if `FreePeople` was called, and nothing
// is freed twice.
TPeopleTest::~TPeopleTest() {
    if (people_) people_->Free();
}

void TPeopleTest::FreePeople() {
    people_->Free();
}

// `SetReadOnly` is reached through the concrete class of each store. The data set is closed for
// the change and opened again afterwards.
void TPeopleTest::SetReadOnly(bool readOnly) {
    people_->Close();
    if (auto* memory = dynamic_cast<TMemoryDataSet*>(people_.Get())) {
        memory->SetReadOnly(readOnly);
    } else {
        dynamic_cast<TODBCDataSet&>(*people_).SetReadOnly(readOnly);
    }
    people_->Open();
}

std::string TPeopleTest::Sql(const std::string& statements) {
    return RunOnHost("sqlite3", {"-separator", "|", HostPath(folder_.Path("people.db")), statements});
}

std::string TPeopleTest::Stored(std::initializer_list<std::string_view> columns) {
    std::vector<std::string> lines;
    if (GetParam() == TStore::Memory) {
        auto& people = static_cast<TMemoryDataSet&>(People());
        people.SaveToFile(folder_.Path("saved.csv"));
        const TCsvTable table = ReadCsvTable(folder_.Read("saved.csv"));
        for (const auto& row : table.Rows) {
            std::vector<std::string> cells;
            for (const std::string_view column : columns) {
                const auto at = std::ranges::find(table.Columns, column, &TCsvColumn::Name);
                // `ADD_FAILURE` is used because `FAIL` returns without a value, which a function
                // with a result can't do.
                if (at == table.Columns.end()) {
                    ADD_FAILURE() << "The people have no column " << column;
                    return {};
                }
                // A row holds its cells in the order of `Columns`, so the column's index finds the
                // cell.
                cells.push_back(CellText(row[at - table.Columns.begin()]));
            }
            lines.push_back(Joined(cells, "|"));
        }
    } else {
        const std::vector<std::string> names(columns.begin(), columns.end());
        lines = Lines(Sql("SELECT " + Joined(names, ", ") + " FROM people"));
    }
    // Neither branch promises an order of rows, so the finished lines are sorted as text. Each
    // line gets its "\n", the last one too; no rows give an empty text.
    std::ranges::sort(lines);
    std::string stored;
    for (const std::string& line : lines) stored += line + "\n";
    return stored;
}

}  // namespace ryx::test
