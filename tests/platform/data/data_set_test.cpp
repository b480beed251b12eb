/*
 * Checks a data set's life from opening to closing: moving, editing, inserting, deleting,
 * filtering, bookmarks, events and form files. The tests share the People fixture, whose five
 * records start with the letters A to E, and they compare the state, the current record and the
 * order of events after each step. TPickyDataSet stands in for a store that can change or refuse
 * what is posted. Several tests raise an error halfway, to pin down which state and which records
 * are left. Names() walks the records and leaves the last one current, so a test that needs
 * another record moves there afterwards.
 */
#include <ryx/platform/data/data_set.h>

#include <ryx/platform/components/data_module.h>
#include <ryx/platform/components/form_file.h>
#include <ryx/platform/data/data_link.h>
#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/runtime/date_time.h>

#include "platform/data/people.h"
#include "support/temp_folder.h"

#include <map>

namespace ryx::test {
namespace {

using DataSet = People;

TEST_F(DataSet, OpensWithTheFieldsAndRecordsOfItsFile) {
    ASSERT_EQ(people->FieldCount(), 5);
    EXPECT_EQ(people->RecordCount(), 5);
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(people->RecNo(), 1);
    EXPECT_TRUE(people->Bof());
    EXPECT_FALSE(people->Eof());

    const struct {
        const char* name;
        TFieldType type;
        const char* text;
    } fields[] = {
        {"Name", TFieldType::ftString, "Ada"},     {"Age", TFieldType::ftInteger, "36"},
        {"Member", TFieldType::ftBoolean, "True"}, {"Born", TFieldType::ftDateTime, ""},
        {"Weight", TFieldType::ftFloat, "61.5"},
    };
    for (int i = 0; i < 5; ++i) {
        const TField& field = *people->Fields()[i];
        EXPECT_EQ(field.FieldName(), fields[i].name);
        EXPECT_EQ(field.DataType(), fields[i].type) << field.FieldName();
        EXPECT_EQ(field.Index(), i);
        EXPECT_EQ(field.FieldNo(), i + 1);
        // An empty text means that the display is not compared. That is so for Born, whose value
        // is checked as a date below.
        if (*fields[i].text) {
            EXPECT_EQ(field.DisplayText(), fields[i].text) << field.FieldName();
        }
    }
    // The lower-case name finds the field Born, so names are matched without regard to case.
    EXPECT_EQ(people->FieldByName("born").AsDateTime(), EncodeDate(1815, 12, 10));
    EXPECT_EQ(people->FieldByName("Name").Size(), 20);
    // Name 21, Age 4, Member 2, Born 8, Weight 8.
    EXPECT_EQ(people->RecordSize(), 43);
    // FindField answers null for an unknown name, while FieldByName raises; code that uses
    // FindField has to test the result.
    EXPECT_EQ(people->FindField("Nobody"), nullptr);
    EXPECT_THROW(people->FieldByName("Nobody"), EDatabaseError);
}

TEST_F(DataSet, MovesWithinItsRecordsAndTellsWhereTheEndsAre) {
    // Each step starts where the one before it ended. Arriving at an end does not set its flag:
    // Prior from record 2 lands on 1 with Bof false, and only a second Prior, which cannot move,
    // sets it. First and Last set theirs directly.
    const struct {
        const char* step;
        int recNo;
        bool bof;
        bool eof;
    } steps[] = {
        {"Next", 2, false, false}, {"Prior", 1, false, false},     {"Prior", 1, true, false},
        {"Last", 5, false, true},  {"Prior", 4, false, false},     {"Next", 5, false, false},
        {"Next", 5, false, true},  {"MoveBy -3", 2, false, false}, {"MoveBy 10", 5, false, true},
        {"First", 1, true, false}, {"RecNo 4", 4, false, false},
    };
    for (const auto& step : steps) {
        const std::string name = step.step;
        if (name == "Next") people->Next();
        if (name == "Prior") people->Prior();
        if (name == "First") people->First();
        if (name == "Last") people->Last();
        if (name == "MoveBy -3") {
            EXPECT_EQ(people->MoveBy(-3), -3);
        }
        if (name == "MoveBy 10") {
            // MoveBy returns the records really passed, with its sign: from record 2 of 5 only 3
            // of the 10 steps are possible.
            EXPECT_EQ(people->MoveBy(10), 3);
        }
        if (name == "RecNo 4") people->SetRecNo(4);
        EXPECT_EQ(people->RecNo(), step.recNo) << name;
        EXPECT_EQ(people->Bof(), step.bof) << name;
        EXPECT_EQ(people->Eof(), step.eof) << name;
    }
    EXPECT_EQ(Names(), "ABCDE");
}

TEST_F(DataSet, EditsPostsAndCancelsWithEachEventInItsPlace) {
    people->BeforeEdit = Log.Handler("before edit");
    people->AfterEdit = Log.Handler("after edit");
    people->BeforePost = Log.Handler("before post");
    people->AfterPost = Log.Handler("after post");
    people->BeforeCancel = Log.Handler("before cancel");
    people->AfterCancel = Log.Handler("after cancel");
    people->BeforeScroll = Log.Handler("before scroll");
    people->AfterScroll = Log.Handler("after scroll");
    TField& name = people->FieldByName("Name");

    // A field can be set only once the data set is in edit mode, so this raises and leaves the log
    // empty.
    EXPECT_THROW(name.SetAsString("Ann"), EDatabaseError);
    people->Edit();
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    EXPECT_FALSE(people->Modified());
    name.SetAsString("Ann");
    EXPECT_TRUE(people->Modified());
    people->Post();
    // The log has no scroll events, since a post on the same record does not move.
    EXPECT_EQ(Log.Take(), "before edit, after edit, before post, after post");
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Name(), "Ann");

