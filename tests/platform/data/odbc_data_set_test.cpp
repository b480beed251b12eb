/*
 * Runs an ODBC data set against a real SQLite file and checks both sides: what the fields and the
 * state of the set say, and what the sqlite3 program then finds in the file. The fixture creates
 * the file and its table, then points a closed data set at it; tests open the set, edit through
 * fields or field links, and post. Because the file is read by a separate program, a change that
 * stayed in memory or in an open transaction does not pass for a saved one. EODBCError stands for
 * what the driver or its manager reports, EDatabaseError for what the data set itself refuses. The
 * closing test of parameters needs no connection.
 */
#include <ryx/platform/data/odbc_data_set.h>

#include <ryx/platform/components/data_module.h>
#include <ryx/platform/components/form_file.h>
#include <ryx/platform/data/data_link.h>
#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/runtime/date_time.h>

#include "support/event_log.h"
#include "support/host.h"
#include "support/round_trip.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// A SQLite database of its own with a table of people, an ODBC data set on it and a data source.
class ODBCDataSet : public testing::Test {
protected:
    ODBCDataSet() {
        // Tests count on these rows: Ada has a value in every column, Blaise has nulls in the last
        // four, and Carl is born at a time other than midnight. With ids 1 to 3 taken, the next
        // key is 4. The UNIQUE on name is what the failing posts run into.
        Sql("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(30) NOT NULL UNIQUE, age INTEGER,"
            " member BOOLEAN, born DATETIME, weight REAL, notes TEXT, photo BLOB);"
            "INSERT INTO people VALUES (1, 'Ada', 36, 1, '1815-12-10 00:00:00', 61.5, 'counts', X'00FF');"
            "INSERT INTO people VALUES (2, 'Blaise', 39, 0, NULL, NULL, NULL, NULL);"
            "INSERT INTO people VALUES (3, 'Carl', 77, 1, '1777-04-30 06:00:00', 70.25, NULL, NULL);");
        // The set stays closed here, so a test can still change the statement or the connection
        // before it opens.
        people->SetConnectionString(Connection());
        people->SQL().SetText("SELECT * FROM people ORDER BY id");
        source->SetDataSet(people.get());
    }

    // The path goes through HostPath here and in Sql, so that the driver and the sqlite3 program
    // work on the same file.
    std::string Connection() const { return "Driver=SQLite3;Database=" + HostPath(file) + ";"; }

    /// Runs statements with the sqlite3 program, and gives its output with each value written as SQL writes it.
    std::string Sql(const std::string& statements) const {
        // With -quote, texts come in single quotes and a null as a bare NULL, so the expected
        // strings can tell a null from an empty text.
        return RunOnHost("sqlite3", {"-quote", HostPath(file), statements});
    }

    // The columns go into the statement as they are, so an expression such as count(*) works too.
    std::string Rows(const std::string& columns = "id, name, age") const {
        return Sql("SELECT " + columns + " FROM people ORDER BY id");
    }

    TField& Field(std::string_view name) const { return people->FieldByName(name); }

    // The order of these members matters: file takes its path from folder, and as destruction runs
    // backwards, the data set goes before the folder that holds its database.
    TTempFolder folder;
    std::string file = folder.Path("people.db");
    std::unique_ptr<TODBCDataSet> people = Create<TODBCDataSet>();
    std::unique_ptr<TDataSource> source = Create<TDataSource>();
    TEventLog Log;
};

TEST_F(ODBCDataSet, OpensWithAFieldOfTheRightKindForEachColumnAndReadsEveryRow) {
    people->Open();
    // An assertion that ends the test, because the loop below indexes eight fields.
    ASSERT_EQ(people->FieldCount(), 8);
    EXPECT_EQ(people->RecordCount(), 3);
    // The kinds follow the declared column types. SQLite itself keeps the boolean as the number 1
    // and the date as text, so the stored values alone would not give them.
    const struct {
        const char* name;
        TFieldType type;
    } fields[] = {
        {"id", TFieldType::ftInteger},     {"name", TFieldType::ftString},   {"age", TFieldType::ftInteger},
        {"member", TFieldType::ftBoolean}, {"born", TFieldType::ftDateTime}, {"weight", TFieldType::ftFloat},
        {"notes", TFieldType::ftMemo},     {"photo", TFieldType::ftBlob},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(people->Fields()[i]->FieldName(), fields[i].name);
        EXPECT_EQ(people->Fields()[i]->DataType(), fields[i].type) << fields[i].name;
    }
    // The size comes from VARCHAR(30).
    EXPECT_EQ(Field("name").Size(), 30);

    EXPECT_EQ(Field("name").AsString(), "Ada");
    EXPECT_EQ(Field("age").AsInteger(), 36);
    EXPECT_TRUE(Field("member").AsBoolean());
    EXPECT_EQ(Field("born").AsDateTime(), EncodeDate(1815, 12, 10));
    EXPECT_EQ(Field("weight").AsFloat(), 61.5);
    EXPECT_EQ(Field("notes").AsString(), "counts");
    EXPECT_EQ(Field("photo").AsString(), std::string("\0\xFF", 2));

    // Blaise's member is 0 and his other columns null, so this row tells a stored false from a
    // missing value.
    people->Next();
    EXPECT_FALSE(Field("member").AsBoolean());
    EXPECT_FALSE(Field("member").IsNull());
    for (const char* name : {"born", "weight", "notes", "photo"}) EXPECT_TRUE(Field(name).IsNull()) << name;
    people->Next();
    EXPECT_EQ(Field("born").AsDateTime(), CombineDateTime(EncodeDate(1777, 4, 30), EncodeTime(6, 0, 0)));

    EXPECT_TRUE(people->CanModify());
    // The test names no table; the set works out by itself which one its posts go to.
    EXPECT_EQ(people->UpdateTable(), "people");
    people->Close();
    // A closed set cannot be modified, whatever its statement allows.
    EXPECT_FALSE(people->CanModify());
}

