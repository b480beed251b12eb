#include <ryx/platform/runtime/format.h>

#include "sweeps/stage.h"

namespace ryx::test {
namespace {

class LifeCycle : public TSweep {
protected:
    /// Lives a little, so that whatever still points at something freed is used.
    static void Live(TWinControl* scene) {
        if (scene) scene->Invalidate();
        Pump();
        AdvanceTime(100);
    }

    /// What a user can do to a control with the mouse and the keyboard, for as long as it exists.
    static void Handle(const TWeakPtr<TComponent>& subject) {
        const std::function<void(TControl&)> actions[] = {
            [](TControl& control) { PressMouse(control); },
            [](TControl&) { AdvanceTime(1100); },
            [](TControl&) { ReleaseMouse(); },
            [](TControl& control) { DoubleClick(control, TPoint(4, 4)); },
            [](TControl& control) { RightClick(control); },
            [](TControl&) { TypeKey(VK_SPACE); },
            [](TControl&) {
                TypeKeys({VK_MENU, 'T'});
            },
            [](TControl& control) { control.SetWidth(control.Width() + 1); },
        };
        for (const auto& action : actions) {
            if (auto* control = dynamic_cast<TControl*>(subject.Get())) action(*control);
        }
        ResetInput();
        AdvanceTime(1100);
    }

    /// Gives each event in turn a handler that runs `action` on the component.
    void ForEachEvent(const std::function<void(TComponent&)>& action) {
        TStage stage = StageOn(Form());
        for (const TPropertyInfo& event : Subject().Properties()) {
            if (event.Type.Kind != TTypeKind::Event) continue;
            SCOPED_TRACE(event.Name);
            const TWeakPtr<TComponent> subject = &stage.Enter(Subject());
            SwitchEverythingOn(*subject);
            Pump();
            event.Set(*subject, TEvent<void()>([&] {
                                    if (subject) action(*subject);
                                }).Handler());
            Tolerating([&] { Handle(subject); });
            Tolerating([&] {
                if (subject) subject->Free();
            });
            ResetInput();
            EXPECT_EQ(RunningTimerCount(), 0);
        }
    }
};

TEST_P(LifeCycle, GoesInAnyOrderWithItsParentItsLinksAndItsOwner) {
    for (const bool designing : {false, true}) {
        // The subject, its parent, what it links to; the owner ends each order.
        for (const std::string order : {"", "s", "p", "l", "ls", "lp", "slp"}) {
            SCOPED_TRACE(Format("order \"%s\"%s", order, designing ? ", designing" : ""));
            auto form = Create<TForm>();
            form->SetDesigning(designing);
            TStage stage = StageOn(*form);
            const TWeakPtr<TComponent> subject = &stage.Enter(Subject());
            const TWeakPtr<TWinControl> parent = &stage.Panel();
            SwitchEverythingOn(*subject);
            form->Show();
            Live(parent);
            for (const char step : order) {
                step == 's' ? subject->Free() : step == 'p' ? parent->Free() : stage.Props().Free();
                Live(parent);
            }
            form.reset();
            EXPECT_EQ(RunningTimerCount(), 0);
        }
    }
}

TEST_P(LifeCycle, WorksWithoutAParentAndWithoutASize) {
    TStage stage = StageOn(Form());
    auto* control = dynamic_cast<TControl*>(&stage.Enter(Subject()));
    if (!control) return;
    control->SetSize(0, 0);
    control->Repaint();
    Live(&stage.Panel());

    control->Hide();
    control->SetParent(nullptr);
    control->SetSize(40, 40);
    control->Font().SetSize(20);
    if (!dynamic_cast<TForm*>(control)) SwitchEverythingOn(*control);
    control->Repaint();
    Live(&stage.Panel());

    control->SetParent(&Form());
    Live(&Form());
}

TEST_P(LifeCycle, MayBeFreedFromEachOfItsEvents) {
    ForEachEvent([](TComponent& subject) { subject.Free(); });
}

TEST_P(LifeCycle, SurvivesAnExceptionFromEachOfItsEvents) {
    ForEachEvent([](TComponent&) { throw Exception("From a handler"); });
}

RYX_SWEEP_ALL_CLASSES(LifeCycle);

}  // namespace
}  // namespace ryx::test