    people->Edit();
    name.SetAsString("Zoe");
    people->Cancel();
    EXPECT_EQ(Name(), "Ann");
    EXPECT_EQ(Log.Take(), "before edit, after edit, before cancel, after cancel");

    // Moving off a changed record posts it; moving off an unchanged one cancels it.
    people->Edit();
    name.SetAsString("Abe");
    // The implicit post finishes before the scroll begins, so handlers of the scroll events meet
    // the data set out of edit mode.
    people->Next();
    people->Edit();
    people->Prior();
    EXPECT_EQ(Log.Take(),
              "before edit, after edit, before post, after post, before scroll, after scroll, "
              "before edit, after edit, before cancel, after cancel, before scroll, after scroll");
    EXPECT_EQ(Name(), "Abe");
    EXPECT_EQ(Names(), "ABCDE");
}

TEST_F(DataSet, InsertsAppendsAndDeletesInPlace) {
    // Gives each new record an age before the user sees it.
    people->OnNewRecord = [](TDataSet* set) { set->FieldByName("Age").SetAsInteger(1); };
    people->SetRecNo(3);
    // The new record takes place 3 and pushes Carl to 4, so that Names() later reads A, B
    // (Blaise), B (Bea), C, D, E, F.
    people->Insert();
    EXPECT_EQ(people->State(), TDataSetState::dsInsert);
    EXPECT_EQ(people->RecNo(), 3);
    EXPECT_FALSE(people->Modified()) << "what OnNewRecord sets is no change of the user's";
    EXPECT_EQ(people->FieldByName("Age").AsInteger(), 1);
    EXPECT_TRUE(people->FieldByName("Name").IsNull());
    people->FieldByName("Name").SetAsString("Bea");
    people->Post();
    EXPECT_EQ(Name(), "Bea");
    EXPECT_EQ(people->RecNo(), 3);

    people->Append();
    // The insert made six records, so the appended one is number 7 even before it is posted.
    EXPECT_EQ(people->RecNo(), 7);
    people->FieldByName("Name").SetAsString("Finn");
    people->Post();
    EXPECT_EQ(people->RecNo(), 7);
    EXPECT_EQ(Names(), "ABBCDEF");

    people->SetRecNo(2);
    people->Delete();
    // Blaise stood at 2; once he is gone the next record, Bea, moves up into his place and becomes
    // current.
    EXPECT_EQ(Name(), "Bea");
    people->Last();
    people->Delete();
    EXPECT_EQ(Name(), "Emmy") << "deleting the last record shows the one before";
    EXPECT_EQ(Names(), "ABCDE");

    // An insert that is cancelled, or deleted before it was posted, leaves nothing behind.
    people->Insert();
    people->Cancel();
    people->Append();
    people->Delete();
    EXPECT_EQ(people->RecordCount(), 5);
}

TEST_F(DataSet, AFailedPostKeepsTheRecordInEditModeWithTheUsersValues) {
    // Name is left null below, which is what makes the post fail.
    people->FieldByName("Name").SetRequired(true);
    people->Insert();
    people->FieldByName("Age").SetAsInteger(12);
    EXPECT_THROW(people->Post(), EDatabaseError);
    EXPECT_EQ(people->State(), TDataSetState::dsInsert);
    EXPECT_EQ(people->FieldByName("Age").AsInteger(), 12);
    // Next has to post the changed record first, so it fails for the same reason as Post and does
    // not move.
    EXPECT_THROW(people->Next(), EDatabaseError) << "moving off must not lose the record either";
    EXPECT_EQ(people->State(), TDataSetState::dsInsert);

    people->FieldByName("Name").SetAsString("Gus");
    people->Post();
    EXPECT_EQ(people->RecordCount(), 6);

    // Abort raises EAbort, so a handler can stop a post before anything is stored. The state and
    // the typed age stay as they were.
    people->BeforePost = [](TDataSet*) { Abort(); };
    people->Edit();
    people->FieldByName("Age").SetAsInteger(13);
    EXPECT_THROW(people->Post(), EAbort);
    EXPECT_EQ(people->State(), TDataSetState::dsEdit);
    EXPECT_EQ(people->FieldByName("Age").AsInteger(), 13);
}

/// A store that refuses what its test tells it to.
class TPickyDataSet : public TMemoryDataSet {
    RYX_CLASS(TPickyDataSet, TMemoryDataSet)
    static void Describe(TClassBuilder<TPickyDataSet>&);

public:
    using TMemoryDataSet::TMemoryDataSet;