/// A control's side of a field link: what it shows, and what it writes back.
struct TShownField {
    // The handlers are in place before the link gets its source and field, so binding to an open
    // set fills shown at once: a test reads "Ada" right after construction. They capture this, so
    // the object must stay where it was made. A link without a field shows "-".
    TShownField(TDataSource* source, const std::string& fieldName) {
        link.OnDataChange = [this](TObject*) { shown = link.Field() ? link.Field()->Text() : "-"; };
        link.OnUpdateData = [this](TObject*) { link.Field()->SetText(typed); };
        link.SetDataSource(source);
        link.SetFieldName(fieldName);
    }

    // Plays a user typing: the link enters edit mode, the text is kept on the control's side, and
    // Modified marks it as pending. The field receives it later, when the link calls OnUpdateData,
    // for instance during Post. The assertion leaves this function alone, not the test that called
    // it.
    void Type(const std::string& text) {
        ASSERT_TRUE(link.Edit());
        shown = typed = text;
        link.Modified();
    }

    TFieldDataLink link;
    std::string shown;
    std::string typed;
};

TEST_F(ODBCDataSet, PostsWhatIsTypedIntoBoundControlsBackToTheFile) {
    people->Open();
    TShownField name(source.get(), "name");
    TShownField age(source.get(), "age");
    EXPECT_EQ(name.shown, "Ada");

    people->Next();
    EXPECT_EQ(name.shown, "Blaise");
    // So far the 40 is in the control alone. Next has to have the link write it to the field, then
    // post, then move.
    age.Type("40");
    people->Next();  // Moving on posts the change.
    EXPECT_EQ(name.shown, "Carl");
    EXPECT_EQ(Rows(), "1,'Ada',36\n2,'Blaise',40\n3,'Carl',77\n");

    // Cancelling leaves the file as it was.
    name.Type("Karl");
    people->Cancel();
    EXPECT_EQ(name.shown, "Carl");

    // A new record gets its key from the database, and the table's defaults where it has no value.
    people->Append();
    name.Type("Dora");
    people->Post();
    // Nobody set the id, so it shows that the set read the key back after the insert.
    EXPECT_EQ(Field("id").AsInteger(), 4);
    EXPECT_TRUE(Field("age").IsNull());
    EXPECT_EQ(Rows(), "1,'Ada',36\n2,'Blaise',40\n3,'Carl',77\n4,'Dora',NULL\n");

    // And is a record like the others: it can be edited and deleted at once.
    age.Type("12");
    people->Post();
    // Prior goes from Dora to Carl. Deleting him makes the record after him current, which is Dora
    // again, and leaves 4 - 1 = 3 records.
    people->Prior();
    people->Delete();
    EXPECT_EQ(name.shown, "Dora");
    EXPECT_EQ(people->RecordCount(), 3);
    EXPECT_EQ(Rows(), "1,'Ada',36\n2,'Blaise',40\n4,'Dora',12\n");
}

TEST_F(ODBCDataSet, ANewRecordShowsTheKeyAndTheDefaultsThatTheTableGaveIt) {
    // The tables differ in how a new row can be found again. INTEGER PRIMARY KEY is SQLite's row
    // id under another name, so the database fills it. INT PRIMARY KEY is not: the first row of
    // the table has row id 1 but code 12. A table WITHOUT ROWID has no row id at all, and its row
    // can be found by its key alone.
    const struct {
        const char* table;
        const char* given;  ///< The code, if the record is given one.
        const char* code;
    } cases[] = {
        {"CREATE TABLE t (code INTEGER PRIMARY KEY, n INTEGER DEFAULT 7, s VARCHAR(5) DEFAULT 'x')", nullptr, "1"},
        {"CREATE TABLE t (code INT PRIMARY KEY, n INTEGER DEFAULT 7, s VARCHAR(5) DEFAULT 'x')", "12", "12"},
        {"CREATE TABLE t (code TEXT PRIMARY KEY, n INTEGER DEFAULT 7, s VARCHAR(5) DEFAULT 'x') WITHOUT ROWID", "a",
         "a"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.table);
        Sql(std::string("DROP TABLE IF EXISTS t; ") + each.table);
        people->SQL().SetText("SELECT * FROM t");
        people->Open();
        people->Append();
        // n and s are left unset on purpose. Their defaults apply if the insert leaves the columns
        // out; an explicit NULL would be stored in place of 7 and 'x'.
        if (each.given) Field("code").SetAsString(each.given);
        people->Post();
        EXPECT_EQ(Field("code").AsString(), each.code);
        EXPECT_EQ(Field("n").AsInteger(), 7);
        EXPECT_EQ(Field("s").AsString(), "x");
        // Closed before the next round drops the table and makes another of the same name.
        people->Close();
    }
}

