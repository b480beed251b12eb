// A form as a user would write it: edits and a check box bound to a data set through a data source, and buttons that
// move, insert, delete, post and cancel; once over the in-memory data set and its table file, once over a SQLite file
// through ODBC. The bound controls are small data-aware controls of the test's own, on the framework's field link.

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/data/csv_table.h>
#include <ryx/platform/data/data_link.h>
#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/data/odbc_data_set.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/check_box.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/form.h>

#include "platform/data/people.h"
#include "support/host.h"
#include "support/test_bed.h"

#include <algorithm>

namespace ryx::test {
namespace {

/// An edit that shows one field and writes what the user typed back into it.
class TBoundEdit : public TEdit {
    RYX_CLASS(TBoundEdit, TEdit)
    static void Describe(TClassBuilder<TBoundEdit>&);

public:
    explicit TBoundEdit(const TInit& init) : TEdit(init) {
        link_.SetControl(this);
        link_.OnDataChange = [this](TObject*) {
            // SetText leads to Change, just as typing does. The flag lets Change tell the two
            // apart, so showing another record does not mark the field as modified by the user.
            showing_ = true;
            SetText(link_.Field() ? link_.Field()->Text() : "");
            showing_ = false;
        };
        // Runs when the link wants the control's value. The field parses the text and may throw,
        // as it does for "old" in Age.
        link_.OnUpdateData = [this](TObject*) { link_.Field()->SetText(Text()); };
    }

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) {
        link_.SetDataSource(source);
        // Asks the source to announce its destruction to this edit. Notification depends on that
        // to drop the pointer, also when the source has a different owner.
        if (source) source->FreeNotification(*this);
    }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }

protected:
    void KeyDown(WORD& key, TShiftState shift) override {
        if (key == VK_ESCAPE) {
            // Drops the typed text and shows the field's value again. The text is gone before
            // DoExit could write it to the field.
            link_.Reset();
            SelectAll();
            key = 0;
        } else if ((key == VK_DELETE || key == VK_BACK) && !link_.Edit()) {
            // Delete and Backspace change the text, so the data set must enter its edit state
            // first. If the link refuses, the zeroed key keeps the text as it is.
            key = 0;
        }
        TEdit::KeyDown(key, shift);
    }

    void KeyPress(char& key) override {
        // Codes below 32 are control characters and pass through without starting an edit. The
        // cast matters where char is signed: the byte 0xE9 would be -23 there and slip past the
        // test, while as unsigned it is 233.
        if (static_cast<unsigned char>(key) >= 32 && !link_.Edit()) key = 0;
        TEdit::KeyPress(key);
    }

    void Change() override {
        TEdit::Change();
        if (!showing_) link_.Modified();
    }

    void DoExit() override {
        // Writes the text to the field when the focus leaves. It comes before the base call, so
        // text that the field refuses throws here and TEdit::DoExit does not run.
        link_.UpdateRecord();
        TEdit::DoExit();
    }

    void Notification(TComponent* component, TOperation operation) override {
        TEdit::Notification(component, operation);
        // Other components are announced here too, so only the link's own source is let go.
        if (operation == TOperation::opRemove && component == link_.DataSource()) SetDataSource(nullptr);
    }

    void BeforeDestruction() override {
        // The handler goes first, so that detaching the source can no longer call SetText on an
        // edit that is being destroyed.
        link_.OnDataChange = {};
        link_.SetDataSource(nullptr);
        TEdit::BeforeDestruction();
    }

private:
    TFieldDataLink link_;
    // True only while OnDataChange sets the text.
    bool showing_ = false;
};

void TBoundEdit::Describe(TClassBuilder<TBoundEdit>& edit) {
    edit.Property("DataSource", &TBoundEdit::DataSource, &TBoundEdit::SetDataSource);
    edit.Property("DataField", &TBoundEdit::DataField, &TBoundEdit::SetDataField);
}