    // These two make the store refuse while they are set, so a test can switch the refusal on
    // between steps.
    bool RefusePost = false;
    bool RefuseDelete = false;
    std::string Posted;

protected:
    // The original is null for an insert and points to the old record for an update. The record
    // comes by reference, so what is written into it here ends up in the data set. The refusal
    // comes first, so Posted lists accepted changes only.
    void PostRecord(const TRecord* original, TRecord& record) override {
        if (RefusePost) throw EDatabaseError("UNIQUE constraint failed");
        Posted += original ? "update " : "insert ";
        // Values are indexed from 0 in the order of the definitions, so 1 is Key, which the test
        // defines second.
        record.Values[1] = std::int64_t{99};  // as a store that fills a column itself
    }
    void DeleteRecord(const TRecord&) override {
        if (RefuseDelete) throw EDatabaseError("FOREIGN KEY constraint failed");
    }
};

void TPickyDataSet::Describe(TClassBuilder<TPickyDataSet>&) {}

TEST(DataSetStore, GetsEachChangeAndMayRefuseIt) {
    auto set = Create<TPickyDataSet>();
    set->FieldDefs().Add("Name", TFieldType::ftString, 10);
    set->FieldDefs().Add("Key", TFieldType::ftInteger);
    set->Open();
    set->Append();
    set->FieldByName("Name").SetAsString("x");
    set->Post();
    EXPECT_EQ(set->FieldByName("Key").AsInteger(), 99) << "the store's values are kept";

    set->RefusePost = true;
    set->Edit();
    set->FieldByName("Name").SetAsString("y");
    // The refused value must survive in the edited record so that the user can correct it; only
    // Cancel brings back the stored "x".
    EXPECT_THROW(set->Post(), EDatabaseError);
    EXPECT_EQ(set->State(), TDataSetState::dsEdit);
    EXPECT_EQ(set->FieldByName("Name").AsString(), "y");
    set->Cancel();
    EXPECT_EQ(set->FieldByName("Name").AsString(), "x");

    set->RefuseDelete = true;
    // The store is asked before the record is dropped, so a refusal leaves the count at 1.
    EXPECT_THROW(set->Delete(), EDatabaseError);
    EXPECT_EQ(set->RecordCount(), 1);
    EXPECT_EQ(set->Posted, "insert ");
}

TEST_F(DataSet, FiltersAndFindsByTheFilterEvent) {
    // While the filter runs, the fields read the record under test and not the current one. Ada,
    // Carl and Emmy are members, so those three are accepted.
    people->OnFilterRecord = [this](TDataSet* set, bool& accept) {
        EXPECT_EQ(set->State(), TDataSetState::dsFilter);
        accept = people->FieldByName("Member").AsBoolean();
    };
    // Without Filtered, the finds still go by the event.
    EXPECT_TRUE(people->FindLast());
    EXPECT_EQ(Name(), "Emmy");
    EXPECT_TRUE(people->FindPrior());
    EXPECT_EQ(Name(), "Carl");
    EXPECT_TRUE(people->FindFirst());
    EXPECT_EQ(Name(), "Ada");
    // Ada is the first match, so there is nothing before her: the find returns false, clears Found
    // and stays on her record.
    EXPECT_FALSE(people->FindPrior());
    EXPECT_FALSE(people->Found());
    EXPECT_EQ(Name(), "Ada");

    people->SetFiltered(true);
    EXPECT_EQ(people->RecordCount(), 3);
    EXPECT_EQ(Names(), "ACE");
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);