TEST_F(ODBCDataSet, AFailedPostRaisesTheDriversStateAndMessageAndKeepsTheUsersInput) {
    people->Open();
    TShownField name(source.get(), "name");
    // The current record is Ada, and the third row already has the name Carl, so the UNIQUE
    // constraint breaks.
    name.Type("Carl");
    try {
        people->Post();
        FAIL() << "a second Carl was posted";
    } catch (const EODBCError& error) {
        // HY000 is ODBC's state for a general error, so the native code and the message are what
        // tell the cause.
        EXPECT_EQ(error.State(), "HY000");
        EXPECT_EQ(error.NativeError(), 19) << "SQLite's code for a broken constraint";
        EXPECT_THAT(error.Message(), HasSubstr("UNIQUE constraint failed: people.name"));
    }
    // The edit stays open with the typed text in both the control and the field, so the user can
    // correct it and post again.
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    EXPECT_EQ(name.shown, "Carl");
    EXPECT_EQ(Field("name").AsString(), "Carl");

    // Mended, it goes through.
    name.Type("Augusta");
    people->Post();
    EXPECT_EQ(Rows("name"), "'Augusta'\n'Blaise'\n'Carl'\n");

    // The same for a new record.
    people->Insert();
    name.Type("Blaise");
    EXPECT_THROW(people->Post(), EODBCError);
    EXPECT_EQ(people->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Field("name").AsString(), "Blaise");
    people->Cancel();
    // The insert that failed left no row: still the three of the fixture.
    EXPECT_EQ(Rows("count(*)"), "3\n");
}

TEST_F(ODBCDataSet, RefusesToPostOrDeleteARecordThatWasChangedOrDeletedMeanwhile) {
    people->Open();
    // Done outside the data set after it opened, so its records still say Ada and Blaise.
    Sql("UPDATE people SET name = 'Ann' WHERE id = 1; DELETE FROM people WHERE id = 2");

    // Its key still finds it, so a change of another field goes to it.
    people->Edit();
    Field("age").SetAsInteger(37);
    people->Post();
    // Ann survives although the set still holds Ada: the post writes the changed age and not the
    // whole record.
    EXPECT_EQ(Rows(), "1,'Ann',37\n3,'Carl',77\n");

    people->Next();
    people->Edit();
    Field("age").SetAsInteger(40);
    try {
        // Updating a row that is gone is no error to the database; it just touches no row. The set
        // has to notice that itself, hence its own message and not one from the driver.
        people->Post();
        FAIL() << "a deleted record was posted";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), SRecordChanged.Text());
    }
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    people->Cancel();
    EXPECT_THROW(people->Delete(), EDatabaseError);
    // The refused delete keeps the record in the set, which still counts three while the file has
    // two.
    EXPECT_EQ(people->RecordCount(), 3);
    EXPECT_EQ(Rows(), "1,'Ann',37\n3,'Carl',77\n");

    // Refreshing shows the rows as they are, and stays on the record that was current.
    people->Next();
    // The set is on Carl, its third record. After the refresh he is the second of two and still
    // current.
    people->Refresh();
    EXPECT_EQ(people->RecordCount(), 2);
    EXPECT_EQ(Field("name").AsString(), "Carl");
}

TEST_F(ODBCDataSet, BindsParametersAndValuesInsteadOfWritingThemIntoTheStatement) {
    Sql("INSERT INTO people (id, name) VALUES (10, 'O''Brien'), (11, '50%')");
    people->SQL().SetText("SELECT * FROM people WHERE name = :Name OR name = :Other ORDER BY id");
    ASSERT_EQ(people->Params().Count(), 2);
    // Written into the statement, the second name would match all five rows; bound, it is a plain
    // text that nobody has. The "%" is no wildcard to an equals sign, so the third case finds just
    // the row named "50%".
    const struct {
        const char* name;
        const char* other;
        int count;
    } cases[] = {
        {"O'Brien", "", 1},
        {"x' OR '1'='1", "", 0},
        {"%", "50%", 1},
        {"Ada", "Carl", 2},
    };
    for (const auto& each : cases) {
        // Set while the set is closed, because the values go out with the statement when it opens.
        people->ParamByName("Name").SetAsString(each.name);
        people->ParamByName("Other").SetAsString(each.other);
        people->Open();
        EXPECT_EQ(people->RecordCount(), each.count) << each.name;
        people->Close();
    }

    // Values that posts write are bound too.
    people->SQL().SetText("SELECT id, name FROM people WHERE age > :Age");
    people->ParamByName("Age").SetAsInteger(50);
    people->Open();
    // Of the ages 36, 39 and 77 one is above 50, and the two added rows have none, so Carl is the
    // record edited below.
    EXPECT_EQ(people->RecordCount(), 1);
    people->Edit();
    Field("name").SetAsString("it's 100% \"Carl\"; --");
    people->Post();
    // The doubled quote is how sqlite3 prints it; the stored name has a single one.
    EXPECT_EQ(Sql("SELECT name FROM people WHERE id = 3"), "'it''s 100% \"Carl\"; --'\n");
}

