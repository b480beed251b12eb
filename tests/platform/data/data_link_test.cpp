/*
 * Checks how news of a data set travels through a TDataSource to its links, and how a link's value
 * travels back when the record is posted. TLoggingLink puts each notification into the fixture's
 * log, while TShownField plays a control around a TFieldDataLink. The tests drive the data set or
 * the source and compare what arrived; Log.Take() also empties the log, so a comparison covers
 * only what came since the last one. DataLink is a second name for the People fixture, since
 * TEST_F names its suite after the fixture class.
 */
#include <ryx/platform/data/data_link.h>

#include <ryx/platform/data/field_kinds.h>

#include "platform/data/people.h"

namespace ryx::test {
namespace {

/// A link that reports what it hears.
class TLoggingLink : public TDataLink {
public:
    explicit TLoggingLink(TEventLog& log) : log_(log) {}

protected:
    void ActiveChanged() override { log_.Add(Active() ? "active" : "inactive"); }
    void DataSetChanged() override { log_.Add("data set"); }
    void EditingChanged() override { log_.Add(Editing() ? "editing" : "not editing"); }
    // A null field means that the record as a whole changed, so it has to be tested before its
    // name is read.
    void RecordChanged(TField* field) override { log_.Add(field ? "field " + field->FieldName() : "record"); }
    void UpdateData() override { log_.Add("update"); }

private:
    TEventLog& log_;
};

using DataLink = People;

TEST_F(DataLink, HearsOfTheDataSetThroughItsSource) {
    TLoggingLink link(Log);
    link.SetDataSource(source.get());
    // The data set is already open when the link is connected, so the link hears of it at once.
    EXPECT_EQ(Log.Take(), "active");
    EXPECT_EQ(link.DataSet(), people.get());

    people->Next();
    EXPECT_EQ(Log.Take(), "data set");
    people->Edit();
    people->FieldByName("Age").SetAsInteger(40);
    people->Post();
    // Edit gives "editing, record", the assignment gives "field Age", and Post gives the rest. The
    // update comes before "not editing", since a link can write its value only while the record is
    // still in edit mode.
    EXPECT_EQ(Log.Take(), "editing, record, field Age, update, not editing, data set");

    people->Close();
    EXPECT_EQ(Log.Take(), "inactive");
    people->Open();
    EXPECT_EQ(Log.Take(), "active, data set");

    // Disabling the source looks to the link like a closed data set: it hears "inactive" once, and
    // the Next that follows adds nothing.
    source->SetEnabled(false);
    EXPECT_FALSE(link.Active());
    people->Next();
    EXPECT_EQ(Log.Take(), "inactive");
}

TEST_F(DataLink, LetsGoOfASourceOrDataSetThatIsFreed) {
    TLoggingLink link(Log);
    link.SetDataSource(source.get());
    people.reset();
    EXPECT_EQ(link.DataSource(), source.get());
    EXPECT_FALSE(link.Active());
    source.reset();
    EXPECT_EQ(link.DataSource(), nullptr);
    // The link went inactive when the data set was freed, so freeing the source afterwards adds no
    // second "inactive".
    EXPECT_EQ(Log.Take(), "active, inactive");

    // And a link that goes first leaves its source.
    auto other = Create<TDataSource>();
    auto gone = std::make_unique<TLoggingLink>(Log);
    gone->SetDataSource(other.get());
    gone.reset();
    EXPECT_TRUE(other->DataLinks().empty());
}

TEST_F(DataLink, EditsOnlyWhenNotReadOnlyAndTheSourceAllowsIt) {
    TLoggingLink link(Log);
    link.SetDataSource(source.get());
    link.SetReadOnly(true);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);

