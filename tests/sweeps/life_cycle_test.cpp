#include <ryx/controls/graphic/displays/clock.h>
#include <ryx/controls/graphic/images/animation.h>
#include <ryx/controls/graphic/images/scroll_text.h>
#include <ryx/foundation/core/timer_pool.h>
#include <ryx/foundation/system/hi_timer.h>
#include <ryx/platform/runtime/format.h>

#include "sweeps/stage.h"

namespace ryx::test {
namespace {

using namespace std::string_view_literals;
using TAction = std::function<void(TComponent&)>;

/// An event that is not to be required of a class and its descendants.
struct TSilentEvent {
    std::string_view Class;
    std::string_view Event;
    std::string_view Reason;
};

constexpr TSilentEvent kSilentEvents[] = {
    {"TRYXDockSpeedButton", "OnDblClick",
     "A button answers a double click only while it is held down in a group, and this one publishes no GroupIndex."},
    {"TRYXDBSpeedButton", "OnDblClick", "Likewise."},
    {"TCustomComboBox", "OnClick", "A combo box clicks when an item is chosen; a click on it only opens the list."},
    {"TCustomComboBox", "OnDblClick", "Only the list of a simple combo box, which its style must ask for, takes one."},
    {"TRYXListBox", "OnClick", "The list inside takes the mouse; a list box that is loaded hands it these handlers."},
    {"TRYXListBox", "OnDblClick", "Likewise."},
    {"TRYXListBox", "OnMouseDown", "Likewise."},
    {"TRYXListBox", "OnMouseMove", "Likewise."},
    {"TRYXListBox", "OnMouseUp", "Likewise."},
    {"TRYXStatusBar", "OnClick", "The bar takes the left button for its panels, and clicks with no other."},
    {"TRYXButtonBar", "OnMouseMove", "The bar follows the pointer itself and hands no move on."},
    {"TRYXButtonBar", "OnMouseUp", "The bar takes every release itself, to click and move its items."},
    {"TRYXDBTrackBar", "OnMouseDown", "Without a record that it can edit, the bar drops a press and all it would do."},
    {"TRYXDBRadioGroup", "OnClick", "A group clicks when its value changes, and one bound to no field refuses that."},
    {"TRYXDBCheckGroup", "OnClick", "Likewise."},
};

/// Starts what a class does not start by itself, in a way that ends on a tick. The last call may fire an event that
/// frees the component.
struct TStarter {
    const TClass& Class;
    TAction Start;
};

template <class T>
TStarter StartOf(std::function<void(T&)> start) {
    return {T::Class(), [start = std::move(start)](TComponent& subject) { start(static_cast<T&>(subject)); }};
}

const TStarter kStarters[] = {
    StartOf<TRYXTimerPool>([](TRYXTimerPool& pool) { pool.AddTimer(1, pool.MinInterval(), nullptr); }),
    StartOf<TRYXHiTimer>([](TRYXHiTimer& timer) {
        timer.SetInterval(timer.MinPeriod());
        timer.SetEnabled(true);
    }),
    StartOf<TRYXAniCtrl>([](TRYXAniCtrl& animation) {
        animation.SetAnimationStyle(TRYXAnimationStyle::asRepeat);
        animation.Play();
    }),
    StartOf<TRYXScrollText>([](TRYXScrollText& text) {
        text.SetScrollStyle(TRYXScrollStyle::ssOnce);
        text.SetSteps(2);
        text.Execute();
    }),
    // A countdown of no time ends at the next tick, and sounds the alarm.
    StartOf<TRYXClock>([](TRYXClock& clock) {
        clock.Countdown().SetMinute(0);
        clock.SetOptions(clock.Options().With(TRYXClockOption::coEnableAlarm));
        clock.StartCountdown();
    }),
};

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

    /// The ways in which `Provoke` treats the component.
    enum class TWay {
        SwitchedOn,  ///< Every switch on, and all kinds of input.
        Going,       ///< Started, then clicked and dragged.
        Grouped,     ///< The same, held down in a group: a button answers a double click only then.
    };

