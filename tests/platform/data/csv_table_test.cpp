/*
 * Checks that ReadCsvTable and WriteCsvTable agree on one text form for typed tables. Reading is
 * tried first on a handwritten text, then writing by reading its output back and comparing columns
 * and rows with the table that went in. Bad input is judged by the exact message of the
 * EDatabaseError it raises, and the last test settles when a blank line counts as a row.
 */
#include <ryx/platform/data/csv_table.h>

#include <ryx/platform/runtime/date_time.h>

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

TEST(CsvTable, ReadsQuotesNullsAndEachType) {
    // The three bytes before Name are a UTF-8 byte order mark, which must not end up in the first
    // column's name. The type names vary in case on purpose, and the quoted Note cell holds a line
    // break, so one row spans two lines of text.
    const TCsvTable table = ReadCsvTable(
        "\xEF\xBB\xBFName,Note:memo,N:Integer,X:float,Ok:BOOLEAN,When:DateTime,Raw:Blob\n"
        "\"Smith, J.\",\"say \"\"hi\"\"\r\nthen go\",-3,0.125,TRUE,2024-02-29 23:59:59.500,00ff\n"
        ",\"\",,,false,1900-01-01,\"\"\n");
    ASSERT_EQ(table.Columns.size(), 7u);
    // A column with no type is a string column of size 255.
    EXPECT_EQ(table.Columns[0], (TCsvColumn{"Name", TFieldType::ftString, 255}));
    EXPECT_EQ(table.Columns[1], (TCsvColumn{"Note", TFieldType::ftMemo, 0}));
    ASSERT_EQ(table.Rows.size(), 2u);

    const auto& first = table.Rows[0];
    EXPECT_EQ(std::get<std::string>(first[0]), "Smith, J.");
    EXPECT_EQ(std::get<std::string>(first[1]), "say \"hi\"\r\nthen go");
    EXPECT_EQ(std::get<std::int64_t>(first[2]), -3);
    EXPECT_EQ(std::get<double>(first[3]), 0.125);
    EXPECT_EQ(std::get<bool>(first[4]), true);
    EXPECT_EQ(std::get<double>(first[5]), EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 500));
    // The length is given because the expected bytes begin with a zero, where a plain C string
    // would end.
    EXPECT_EQ(std::get<std::string>(first[6]), std::string("\0\xff", 2));

    const auto& second = table.Rows[1];
    EXPECT_TRUE(IsNull(second[0])) << "an empty cell is null";
    EXPECT_EQ(std::get<std::string>(second[1]), "") << "a quoted empty cell is the empty text";
    EXPECT_TRUE(IsNull(second[2]));
    EXPECT_EQ(std::get<double>(second[5]), EncodeDate(1900, 1, 1));
    EXPECT_EQ(std::get<std::string>(second[6]), "");
}

TEST(CsvTable, WritesWhatItReads) {
    TCsvTable table;
    table.Columns = {{"A", TFieldType::ftString, 10},    {"B", TFieldType::ftInteger}, {"C", TFieldType::ftFloat},
                     {"D", TFieldType::ftDateTime},      {"E", TFieldType::ftBoolean}, {"F", TFieldType::ftBlob},
                     {"G, the last", TFieldType::ftMemo}};
    // The values are picked to be easy to lose: -9'000'000'000 does not fit 32 bits, and 0.1 has
    // no exact binary form, so its text needs enough digits to give the same double again. The
    // second row sets an empty text beside nulls.
    table.Rows = {
        {std::string("a,\"b\""), std::int64_t{-9'000'000'000}, 0.1, EncodeDate(1815, 12, 10) + EncodeTime(6, 0, 0),
         false, std::string("\x01\x80", 2), std::string("x\ny")},
        {std::string(""), {}, -0.5, EncodeDate(9999, 12, 31), true, {}, {}},
        {{}, {}, {}, {}, {}, {}, {}},
    };
    const std::string text = WriteCsvTable(table);
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "A:String(10),B:Integer,C:Float,D:DateTime,E:Boolean,F:Blob,\"G, the last:Memo\"");
    // The row of seven nulls becomes six commas with nothing between them.
    EXPECT_TRUE(text.ends_with("\r\n,,,,,,\r\n"));
    const TCsvTable back = ReadCsvTable(text);
    EXPECT_EQ(back.Columns, table.Columns);
    EXPECT_EQ(back.Rows, table.Rows);
}

TEST(CsvTable, RefusesWhatBreaksItsRulesNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Line 1 of the table: the header row is missing"},
        {"A,:Integer", "Line 1 of the table: a column has no name"},
        {"A:Number", "Line 1 of the table: column A has an unknown type"},
        {"A:String(0)", "Line 1 of the table: column A has an invalid size"},
        {"A:Integer(4)", "Line 1 of the table: only a string column has a size"},
        {"A,a", "Line 1 of the table: two columns are named a"},
        {"A\n\"open", "Line 2 of the table: a quoted cell is not closed"},
        {"A\n\"x\"y", "Line 2 of the table: a quoted cell goes on after its closing quote"},
        {"A\nx\"y", "Line 2 of the table: a quote stands inside a cell without quotes"},
        {"A,B\n1,2,3", "Line 2 of the table: the row has more cells than columns"},
        {"A:Integer\n1\n12x", "Line 3 of the table: '12x' is not an integer, as column A needs"},
        {"A:Integer\n99999999999999999999",
         "Line 2 of the table: '99999999999999999999' is not an integer, as column A needs"},
        {"A:DateTime\n2023-02-29", "Line 2 of the table: '2023-02-29' is not a date, as column A needs"},
        {"A:Boolean\nyes", "Line 2 of the table: 'yes' is not true or false, as column A needs"},
        {"A:Blob\nabc", "Line 2 of the table: 'abc' is not hexadecimal bytes, as column A needs"},
        {"A:String(2)\nabc", "Line 2 of the table: 'abc' is not a text short enough, as column A needs"},
        {"A:Float\nnan", "Line 2 of the table: 'nan' is not a number, as column A needs"},
        {"A\n\"x\ny\"\n\"z", "Line 4 of the table: a quoted cell is not closed"},
    };
    for (const auto& c : cases) {
        try {
            ReadCsvTable(c.text);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.Message(), c.message) << c.text;
        }
    }
}

TEST(CsvTable, KeepsANullOfATableOfOneColumnAndSkipsBlankLinesOfWiderOnes) {
    // With one column a blank line is the only way to show a null, so x, blank and y make three
    // rows. With two columns a null row still has its comma, so blank lines can be dropped.
    EXPECT_EQ(ReadCsvTable("A\r\nx\r\n\r\ny").Rows.size(), 3u);
    EXPECT_EQ(ReadCsvTable("A,B\r\nx,1\r\n\r\ny,2\r\n\r\n").Rows.size(), 2u);
}

}  // namespace
}  // namespace ryx::test
