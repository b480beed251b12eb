// Controls and forms that go at an awkward moment.

#include <ryx/package.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using Lifetime = TFormTest;

// A form that throws at the end of its constructor, when it already has a window, a menu, controls
// and another form to take down.
class TStillbornForm : public TForm {
public:
    TStillbornForm(const TInit& init, TWeakPtr<TForm>& link, bool& linkedAtTheEnd) : TForm(init) {
        link = this;
        SetMenu(&Make<TMainMenu>());
        Menu()->AddItem("File");
        Make<TEdit>().SetParent(this);
        Make<TLabel>().SetParent(this);
        // The inner form goes during the cleanup and notes whether the weak link to the outer one
        // still holds by then.
        Make<TForm>().OnDestroy = [&link, &linkedAtTheEnd] { linkedAtTheEnd = link != nullptr; };
        HandleNeeded();
        throw Exception("stillborn");
    }
};

class TGrudgingForm : public TForm {
public:
    using TForm::TForm;

    // Objects at the start of the destruction, which has to go on regardless.
    void BeforeDestruction() override { throw Exception("grudge"); }
};

/// Logs the departures that it hears of, and objects to each.
class TObjector : public TComponent {
public:
    TObjector(const TInit& init, TEventLog& log) : TComponent(init), log_(log) {}

    void Notification(TComponent* component, TOperation operation) override {
        // Components hear of other comings and goings too, so only the removal of the one with
        // this name counts.
        if (operation != TOperation::opRemove || component->Name() != "Leaver") return;
        log_.Add("told");
        throw Exception("no");
    }

private:
    TEventLog& log_;
};

TEST_F(Lifetime, AFormMayBeFreedByTheResizeThatASetterCauses) {
    const std::function<void(TForm&)> kChanges[] = {
        [](TForm& form) {
            form.SetClientSize({200, 200});
        },
        [](TForm& form) { form.SetBorderStyle(TFormBorderStyle::bsDialog); },
        [](TForm& form) { form.Menu()->AddItem("File"); },
        [](TForm& form) {
            // Handle is asked for when the window is gone. The answer must be null, and the check
            // after the change expects the form to be gone as well.
            form.DestroyHandle();
            EXPECT_EQ(form.Handle(), nullptr);
        },
    };
    for (const auto& change : kChanges) {
        const TWeakPtr<TForm> form = &Form().Make<TForm>();
        form->SetMenu(&form->Make<TMainMenu>());
        form->Show();
        // Set after Show, so that the resize that frees the form comes from the change under test.
        form->OnResize = [&form] { form->Free(); };
        change(*form);
        // The weak pointer turns null with the form. The reference given to the change must not be
        // used any more.
        EXPECT_EQ(form, nullptr);
    }
}

TEST_F(Lifetime, AGraphicControlMayBeFreedWhenItMovesOrIsHit) {
    for (const UINT fatal : {UINT{WM_WINDOWPOSCHANGED}, CM_HITTEST}) {
        auto& probe = Make<TGraphicProbe>(Bounds(0, 0, 10, 10));
        probe.OnMessage = [&probe, fatal](TMessage& message) {
            if (message.Msg == fatal) probe.Free();
        };
        // With WM_WINDOWPOSCHANGED the probe goes here, and with CM_HITTEST it lives until
        // ControlAtPos asks it. Either way the search must find nothing.
        probe.SetWidth(20);
        EXPECT_EQ(Form().ControlAtPos({5, 5}, false), nullptr);
        EXPECT_TRUE(Form().Controls().empty());
    }
}

TEST_F(Lifetime, AnyControlMayFreeItselfOrItsFormFromAnyMessage) {
    for (const bool wholeForm : {false, true}) {
        // Each round frees at a later message than the one before. If an undisturbed run sees 40
        // messages, rounds 1 to 40 each free at their own number, and round 41 sees only 40 and
        // ends the loop. Starting `seen` at 1 lets the first round in.
        for (int fatal = 1, seen = 1; seen >= fatal; ++fatal) {
            seen = 0;
            const TWeakPtr<TForm> form = &Form().Make<TForm>();
            const TWeakPtr<TWindowProbe> box = &form->Make<TWindowProbe>();
            const TWeakPtr<TGraphicProbe> dot = &form->Make<TGraphicProbe>();
            // Both probes count into the same number. It passes `fatal` just once, so nothing is
            // freed twice, however many messages follow.
            box->OnMessage = dot->OnMessage = [&](TMessage&) {
                if (++seen == fatal) wholeForm ? form->Free() : box->Free();
            };
            const std::function<void()> kSteps[] = {
                [&] { dot->SetBounds(0, 0, 9, 9); },
                [&] { dot->SetParent(box); },
                [&] { box->SetAlign(TAlign::alClient); },
                [&] { box->SetParent(form); },
                [&] { form->Show(); },
                [&] { box->SetFocus(); },
                [&] { box->Repaint(); },
                [&] { form->Font().SetSize(12); },
                [&] { box->RecreateWnd(); },
                [&] { box->SetEnabled(false); },
                [&] { box->SetParent(nullptr); },
            };
            for (const auto& step : kSteps) {
                // Once the box is gone, alone or with its form, the remaining steps have nothing
                // to work on.
                if (box) step();
            }
            // The handlers go before the form does, so that the messages of this cleanup are not
            // counted and free nothing.
            if (box) box->OnMessage = dot->OnMessage = nullptr;
            // The form made the dot as well, so it can outlive a box that was freed alone.
            if (dot) dot->OnMessage = nullptr;
            if (form) form->Free();
        }
    }
    // Only the fixture's own form may be left.
    EXPECT_EQ(Screen().Forms().size(), 1U);
}