    /// Takes away what would swallow a click, and starts what does not start by itself, in a way that ends on a tick.
    /// What starts it is the last call, since that may fire an event that frees the subject.
    static void SetGoing(TComponent& subject, TWay way) {
        if (const auto menu = FindLeaf(subject, "DropDownMenu")) menu->TrySet(static_cast<TPersistent*>(nullptr));
        if (const auto holes = FindLeaf(subject, "AllowTransparency")) holes->TrySet(std::int64_t{0});
        if (const auto stop = FindLeaf(subject, "StopFrame")) stop->TrySet(std::int64_t{2});
        for (const char* path : {"GroupIndex", "AllowAllUp", "Pressed"}) {
            if (way != TWay::Grouped) break;
            if (const auto leaf = FindLeaf(subject, path)) leaf->TrySet(std::int64_t{1});
        }

        const auto starter =
            std::ranges::find_if(kStarters, [&](const auto& each) { return subject.InheritsFrom(each.Class); });
        if (starter != std::end(kStarters)) starter->Start(subject);
    }

    /// Clicks in the middle, drags the control onto itself, and leaves it.
    static void ClickAndDrag(const TWeakPtr<TComponent>& subject) {
        const auto control = [&subject] { return dynamic_cast<TControl*>(subject.Get()); };
        if (control()) Click(*control());
        if (control()) DoubleClick(*control());
        if (!control()) return;
        const TPoint middle(control()->Width() / 2, control()->Height() / 2);
        control()->SetDragMode(TDragMode::dmAutomatic);
        Drag(*control(), middle - TPoint(4, 0), middle + TPoint(4, 0));
        if (control()) MoveMouseAway();
    }

    /// Runs `action` from `event` of a new component, and tells whether the event came. Some come only with every
    /// switch on, and others only without.
    bool Provoke(TStage& stage, const TPropertyInfo& event, TWay way, const TAction& action) {
        const TWeakPtr<TComponent> subject = &stage.Enter(Subject());
        const bool switchedOn = way == TWay::SwitchedOn;
        if (switchedOn) SwitchEverythingOn(*subject);
        Pump();
        bool fired = false;
        const TEvent<void()> handler = [&] {
            fired = true;
            if (subject) action(*subject);
        };
        event.Set(*subject, handler.Handler());
        Tolerating([&] {
            if (switchedOn) return Handle(subject);
            SetGoing(*subject, way);
            AdvanceTime(1100);
            ClickAndDrag(subject);
            // Some timers count real time.
            if (IsTimerEvent(event.Name)) (void)PumpUntil([&] { return fired; });
        });
        Tolerating([&] {
            if (subject) subject->Free();
        });
        ResetInput();
        EXPECT_EQ(RunningTimerCount(), 0);
        return fired;
    }

    bool IsMouseEvent(std::string_view name) const {
        return Subject().InheritsFrom(TControl::Class()) &&
               IsOneOf(name, "OnClick"sv, "OnDblClick"sv, "OnMouseDown"sv, "OnMouseMove"sv, "OnMouseUp"sv,
                       "OnMouseEnter"sv, "OnMouseExit"sv);
    }

    bool IsSilent(std::string_view name) const {
        // By the name of any ancestor, registered or not.
        const auto descends = [this](std::string_view ancestor) {
            for (const TClass* type = &Subject(); type; type = type->Parent()) {
                if (type->Name() == ancestor) return true;
            }
            return false;
        };
        return std::ranges::any_of(
            kSilentEvents, [&](const TSilentEvent& each) { return each.Event == name && descends(each.Class); });
    }

    /// What a tick fires, of whichever class publishes it.
    static bool IsTimerEvent(std::string_view name) {
        return IsOneOf(name, "OnTimer"sv, "OnAlarm"sv, "OnCountdownEnd"sv, "OnAnimate"sv, "OnScroll"sv, "OnStop"sv);
    }

    /// Gives each event in turn a handler that runs `action` on the component. The mouse's and the timers' must come,
    /// but for those in `kSilentEvents`.
    void ForEachEvent(const TAction& action) {
        TStage stage = StageOn(Form());
        for (const TPropertyInfo& event : Subject().Properties()) {
            if (event.Type.Kind != TTypeKind::Event) continue;
            SCOPED_TRACE(event.Name);
            const bool fired = Provoke(stage, event, TWay::SwitchedOn, action) ||
                               Provoke(stage, event, TWay::Going, action) ||
                               (IsMouseEvent(event.Name) && Provoke(stage, event, TWay::Grouped, action));
            const bool required = (IsMouseEvent(event.Name) || IsTimerEvent(event.Name)) && !IsSilent(event.Name);
            EXPECT_TRUE(fired || !required) << "It never came";
        }
    }
};

TEST_P(LifeCycle, GoesInAnyOrderWithItsParentItsLinksAndItsOwner) {
    for (const bool designing : {false, true}) {
        // The subject, its parent, what it links to; the owner ends each order.
        for (const std::string order : {"", "s", "p", "l", "ls", "lp", "pl", "slp"}) {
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