    // A record that leaves the filter by an edit leaves the records seen once it is posted.
    people->First();
    people->Edit();
    people->FieldByName("Member").SetAsBoolean(false);
    people->Post();
    EXPECT_EQ(Names(), "CE");

    // Ada was only hidden by the filter; without it she is seen again, changed but not deleted.
    people->SetFiltered(false);
    EXPECT_EQ(Names(), "ABCDE");
}

TEST_F(DataSet, BookmarksFollowTheirRecordAndFailOnceItIsGone) {
    people->SetRecNo(2);
    const TBookmark blaise = people->GetBookmark();
    people->SetRecNo(4);
    const TBookmark dora = people->GetBookmark();
    EXPECT_LT(people->CompareBookmarks(blaise, dora), 0);
    EXPECT_GT(people->CompareBookmarks(dora, blaise), 0);
    EXPECT_EQ(people->CompareBookmarks(dora, dora), 0);
    // An empty bookmark sorts before a real one.
    EXPECT_LT(people->CompareBookmarks({}, blaise), 0);

    people->First();
    // Al is inserted at place 1 and pushes Blaise from 2 to 3, so a bookmark that held a record
    // number would now lead to Ada.
    people->Insert();
    people->FieldByName("Name").SetAsString("Al");
    people->Post();
    people->GotoBookmark(blaise);
    EXPECT_EQ(Name(), "Blaise") << "a record inserted before it does not move a bookmark";

    people->Delete();
    EXPECT_FALSE(people->BookmarkValid(blaise));
    EXPECT_TRUE(people->BookmarkValid(dora));
    EXPECT_THROW(people->GotoBookmark(blaise), EDatabaseError);

    // Name() is called from inside the filter, so it gives the name of the record under test.
    people->OnFilterRecord = [this](TDataSet*, bool& accept) { accept = Name() != "Dora"; };
    people->SetFiltered(true);
    EXPECT_FALSE(people->BookmarkValid(dora)) << "a record that the filter hides cannot be gone to";
    // FreeBookmark empties the bookmark it is given, and dora is const, so a copy is freed.
    TBookmark freed = dora;
    people->FreeBookmark(freed);
    EXPECT_FALSE(freed);
}

TEST_F(DataSet, ClosingDropsAnUnpostedChangeAndOpeningShowsThePostedRecords) {
    people->Edit();
    people->FieldByName("Name").SetAsString("Zed");
    people->Close();
    EXPECT_EQ(people->State(), TDataSetState::dsInactive);
    // The fields go away with the close, so a TField pointer taken before it must not be used
    // after it.
    EXPECT_EQ(people->FieldCount(), 0);
    EXPECT_EQ(people->RecordCount(), 0);
    EXPECT_THROW(people->Next(), EDatabaseError);
    people->Open();
    EXPECT_EQ(Names(), "ABCDE");
    // This is where Names() left off, not where Open starts.
    EXPECT_EQ(people->RecNo(), 5);
    people->First();
    EXPECT_EQ(Name(), "Ada");
}

