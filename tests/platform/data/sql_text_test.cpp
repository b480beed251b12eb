#include <ryx/platform/data/sql_text.h>

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

TEST(SqlText, MakesParametersIntoMarkersOutsideQuotesAndComments) {
    const struct {
        const char* sql;
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"SELECT * FROM t WHERE a = :A AND b=:b_2", "SELECT * FROM t WHERE a = ? AND b=?", {"A", "b_2"}},
        {"WHERE a = :X OR b = :X", "WHERE a = ? OR b = ?", {"X", "X"}},
        {"WHERE a = ':Not' AND \"col:Not\" = [x:Not] -- :Not\n/* :Not */ AND c = :Yes",
         "WHERE a = ':Not' AND \"col:Not\" = [x:Not] -- :Not\n/* :Not */ AND c = ?",
         {"Yes"}},
        {"WHERE a = 'it''s :Not' AND b = :B", "WHERE a = 'it''s :Not' AND b = ?", {"B"}},
        {"SELECT a::text, ': ' FROM t WHERE b = :", "SELECT a::text, ': ' FROM t WHERE b = :", {}},
        {"WHERE a = 'open :Not", "WHERE a = 'open :Not", {}},
    };
    for (const auto& each : cases) {
        const TParsedSql parsed = ParseSqlParams(each.sql);
        EXPECT_EQ(parsed.Text, each.text) << each.sql;
        EXPECT_EQ(parsed.Names, each.names) << each.sql;
    }
}

TEST(SqlText, FindsTheTableOfASimpleSelectAlone) {
    const struct {
        const char* sql;
        const char* table;
    } cases[] = {
        {"SELECT * FROM people", "people"},
        {"select id, name from People where age > 3 order by name;", "People"},
        {"SELECT * FROM \"odd \"\"table\"\"\" LIMIT 3", "odd \"table\""},
        {"SELECT * FROM [a b]", "a b"},
        {"SELECT (SELECT max(x) FROM other) FROM t WHERE y IN (SELECT y FROM u)", "t"},
        {"SELECT 'FROM x' FROM t -- FROM y", "t"},
        {"SELECT * FROM a JOIN b ON a.id = b.id", ""},
        {"SELECT * FROM a, b", ""},
        {"SELECT * FROM a x", ""},
        {"SELECT DISTINCT name FROM t", ""},
        {"SELECT age, count(*) FROM t GROUP BY age", ""},
        {"SELECT a FROM t UNION SELECT a FROM u", ""},
        {"SELECT 1", ""},
        {"UPDATE t SET a = 1", ""},
        {"SELECT * FROM", ""},
        {"", ""},
    };
    for (const auto& each : cases) EXPECT_EQ(TableOfSelect(each.sql), each.table) << each.sql;
}

TEST(SqlText, QuotesANameWithTheDriversQuoteDoubledInside) {
    EXPECT_EQ(QuoteSqlName("a b", "\""), "\"a b\"");
    EXPECT_EQ(QuoteSqlName("it's \"x\"", "\""), "\"it's \"\"x\"\"\"");
    EXPECT_EQ(QuoteSqlName("a`b", "`"), "`a``b`");
    EXPECT_EQ(QuoteSqlName("plain", " "), "plain");
    EXPECT_EQ(QuoteSqlName("plain", ""), "plain");
}

}  // namespace
}  // namespace ryx::test