    link.SetReadOnly(false);
    // Without AutoEdit the source does not let a link start edit mode, so Edit returns false
    // although the link is no longer read-only.
    source->SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    source->SetAutoEdit(true);
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    link.SetReadOnly(true);
    EXPECT_FALSE(link.Editing()) << "a read-only link never edits";
}

/// A control's side of a field link: what it shows, and what it writes back.
struct TShownField {
    explicit TShownField(TDataSource* source, const std::string& fieldName) {
        // The handlers are set before the source and the field name, so that the first display is
        // caught too. They capture this, so the object must stay where it was built.
        link.OnDataChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &link);
            shown = link.Field() ? link.Field()->DisplayText() : "-";
            ++changes;
        };
        // Runs when the link is asked for its value, as in a post. SetText may raise, and the
        // error then passes out through Post.
        link.OnUpdateData = [this](TObject*) { link.Field()->SetText(typed); };
        link.SetDataSource(source);
        link.SetFieldName(fieldName);
    }

    void Type(const std::string& text) {
        // Edit has to come before the text is kept, because it may show the field again. Modified
        // then marks the link, so that the next update writes the text.
        if (!link.Edit()) return;
        typed = text;
        link.Modified();
    }

    TFieldDataLink link;
    std::string shown;
    std::string typed;
    int changes = 0;
};

TEST_F(DataLink, AFieldLinkShowsItsFieldAndWritesTheControlsValueBack) {
    TShownField age(source.get(), "Age");
    EXPECT_EQ(age.link.Field(), &people->FieldByName("Age"));
    EXPECT_EQ(age.shown, "36");

    people->Next();
    EXPECT_EQ(age.shown, "39");
    age.Type("40");
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(age.link.Editing());
    people->Post();
    EXPECT_EQ(people->FieldByName("Age").AsInteger(), 40);
    EXPECT_FALSE(age.link.IsModified());

    // Reset drops what the control holds.
    age.Type("41");
    age.link.Reset();
    EXPECT_FALSE(age.link.IsModified());
    // With the mark gone UpdateRecord writes nothing, so Age stays 40 and the typed 41 is lost.
    age.link.UpdateRecord();
    EXPECT_EQ(people->FieldByName("Age").AsInteger(), 40);
    people->Cancel();

    // A value that the field refuses stays in the control, and the record in edit mode.
    age.Type("forty");
    EXPECT_THROW(people->Post(), EDatabaseError);
    EXPECT_TRUE(age.link.IsModified());
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    people->Cancel();
    EXPECT_EQ(age.shown, "40");
}

TEST_F(DataLink, AFieldLinkHasNoFieldWhileClosedOrNamedWrongAndStillHearsOfChanges) {
    TShownField nobody(source.get(), "Nobody");
    EXPECT_EQ(nobody.link.Field(), nullptr);
    // Connecting has already raised some changes, so the test counts from here rather than from
    // zero.
    const int before = nobody.changes;
    people->Next();
    EXPECT_EQ(nobody.changes, before + 1);
    EXPECT_EQ(nobody.shown, "-");
    EXPECT_FALSE(nobody.link.CanModify());
    EXPECT_FALSE(nobody.link.Edit());
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);

    TShownField name(source.get(), "Name");
    people->Close();
    EXPECT_EQ(name.link.Field(), nullptr);
    EXPECT_EQ(name.shown, "-");
    people->Open();
    EXPECT_EQ(name.shown, "Ada");
    // A new field name on an open data set shows the new field at once, without a move.
    name.link.SetFieldName("Weight");
    EXPECT_EQ(name.shown, "61.5");
}