TEST_F(DataSet, AReadOnlySetRefusesChanges) {
    people->SetReadOnly(true);
    EXPECT_FALSE(people->CanModify());
    EXPECT_FALSE(people->FieldByName("Name").CanModify());
    // Edit, Insert and Delete each raise before the state changes, so the data set is still
    // browsing at the end.
    EXPECT_THROW(people->Edit(), EDatabaseError);
    EXPECT_THROW(people->Insert(), EDatabaseError);
    EXPECT_THROW(people->Delete(), EDatabaseError);
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);
}

TEST_F(DataSet, AFieldsIndexMovesItAndNotItsValues) {
    TField& weight = people->FieldByName("Weight");
    // Index is the place in the list of fields and may change; FieldNo stays 5, so the value is
    // still found in its old place in the record.
    weight.SetIndex(0);
    EXPECT_EQ(people->Fields()[0], &weight);
    EXPECT_EQ(people->FieldByName("Name").Index(), 1);
    EXPECT_EQ(weight.FieldNo(), 5);
    EXPECT_EQ(weight.AsFloat(), 61.5);
    // An index past the end is cut to the last place, which is 4 for five fields.
    weight.SetIndex(99);
    EXPECT_EQ(weight.Index(), 4);
}

TEST_F(DataSet, MayBeFreedFromItsOwnHandler) {
    // A plain pointer is used because the handler empties people while Next is still running.
    // After Next returns, set points to a freed object.
    TMemoryDataSet* set = people.get();
    set->AfterScroll = [this](TDataSet*) { people.reset(); };
    set->Next();
    EXPECT_EQ(people, nullptr);
    EXPECT_EQ(source->DataSet(), nullptr);
    EXPECT_EQ(source->State(), TDataSetState::dsInactive);
}

TEST_F(DataSet, HoldsBackTheNewsWhileTheControlsAreDisabled) {
    source->OnDataChange = Log.Handler("data");
    source->OnStateChange = Log.Handler("state");
    people->DisableControls();
    people->Next();
    people->Edit();
    people->Cancel();
    people->Last();
    EXPECT_EQ(Log.Take(), "");
    people->EnableControls();
    // Six calls while disabled collapse into one report of data. No state is reported, as the data
    // set is browsing both before and after.
    EXPECT_EQ(Log.Take(), "data");
}

TEST_F(DataSet, OpensClosesInsertsDeletesAndRefreshesWithEachEventInItsPlace) {
    // The events are listed as pointers to members, so that a single loop can hook them all and
    // log them under one name each.
    const std::pair<TDataSetNotifyEvent TDataSet::*, const char*> events[] = {
        {&TDataSet::BeforeOpen, "before open"},       {&TDataSet::AfterOpen, "after open"},
        {&TDataSet::BeforeClose, "before close"},     {&TDataSet::AfterClose, "after close"},
        {&TDataSet::BeforeInsert, "before insert"},   {&TDataSet::AfterInsert, "after insert"},
        {&TDataSet::BeforeDelete, "before delete"},   {&TDataSet::AfterDelete, "after delete"},
        {&TDataSet::BeforeRefresh, "before refresh"}, {&TDataSet::AfterRefresh, "after refresh"},
        {&TDataSet::BeforeScroll, "before scroll"},   {&TDataSet::AfterScroll, "after scroll"},
        {&TDataSet::OnNewRecord, "new record"},
    };
    // The plain pointer is needed because std::unique_ptr has no ->* operator.
    for (const auto& [event, name] : events) people.get()->*event = Log.Handler(name);
    people->Close();
    people->Open();
    EXPECT_EQ(Log.Take(), "before close, after close, before open, after open, after scroll");
    people->Insert();
    people->FieldByName("Name").SetAsString("Al");
    // The inserted record was never posted, so dropping it raises neither of the delete events.
    people->Delete();
    EXPECT_EQ(Log.Take(), "before insert, before scroll, new record, after insert, after scroll");
    // This time a stored record goes: Ada, the first one, which leaves Blaise current.
    people->Delete();
    EXPECT_EQ(Log.Take(), "before delete, before scroll, after delete, after scroll");
    people->Refresh();
    EXPECT_EQ(Log.Take(), "before refresh, after refresh");
    EXPECT_EQ(Name(), "Blaise");
}