/// A check box that shows a Boolean field and writes the user's click back into it.
class TBoundCheckBox : public TCheckBox {
    RYX_CLASS(TBoundCheckBox, TCheckBox)
    static void Describe(TClassBuilder<TBoundCheckBox>&);

public:
    explicit TBoundCheckBox(const TInit& init) : TCheckBox(init) {
        link_.SetControl(this);
        link_.OnDataChange = [this](TObject*) {
            const TField* field = link_.Field();
            // Without a field the box is unchecked. No flag like showing_ is needed, because
            // Modified is called from Toggle and not from a change of state.
            SetState(field && field->AsBoolean() ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
        };
        link_.OnUpdateData = [this](TObject*) { link_.Field()->SetAsBoolean(Checked()); };
    }

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) {
        link_.SetDataSource(source);
        if (source) source->FreeNotification(*this);
    }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }

protected:
    void Toggle() override {
        // The edit state must be won before the box flips. When the link refuses, as for a
        // read-only field, the box keeps its state and nothing is marked as modified.
        if (!link_.Edit()) return;
        TCheckBox::Toggle();
        // Only marks the change. The field gets the new value later, through OnUpdateData, for
        // instance when DoExit updates the record.
        link_.Modified();
    }

    void DoExit() override {
        link_.UpdateRecord();
        TCheckBox::DoExit();
    }

    void Notification(TComponent* component, TOperation operation) override {
        TCheckBox::Notification(component, operation);
        if (operation == TOperation::opRemove && component == link_.DataSource()) SetDataSource(nullptr);
    }

    void BeforeDestruction() override {
        // Cleared before the source is detached, for the same reason as in TBoundEdit.
        link_.OnDataChange = {};
        link_.SetDataSource(nullptr);
        TCheckBox::BeforeDestruction();
    }

private:
    TFieldDataLink link_;
};

void TBoundCheckBox::Describe(TClassBuilder<TBoundCheckBox>& box) {
    box.Property("DataSource", &TBoundCheckBox::DataSource, &TBoundCheckBox::SetDataSource);
    box.Property("DataField", &TBoundCheckBox::DataField, &TBoundCheckBox::SetDataField);
}

class TAddressForm : public TForm {
    RYX_CLASS(TAddressForm, TForm)
    static void Describe(TClassBuilder<TAddressForm>&);

public:
    using TForm::TForm;

protected:
    void AfterConstruction() override {
        // The base call comes first; the lookups by name below need the buttons to be there.
        TForm::AfterConstruction();
        const auto button = [this](const char* name, void (TDataSet::*action)()) {
            // Looks up the data set at each click and does not capture it. The ODBC fixture gives
            // Source another data set after the form is built, and the buttons follow it.
            Component<TButton>(name).OnClick = [this, action](TObject*) {
                (Component<TDataSource>("Source").DataSet()->*action)();
            };
        };
        button("First", &TDataSet::First);
        button("Prior", &TDataSet::Prior);
        button("Next", &TDataSet::Next);
        button("Last", &TDataSet::Last);
        button("Insert", &TDataSet::Insert);
        button("Delete", &TDataSet::Delete);
        button("Post", &TDataSet::Post);
        button("Cancel", &TDataSet::Cancel);
    }
};

// Nothing is published: the click handlers are attached in code, not by name.
void TAddressForm::Describe(TClassBuilder<TAddressForm>&) {}

enum class TStore { Memory, ODBC };

/// The address form over the five people, kept either by the in-memory data set or in a SQLite file.
class BoundForm : public testing::TestWithParam<TStore> {
protected:
    // Google Test builds a new fixture for each test, so every case starts from its own folder,
    // store and form, with Ada as the current record.
    BoundForm() {
        RegisterClasses<TBoundCheckBox, TBoundEdit, TAddressForm>();
        form = Create<TAddressForm>();
        if (GetParam() == TStore::Memory) {
            form->Component<TMemoryDataSet>("People").LoadFromFile(folder.Write("people.csv", kPeople));
        } else {
            Sql("CREATE TABLE people (id INTEGER PRIMARY KEY, Name VARCHAR(20) NOT NULL, Age INTEGER, Member BOOLEAN,"
                " Born DATETIME, Weight REAL);"
                "INSERT INTO people (Name, Age, Member, Born, Weight) VALUES ('Ada', 36, 1, '1815-12-10', 61.5),"
                " ('Blaise', 39, 0, '1623-06-19', NULL), ('Carl', 77, 1, '1777-04-30 06:00:00', 70.25),"
                " ('Dora', NULL, NULL, NULL, NULL), ('Emmy', 53, 1, '1882-03-23', 58);");
            auto& people = form->Make<TODBCDataSet>();
            people.SetConnectionString("Driver=SQLite3;Database=" + HostPath(folder.Path("people.db")) + ";");
            // Ordering by id keeps the order of insertion, so the records run from Ada to Emmy as
            // in the in-memory store.
            people.SQL().SetText("SELECT Name, Age, Member, Born, Weight, id FROM people ORDER BY id");
            people.Open();
            // From here on People() and the buttons work on the ODBC data set.
            form->Component<TDataSource>("Source").SetDataSet(&people);
        }
        // Taken before any input, as the reference for tests that expect the store to be unchanged
        // in the end.
        initial = Stored();
        form->Show();
        Pump();
    }