TEST_F(DataLink, AFieldLinkThatMovesToAnotherOpenDataSetTakesItsFieldAndFollowsIt) {
    auto others = Create<TMemoryDataSet>();
    TMemoryStream text("Name:String(20),Age:Integer\r\nZoe,7\r\nYves,8\r\n");
    // Loading leaves the data set open on its first record, so no Open is needed.
    others->LoadFromStream(text);
    auto otherSource = Create<TDataSource>();
    otherSource->SetDataSet(others.get());

    // Another source, over another open data set.
    TShownField age(source.get(), "Age");
    age.link.SetDataSource(otherSource.get());
    EXPECT_EQ(age.link.Field(), &others->FieldByName("Age"));
    EXPECT_EQ(age.shown, "7");
    others->Next();
    EXPECT_EQ(age.shown, "8");
    people->Next();
    EXPECT_EQ(age.shown, "8") << "the first data set is no longer heard";

    // The same source, given another open data set.
    TShownField name(source.get(), "Name");
    TLoggingLink link(Log);
    link.SetDataSource(source.get());
    // The link sees the swap as "inactive, active", although both data sets are open. The name
    // shown is Yves because others still stands on its second record.
    source->SetDataSet(others.get());
    EXPECT_EQ(name.link.Field(), &others->FieldByName("Name"));
    EXPECT_EQ(name.shown, "Yves");
    others->First();
    EXPECT_EQ(name.shown, "Zoe");
    EXPECT_EQ(Log.Take(), "active, inactive, active, data set");
}

TEST_F(DataLink, AFieldLinkOfAReadOnlyFieldNeitherEditsNorWrites) {
    TShownField name(source.get(), "Name");
    people->FieldByName("Name").SetReadOnly(true);
    EXPECT_FALSE(name.link.CanModify());
    name.Type("Zoe");
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);

    // Edit mode begun by another control does not make the link edit its read-only field.
    TShownField age(source.get(), "Age");
    age.Type("1");
    EXPECT_TRUE(age.link.Editing());
    EXPECT_FALSE(name.link.Editing());
}

TEST_F(DataLink, EditOfAFieldLinkMayShowTheFieldAgain) {
    TShownField name(source.get(), "Name");
    // Puts a text into the control without telling the link, so that a fresh display can be
    // noticed.
    name.shown = "typed";
    EXPECT_TRUE(name.link.Edit());
    EXPECT_EQ(name.shown, "Ada") << "going into edit mode shows the record again";
}

TEST_F(DataLink, TheSourceReportsStateDataAndUpdates) {
    source->OnStateChange = [this](TObject*) { Log.Add("state " + std::string(EnumName(source->State()))); };
    source->OnDataChange = [this](TObject*, TField* field) { Log.Add(field ? "data " + field->FieldName() : "data"); };
    source->OnUpdateData = Log.Handler("update");
    people->Edit();
    people->FieldByName("Name").SetAsString("Ann");
    people->Post();
    // The state is reported before the data on the way into edit mode and again on the way out,
    // with the update between them while the field can still be written.
    EXPECT_EQ(Log.Take(), "state dsEdit, data, data Name, update, state dsBrowse, data");
    source->SetDataSet(nullptr);
    EXPECT_EQ(source->State(), TDataSetState::dsInactive);
    EXPECT_EQ(Log.Take(), "state dsInactive");
}

TEST_F(DataLink, MayBeFreedFromItsOwnHandler) {
    auto shown = std::make_unique<TShownField>(source.get(), "Name");
    // The handler is replaced only after construction, which raises changes itself. It captures
    // the test's pointer and not the object, because it destroys the link that is calling it, and
    // the link and source must go on without touching what was freed. The second Next shows that
    // the source kept no trace of it.
    shown->link.OnDataChange = [&shown](TObject*) { shown.reset(); };
    people->Next();
    EXPECT_EQ(shown, nullptr);
    EXPECT_TRUE(source->DataLinks().empty());
    people->Next();
}

TEST(ExtractFieldName, SplitsAtSemicolonsAndDropsTheBlanks) {
    // The position moves past each semicolon: " Yes " gives "Yes", " Y" gives "Y", the two
    // semicolons side by side give an empty name, and "1 " gives "1". At the end of the text a
    // further call returns an empty name and leaves the position alone.
    const std::string names = " Yes ; Y;;1 ";
    std::size_t position = 0;
    std::vector<std::string> parts;
    while (position < names.size()) parts.push_back(ExtractFieldName(names, position));
    EXPECT_EQ(parts, (std::vector<std::string>{"Yes", "Y", "", "1"}));
    EXPECT_EQ(ExtractFieldName(names, position), "");
    EXPECT_EQ(position, names.size());
}

}  // namespace
}  // namespace ryx::test
