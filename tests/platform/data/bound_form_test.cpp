// A form as a user would write it: edits bound to a data set through a data source, and buttons that move, insert,
// delete, post and cancel. The edits are small data-aware controls of the test's own, on the framework's field link.

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/data/data_link.h>
#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/form.h>

#include "platform/data/people.h"
#include "support/test_bed.h"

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
            showing_ = true;
            SetText(link_.Field() ? link_.Field()->Text() : "");
            showing_ = false;
        };
        link_.OnUpdateData = [this](TObject*) { link_.Field()->SetText(Text()); };
    }

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) {
        link_.SetDataSource(source);
        if (source) source->FreeNotification(*this);
    }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }

protected:
    void KeyDown(WORD& key, TShiftState shift) override {
        if (key == VK_ESCAPE) {
            link_.Reset();
            SelectAll();
            key = 0;
        } else if ((key == VK_DELETE || key == VK_BACK) && !link_.Edit()) {
            key = 0;
        }
        TEdit::KeyDown(key, shift);
    }

    void KeyPress(char& key) override {
        if (static_cast<unsigned char>(key) >= 32 && !link_.Edit()) key = 0;
        TEdit::KeyPress(key);
    }

    void Change() override {
        TEdit::Change();
        if (!showing_) link_.Modified();
    }

    void DoExit() override {
        link_.UpdateRecord();
        TEdit::DoExit();
    }

    void Notification(TComponent* component, TOperation operation) override {
        TEdit::Notification(component, operation);
        if (operation == TOperation::opRemove && component == link_.DataSource()) SetDataSource(nullptr);
    }

    void BeforeDestruction() override {
        link_.OnDataChange = {};
        link_.SetDataSource(nullptr);
        TEdit::BeforeDestruction();
    }

private:
    TFieldDataLink link_;
    bool showing_ = false;
};

void TBoundEdit::Describe(TClassBuilder<TBoundEdit>& edit) {
    edit.Property("DataSource", &TBoundEdit::DataSource, &TBoundEdit::SetDataSource);
    edit.Property("DataField", &TBoundEdit::DataField, &TBoundEdit::SetDataField);
}

class TAddressForm : public TForm {
    RYX_CLASS(TAddressForm, TForm)
    static void Describe(TClassBuilder<TAddressForm>&);

public:
    using TForm::TForm;

protected:
    void AfterConstruction() override {
        TForm::AfterConstruction();
        const auto button = [this](const char* name, void (TDataSet::*action)()) {
            Component<TButton>(name).OnClick = [this, action](TObject*) { (Component<TDataSet>("People").*action)(); };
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

void TAddressForm::Describe(TClassBuilder<TAddressForm>&) {}

class BoundForm : public testing::Test {
protected:
    BoundForm() {
        RegisterClasses<TBoundEdit, TAddressForm>();
        const std::string file = folder.Write("people.csv", kPeople);
        form = Create<TAddressForm>();
        People().LoadFromFile(file);
        form->Show();
        Pump();
    }

    TMemoryDataSet& People() { return form->Component<TMemoryDataSet>("People"); }
    TBoundEdit& Edit(const char* name) { return form->Component<TBoundEdit>(name); }
    void Press(const char* button) {
        Click(form->Component<TButton>(button));
        Pump();
    }

    /// The table as the data set would save it: its header and records.
    std::string Saved() {
        People().SaveToFile(folder.Path("saved.csv"));
        return folder.Read("saved.csv");
    }

    void Retype(const char* edit, std::string_view text) {
        Click(Edit(edit));
        TypeKeys({VK_END});
        TypeKeys({VK_SHIFT, VK_HOME});
        TypeText(text);
        Pump();
    }

    TTempFolder folder;
    std::unique_ptr<TAddressForm> form;
};

TEST_F(BoundForm, ShowsMovesEditsAndPostsThroughTheControls) {
    EXPECT_EQ(Edit("PersonName").Text(), "Ada");
    EXPECT_EQ(Edit("Age").Text(), "36");
    Press("Next");
    EXPECT_EQ(Edit("PersonName").Text(), "Blaise");
    Press("Last");
    EXPECT_EQ(Edit("PersonName").Text(), "Emmy");
    Press("Prior");
    EXPECT_EQ(Edit("Age").Text(), "");

    Retype("Age", "44");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    Press("Post");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(People().FieldByName("Age").AsInteger(), 44);
    EXPECT_NE(Saved().find("\r\nDora,44,,,\r\n"), std::string::npos) << Saved();
}

TEST_F(BoundForm, CancelAndEscapeGiveBackTheStoredValue) {
    Retype("PersonName", "Zed");
    Press("Cancel");
    EXPECT_EQ(Edit("PersonName").Text(), "Ada");
    EXPECT_EQ(People().FieldByName("Name").AsString(), "Ada");

    Retype("PersonName", "Zed");
    TypeKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Edit("PersonName").Text(), "Ada");
    TypeKey(VK_TAB);
    Pump();
    EXPECT_EQ(Saved(), std::string(kPeople)) << "nothing the user dropped reaches the records";
}

TEST_F(BoundForm, InsertsAndDeletesRecords) {
    Press("Next");
    Press("Insert");
    EXPECT_EQ(Edit("PersonName").Text(), "");
    Retype("PersonName", "Bea");
    Retype("Age", "7");
    Press("Post");
    EXPECT_EQ(People().RecordCount(), 6);
    EXPECT_EQ(People().RecNo(), 2);
    EXPECT_NE(Saved().find("\r\nAda,36,true,1815-12-10,61.5\r\nBea,7,,,\r\nBlaise,"), std::string::npos) << Saved();

    Press("Delete");
    EXPECT_EQ(Edit("PersonName").Text(), "Blaise");
    EXPECT_EQ(Saved(), std::string(kPeople));
}

TEST_F(BoundForm, AFailedPostKeepsTheUsersInput) {
    Retype("Age", "old");
    // The edit writes its text when the button takes the focus, and the post tries again.
    const std::string refused = "'old' is not a valid integer value for field 'Age'";
    EXPECT_EQ(ReportedErrors([this] { Press("Post"); }), refused + ", " + refused);
    EXPECT_EQ(Edit("Age").Text(), "old");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);

    Retype("Age", "37");
    Press("Post");
    EXPECT_EQ(People().FieldByName("Age").AsInteger(), 37);
}

}  // namespace
}  // namespace ryx::test