    TDataSet& People() { return *form->Component<TDataSource>("Source").DataSet(); }
    TBoundEdit& Edit(const char* name) { return form->Component<TBoundEdit>(name); }
    void Press(const char* button) {
        Click(form->Component<TButton>(button));
        Pump();
    }

    std::string Sql(const std::string& statements) {
        // Reads the database file in a separate process, so it sees what has reached the file and
        // not what the data set still holds. With this separator a row prints as "Ada|36|1".
        return RunOnHost("sqlite3", {"-separator", "|", HostPath(folder.Path("people.db")), statements});
    }

    /// Name, age and membership of each person as the store holds them, one line each, in the order of the names.
    std::string Stored() {
        std::vector<std::string> lines;
        if (GetParam() == TStore::Memory) {
            auto& people = form->Component<TMemoryDataSet>("People");
            // Saves to a second file and parses that, so the check goes through the table format
            // and leaves people.csv alone.
            people.SaveToFile(folder.Path("saved.csv"));
            for (const auto& row : ReadCsvTable(folder.Read("saved.csv")).Rows) {
                const auto text = [](const TFieldValue& value) -> std::string {
                    if (const auto* name = std::get_if<std::string>(&value)) return *name;
                    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
                    // Booleans become 1 and 0, and a missing value an empty string, to match what
                    // sqlite3 prints. Dora gives "Dora||" from either store.
                    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
                    return "";
                };
                lines.push_back(text(row[0]) + "|" + text(row[1]) + "|" + text(row[2]));
            }
        } else {
            const std::string rows = Sql("SELECT Name, Age, Member FROM people");
            for (std::size_t start = 0; start < rows.size();) {
                const std::size_t end = rows.find('\n', start);
                lines.push_back(rows.substr(start, end - start));
                // On a last row without a line break find returns npos: substr then takes the
                // rest, and start jumps to the end to stop the loop. After a final line break, end
                // + 1 is already the size, so no empty line is added.
                start = end == std::string::npos ? rows.size() : end + 1;
            }
        }
        // The query sets no order, and a record inserted in the middle may lie at different places
        // in the two stores. Sorting lets one expected string serve both.
        std::ranges::sort(lines);
        std::string stored;
        for (const std::string& line : lines) stored += line + "\n";
        return stored;
    }

    void Retype(const char* edit, std::string_view text) {
        Click(Edit(edit));
        // End followed by Shift+Home selects the whole text, so typing replaces it. The click
        // before moves the focus, which makes the control that had it write its value.
        TypeKeys({VK_END});
        TypeKeys({VK_SHIFT, VK_HOME});
        TypeText(text);
        Pump();
    }

    TTempFolder folder;
    // Declared after folder and so destroyed before it: the form and its data set are gone before
    // the folder that holds their files.
    std::unique_ptr<TAddressForm> form;
    std::string initial;
};

TEST_P(BoundForm, ShowsMovesEditsAndPostsThroughTheControls) {
    EXPECT_EQ(Edit("PersonName").Text(), "Ada");
    EXPECT_EQ(Edit("Age").Text(), "36");
    Press("Next");
    EXPECT_EQ(Edit("PersonName").Text(), "Blaise");
    Press("Last");
    EXPECT_EQ(Edit("PersonName").Text(), "Emmy");
    Press("Prior");
    // Prior leads from Emmy to Dora, whose age is missing and shows as empty text.
    EXPECT_EQ(Edit("Age").Text(), "");

    Retype("Age", "44");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    // Clicking the button takes the focus from the edit, so DoExit hands 44 to the field before
    // the click posts the record.
    Press("Post");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(People().FieldByName("Age").AsInteger(), 44);
    EXPECT_EQ(Stored(), "Ada|36|1\nBlaise|39|0\nCarl|77|1\nDora|44|\nEmmy|53|1\n");
}