TEST_F(ODBCDataSet, HandsTheDatabaseCharactersRatherThanBytesOfTheCodePage) {
    // The letters are made from their code points, 235, 8364 and 1046, so the test does not depend
    // on how its own text is encoded. In code page 1252 the first two are the bytes EB and 80; the
    // third has no byte and is read as "?".
    Sql("UPDATE people SET notes = 'Zo' || char(235) || char(8364) || char(1046) WHERE id = 2");
    people->Open();
    people->Next();
    EXPECT_EQ(Field("notes").AsString(), "Zo\xEB\x80?")
        << "the euro sign is in code page 1252, the Cyrillic letter not";
    people->Edit();
    Field("name").SetAsString("M\xFCller");
    people->Post();
    // The one byte FC of the code page arrives as the two UTF-8 bytes C3 BC; the other letters
    // stay one byte each.
    EXPECT_EQ(Sql("SELECT hex(name) FROM people WHERE id = 2"), "'4DC3BC6C6C6572'\n");
}

TEST_F(ODBCDataSet, RaisesClearlyWhenItCannotConnectOrRun) {
    // The cases fail at successive stages: finding the driver, opening the file, running the
    // statement, and last the two that the data set turns down itself. An empty message from the
    // driver matches whatever it says, so there the type and state of the error are what is
    // checked.
    const struct {
        std::string connection;
        std::string sql;
        bool driver;  ///< Whether the driver or the driver manager reports it, rather than the data set.
        std::string message;
    } cases[] = {
        {"Driver=No Such Driver;", "SELECT 1", true, "No Such Driver"},
        {"not a connection string", "SELECT 1", true, ""},
        {"Driver=SQLite3;Database=" + HostPath(folder.Path("none\\there.db")) + ";", "SELECT * FROM people", true, ""},
        {Connection(), "SELECT * FROM nobody", true, "no such table: nobody"},
        {Connection(), "SELEKT 1", true, "syntax error"},
        {Connection(), "", false, SNoSQLStatement.Text()},
        {Connection(), "DELETE FROM people", false, SNoResultSet.Text()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.connection + " " + each.sql);
        people->SetConnectionString(each.connection);
        people->SQL().SetText(each.sql);
        try {
            people->Open();
            ADD_FAILURE() << "it opened";
        } catch (const EODBCError& error) {
            EXPECT_TRUE(each.driver) << error.Message();
            // An ODBC state is five characters long, so another length would mean that it was not
            // read properly.
            EXPECT_EQ(error.State().size(), 5U) << error.State();
            EXPECT_THAT(error.Message(), HasSubstr(each.message));
        } catch (const EDatabaseError& error) {
            EXPECT_FALSE(each.driver) << error.Message();
            EXPECT_EQ(error.Message(), each.message);
        }
        // A failed Open must not leave the set half open, since the next round sets it up anew.
        EXPECT_FALSE(people->Active());
    }
    EXPECT_EQ(Rows("count(*)"), "3\n") << "a statement that gives no rows does not run";
    people->SetConnectionString(Connection());
    people->SQL().SetText("SELECT * FROM people WHERE id = :Id");
    // The statement still names :Id, but its parameter is gone. Open must raise instead of running
    // with nothing bound.
    people->Params().Clear();
    EXPECT_THROW(people->Open(), EDatabaseError) << "a parameter that is not there";
}

