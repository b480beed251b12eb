#pragma once

#include <ryx/platform/data/data_set.h>
#include <ryx/platform/data/data_source.h>

#include "support/form_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Data-aware controls are tested against both data sets that a user binds them to: the one in memory, and a real
// database, a SQLite file reached through ODBC.

namespace ryx::test {

/// Where the records live.
enum class TStore { Memory, ODBC };

std::ostream& operator<<(std::ostream& out, TStore store);

/// Five people, as a table file holds them: Name (up to 20 characters, given and unique), Age, Member, Born, Weight
/// and Color (a colour as an integer).
inline constexpr std::string_view kPeopleTable =
    "Name:String(20),Age:Integer,Member:Boolean,Born:DateTime,Weight:Float,Color:Integer\r\n"
    "Ada,36,true,1815-12-10,61.5,255\r\n"
    "Blaise,39,false,1623-06-19,,32768\r\n"
    "Carl,77,true,1777-04-30 06:00:00,70.25,\r\n"
    "Dora,,,,,\r\n"
    "Emmy,53,true,1882-03-23,58,16711680\r\n";

/// The five people in one of the stores, open on the first, with a data source on them; the form of `TFormTest` to put
/// the controls on. In the database Name is NOT NULL and UNIQUE, so that a post can fail there; in memory it is
/// required. The data set belongs to the form, so that a test may free it first.
class TPeopleTest : public TFormTest, public testing::WithParamInterface<TStore> {
protected:
    TPeopleTest();
    /// Closes the database before its file goes.
    ~TPeopleTest() override;

    TDataSet& People() { return *people_; }
    TDataSource& Source() { return *source_; }
    TField& Field(std::string_view name) { return People().FieldByName(name); }

    /// Frees the data set, before the controls that are bound to it.
    void FreePeople();

    /// The rows as the store holds them, sorted, one line each, with the values of `columns` joined by "|": texts and
    /// numbers as they are written, Booleans as 1 and 0, null as nothing. "Ada|36\nBlaise|39\n..." A column that the
    /// store lacks fails the test.
    std::string Stored(std::initializer_list<std::string_view> columns);

    /// Runs SQL on the database file, with the sqlite3 program. ODBC only.
    std::string Sql(const std::string& statements);

private:
    TTempFolder folder_;
    TWeakPtr<TDataSet> people_;
    TWeakPtr<TDataSource> source_;
};

/// Runs the tests of a suite of `TPeopleTest` over both stores.
#define RYX_BOTH_STORES(Suite)                                                           \
    INSTANTIATE_TEST_SUITE_P(Both, Suite, testing::Values(TStore::Memory, TStore::ODBC), \
                             testing::PrintToStringParamName())

}  // namespace ryx::test