TEST_P(BoundForm, CancelAndEscapeGiveBackTheStoredValue) {
    Retype("PersonName", "Zed");
    // The focus change has already put "Zed" into the field, so here the data set must give back
    // the old value. Escape below acts earlier, while the text is still only in the edit.
    Press("Cancel");
    EXPECT_EQ(Edit("PersonName").Text(), "Ada");
    EXPECT_EQ(People().FieldByName("Name").AsString(), "Ada");

    Retype("PersonName", "Zed");
    TypeKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Edit("PersonName").Text(), "Ada");
    // Tab leaves the edit and runs UpdateRecord, which must find nothing to write after the reset.
    TypeKey(VK_TAB);
    Pump();
    EXPECT_EQ(Stored(), initial) << "nothing the user dropped reaches the store";
}

TEST_P(BoundForm, InsertsAndDeletesRecords) {
    Press("Next");
    // The current record is Blaise, the second one. The new record goes in before him, which is
    // why RecNo is 2 after the post.
    Press("Insert");
    EXPECT_EQ(Edit("PersonName").Text(), "");
    Retype("PersonName", "Bea");
    // Clicking into Age makes the name edit write "Bea"; the 7 follows when Post takes the focus.
    Retype("Age", "7");
    Press("Post");
    EXPECT_EQ(People().RecordCount(), 6);
    EXPECT_EQ(People().RecNo(), 2);
    EXPECT_EQ(Stored(), "Ada|36|1\nBea|7|\nBlaise|39|0\nCarl|77|1\nDora||\nEmmy|53|1\n");
    EXPECT_EQ(People().FieldByName("Name").AsString(), "Bea");

    Press("Delete");
    // Deleting makes the record after it current, so Blaise is shown again and the store is back
    // at its first state.
    EXPECT_EQ(Edit("PersonName").Text(), "Blaise");
    EXPECT_EQ(Stored(), initial);
}

TEST_P(BoundForm, AFailedPostKeepsTheUsersInput) {
    Retype("Age", "old");
    // The edit writes its text when the button takes the focus, and the post tries again.
    const std::string refused = "'old' is not a valid integer value for field 'Age'";
    EXPECT_EQ(ReportedErrors([this] { Press("Post"); }), refused + ", " + refused);
    EXPECT_EQ(Edit("Age").Text(), "old");
    // The failed post leaves the edit state on, so the user can correct the text and post again,
    // as the next steps do.
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);

    Retype("Age", "37");
    Press("Post");
    EXPECT_EQ(People().FieldByName("Age").AsInteger(), 37);
    EXPECT_EQ(Stored(), "Ada|37|1\nBlaise|39|0\nCarl|77|1\nDora||\nEmmy|53|1\n");
}

TEST_P(BoundForm, TheCheckBoxShowsAndChangesItsField) {
    auto& member = form->Component<TBoundCheckBox>("Member");
    EXPECT_TRUE(member.Checked());
    Press("Next");
    EXPECT_FALSE(member.Checked());
    Click(member);
    Pump();
    EXPECT_TRUE(member.Checked());
    // The click alone starts the edit. The store changes only after Post, whose click first makes
    // the box write its value on exit.
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    Press("Post");
    EXPECT_EQ(Stored(), "Ada|36|1\nBlaise|39|1\nCarl|77|1\nDora||\nEmmy|53|1\n");

    // A read-only field keeps the box as it is.
    People().FieldByName("Member").SetReadOnly(true);
    Click(member);
    Pump();
    EXPECT_TRUE(member.Checked());
    // Toggle returned before the base call, so no edit was started either.
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
}

INSTANTIATE_TEST_SUITE_P(Store, BoundForm, testing::Values(TStore::Memory, TStore::ODBC),
                         [](const testing::TestParamInfo<TStore>& store) {
                             // These names become part of the test names, so they must be unique
                             // and free of spaces and punctuation.
                             return store.param == TStore::Memory ? "InMemory" : "OverODBC";
                         });

}  // namespace
}  // namespace ryx::test
