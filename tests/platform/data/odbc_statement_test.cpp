#include <ryx/platform/data/odbc_statement.h>

#include <ryx/platform/data/odbc_handles.h>

#include "support/host.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ryx::test {
namespace {

using testing::HasSubstr;

class ODBCStatement : public testing::Test {
protected:
    std::string Connection() const { return "Driver=SQLite3;Database=" + HostPath(file) + ";"; }
    std::string Sql(const std::string& statements) const { return RunOnHost("sqlite3", {HostPath(file), statements}); }

    TTempFolder folder;
    std::string file = folder.Path("made.db");
};

TEST_F(ODBCStatement, MakesATableFillsItAndTellsHowManyRowsChanged) {
    EXPECT_EQ(RunODBCStatement(Connection(), "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT)"), 0);
    EXPECT_EQ(RunODBCStatement(Connection(),
                               "INSERT INTO t (a, b) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL"
                               " SELECT i + 1 FROM n WHERE i < 5) SELECT i, 'row ' || i FROM n"),
              5);
    EXPECT_EQ(RunODBCStatement(Connection(), "UPDATE t SET b = 'even' WHERE a % 2 = 0"), 2);
    EXPECT_EQ(RunODBCStatement(Connection(), "DELETE FROM t WHERE a > 100"), 0) << "no row is no failure";
    // Each change stands once the call returns.
    EXPECT_EQ(Sql("SELECT a || ':' || b FROM t ORDER BY a"), "1:row 1\n2:even\n3:row 3\n4:even\n5:row 5\n");
}

TEST_F(ODBCStatement, RaisesWhatTheDriverReportsAndChangesNothing) {
    RunODBCStatement(Connection(), "CREATE TABLE t (a INTEGER NOT NULL UNIQUE)");
    RunODBCStatement(Connection(), "INSERT INTO t VALUES (1)");
    const struct {
        std::string connection;
        std::string statement;
        std::string message;
    } cases[] = {
        {"Driver=No Such Driver;", "SELECT 1", "No Such Driver"},
        {Connection(), "INSERT INTO t VALUES (1)", "UNIQUE"},
        {Connection(), "INSERT INTO t VALUES (NULL)", "NOT NULL"},
        {Connection(), "INSERT INTO nobody VALUES (1)", "no such table: nobody"},
        {Connection(), "SELEKT 1", "syntax error"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.statement);
        try {
            RunODBCStatement(each.connection, each.statement);
            ADD_FAILURE() << "it ran";
        } catch (const EODBCError& error) {
            EXPECT_EQ(error.State().size(), 5U) << error.State();
            EXPECT_THAT(error.Message(), HasSubstr(each.message));
        }
    }
    EXPECT_EQ(Sql("SELECT count(*) FROM t"), "1\n");
}

}  // namespace
}  // namespace ryx::test
