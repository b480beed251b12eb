/*
 * Follows components through construction, ownership, notification and destruction by comparing a
 * shared log with the exact order expected. TProbe writes "leaves" from BeforeDestruction and "~"
 * from its destructor, so the log shows the gap between the two when memory is kept back.
 * Construction has two steps, the constructor and then AfterConstruction, and the component enters
 * its owner between them. Memory kept back under a pin or a running event goes with
 * TComponent::ReleaseKept, which the tests call where a message loop would turn.
 */
#include <ryx/platform/components/component.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/exception.h>

#include "support/event_log.h"
#include "support/round_trip.h"

#include <gmock/gmock.h>

namespace ryx::test {
namespace {

using testing::ElementsAre;

/// Logs its life. Its script runs at the end of the constructor, and may set the events.
class TProbe : public TComponent {
    RYX_CLASS(TProbe, TComponent)
    static void Describe(TClassBuilder<TProbe>&);

public:
    TProbe(const TInit& init, TEventLog& log, const std::string& name, const std::function<void(TProbe&)>& script = {})
        : TComponent(init), log_(log) {
        SetName(name);
        if (script) script(*this);
    }
    // Tells the end of the memory apart from the earlier "leaves", which Free logs even when
    // destruction has to wait.
    ~TProbe() override { log_.Add("~" + Name()); }

    TNotifyEvent OnMade;
    TNotifyEvent OnLeaving;
    TNotifyEvent OnAction;
    TEvent<void(TComponent*, TOperation)> OnNotice;

    /// Fires `OnAction` and logs whether it goes on.
    void Act() { log_.Add(Name() + (Fire(OnAction, this) ? " goes on" : " stops")); }

    void Note() { log_.Add(Name() + " noted"); }

    // Logs "+" for opInsert and "-" for anything else, with the listener's name in front: "O +A"
    // means that O heard of A entering.
    void LogNotices() {
        OnNotice = [this](TComponent* component, TOperation operation) {
            log_.Add(Name() + (operation == TOperation::opInsert ? " +" : " -") + component->Name());
        };
    }

protected:
    // By now the component is in its owner and the events set by the script are in place. An event
    // without a handler does nothing.
    void AfterConstruction() override { OnMade(this); }

    void BeforeDestruction() override {
        log_.Add(Name() + " leaves");
        OnLeaving(this);
    }

    void Notification(TComponent* component, TOperation operation) override {
        OnNotice(component, operation);
        Inherited::Notification(component, operation);
    }

private:
    TEventLog& log_;
};

void TProbe::Describe(TClassBuilder<TProbe>& probe) {
    probe.Event("OnAction", &TProbe::OnAction);
    // Declared, not published. After Free, OnNotice is as empty as the published OnAction.
    probe.DeclareEvent("OnLeaving", &TProbe::OnLeaving);
    probe.DeclareEvent("OnMade", &TProbe::OnMade);
    probe.DeclareEvent("OnNotice", &TProbe::OnNotice);
}

/// Logs what it hears of its holder, and stores a number with it.
class TLogPart : public TComponentPart {
public:
    TLogPart(TComponent& holder, TEventLog& log) : TComponentPart(holder), log_(log) {}

    int Number = 0;

private:
    void HolderLoaded() override { log_.Add("loaded"); }
    void ComponentRemoved(TComponent& component) override { log_.Add(component.Name() + " removed"); }
    void HolderDestroying() override { log_.Add("destroying"); }
    void DefineHolderProperties(TFiler& filer) override {
        const auto read = [this](TReader& reader) { Number = reader.ReadInteger(); };
        const auto write = [this](TWriter& writer) { writer.WriteInteger(Number); };
        // The last argument leaves a zero out of the file, so the number is written only when it
        // holds something.
        filer.DefineProperty("Number", read, write, Number != 0);
    }

    TEventLog& log_;
};

/// A component that only declares its part.
class TPartHolder : public TComponent {
    RYX_CLASS(TPartHolder, TComponent)
    static void Describe(TClassBuilder<TPartHolder>&);

public:
    // Part is declared before log_ and so is initialised first. It must be given the parameter, as
    // the member log_ is not bound yet.
    TPartHolder(const TInit& init, TEventLog& log) : TComponent(init), Part(*this, log), log_(log) {}

