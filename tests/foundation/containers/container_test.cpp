/*
 * Checks how a list container reports changes and survives what handlers do meanwhile. A change
 * goes first to the registered links and then to the list's OnChange event, while a change inside
 * an item goes to the event alone. Handlers may free links or the container itself in the middle
 * of that. The remaining tests cover who may own an item, copying between lists, and the cost of
 * many items.
 */
#include <ryx/foundation/containers/global_container.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class Container : public testing::Test {
protected:
    Container() {
        // The items are added before the handlers are attached, so the log starts out empty.
        for (const char* name : {"a", "b", "c"}) List->Items(List->Add()).SetDescription(name);
        Link.OnChange = Log.Handler("link");
        List->RegisterChanges(Link);
        List->OnChange = Log.Handler("change");
    }

    std::string Names() const {
        std::string names;
        for (int i = 0; i < List->Count(); ++i) names += List->Items(i).Description();
        return names;
    }

    TEventLog Log;
    TRYXChangeLink Link;
    // Declared last and so destroyed first, while the link and the log that its handlers use still
    // exist.
    std::unique_ptr<TRYXImageList> List = Create<TRYXImageList>();
};

TEST_F(Container, AChangeOfTheListReachesTheLinksAndThenTheEvent) {
    // A move to the same place is no change and is not reported.
    List->Move(2, 2);
    EXPECT_EQ(Log.Take(), "");
    // "abc" becomes "bca", then "ca", and the insertion puts an unnamed item between the two, so
    // the names still read "ca" with three items.
    List->Move(0, 2);
    List->Delete(0);
    List->Insert(1);
    EXPECT_EQ(Log.Take(), "link, change, link, change, link, change");
    EXPECT_EQ(Names(), "ca");
    EXPECT_EQ(List->Items(2).GetIndex(), 2);

    EXPECT_THROW(List->Insert(4), EListError);
    EXPECT_THROW(List->Move(0, 3), EListError);
    // The refused insertion has left no stray item behind.
    EXPECT_EQ(List->Components().size(), 3U);

    // An open update holds back the event but not the links, and clearing three items is one
    // change.
    List->BeginUpdate();
    List->Clear();
    EXPECT_EQ(Log.Take(), "link");
    EXPECT_TRUE(List->Components().empty());
}

TEST_F(Container, ALinkHearsOnlyTheContainerThatItIsRegisteredWith) {
    EXPECT_EQ(Link.Sender(), List.get());
    const auto other = Create<TRYXBitmapList>();
    // Registering with a second container takes the link away from the first, so below the first
    // fires just its own event.
    other->RegisterChanges(Link);
    EXPECT_EQ(Link.Sender(), other.get());
    List->Change();
    other->Change();
    EXPECT_EQ(Log.Take(), "change, link");

    List->UnRegisterChanges(Link);  // not its container: changes nothing
    EXPECT_EQ(Link.Sender(), other.get());
    other->UnRegisterChanges(Link);
    EXPECT_EQ(Link.Sender(), nullptr);
    other->Change();
    List->Change();
    EXPECT_EQ(Log.Take(), "change");
}

TEST_F(Container, AChangeInAnItemReachesNoLink) {
    TObject* sender = nullptr;
    List->OnChange = [&](TObject* changed) { sender = changed; };
    List->Items(1).SetWidth(5);
    EXPECT_EQ(sender, &List->Items(1));
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Container, AHandlerMayFreeLinks) {
    auto leaving = std::make_unique<TRYXChangeLink>();
    auto skipped = std::make_unique<TRYXChangeLink>();
    TRYXChangeLink last;
    leaving->OnChange = [&] {
        // This destroys the link whose handler is running, and the next line one whose turn is
        // still to come. The round must skip both and still reach `last`.
        leaving.reset();
        skipped.reset();
    };
    skipped->OnChange = Log.Handler("skipped");
    last.OnChange = Log.Handler("last");
    for (TRYXChangeLink* link : {leaving.get(), skipped.get(), &last}) List->RegisterChanges(*link);

    List->Change();
    EXPECT_EQ(Log.Take(), "link, last, change");
}

TEST_F(Container, AHandlerMayFreeTheContainer) {
    TRYXChangeLink later;
    later.OnChange = Log.Handler("later");
    List->RegisterChanges(later);
    // Once the container is gone, neither the next link nor the event may be called, and the links
    // left over lose their sender.
    Link.OnChange = [&] { List.reset(); };
    List->Change();
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(later.Sender(), nullptr);
}

TEST_F(Container, AHandlerMayFreeTheContainerWhileItIsFilled) {
    // The filled list becomes the source, and `List` is made anew in each round. Its link frees it
    // while Assign or LoadFromStream is still at work, so neither may touch the list after that
    // call.
    const auto model = std::move(List);
    TMemoryStream stream;
    model->SaveToStream(stream);
    stream.SetPosition(0);
    Link.OnChange = [&] { List.reset(); };
    for (const bool loading : {false, true}) {
        List = Create<TRYXImageList>();
        List->RegisterChanges(Link);
        loading ? List->LoadFromStream(stream) : List->Assign(*model);
        EXPECT_EQ(List, nullptr);
    }
}

TEST_F(Container, AnItemThatIsFreedLeavesTheList) {
    auto stranger = Create<TComponent>();
    // An item may belong to another component. When that owner goes, the item leaves the list: 3 +
    // 1 - 1 - 1 = 2.
    List->Add(stranger->Make<TRYXImageListItem>());
    EXPECT_THROW(List->Add(stranger->Make<TRYXWaveListItem>()), EListError);
    List->Items(1).Free();
    stranger.reset();
    EXPECT_EQ(List->Count(), 2);
    EXPECT_EQ(Names(), "ac");
}

TEST_F(Container, AssignCopiesAListOfItsOwnKind) {
    List->SetIndex(2);
    EXPECT_THROW(List->SetIndex(3), EInvalidGraphicOperation);
    // Assigning a list to itself keeps its items instead of clearing them before the copy.
    List->Assign(*List);
    EXPECT_THROW(List->Assign(*Create<TRYXBitmapList>()), EConvertError);
    EXPECT_EQ(Names(), "abc");

    const auto other = Create<TRYXImageList>();
    other->Items(other->Add()).SetDescription("x");
    other->SetDefaultCompressed(true);
    other->SetDefaultPixelFormat(TRYXSavePixelFormat::spf4bit);
    List->Assign(*other);
    EXPECT_EQ(Log.Take(), "link, link, link, change");
    // Adding a list to itself appends the items it had at the start, so "x" becomes "xx" and the
    // loop ends.
    List->AddList(*List);
    EXPECT_EQ(Names(), "xx");
    EXPECT_EQ(List->Index(), 0);
    EXPECT_TRUE(List->DefaultCompressed());
    EXPECT_EQ(List->DefaultPixelFormat(), TRYXSavePixelFormat::spf4bit);
}

/// Counts the notifications that the items of a list get.
class TCountingItem : public TRYXBitmapListItem {
public:
    TCountingItem(const TInit& init, int& count) : TRYXBitmapListItem(init), count_(count) {}

protected:
    void Notification(TComponent*, TOperation) override { ++count_; }

private:
    int& count_;
};

TEST(LongList, ItemsAreNotToldOfEachOther) {
    // Declared before the list, because the items keep a reference to it until they are destroyed.
    int count = 0;
    const auto list = Create<TRYXBitmapList>();
    // If each item were told of every other one coming and going, the work would grow with the
    // square of the count.
    for (int i = 0; i < 100; ++i) list->Add(list->TComponent::Make<TCountingItem>(count));
    list->Clear();
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace ryx::test