TEST_F(DataSet, ClearFieldsEmptiesTheRecordInEditMode) {
    // The record can be cleared only in edit mode, so this raises and changes nothing.
    EXPECT_THROW(people->ClearFields(), EDatabaseError);
    people->Edit();
    people->FieldByName("Age").SetReadOnly(true);
    people->ClearFields();
    EXPECT_TRUE(people->FieldByName("Name").IsNull());
    EXPECT_EQ(people->FieldByName("Age").AsInteger(), 36) << "a read-only field keeps its value";
    EXPECT_TRUE(people->Modified());
    people->Cancel();
    EXPECT_EQ(Name(), "Ada");
}

TEST_F(DataSet, AStateHandlerSeesTheRecordsAsTheyAreAfterAPostOrADelete) {
    std::string seen;
    // Looks only at returns to browsing and notes the count and the current name at that moment.
    // Deleting Emmy gives "4 Dora" and posting Finn gives "5 Finn"; if the state were reported
    // before the records were brought up to date, the old count or name would show here.
    source->OnStateChange = [&](TObject*) {
        if (people->State() != TDataSetState::dsBrowse) return;
        seen += std::to_string(people->RecordCount()) + (people->IsEmpty() ? "" : " " + Name()) + "; ";
    };
    people->Last();
    people->Edit();
    people->Delete();
    people->Append();
    people->FieldByName("Name").SetAsString("Finn");
    people->Post();
    EXPECT_EQ(seen, "4 Dora; 5 Finn; ");
}

TEST_F(DataSet, AFilterThatRaisesAfterAPostStillLeavesEditModeOnce) {
    bool raise = false;
    people->OnFilterRecord = [&raise](TDataSet*, bool&) {
        // std::exchange clears the flag as it reads it, so the filter fails on its next call only
        // and works again after that. It never touches accept, and all records stay visible, so
        // accept starts out true.
        if (std::exchange(raise, false)) throw EDatabaseError("the filter failed");
    };
    people->SetFiltered(true);
    people->Append();
    people->FieldByName("Name").SetAsString("Finn");
    // Set just before the post, so that the error strikes when the filter runs over the stored
    // record and not during Append.
    raise = true;
    EXPECT_THROW(people->Post(), EDatabaseError);
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse)
        << "the record is stored, so a second post cannot store it again";
    // This error has another cause: the data set is browsing, so there is nothing to post.
    EXPECT_THROW(people->Post(), EDatabaseError);
    EXPECT_EQ(people->RecordCount(), 6);

    people->Edit();
    raise = true;
    // The same holds for a delete: the record is gone (6 becomes 5) and edit mode is left,
    // although the call raises.
    EXPECT_THROW(people->Delete(), EDatabaseError);
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(people->RecordCount(), 5);
}

TEST_F(DataSet, AFieldLinkFindsItsFieldAgainWhenTheControlsComeBack) {
    TFieldDataLink link;
    link.SetDataSource(source.get());
    link.SetFieldName("Name");
    // The fields are freed and made anew while the link hears nothing, so the field it held is
    // stale. It has to look the name up again when the news resumes.
    people->DisableControls();
    people->Close();
    people->Open();
    people->EnableControls();
    EXPECT_EQ(link.Field(), people->FindField("Name"));
    EXPECT_NE(link.Field(), nullptr);
}

TEST_F(DataSet, AFailedOpenKeepsTheRecordsForTheNextOne) {
    people->Close();
    // The name differs from Name only in case, so it counts as a duplicate and the open fails.
    // Once the extra definition is removed, the five records are still there.
    people->FieldDefs().Add("name", TFieldType::ftString);
    EXPECT_THROW(people->Open(), EDatabaseError);
    people->FieldDefs().Delete(people->FieldDefs().Count() - 1);
    people->Open();
    EXPECT_EQ(people->RecordCount(), 5);
}