TEST_F(ODBCDataSet, IsReadOnlyWithoutATableOrAKey) {
    Sql("CREATE TABLE loose (a INTEGER, b TEXT); INSERT INTO loose VALUES (1, 'one')");
    // A record can be edited when the set knows one table and finds its key among the fields.
    // loose has no primary key, so it needs key fields named by hand. A join of two tables needs a
    // table name: with "people" given, its id is enough. A DISTINCT row may stand for several
    // rows, so it cannot be written back.
    const struct {
        const char* sql;
        const char* tableName;
        const char* keyFields;
        bool canModify;
    } cases[] = {
        {"SELECT * FROM loose", "", "", false},
        {"SELECT * FROM loose", "", "a", true},
        {"SELECT p.name, l.b FROM people p JOIN loose l ON l.a = p.id", "", "", false},
        {"SELECT name, id FROM people, loose", "people", "", true},
        {"SELECT DISTINCT age FROM people", "", "", false},
        {"SELECT name FROM people", "", "", false},  // The key is not among the fields.
        {"SELECT * FROM people WHERE age > 0 ORDER BY name", "", "", true},
    };
    for (const auto& each : cases) {
        // All three settings are written in every round, so that a table or key from one case does
        // not carry over to the next.
        people->SQL().SetText(each.sql);
        people->SetTableName(each.tableName);
        people->SetKeyFields(each.keyFields);
        people->Open();
        EXPECT_EQ(people->CanModify(), each.canModify) << each.sql;
        people->Close();
    }

    people->SQL().SetText("SELECT * FROM loose");
    people->SetTableName("");
    // Naming a as the key makes the table editable, and the post finds its row by a = 1.
    people->SetKeyFields("a");
    people->Open();
    people->Edit();
    Field("b").SetAsString("uno");
    people->Post();
    EXPECT_EQ(Sql("SELECT * FROM loose"), "1,'uno'\n");
    // Takes effect on the open set at once, with no need to close it.
    people->SetReadOnly(true);
    EXPECT_FALSE(people->CanModify());
    EXPECT_THROW(people->Edit(), EDatabaseError);

    // A key that finds two rows changes neither.
    people->SetReadOnly(false);
    // The key fields were given by hand, and nothing in the table keeps a unique. After this
    // insert a = 1 finds two rows, while the open set still knows of one record.
    Sql("INSERT INTO loose VALUES (1, 'again')");
    people->Edit();
    Field("b").SetAsString("both");
    EXPECT_THROW(people->Post(), EDatabaseError);
    people->Cancel();
    EXPECT_THROW(people->Delete(), EDatabaseError);
    // An update or delete by a = 1 would have hit both rows, so a set that let it stand would show
    // here.
    EXPECT_EQ(Sql("SELECT * FROM loose"), "1,'uno'\n1,'again'\n");
}

TEST_F(ODBCDataSet, FieldsOfColumnsThatAPostCannotWriteAreReadOnly) {
    // shout and older are computed, so there is no column that a post could write them to.
    people->SQL().SetText("SELECT id, name, upper(name) AS shout, age + 1 AS older FROM people ORDER BY id");
    people->Open();
    ASSERT_TRUE(people->CanModify());
    for (const char* name : {"id", "name"}) EXPECT_FALSE(Field(name).ReadOnly()) << name;
    for (const char* name : {"shout", "older"}) EXPECT_TRUE(Field(name).ReadOnly()) << name;
    EXPECT_EQ(Field("shout").AsString(), "ADA");

    people->Edit();
    // The refusal comes when the value is set, not at the post. The edit goes on, and the change
    // of name is still posted.
    EXPECT_THROW(Field("shout").SetAsString("EVE"), EDatabaseError);
    Field("name").SetAsString("Eve");
    people->Post();
    EXPECT_EQ(Rows("name"), "'Eve'\n'Blaise'\n'Carl'\n");
    people->Close();

    // Without a table the data set takes no edits at all, and its fields are left as they are.
    people->SQL().SetText("SELECT 'x' AS shout");
    people->Open();
    EXPECT_FALSE(people->CanModify());
    EXPECT_FALSE(Field("shout").ReadOnly());
}

TEST_F(ODBCDataSet, ColumnsThatTakeNoNullAreRequiredButForAKeyThatTheDatabaseFills) {
    // SQLite fills an INTEGER PRIMARY KEY even when it is declared NOT NULL, so nobody has to
    // enter it. INT PRIMARY KEY and a key of two columns are not filled, so there the NOT NULL
    // makes the code required.
    const struct {
        const char* table;
        bool codeRequired;
    } cases[] = {
        {"CREATE TABLE t (code INTEGER PRIMARY KEY NOT NULL, label TEXT NOT NULL, n INTEGER)", false},
        {"CREATE TABLE t (code INTEGER PRIMARY KEY, label TEXT NOT NULL, n INTEGER)", false},
        {"CREATE TABLE t (code INT PRIMARY KEY NOT NULL, label TEXT NOT NULL, n INTEGER)", true},
        {"CREATE TABLE t (code INTEGER NOT NULL, label TEXT NOT NULL, n INTEGER, PRIMARY KEY (code, label))", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.table);
        Sql(std::string("DROP TABLE IF EXISTS t; ") + each.table);
        people->SQL().SetText("SELECT * FROM t");
        people->Open();
        EXPECT_EQ(Field("code").Required(), each.codeRequired);
        EXPECT_TRUE(Field("label").Required());
        EXPECT_FALSE(Field("n").Required());

        // A record without a label is refused before it reaches the database; one without a key that the database
        // fills goes through.
        people->Append();
        if (each.codeRequired) Field("code").SetAsInteger(5);
        try {
            people->Post();
            ADD_FAILURE() << "posted without a label";
        } catch (const EDatabaseError& error) {
            EXPECT_THAT(error.Message(), HasSubstr("label"));
        }
        // The refused record is still being inserted, so adding the label and posting again is
        // enough.
        Field("label").SetAsString("x");
        people->Post();
        // The table is new in each round, so the key that the database gives is 1; the one given
        // above is 5.
        EXPECT_EQ(Sql("SELECT code, label FROM t"), each.codeRequired ? "5,'x'\n" : "1,'x'\n");
        people->Close();
    }

    // A column that the table fills with its default needs no value either.
    Sql("DROP TABLE t; CREATE TABLE t (code INTEGER PRIMARY KEY, label TEXT NOT NULL DEFAULT 'dflt', n INTEGER)");
    people->SQL().SetText("SELECT * FROM t");
    people->Open();
    // The column is NOT NULL like before; the default alone lifts the requirement.
    EXPECT_FALSE(Field("label").Required());
    people->Append();
    Field("n").SetAsInteger(3);
    people->Post();
    EXPECT_EQ(Sql("SELECT code, label, n FROM t"), "1,'dflt',3\n");
    EXPECT_EQ(Field("label").AsString(), "dflt") << "the new record shows what the table gave it";
}

