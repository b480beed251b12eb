/*
 * Puts five extenders and six spies on one form window, where each hooks the messages, and checks
 * that they work as a chain. A message passes from the last loaded to the first and then to the
 * form, unless one of them answers it on the way. The spies write their names to a shared log,
 * which shows how far a message came. Extenders are then freed in several orders to show that the
 * rest of the chain holds.
 */
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/forms/extenders/form_shadow.h>
#include <ryx/forms/extenders/system_menu_extender.h>

#include <ryx/platform/components/class_registry.h>

#include "support/test_bed.h"

#include <array>
#include <set>

namespace ryx::test {
namespace {

constexpr UINT kPing = WM_APP + 7;

// The spies are made while the form is read, with no chance to hand them a log, so they find it
// here. The fixture sets it before a form is loaded.
constinit TEventLog* events = nullptr;

/// Tells which messages of interest reach it, on its way along the form's chain.
class TChainSpy : public TRYXWndProcComponent {
    RYX_CLASS(TChainSpy, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TChainSpy>&) {}

public:
    using TRYXWndProcComponent::TRYXWndProcComponent;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == kPing || message.Msg == WM_GETTEXTLENGTH || message.Msg == WM_ERASEBKGND) {
            events->Add(Name());
        }
        // Passing the message on keeps the chain whole; without it nothing loaded earlier would
        // hear anything.
        Inherited::WndProc(message);
    }
};

/// Is read from all_extenders.form: the five extenders, with a spy before and after each.
class TAllExtendersForm : public TForm {
    RYX_CLASS(TAllExtendersForm, TForm)
    static void Describe(TClassBuilder<TAllExtendersForm>&) {}

public:
    using TForm::TForm;

protected:
    void Dispatch(TMessage& message) override {
        if (message.Msg != kPing) return TForm::Dispatch(message);
        events->Add("form");
        message.Result = 1;
    }
};

class ExtendersTogether : public testing::Test {
protected:
    ExtendersTogether() {
        events = &Log;
        // The form's description names its classes as text, so they have to be registered before
        // the first Load.
        RegisterClasses<TChainSpy, TAllExtendersForm>();
    }

    std::unique_ptr<TAllExtendersForm> Load() {
        auto form = Create<TAllExtendersForm>();
        // The settings go to the test's own folder. Two loads within one test share the file, so
        // the second finds what the first has saved.
        form->Component<TRYXIniCtrl>("Store").SetIniFile(Folder.Path("settings.ini"));
        return form;
    }

    std::string Send(TForm& form, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        // Drops what earlier messages have left in the log, so the result tells of this message
        // alone.
        Log.Take();
        SendMessageA(form.Handle(), msg, wParam, lParam);
        return Log.Take();
    }

    TTempFolder Folder;
    TEventLog Log;
};

TEST_F(ExtendersTogether, TheLastLoadedSeesEachMessageFirst) {
    auto form = Load();
    form->Show();
    EXPECT_EQ(Send(*form, kPing), "Spy5, Spy4, Spy3, Spy2, Spy1, Spy0, form");
    // The fill answers the erasing, and the styler the question for the text's length: those before them never hear.
    TBitmap surface;
    surface.SetSize({400, 300});
    EXPECT_EQ(Send(*form, WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.Canvas().Handle())), "Spy5");
    EXPECT_EQ(TSnapshot(surface).At(10, 10), clRed);
    // The list ends at Spy2, so the styler sits between Spy1 and Spy2 and answers before Spy1 is
    // asked.
    EXPECT_EQ(Send(*form, WM_GETTEXTLENGTH), "Spy5, Spy4, Spy3, Spy2");
}

TEST_F(ExtendersTogether, AnyOfThemMayGoFirstAndTheRestKeepWorking) {
    constexpr std::array<std::array<const char*, 5>, 4> orders{{
        {"Extender", "Styler", "Shadow", "SysMenu", "Fill"},
        {"Fill", "SysMenu", "Shadow", "Styler", "Extender"},
        {"Shadow", "Extender", "Fill", "Styler", "SysMenu"},
        {"SysMenu", "Fill", "Extender", "Shadow", "Styler"},
    }};
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0]);
        auto form = Load();
        HWND window = form->Handle();
        // The form's own procedure is its window class's; the hooks lie above it until the last goes.
        const LONG_PTR ownProcedure = GetClassLongPtrA(window, GCLP_WNDPROC);
        EXPECT_NE(GetWindowLongPtrA(window, GWLP_WNDPROC), ownProcedure);
        form->Show();
        form->Component<TRYXSysMenu>("SysMenu").OnClick = Log.Handler("click");
        std::set<std::string> gone;
        // Tests each extender by an effect of its own, which must show while it is there and be
        // absent once it is in gone. It runs before the first removal and after each one.
        const auto check = [&] {
            const auto here = [&](const char* name) { return !gone.contains(name); };
            MINMAXINFO sizes{};
            SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&sizes));
            EXPECT_EQ(sizes.ptMinTrackSize.x == 200, here("Extender"));
            // The styler answers 1 for the blank that stands in while it holds the caption.
            // Without it the form's own text of three characters counts.
            EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), here("Styler") ? 1 : 3);
            EXPECT_EQ(Send(*form, WM_SYSCOMMAND, 1), here("SysMenu") ? "click" : "");
            TBitmap surface;
            surface.SetSize({400, 300});
            SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.Canvas().Handle()), 0);
            EXPECT_EQ(TSnapshot(surface).At(10, 10) == clRed, here("Fill"));
            // The form moves at each check, so a shadow that had stopped following would no longer
            // touch its right edge.
            form->SetLeft(form->Left() + 5);
            if (here("Shadow")) {
                RECT shadow{};
                GetWindowRect(form->Component<TRYXFormShadow>("Shadow").RightShadow(), &shadow);
                EXPECT_EQ(shadow.left, form->Left() + form->Width());
            }
            EXPECT_EQ(Send(*form, kPing), "Spy5, Spy4, Spy3, Spy2, Spy1, Spy0, form");
        };
        check();
        for (const char* name : order) {
            form->FindComponent(name)->Free();
            gone.insert(name);
            check();
        }
        // The spies hook the window too, so the form's own procedure returns when the last of them
        // is gone, here again in a mixed order.
        for (const char* spy : {"Spy3", "Spy0", "Spy5", "Spy1", "Spy4", "Spy2"}) form->FindComponent(spy)->Free();
        EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), ownProcedure);
        EXPECT_EQ(Send(*form, kPing), "form");
    }
}

TEST_F(ExtendersTogether, ThePlacementSavedOnClosingComesBackOnTheNextStart) {
    {
        auto form = Load();
        form->Show();
        // The form is destroyed at the end of this block, so these bounds are the last ones it has
        // to save.
        form->SetBounds(150, 110, 380, 260);
    }
    auto form = Load();
    form->Show();
    EXPECT_EQ(form->BoundsRect(), Bounds(150, 110, 380, 260));
    EXPECT_EQ(form->Caption(), " ") << "the styler holds the caption";
    EXPECT_NE(form->Component<TRYXFormShadow>("Shadow").RightShadow(), nullptr);
}

}  // namespace
}  // namespace ryx::test
