#include <ryx/platform/components/component.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>

#include "support/event_log.h"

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
    ~TProbe() override { log_.Add("~" + Name()); }

    TNotifyEvent OnMade;
    TNotifyEvent OnLeaving;
    TNotifyEvent OnAction;
    TEvent<void(TComponent*, TOperation)> OnNotice;

    void LogNotices() {
        OnNotice = [this](TComponent* component, TOperation operation) {
            log_.Add(Name() + (operation == TOperation::opInsert ? " +" : " -") + component->Name());
        };
    }

protected:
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
    probe.DeclareEvent("OnNotice", &TProbe::OnNotice);
}

class Component : public testing::Test {
protected:
    TProbe& Add(const std::string& name, const std::function<void(TProbe&)>& script = {}) {
        return owner_->Make<TProbe>(log_, name, script);
    }

    TEventLog log_;
    std::unique_ptr<TProbe> owner_ = Create<TProbe>(log_, "O");
};

TEST_F(Component, EntersItsOwnerBetweenTheTwoStepsOfConstruction) {
    owner_->SetDesigning(true);
    owner_->LogNotices();
    Add("A", [this](TProbe& self) {
        EXPECT_EQ(self.Owner(), owner_.get());
        EXPECT_TRUE(self.IsDesigning());
        EXPECT_TRUE(owner_->Components().empty());
        self.LogNotices();
        self.OnMade = log_.Handler("made");
    });
    EXPECT_EQ(log_.Take(), "O +A, A +A, made");
}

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
    EXPECT_THROW(Add("A", [](TProbe& self) { self.OnMade = [] { Abort(); }; }), EAbort);
    EXPECT_EQ(log_.Take(), "O +A, A leaves, O -A, ~A");
    EXPECT_THROW(Add("B", [](TProbe& self) { self.OnMade = [&self] { self.Free(); }; }), EComponentError);
    EXPECT_TRUE(owner_->Components().empty());
}

TEST_F(Component, OwnerLeavesFirstAndIsDestroyedLast) {
    TProbe& first = Add("A");
    Add("B");
    owner_->OnLeaving = [&first] { EXPECT_TRUE(first.IsDestroying()); };
    owner_.reset();
    EXPECT_EQ(log_.Take(), "O leaves, B leaves, ~B, A leaves, ~A, ~O");
}

TEST_F(Component, ExceptionWhileLeavingIsReportedAndTheTeardownGoesOn) {
    SetExceptionReporter([](TObject* sender) { static_cast<TProbe*>(sender)->OnAction(sender); });
    TProbe& probe = Add("A");
    probe.OnLeaving = [] { Abort(); };
    probe.OnAction = log_.Handler("reported");
    probe.Free();
    SetExceptionReporter(nullptr);
    EXPECT_EQ(log_.Take(), "A leaves, reported, ~A");
}

TEST_F(Component, PinnedOneIsUnlinkedAndSilencedAtOnceButDestroyedLater) {
    TProbe& probe = Add("A");
    const TWeakPtr<TProbe> weak = &probe;
    probe.OnAction = [&probe] { probe.Free(); };
    probe.LogNotices();
    {
        const TPin pin(&probe);
        probe.OnAction(nullptr);
        probe.Free();
        EXPECT_TRUE(probe.IsFreed());
        EXPECT_FALSE(probe.OnAction || probe.OnNotice);
        EXPECT_EQ(weak, nullptr);
        EXPECT_EQ(TWeakPtr<TProbe>(&probe), nullptr);
        EXPECT_TRUE(owner_->Components().empty());
        EXPECT_EQ(log_.Take(), "A leaves, A -A");
        probe.Make<TProbe>(log_, "Late");
    }
    EXPECT_EQ(log_.Take(), "~A, Late leaves, ~Late");
}

TEST_F(Component, MayFreeItsOwnerWhileLeaving) {
    TProbe& probe = Add("A");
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
        if (operation == TOperation::opInsert && ++told == 1) second.Free();
    };
    TProbe& last = Add("D", [](TProbe& self) {
        self.OnNotice = [&self](TComponent* component, TOperation) {
            if (component->Name() == "E") self.Free();
        };
    });
    EXPECT_EQ(told, 1);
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
    target.FreeNotification(*Create<TProbe>(log_, "Gone"));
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
    probe.SetName("ALPHA");
    probe.SetName("");
    other.SetName("");
    EXPECT_EQ(owner_->FindComponent(""), nullptr);
}

TEST_F(Component, MovesBetweenOwners) {
    const auto other = Create<TProbe>(log_, "P");
    TProbe& probe = Add("A");
    owner_->LogNotices();
    other->LogNotices();
    other->InsertComponent(owner_->RemoveComponent(probe));
    EXPECT_EQ(log_.Take(), "O -A, P +A");
    EXPECT_THAT(other->Components(), ElementsAre(&probe));
    EXPECT_THROW(owner_->RemoveComponent(probe), EComponentError);
}

}  // namespace
}  // namespace ryx::test