    TLogPart Part;

protected:
    void Loaded() override {
        Inherited::Loaded();
        log_.Add("holder loaded");
    }
    // The part's "destroying" comes before this entry, so parts hear of the end while the holder
    // has not yet begun to leave.
    void BeforeDestruction() override { log_.Add("holder leaves"); }

private:
    TEventLog& log_;
};

void TPartHolder::Describe(TClassBuilder<TPartHolder>&) {}

class Component : public testing::Test {
protected:
    TProbe& Add(const std::string& name, const std::function<void(TProbe&)>& script = {}) {
        return owner_->Make<TProbe>(log_, name, script);
    }

    // Must stay declared before owner_: members are destroyed in reverse order, and the probes
    // still log from their destructors.
    TEventLog log_;
    std::unique_ptr<TProbe> owner_ = Create<TProbe>(log_, "O");
};

TEST_F(Component, EntersItsOwnerBetweenTheTwoStepsOfConstruction) {
    owner_->SetDesigning(true);
    owner_->LogNotices();
    Add("A", [this](TProbe& self) {
        EXPECT_EQ(self.Owner(), owner_.get());
        EXPECT_TRUE(self.IsDesigning());
        // The owner does not list the component while its constructor runs, though Owner() and the
        // designing state are already set.
        EXPECT_TRUE(owner_->Components().empty());
        self.LogNotices();
        self.OnMade = log_.Handler("made");
    });
    EXPECT_EQ(log_.Take(), "O +A, A +A, made");
}

// The destructor of an object whose constructor threw does not run, so there is neither "A leaves"
// nor "~A". The child "Part" was complete and is torn down in full. The owner, though it asked to
// be told, hears nothing of A.
TEST_F(Component, ThrowingConstructorFreesItsPartsUnnoticed) {
    owner_->LogNotices();
    TWeakPtr<TProbe> weak;
    const auto script = [&](TProbe& self) {
        self.Make<TProbe>(log_, "Part");
        self.FreeNotification(*owner_);
        weak = &self;
        Abort();
    };
    EXPECT_THROW(Add("A", script), EAbort);
    EXPECT_THAT(log_.Take(), testing::EndsWith("Part leaves, ~Part"));
    EXPECT_EQ(weak, nullptr);
    EXPECT_TRUE(owner_->Components().empty());
}

TEST_F(Component, FailedSecondStepTearsDownInTheNormalWay) {
    owner_->LogNotices();
    // AfterConstruction fails once A is in its owner, so A has to leave, be announced as removed
    // and be destroyed like any other component.
    EXPECT_THROW(Add("A", [](TProbe& self) { self.OnMade = [] { Abort(); }; }), EAbort);
    EXPECT_EQ(log_.Take(), "O +A, A leaves, O -A, ~A");
    // A component that frees itself while being made turns into an EComponentError, as Make would
    // have nothing to return.
    EXPECT_THROW(Add("B", [](TProbe& self) { self.OnMade = [&self] { self.Free(); }; }), EComponentError);
    EXPECT_TRUE(owner_->Components().empty());
}

// The owned components are marked as being destroyed before the owner's own handler runs, and they
// then go from the newest to the oldest.
TEST_F(Component, OwnerLeavesFirstAndIsDestroyedLast) {
    TProbe& first = Add("A");
    Add("B");
    owner_->OnLeaving = [&first] { EXPECT_TRUE(first.IsDestroying()); };
    owner_.reset();
    EXPECT_EQ(log_.Take(), "O leaves, B leaves, ~B, A leaves, ~A, ~O");
}

TEST_F(Component, ExceptionWhileLeavingIsReportedAndTheTeardownGoesOn) {
    // The reporter gets the failing component as sender. Calling the event directly, rather than
    // through Fire, lets it run although the component is leaving.
    SetExceptionReporter([](TObject* sender) { static_cast<TProbe*>(sender)->OnAction(sender); });
    TProbe& probe = Add("A");
    probe.OnLeaving = [] { Abort(); };
    probe.OnAction = log_.Handler("reported");
    probe.Free();
    // The reporter is set for the whole program, so it must not stay in place for later tests.
    SetExceptionReporter(nullptr);
    EXPECT_EQ(log_.Take(), "A leaves, reported, ~A");
}

TEST_F(Component, PinnedOneIsUnlinkedAndSilencedAtOnceButDestroyedLater) {
    TProbe& probe = Add("A");
    const TWeakPtr<TProbe> weak = &probe;
    probe.OnAction = [&probe] { probe.Free(); };
    probe.LogNotices();
    {
        // The pin holds the memory only: leaving, unlinking and clearing the events all happen
        // inside the handler.
        const TPin pin(&probe);
        probe.OnAction(nullptr);
        // A second Free does nothing, so the log has one "A leaves".
        probe.Free();
        EXPECT_TRUE(probe.IsFreed());
        EXPECT_FALSE(probe.OnAction || probe.OnNotice);
        EXPECT_EQ(weak, nullptr);
        // A weak pointer made after the component was freed is null from the start.
        EXPECT_EQ(TWeakPtr<TProbe>(&probe), nullptr);
        EXPECT_TRUE(owner_->Components().empty());
        EXPECT_EQ(log_.Take(), "A leaves, A -A");
        // A child made by a component already freed is not lost; it goes with its owner's memory,
        // which is why it is logged after "~A".
        probe.Make<TProbe>(log_, "Late");
    }
    EXPECT_EQ(log_.Take(), "");
    TComponent::ReleaseKept();
    EXPECT_EQ(log_.Take(), "~A, Late leaves, ~Late");
}

TEST_F(Component, AMethodGoesOnHarmlesslyWhenAHandlerHasFreedItsComponent) {
    TProbe& probe = Add("A");
    probe.OnAction = [&probe] { probe.Free(); };
    // Nothing is pinned here by the test. Act still reads its own name after the handler has freed
    // the component, so Fire has to see to it that the memory stays, and it returns false.
    probe.Act();
    EXPECT_TRUE(probe.IsFreed());
    EXPECT_EQ(log_.Take(), "A leaves, A stops");
    // Its memory goes when the message loop next turns.
    TComponent::ReleaseKept();
    EXPECT_EQ(log_.Take(), "~A");
}

TEST_F(Component, OneThatIsBeingDestroyedFiresNoEvent) {
    TProbe& probe = Add("A");
    probe.OnAction = log_.Handler("action");
    probe.OnLeaving = [&probe] { probe.Act(); };
    probe.Free();
    EXPECT_EQ(log_.Take(), "A leaves, A stops, ~A");
}

TEST_F(Component, OneFreedWhileAnotherIsHandledKeepsItsMemoryUntilTheLoopTurns) {
    TProbe& freed = Add("A");
    TProbe& handled = Add("B");
    handled.OnAction = [&freed] { freed.Free(); };
    freed.OnAction = log_.Handler("never");
    {
        // The pin is on another component, yet it also delays the memory of the one freed
        // meanwhile, since code further up the stack may still be using it.
        const TPin handling(&handled);
        handled.OnAction(&handled);
    }
    EXPECT_TRUE(freed.IsFreed());
    EXPECT_FALSE(freed.OnAction);
    EXPECT_EQ(log_.Take(), "A leaves");
    TComponent::ReleaseKept();
    EXPECT_EQ(log_.Take(), "~A");
}

TEST_F(Component, ANestedLoopLetsGoOnlyOfWhatWasMadeSinceItBegan) {
    TProbe& older = Add("Older");
    {
        const TPin handling(&older);  // The message that opened the loop.
        {
            // From here ReleaseKept may let go of components made inside the loop, but not of
            // "Older", which the message outside may still be using.
            const TNestedLoop loop;
            older.Free();
            Add("Newer").Free();
            EXPECT_EQ(log_.Take(), "Older leaves, Newer leaves");
            {
                // A pin on nothing still counts as a running handler and holds back all releases.
                const TPin inner(nullptr);  // A handler runs inside the loop.
                TComponent::ReleaseKept();
                EXPECT_EQ(log_.Take(), "");
            }
            TComponent::ReleaseKept();
            EXPECT_EQ(log_.Take(), "~Newer");
        }
        // The nested loop is over but the outer pin is not, so "Older" has to wait once more.
        TComponent::ReleaseKept();
        EXPECT_EQ(log_.Take(), "");
    }
    TComponent::ReleaseKept();
    EXPECT_EQ(log_.Take(), "~Older");
}

TEST_F(Component, FreeWithoutAnOwnerLeavesTheMemoryToTheHolder) {
    // There is no owner to take it from, so Free makes it leave and the unique_ptr keeps the
    // memory until reset.
    auto alone = Create<TProbe>(log_, "Alone");
    alone->Free();
    alone->Free();
    EXPECT_TRUE(alone->IsFreed());
    EXPECT_EQ(log_.Take(), "Alone leaves");
    alone.reset();
    EXPECT_EQ(log_.Take(), "~Alone");
}

TEST_F(Component, AHandlerBoundToAMethodOfAComponentDoesNothingOnceItHasGone) {
    TProbe& listener = Add("L");
    const TNotifyEvent event{&listener, &TProbe::Note};
    event(nullptr);
    listener.Free();
    // The bound event outlives its listener, so this call must find out that the listener has gone
    // and do nothing.
    event(nullptr);
    EXPECT_EQ(log_.Take(), "L noted, L leaves, ~L");
}

TEST_F(Component, APartHearsOfItsHolderWithoutAWordFromIt) {
    auto holder = Create<TPartHolder>(log_);
    holder->Part.Number = 7;
    RegisterClasses<TPartHolder>();
    EXPECT_THAT(FormText(*holder), testing::HasSubstr("Number = 7"));

    auto copy = Create<TPartHolder>(log_);
    ReadFormText(FormText(*holder), *copy);
    EXPECT_EQ(copy->Part.Number, 7);
    // The part is told after the holder's whole Loaded override has run, including what that does
    // after the inherited call.
    EXPECT_EQ(log_.Take(), "holder loaded, loaded");

    TProbe& owned = copy->Make<TProbe>(log_, "Owned");
    owned.Free();
    copy.reset();
    EXPECT_EQ(log_.Take(), "Owned leaves, Owned removed, ~Owned, destroying, holder leaves");
}

TEST_F(Component, MayFreeItsOwnerWhileLeaving) {
    TProbe& probe = Add("A");
    // The owner goes while its child is halfway through leaving. "~A" appears once and last, so
    // the owner does not destroy the child a second time.
    probe.OnLeaving = [this] { owner_.reset(); };
    probe.Free();
    EXPECT_EQ(log_.Take(), "A leaves, O leaves, ~O, ~A");
}

TEST_F(Component, ListenerMayFreeItselfOrOthersAndEachIsToldOnce) {
    TProbe& first = Add("A");
    TProbe& second = Add("B");
    TProbe& third = Add("C");
    int told = 0;
    first.LogNotices();
    third.OnNotice = [&](TComponent*, TOperation operation) {
        // Only insertions count, and only the first one frees B; the notice that B has gone must
        // not count.
        if (operation == TOperation::opInsert && ++told == 1) second.Free();
    };
    TProbe& last = Add("D", [](TProbe& self) {
        self.OnNotice = [&self](TComponent* component, TOperation) {
            if (component->Name() == "E") self.Free();
        };
    });
    EXPECT_EQ(told, 1);
    // Listeners hear from the newest to the oldest: C frees B before A is told of D, and B is
    // passed over.
    EXPECT_EQ(log_.Take(), "B leaves, A -B, ~B, A +D");

    const TWeakPtr<TProbe> weak = &last;
    Add("E");
    EXPECT_EQ(weak, nullptr);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(log_.Take(), "D leaves, A -D, ~D, A +E");
}

TEST_F(Component, FreeNotificationTellsOnceWhoeverOwnsTheListener) {
    TProbe& target = Add("T");
    TProbe& sibling = Add("S");
    const auto stranger = Create<TProbe>(log_, "X");
    // This listener dies at the end of the statement, so the target has to forget it before it is
    // freed itself.
    target.FreeNotification(*Create<TProbe>(log_, "Gone"));
    // S hears of its sibling in any case and X registers twice, yet each is told once.
    for (TProbe* listener : {&sibling, stranger.get(), stranger.get()}) {
        listener->LogNotices();
        target.FreeNotification(*listener);
    }
    log_.Take();
    target.Free();
    EXPECT_EQ(log_.Take(), "T leaves, X -T, S -T, ~T");
}

TEST_F(Component, WeakPointersGoInAnyOrder) {
    TProbe& one = Add("A");
    TProbe& other = Add("B");
    std::vector<TWeakPtr<TProbe>> pointers(5, &one);
    // Erasing shifts the later pointers down by one, so their links to the component must move
    // with them.
    pointers.erase(pointers.begin() + 1);
    pointers[2] = &other;
    one.Free();
    EXPECT_THAT(pointers, ElementsAre(nullptr, nullptr, &other, nullptr));
}

TEST_F(Component, NamesAreIdentifiersAndUniqueWithoutCase) {
    TProbe& probe = Add("Alpha");
    TProbe& other = Add("Beta");
    EXPECT_EQ(owner_->FindComponent("ALPHA"), &probe);
    EXPECT_THROW(other.SetName("alpha"), EComponentError);
    EXPECT_THROW(other.SetName("1st"), EComponentError);
    EXPECT_EQ(other.Name(), "Beta");
    // Changing only the case of its own name is no clash with itself.
    probe.SetName("ALPHA");
    probe.SetName("");
    // Several components may go without a name, which is why looking for the empty name finds none
    // of them.
    other.SetName("");
    EXPECT_EQ(owner_->FindComponent(""), nullptr);
}

TEST_F(Component, MovesBetweenOwners) {
    const auto other = Create<TProbe>(log_, "P");
    TProbe& probe = Add("A");
    owner_->LogNotices();
    other->LogNotices();
    // RemoveComponent hands the ownership over and InsertComponent takes it, so the component is
    // never destroyed on the way.
    other->InsertComponent(owner_->RemoveComponent(probe));
    EXPECT_EQ(log_.Take(), "O -A, P +A");
    EXPECT_THAT(other->Components(), ElementsAre(&probe));
    EXPECT_THROW(owner_->RemoveComponent(probe), EComponentError);
}

/// Defines "Count" twice: as its own, and again as an older version of it did, which its base class still does.
class TTwiceDefined : public TComponent {
    RYX_CLASS(TTwiceDefined, TComponent)
    static void Describe(TClassBuilder<TTwiceDefined>&);

public:
    using TComponent::TComponent;