TEST_F(ODBCDataSet, AnInsertThatAddsNoRowRaisesAndReadsNothingBack) {
    // RAISE(IGNORE) drops the row without an error, so the insert appears to succeed and adds
    // nothing.
    Sql("CREATE TRIGGER nobody BEFORE INSERT ON people WHEN NEW.name = 'Nobody' BEGIN SELECT RAISE(IGNORE); END");
    people->Open();
    people->Append();
    Field("name").SetAsString("Dora");
    people->Post();
    // This first insert matters for the check below: it makes 4 the last key that the connection
    // was given.
    EXPECT_EQ(Field("id").AsInteger(), 4);

    // The database takes the statement and adds nothing: the last row that it added is Dora's.
    people->Append();
    Field("name").SetAsString("Nobody");
    Field("age").SetAsInteger(1);
    try {
        people->Post();
        FAIL() << "a record that the database did not add was posted";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), SRecordNotAdded.Text());
    }
    EXPECT_EQ(people->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Field("name").AsString(), "Nobody");
    // Had the set read back the last added row without checking that this insert added one, the
    // record would now show id 4 and Dora's values.
    EXPECT_TRUE(Field("id").IsNull());
    people->Cancel();
    EXPECT_EQ(people->RecordCount(), 4);
    EXPECT_EQ(Rows(), "1,'Ada',36\n2,'Blaise',39\n3,'Carl',77\n4,'Dora',NULL\n");
}

TEST_F(ODBCDataSet, APostWhoseCommitFailsIsUndoneAndLeavesNothingBehindForTheNext) {
    // A foreign key that is checked only at the commit makes the commit fail after the update went through.
    Sql("CREATE TABLE team (id INTEGER PRIMARY KEY);"
        "CREATE TABLE player (id INTEGER PRIMARY KEY, team INTEGER REFERENCES team (id) DEFERRABLE INITIALLY DEFERRED,"
        " goals INTEGER);"
        "INSERT INTO team VALUES (1); INSERT INTO player VALUES (1, 1, 0), (2, 1, 0)");
    // SQLite leaves foreign keys unchecked unless a connection asks for them, so without this
    // setting the post below would go through.
    people->SetConnectionString(Connection() + "FKSupport=1;");
    people->SQL().SetText("SELECT * FROM player ORDER BY id");
    people->Open();
    people->Edit();
    // No team has the id 9. The update itself is accepted, as the reference is deferred, and the
    // commit then fails.
    Field("team").SetAsInteger(9);
    try {
        people->Post();
        FAIL() << "a player of no team was posted";
    } catch (const EODBCError& error) {
        EXPECT_THAT(error.Message(), HasSubstr("FOREIGN KEY"));
    }
    // A failed commit leaves the set as a failed statement does: still editing, with the change
    // not taken as posted.
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    people->Cancel();

    // The next post is a transaction of its own, which the failed change is no part of.
    people->Next();
    people->Edit();
    Field("goals").SetAsInteger(3);
    people->Post();
    // Player 1 is back in team 1. Had the failed update stayed in an open transaction, the second
    // post would have failed at its commit as well.
    EXPECT_EQ(Sql("SELECT * FROM player ORDER BY id"), "1,1,0\n2,1,3\n");
}