TEST_F(DataSet, NewDefinitionsTakeTheKeptValuesByNameAndType) {
    people->Close();
    TFieldDefs& defs = people->FieldDefs();
    // Without Age the order is Name, Member, Born, Weight, then Town is added. Moving Name to
    // index 2 gives Member, Born, Name, Weight, Town, so values matched by position would land in
    // the wrong fields.
    defs.Delete(defs.IndexOf("Age"));
    defs.Item(defs.IndexOf("Weight")).SetDataType(TFieldType::ftString);
    defs.Add("Town", TFieldType::ftString, 10);
    defs.Item(0).SetIndex(2);
    people->Open();
    EXPECT_EQ(people->FieldByName("Name").AsString(), "Ada");
    EXPECT_TRUE(people->FieldByName("Member").AsBoolean());
    EXPECT_TRUE(people->FieldByName("Weight").IsNull()) << "a value of another type is not read as this one";
    EXPECT_TRUE(people->FieldByName("Town").IsNull());

    // What is saved reads back.
    TMemoryStream saved;
    people->SaveToStream(saved);
    // Writing leaves the stream at its end, so it has to be rewound before it is read.
    saved.SetPosition(0);
    auto again = Create<TMemoryDataSet>();
    again->LoadFromStream(saved);
    EXPECT_EQ(again->RecordCount(), 5);
    EXPECT_EQ(again->FieldByName("Name").AsString(), "Ada");
}

}  // namespace
}  // namespace ryx::test

namespace ryx::test {
namespace {

TEST(DataSetInAFormFile, ReadsItsDefinitionsAndOpensOnceTheFileIsRead) {
    // The order is awkward on purpose. Source names People before that object appears, so the
    // reference can be settled only later, and Active comes before FieldDefs, so opening at once
    // would find no definitions.
    TMemoryStream text(R"(
        object Book: TDataModule
          object Source: TDataSource
            DataSet = People
          end
          object People: TMemoryDataSet
            Active = True
            FieldDefs = <
              item
                Name = 'Name'
                DataType = ftString
                Size = 30
              end
              item
                Name = 'Age'
                DataType = ftInteger
                Required = True
              end>
          end
        end)");
    const auto book = Load<TDataModule>(text);
    auto& people = book->Component<TMemoryDataSet>("People");
    auto& source = book->Component<TDataSource>("Source");
    EXPECT_TRUE(people.Active());
    EXPECT_EQ(source.DataSet(), &people);
    EXPECT_EQ(source.State(), TDataSetState::dsBrowse);
    ASSERT_EQ(people.FieldCount(), 2);
    EXPECT_EQ(people.FieldByName("Name").Size(), 30);
    EXPECT_TRUE(people.FieldByName("Age").Required());

    // And it writes them back alike.
    TMemoryStream written;
    // The component is written while the data set is open, so Active = True has to be among its
    // properties.
    WriteComponent(written, *book, TFormFormat::Text);
    EXPECT_NE(written.Text().find("Size = 30"), std::string::npos) << written.Text();
    EXPECT_NE(written.Text().find("Active = True"), std::string::npos);
}

TEST(DataSetInAFormFile, LoadsItsFileWhenTheFormFileOpensIt) {
    TTempFolder folder;
    const std::string file = folder.Write("people.csv", kPeople);
    std::string quoted;
    // A text in a form file stands between single quotes, and a quote inside it is doubled: it's
    // becomes it''s. Without this a folder name with a quote would end the text early.
    for (const char c : file) quoted += c == '\'' ? "''" : std::string(1, c);
    // Active stands before FileName here too, so the file can be loaded only after all properties
    // are read.
    TMemoryStream text("object Book: TDataModule object People: TMemoryDataSet Active = True FileName = '" + quoted +
                       "' end end");
    const auto book = Load<TDataModule>(text);
    auto& people = book->Component<TMemoryDataSet>("People");
    EXPECT_EQ(people.RecordCount(), 5);
    EXPECT_EQ(people.FieldByName("Name").AsString(), "Ada");
    people.Edit();
    people.FieldByName("Name").SetAsString("Ann");
    people.Post();
    // The post changed the records in memory only, so the file still holds the text it was made
    // with.
    EXPECT_EQ(folder.Read("people.csv"), kPeople) << "nothing is written to the file unasked";
}

}  // namespace
}  // namespace ryx::test
