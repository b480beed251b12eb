/*
 * Checks a filter component that carries a handler and a switch and applies both to the data set
 * behind its data source. The tests compare the component's own flag, the flag of the data set and
 * the names that a walk through the records finds, because the three can differ. Closing, opening,
 * a new handler and a new source each have to leave the filter off. The last test builds its own
 * forms, for design mode and for loading from form text.
 */
#include <ryx/data/sets/db_filter.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/stream.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A filter on the people that lets only those of 50 and over through.
class DBFilter : public TPeopleTest {
protected:
    DBFilter() {
        Filter.SetDataSource(&Source());
        Filter.SetOnFilterRecord(Elders);
    }

    /// The names of the records that the data set shows, walked from the first.
    static std::string Names(TDataSet& dataSet) {
        std::string names;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            if (!names.empty()) names += ",";
            names += dataSet.FieldByName("Name").AsString();
        }
        return names;
    }
    std::string Names() { return Names(People()); }

    // Captures nothing and reads through the data set it is handed, so the same handler also works
    // on a second data set. It is kept as a member so that a test can install it again.
    const TFilterRecordEvent Elders = [](TDataSet* people, bool& accept) {
        accept = people->FieldByName("Age").AsInteger() >= 50;
    };

    TRYXDBFilter& Filter = Make<TRYXDBFilter>();
};

TEST_P(DBFilter, NarrowsAndWidensTheRecords) {
    EXPECT_FALSE(Filter.Filtered());
    EXPECT_EQ(Names(), "Ada,Blaise,Carl,Dora,Emmy") << "the handler alone filters nothing";
    Filter.SetFiltered(true);
    EXPECT_TRUE(Filter.Filtered());
    // The switch has to reach the data set as well, as that is what narrows the records.
    EXPECT_TRUE(People().Filtered());
    EXPECT_EQ(Names(), "Carl,Emmy");
    Filter.SetFiltered(false);
    EXPECT_FALSE(People().Filtered());
    EXPECT_EQ(Names(), "Ada,Blaise,Carl,Dora,Emmy");
}

TEST_P(DBFilter, SwitchesOffWhenTheDataSetClosesOrOpens) {
    Filter.SetFiltered(true);
    People().Close();
    EXPECT_FALSE(Filter.Filtered());
    EXPECT_FALSE(People().Filtered());
    // The flag is accepted while closed but does not last, so code that wants a filtered data set
    // must switch the filter on after opening.
    Filter.SetFiltered(true);
    EXPECT_TRUE(Filter.Filtered()) << "a closed data set takes the flag";
    People().Open();
    EXPECT_FALSE(Filter.Filtered()) << "and opening switches it off";
    EXPECT_EQ(Names(), "Ada,Blaise,Carl,Dora,Emmy");
}

TEST_P(DBFilter, ANewHandlerSwitchesTheFilterOffAndReachesTheDataSetAtOnce) {
    Filter.SetFiltered(true);
    Filter.SetOnFilterRecord(
        [](TDataSet* people, bool& accept) { accept = people->FieldByName("Name").AsString().starts_with('D'); });
    EXPECT_FALSE(Filter.Filtered());
    EXPECT_EQ(Names(), "Ada,Blaise,Carl,Dora,Emmy");
    // Switched on at the data set, past the component, to show that the setter has already handed
    // over the new handler.
    People().SetFiltered(true);
    EXPECT_EQ(Names(), "Dora") << "the data set has the new handler";
    // Off again, so that the filtering below can only come from the component.
    People().SetFiltered(false);

    // One set directly is installed as the filter goes on.
    Filter.OnFilterRecord = Elders;
    Filter.SetFiltered(true);
    EXPECT_EQ(Names(), "Carl,Emmy");
}

TEST_P(DBFilter, ANewDataSourceUnfiltersTheOldDataSetAndLeavesTheNewOneUnfiltered) {
    // Loaded from the same table as the people, so equal names are expected from both once they
    // are filtered alike.
    auto& others = Make<TMemoryDataSet>();
    TMemoryStream table(kPeopleTable);
    others.LoadFromStream(table);
    auto& otherSource = Make<TDataSource>();
    otherSource.SetDataSet(&others);

    Filter.SetFiltered(true);
    Filter.SetDataSource(&otherSource);
    EXPECT_FALSE(People().Filtered());
    EXPECT_EQ(Names(), "Ada,Blaise,Carl,Dora,Emmy");
    EXPECT_FALSE(Filter.Filtered());
    EXPECT_FALSE(others.Filtered());
    // The new data set is filtered only on request, and then with the handler that the component
    // has kept.
    Filter.SetFiltered(true);
    EXPECT_EQ(Names(others), "Carl,Emmy");
}

TEST_P(DBFilter, AnErrorOfTheHandlerReachesTheCaller) {
    Filter.SetOnFilterRecord([](TDataSet*, bool&) { throw EDatabaseError("no filter today"); });
    // The handler runs while the filter is being switched on, so its exception comes out of
    // SetFiltered itself.
    EXPECT_THROW(Filter.SetFiltered(true), EDatabaseError);
    // After the failure, switching off must still work and leave the flag down.
    Filter.SetFiltered(false);
    EXPECT_FALSE(Filter.Filtered());
}

TEST_P(DBFilter, LetsGoOfAFreedDataSetOrDataSource) {
    Filter.SetFiltered(true);
    FreePeople();
    EXPECT_FALSE(Filter.Filtered());
    // Unlike a closed data set, a missing one does not take the flag.
    Filter.SetFiltered(true);
    EXPECT_FALSE(Filter.Filtered()) << "without a data set only its own flag";
    EXPECT_EQ(&Filter.DataLink(), static_cast<TDataLink*>(&Filter.DataLink()));
    delete &Source();
    EXPECT_EQ(Filter.DataSource(), nullptr);
}

RYX_BOTH_STORES(DBFilter);

TEST(DBFilterAlone, DoesNothingInTheDesignerAndStartsOffFromAFormFile) {
    auto form = Create<TForm>();
    auto& people = form->Make<TMemoryDataSet>();
    TMemoryStream table(kPeopleTable);
    people.LoadFromStream(table);
    people.SetName("People");
    auto& source = form->Make<TDataSource>();
    source.SetName("Source");
    source.SetDataSet(&people);
    auto& filter = form->Make<TRYXDBFilter>();
    filter.SetName("Filter");
    filter.SetDataSource(&source);

    // In design mode the switch is ignored, and the data set keeps showing all its records.
    filter.SetDesigning(true);
    filter.SetFiltered(true);
    EXPECT_FALSE(filter.Filtered());
    EXPECT_FALSE(people.Filtered());
    filter.SetDesigning(false);

    // The text asks for Filtered = True, yet the loaded component has to start with the filter
    // off.
    const std::string text = "object Form: TForm object Filter: TRYXDBFilter Filtered = True end end";
    auto loaded = Create<TForm>();
    ReadFormText(text, *loaded);
    EXPECT_FALSE(loaded->Component<TRYXDBFilter>("Filter").Filtered());
}

}  // namespace
}  // namespace ryx::test