TEST_F(Lifetime, AControlThatIsFreedByARightClickOpensNoMenu) {
    auto& menu = Make<TPopupMenu>();
    menu.OnPopup = Log.Handler("popup");
    auto& probe = Make<TGraphicProbe>(Bounds(0, 0, 10, 10));
    probe.SetPopupMenu(&menu);
    // The release of the button frees the probe before its menu would open, so OnPopup must stay
    // silent.
    probe.OnMouseUp = [&probe] { probe.Free(); };
    RightClick(probe);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Lifetime, AFormThatCannotBeMadeOrTornDownLeavesNothingBehind) {
    TWeakPtr<TForm> link;
    // Starts as true, so the test also fails if the inner form's handler never runs.
    bool linkedAtTheEnd = true;
    EXPECT_THROW(Form().Make<TStillbornForm>(link, linkedAtTheEnd), Exception);
    EXPECT_FALSE(linkedAtTheEnd);

    auto& grudging = Form().Make<TGrudgingForm>();
    grudging.Show();
    // The exception has to arrive as a reported error, and the form must leave the screen's list
    // all the same.
    EXPECT_EQ(ReportedErrors([&grudging] { grudging.Free(); }), "grudge");
    EXPECT_EQ(Screen().Forms().size(), 1U);
}

TEST_F(Lifetime, AllHearOfADepartureEvenIfOneThrows) {
    // Two of them, so that whichever is told first throws while the other has yet to hear.
    Form().Make<TObjector>(Log);
    Form().Make<TObjector>(Log);
    auto& leaver = Make<TComponent>();
    leaver.SetName("Leaver");
    EXPECT_EQ(ReportedErrors([&leaver] { leaver.Free(); }), "no, no");
    EXPECT_EQ(Log.Take(), "told, told");
}

TEST_F(Lifetime, ReadingStopsWhenAHandlerFreesTheForm) {
    auto& form = Form().Make<TForm>();
    // The font's height is read before the panel, so the form goes halfway and the reader must
    // give up instead of adding to it.
    form.Font().OnChange = [&form] { form.Free(); };
    EXPECT_THROW(ReadFormText("object F: TForm Font.Height = 30 object P: TPanel end end", form), EReadError);
}

TEST_F(Lifetime, ADyingFormIsNotModal) {
    auto& form = Form().Make<TForm>();
    // The call has to come back at once with mrCancel; a modal loop would wait for a form that is
    // already going.
    form.OnDestroy = [&form] { EXPECT_EQ(form.ShowModal(), mrCancel); };
    form.Free();
}

TEST(Shutdown, FormsAndControlsMayOutliveTheLibrary) {
    TEventLog log;
    Application().CreateForm<TForm>().OnDestroy = log.Handler("first");
    Application().CreateForm<TForm>().OnDestroy = log.Handler("second");
    // Held by the test and not by the application, and still expected to be told when the library
    // shuts down.
    auto form = Create<TForm>();
    form->OnDestroy = log.Handler("held");
    form->Make<TEdit>().SetParent(form.get());
    form->Show();
    auto guest = Create<TPanel>();
    // A plain window of no form, so the panel's parent is none of the library's own.
    HWND host = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    guest->SetParentWindow(host);

    Finalize();
    // The application's forms go in the reverse of the order in which they were made, and then the
    // held one.
    EXPECT_EQ(log.Take(), "second, first, held");
    EXPECT_FALSE(guest->HandleAllocated());
    DestroyWindow(host);
    // Both objects are let go after the shutdown. The form has had its OnDestroy, so nothing more
    // may be logged.
    form.reset();
    guest.reset();
    EXPECT_EQ(log.Take(), "");
    // Starts the library again for the tests that follow in the same process.
    Initialize();
}

}  // namespace
}  // namespace ryx::test
