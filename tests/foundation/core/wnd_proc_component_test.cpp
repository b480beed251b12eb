#include <ryx/foundation/core/wnd_proc_component.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

constexpr UINT kPing = WM_APP + 1;
constexpr LRESULT kPong = 42;

constinit TEventLog* events = nullptr;

class TSpy : public TRYXWndProcComponent {
    RYX_CLASS(TSpy, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TSpy>&);

public:
    using TRYXWndProcComponent::SetUseFrame;
    using TRYXWndProcComponent::TRYXWndProcComponent;

    TNotifyEvent OnPing;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_DESTROY) events->Add(Name() + " destroy");
        if (message.Msg == kPing) {
            events->Add(Name());
            OnPing(this);
        }
        Inherited::WndProc(message);
    }

    bool AppWndProc(TMessage& message) override {
        if (message.Msg == kPing) message.Result = kPong;
        return message.Msg == kPing;
    }

    void RestoreState() override { events->Add("restore"); }
};

void TSpy::Describe(TClassBuilder<TSpy>& spy) {
    spy.Publish("Enabled", "HandleApp");
}

class TPongForm : public TForm {
public:
    using TForm::TForm;

protected:
    void Dispatch(TMessage& message) override {
        if (message.Msg == WM_DESTROY) {
            events->Add("form destroy");
            SendMessageA(ExistingHandle(), kPing, 0, 0);
        }
        if (message.Msg != kPing) return TForm::Dispatch(message);
        events->Add("form");
        message.Result = kPong;
    }
};

class WndProcComponent : public testing::Test {
protected:
    WndProcComponent() {
        events = &Log;
        RegisterClasses<TSpy>();
    }

    /// Reads the spies A, with those properties, and B.
    void Load(const std::string& properties = "") {
        ReadFormText("object Form: TForm\n object A: TSpy\n" + properties + "\n end\n object B: TSpy\n end\nend",
                     *Form);
        Log.Take();
    }

    TSpy& Spy(std::string_view name) { return Form->Component<TSpy>(name); }

    std::string Ping() {
        EXPECT_EQ(SendMessageA(Form->Handle(), kPing, 0, 0), kPong);
        return Log.Take();
    }

    TEventLog Log;
    std::unique_ptr<TForm> Form = Create<TPongForm>();
};

TEST_F(WndProcComponent, TheLastToHookComesFirstAndTheFirstMayGo) {
    Load();
    EXPECT_EQ(Ping(), "B, A, form");
    Spy("A").Free();
    EXPECT_EQ(Ping(), "B, form");
    Spy("B").Free();
    EXPECT_EQ(Ping(), "form");
}

TEST_F(WndProcComponent, EnablingHooksAndOnlySilentRemoveUnhooks) {
    Load("Enabled = False");
    EXPECT_EQ(Ping(), "B, form");
    Spy("A").SetEnabled(true);
    Spy("A").SetEnabled(false);
    EXPECT_EQ(Ping(), "restore, A, B, form");
    Spy("A").SetEnabled(true);
    EXPECT_EQ(Ping(), "A, B, form");
    Spy("A").SilentRemove();
    EXPECT_EQ(Ping(), "restore, B, form");
}

TEST_F(WndProcComponent, OneThatIsFreedOnTheWayStillPassesTheMessageOn) {
    Load();
    Spy("B").OnPing = [&] { Spy("B").Free(); };
    EXPECT_EQ(Ping(), "B, A, form");
    EXPECT_EQ(Ping(), "A, form");
}

TEST_F(WndProcComponent, AfterTheWindowsEndOnlyTheFormHearsMore) {
    Load();
    EXPECT_TRUE(Spy("A").ValidOwner());
    Form->DestroyHandle();
    EXPECT_EQ(Log.Take(), "B destroy, A destroy, form destroy, form");
    EXPECT_FALSE(Spy("A").ValidOwner());

    Spy("A").Free();
    EXPECT_FALSE(Form->HandleAllocated());
}

TEST_F(WndProcComponent, OfAnMDIFrameTheClientIsHookedUnlessTheFrameIsAskedFor) {
    Form->SetFormStyle(TFormStyle::fsMDIForm);
    Load("Enabled = False");
    Spy("A").SetUseFrame(true);
    Spy("A").SetEnabled(true);
    EXPECT_EQ(Ping(), "A, form");
    SendMessageA(Form->ClientHandle(), kPing, 0, 0);
    EXPECT_EQ(Log.Take(), "B");
}

TEST_F(WndProcComponent, AnMDIChildIsUnhookedWithItsWindowAndCanBeHookedAgain) {
    const auto frame = Create<TForm>();
    frame->SetFormStyle(TFormStyle::fsMDIForm);
    Application().SetMainForm(frame.get());
    Form->SetFormStyle(TFormStyle::fsMDIChild);
    Load();

    Form->DestroyHandle();
    EXPECT_THAT(Log.Take(), testing::StartsWith("B destroy, A destroy, form destroy"));
    Spy("A").Init();
    EXPECT_EQ(Ping(), "A, form");
    Form.reset();
}

TEST_F(WndProcComponent, NothingIsHookedInADesignerOrWithoutAWindow) {
    Form->SetDesigning(true);
    Load();
    Spy("A").SetEnabled(false);
    Spy("A").SetEnabled(true);
    Spy("A").Init();
    EXPECT_EQ(Ping(), "form");

    const auto owner = Create<TComponent>();
    const auto parentless = Create<TWinControl>();
    for (TComponent* each : std::initializer_list<TComponent*>{owner.get(), parentless.get()}) {
        auto& spy = each->Make<TSpy>();
        spy.Init();
        EXPECT_FALSE(spy.IsHooked());
    }
}

TEST_F(WndProcComponent, OnlyAFormFileCanAskForTheApplicationsWindow) {
    Load("HandleApp = True");
    Spy("B").SetHandleApp(true);
    EXPECT_FALSE(Spy("B").HandleApp());

    EXPECT_EQ(SendMessageA(Application().Handle(), kPing, 0, 0), kPong);
    Spy("A").Free();
    EXPECT_EQ(SendMessageA(Application().Handle(), kPing, 0, 0), 0);
}

}  // namespace
}  // namespace ryx::test