TEST_F(ODBCDataSet, ChangingTheStatementOrTheConnectionClosesIt) {
    // Four ways to change what the set reads. SQL() hands out the list itself, so the set must
    // also notice lines added to it in place. The text that Add produces, with WHERE after ORDER
    // BY, would not run, but it is not opened here.
    const std::function<void()> changes[] = {
        [&] { people->SQL().SetText("SELECT id FROM people"); },
        [&] { people->SQL().Add("WHERE id > 1"); },
        [&] { people->SetSQL(TStringList()); },
        [&] { people->SetConnectionString(Connection() + "Timeout=1000;"); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        // Puts back what the last round changed, before the set is opened again.
        people->SQL().SetText("SELECT * FROM people ORDER BY id");
        people->SetConnectionString(Connection());
        people->Open();
        people->Edit();
        // An edit is left pending, so that closing could wrongly post it: the 99 must not reach
        // the file.
        Field("age").SetAsInteger(99);
        changes[i]();
        EXPECT_FALSE(people->Active());
        EXPECT_EQ(Rows(), "1,'Ada',36\n2,'Blaise',39\n3,'Carl',77\n") << "the change was not posted";
    }
    // The same connection string again leaves it open.
    people->SQL().SetText("SELECT * FROM people ORDER BY id");
    people->Open();
    // What counts is a different connection string, not the call.
    people->SetConnectionString(people->ConnectionString());
    EXPECT_TRUE(people->Active());
}

TEST_F(ODBCDataSet, BindsBooleanAndDateTimeParameters) {
    const TDateTime born = CombineDateTime(EncodeDate(1777, 4, 30), EncodeTime(6, 0, 0));
    // :Born stands twice in the statement but is one parameter, so one value must reach both
    // places. datetime() brings both sides to the same form, so the comparison does not depend on
    // how the driver writes a date.
    people->SQL().SetText(
        "SELECT name FROM people WHERE member = :Member AND (datetime(born) = datetime(:Born) OR :Born IS NULL)"
        " ORDER BY id");
    const struct {
        bool member;
        bool withBorn;
        const char* names;
    } cases[] = {
        {true, false, "Ada;Carl"},
        {false, false, "Blaise"},
        {true, true, "Carl"},
        {false, true, ""},
    };
    for (const auto& each : cases) {
        people->ParamByName("Member").SetAsBoolean(each.member);
        if (each.withBorn) {
            people->ParamByName("Born").SetAsDateTime(born);
        } else {
            // Bound as a null, the parameter makes the IS NULL side true, and the date no longer
            // filters anything: both members, Ada and Carl, are found.
            people->ParamByName("Born").Clear();
        }
        people->Open();
        std::string names;
        for (; !people->Eof(); people->Next()) names += (names.empty() ? "" : ";") + Field("name").AsString();
        EXPECT_EQ(names, each.names) << each.member << each.withBorn;
        people->Close();
    }
}

TEST_F(ODBCDataSet, KeepsValuesOfEveryKindWhole) {
    // The names hold a space, both kinds of quote and a word of SQL, so the statements that the
    // set writes for its posts work only if it quotes names and doubles the quotes inside them.
    Sql("CREATE TABLE \"odd table\" (\"key\" INTEGER PRIMARY KEY, \"it's \"\"quoted\"\"\" VARCHAR(10), "
        "\"a b\" TEXT, big INTEGER, r REAL, flag BOOLEAN, moment DATETIME, day DATE, bytes BLOB)");
    people->SQL().SetText("SELECT * FROM \"odd table\"");
    people->Open();
    // The set must find the columns, the table and the key even though there is no row to look at.
    EXPECT_EQ(people->RecordCount(), 0) << "a SELECT of no rows";
    EXPECT_TRUE(people->Eof());
    EXPECT_TRUE(people->CanModify());

    // Both lengths are above 65535, so a length kept in 16 bits would cut them.
    const std::string longText(100000, 'x');
    std::string bytes(70000, '\0');
    // 7 and 256 have no common factor, so all 256 byte values occur, zero included. The first four
    // are 00, 07, 0E and 15, which the hex check below expects.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    people->Append();
    Field("it's \"quoted\"").SetAsString("q'\"");
    Field("a b").SetAsString(longText);
    // One beyond two to the power of 53 in size, so a double cannot hold it: a detour through
    // floating point would give a number ending in 992.
    static_cast<TIntegerField&>(Field("big")).SetAsLargeInt(-9007199254740993);
    Field("r").SetAsFloat(-0.1);
    Field("flag").SetAsBoolean(false);
    Field("moment").SetAsDateTime(CombineDateTime(EncodeDate(2026, 12, 29), EncodeTime(14, 30, 5, 250)));
    Field("day").SetAsDateTime(EncodeDate(1999, 2, 28));
    Field("bytes").SetAsString(bytes);
    people->Post();
    EXPECT_EQ(Field("key").AsInteger(), 1);

    // A second record of nulls alone.
    people->Append();
    // No field was set, so the insert has no column to name, yet it must add a row and read its
    // key back.
    people->Post();
    EXPECT_EQ(Field("key").AsInteger(), 2);

    // The long values are checked by length to keep the output short. For the second row hex() of
    // a null gives an empty text, hence the '' at its end.
    EXPECT_EQ(Sql("SELECT \"key\", \"it's \"\"quoted\"\"\", length(\"a b\"), big, r, flag, moment, day, length(bytes), "
                  "hex(substr(bytes, 1, 4)) FROM \"odd table\""),
              "1,'q''\"',100000,-9007199254740993,-0.10000000000000000555,0,'2026-12-29 14:30:05.250','1999-02-28',"
              "70000,'00070E15'\n"
              "2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,''\n");

    // And comes back as it was.
    people->Close();
    // Opened anew, so the values come from the file and not from the records that the set kept
    // while posting.
    people->Open();
    EXPECT_EQ(Field("it's \"quoted\"").AsString(), "q'\"");
    EXPECT_EQ(Field("a b").AsString(), longText);
    EXPECT_EQ(static_cast<TIntegerField&>(Field("big")).AsLargeInt(), -9007199254740993);
    EXPECT_EQ(Field("r").AsFloat(), -0.1);
    EXPECT_FALSE(Field("flag").IsNull());
    EXPECT_FALSE(Field("flag").AsBoolean());
    EXPECT_EQ(Field("moment").AsDateTime(), CombineDateTime(EncodeDate(2026, 12, 29), EncodeTime(14, 30, 5, 250)));
    EXPECT_EQ(Field("day").AsDateTime(), EncodeDate(1999, 2, 28));
    EXPECT_EQ(Field("bytes").AsString(), bytes);
    people->Next();
    for (const TField* field : people->Fields()) {
        if (field->FieldName() != "key") {
            EXPECT_TRUE(field->IsNull()) << field->FieldName();
        }
    }
}

TEST_F(ODBCDataSet, ReadsItsStatementAndParametersFromAFormFileAndOpensOnceTheFileIsRead) {
    // The order in the file is part of the test: Source names People before that object appears,
    // and Active = True stands before the connection, the statement and the parameters. Both must
    // wait until the whole file is read.
    TMemoryStream text(R"(
        object Book: TDataModule
          object Source: TDataSource
            DataSet = People
          end
          object People: TODBCDataSet
            Active = True
            ConnectionString = ')" +
                       Connection() + R"('
            SQL.Strings = (
              'SELECT name FROM people'
              'WHERE age > :Age AND name <> :Name')
            Params = <
              item
                Name = 'Age'
                DataType = ftInteger
                Value = 37
              end
              item
                Name = 'Name'
                DataType = ftString
                Value = 'Carl'
              end>
          end
        end)");
    const auto book = Load<TDataModule>(text);
    auto& read = book->Component<TODBCDataSet>("People");
    ASSERT_TRUE(read.Active());
    // Blaise at 39 and Carl at 77 are above 37, and the second parameter takes Carl out, so both
    // values were read and bound.
    EXPECT_EQ(read.RecordCount(), 1);
    EXPECT_EQ(read.FieldByName("name").AsString(), "Blaise");
    EXPECT_FALSE(read.CanModify()) << "the key is not among the fields";

    // A value beyond 32 bits is kept as its digits, and read back as the number.
    read.ParamByName("Age").SetAsInteger(5000000000);
    // The parameter loses its value but keeps its type, and the copy below must show both.
    read.ParamByName("Name").Clear();
    const std::string written = FormText(*book);
    EXPECT_THAT(written, HasSubstr("Value = '5000000000'"));
    const auto copy = RoundTrip(*book);
    const TParams& params = copy->Component<TODBCDataSet>("People").Params();
    ASSERT_EQ(params.Count(), 2);
    // Compared as a 64-bit number, so the quoted digits in the file must not come back as a text.
    EXPECT_EQ(params[0].Value(), TFieldValue(std::int64_t{5000000000}));
    EXPECT_TRUE(params[1].IsNull());
    EXPECT_EQ(params[1].DataType(), TFieldType::ftString);
}

TEST(ODBCParams, FollowTheStatementAndConvertTheirValues) {
    auto set = Create<TODBCDataSet>();
    // :A and :a are one parameter, so three places in the statement make two. No connection is
    // set: the parameters come from the text alone.
    set->SQL().SetText("SELECT * FROM t WHERE a = :A AND b = :B OR a = :a");
    ASSERT_EQ(set->Params().Count(), 2);
    set->ParamByName("b").SetAsFloat(2.5);
    set->SQL().SetText("SELECT * FROM t WHERE c = :C AND b = :B");
    ASSERT_EQ(set->Params().Count(), 2);
    // The new parameter comes first, in the order of the statement, and A is gone because the text
    // no longer names it.
    EXPECT_EQ(set->Params()[0].Name(), "C");
    EXPECT_EQ(set->ParamByName("B").AsFloat(), 2.5) << "a parameter that stays keeps its value";
    EXPECT_THROW(set->ParamByName("A"), EDatabaseError);
    const TODBCDataSet& constant = *set;
    EXPECT_EQ(&constant.ParamByName("c"), &set->Params()[0]);
    static_assert(std::is_const_v<std::remove_reference_t<decltype(constant.ParamByName("C"))>>,
                  "a data set that may not be changed hands out parameters that may not be changed");

    // Fetched after the last change of the statement, because such a change alters the list that
    // the reference points into.
    TParam& param = set->ParamByName("C");
    param.SetAsInteger(3);
    EXPECT_EQ(param.DataType(), TFieldType::ftInteger);
    EXPECT_EQ(param.AsString(), "3");
    EXPECT_EQ(param.AsFloat(), 3.0);
    EXPECT_TRUE(param.AsBoolean());
    // Storing another kind replaces both value and type; reading converts where it can, so "12"
    // gives 12, and "twelve" raises instead of giving 0.
    param.SetAsString("12");
    EXPECT_EQ(param.AsInteger(), 12);
    param.SetAsString("twelve");
    EXPECT_THROW(param.AsInteger(), EDatabaseError);
    EXPECT_THROW(param.AsBoolean(), EDatabaseError);
    param.SetAsFloat(2.5);
    // Raises instead of rounding, unlike an integer field, which takes 2.5 as 2.
    EXPECT_THROW(param.AsInteger(), EDatabaseError);
    param.Clear();
    EXPECT_TRUE(param.IsNull());
    EXPECT_EQ(param.AsString(), "");
    EXPECT_EQ(param.AsInteger(), 0);
}

}  // namespace
}  // namespace ryx::test