    int Count = 0;
    int OldCount = 0;
    // Makes the second definition claim data even when OldCount is 0, so it would be written if it
    // were given the chance.
    bool OldHasData = true;

protected:
    void DefineProperties(TFiler& filer) override {
        filer.DefineProperty(
            "Count", [this](TReader& reader) { Count = reader.ReadInteger(); },
            [this](TWriter& writer) { writer.WriteInteger(Count); }, Count != 0);
        // Spelled in lower case because names are compared without case: this is the same property
        // as the one above.
        filer.DefineProperty(
            "count", [this](TReader& reader) { OldCount = reader.ReadInteger(); },
            [this](TWriter& writer) { writer.WriteInteger(OldCount); }, OldHasData);
    }
};

void TTwiceDefined::Describe(TClassBuilder<TTwiceDefined>&) {}

TEST(DefinedProperties, OfTwoDefinitionsOfOneNameTheFirstReadsAndWrites) {
    RegisterClasses<TTwiceDefined>();
    const auto twice = Create<TTwiceDefined>();
    ReadFormText("object TTwiceDefined Count = 5 end", *twice);
    EXPECT_EQ(twice->Count, 5);
    EXPECT_EQ(twice->OldCount, 0);

    twice->OldCount = 9;
    EXPECT_EQ(FormText(*twice), "object TTwiceDefined\n  Count = 5\nend\n");
    // The first has nothing to store; the second stores nothing in its place, which the first would read.
    twice->Count = 0;
    EXPECT_EQ(FormText(*twice), "object TTwiceDefined\nend\n");
}

}  // namespace
}  // namespace ryx::test
