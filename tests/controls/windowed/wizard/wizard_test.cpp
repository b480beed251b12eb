/*
 * Drives a three-page wizard on a live form through clicks and direct calls, then checks the page
 * shown, the button states and the order of events. The fixture builds the wizard and its pages
 * and gives the tests a log, into which handlers write short words that are read back as one
 * comma-separated string. Most tests start with the first page shown and change one thing: a veto,
 * an excluded page, a removal or a freed object. Several free the wizard or a page midway, so what
 * follows uses only objects that are still alive.
 */
#include <ryx/controls/windowed/wizard/wizard.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXInternalButtons;

// Wizard and pages are both made through the form harness and held here by reference and pointer
// only. A test may therefore free them itself, but `Pages` keeps the old pointer afterwards, and
// that entry must not be used again.
class Wizard : public TFormTest {
protected:
    Wizard() {
        Assist.SetName("Assist");
        // A new wizard is aligned to fill its parent, which would override fixed bounds. Without
        // this line the pixel values in the layout test would depend on the form's size.
        Assist.SetAlign(TAlign::alNone);
        Assist.SetBounds(0, 0, 400, 300);
        for (int i = 0; i < 3; ++i) {
            auto& page = Form().Make<TRYXAssistPage>();
            page.SetName("Page" + std::to_string(i + 1));
            page.SetAssistControl(&Assist);
            Pages.push_back(&page);
        }
        // Runs once all three pages are linked. The tests rely on the state after it: Page1 shown,
        // Back disabled, Next enabled.
        Assist.InitPages();
        Form().Show();
        Pump();
    }

    TRYXButton& Button(TRYXInternalButtons index) const { return Assist.GetButton(index); }

    /// Logs the page events under the pages' names.
    void LogPageEvents() {
        // The page passed in is the one about to be shown, not the one being left, so its name can
        // only be read when the event fires. The veto flag is left alone, so logging never blocks
        // a change.
        Assist.OnChanging = [this](TObject*, TRYXAssistPage* page, bool&) { Log.Add("changing " + page->Name()); };
        Assist.OnChange = Log.Handler("change");
        for (TRYXAssistPage* page : Pages) {
            page->OnBeforeShowPage = Log.Handler("before " + page->Name());
            page->OnAfterShowPage = Log.Handler("after " + page->Name());
        }
    }

    TRYXAssist& Assist = Make<TRYXAssist>();
    std::vector<TRYXAssistPage*> Pages;
};

TEST_F(Wizard, ANewWizardShowsBackNextAndCancelWithTheirCaptions) {
    auto& fresh = Make<TRYXAssist>();
    EXPECT_EQ(fresh.Align(), TAlign::alClient);
    // Back and Next are not part of this set. It governs Custom, Help and Cancel, and only Cancel
    // is in it at the start.
    EXPECT_EQ(fresh.Buttons(), TRYXAssistButtons{TRYXAssistButton::abCancel});
    EXPECT_FALSE(fresh.GetButton(btnCustom).Visible());
    EXPECT_FALSE(fresh.GetButton(btnhelp).Visible());
    const struct {
        TRYXInternalButtons Button;
        const char* Caption;
    } cases[] = {{btnPrev, "< &Back"}, {btnNext, "Ne&xt >"}, {btnCancel, "Cancel"}, {btnhelp, "&Help"}};
    for (const auto& each : cases) EXPECT_EQ(fresh.GetButton(each.Button).Caption(), each.Caption);
    EXPECT_TRUE(fresh.GetButton(btnNext).Default());
    EXPECT_TRUE(fresh.GetButton(btnCancel).Cancel());
    EXPECT_EQ(fresh.GetButton(btnCancel).ModalResult(), mrCancel);
}

TEST_F(Wizard, LaysThePagesAboveARightAlignedRowOfButtons) {
    Assist.SetButtons({TRYXAssistButton::abCustom, TRYXAssistButton::abHelp, TRYXAssistButton::abCancel});
    EXPECT_EQ(Pages[0]->BoundsRect(), TRect(2, 2, 398, 251));
    EXPECT_EQ(Pages[2]->BoundsRect(), TRect(2, 2, 398, 251));  // hidden, and laid out before it shows
    // From the right, 6 pixels in: Cancel, a gap, Next and Back touching, a gap, Help, a gap, Custom.
    const struct {
        TRYXInternalButtons Button;
        int Right;
    } cases[] = {{btnCancel, 394}, {btnNext, 311}, {btnPrev, 236}, {btnhelp, 153}, {btnCustom, 70}};
    // Each button is 75 wide and 24 high. Cancel spans 319 to 394, an 8 pixel gap puts Next's
    // right edge at 311, and Back ends at 236, exactly where Next begins.
    for (const auto& each : cases) {
        EXPECT_EQ(Button(each.Button).BoundsRect(), TRect(each.Right - 75, 266, each.Right, 290))
            << EnumName(each.Button);
    }
    Assist.SetButtons({});
    // A button outside the set is parked left of the client area with no height, and Next takes
    // over the right edge at 394 that Cancel had.
    EXPECT_EQ(Button(btnCancel).BoundsRect(), TRect(-20, 0, 0, 0));
    EXPECT_EQ(Button(btnNext).BoundsRect().Right, 394);
}

TEST_F(Wizard, NextAndBackSkipExcludedPagesAndTheLastPageAsksToFinish) {
    Pages[1]->SetInclude(false);
    bool refuse = true;
    Assist.OnCompleted = [&](TObject*, bool& cancel) {
        Log.Add("completed");
        cancel = refuse;
    };
    EXPECT_FALSE(Button(btnPrev).Enabled());
    Click(Button(btnNext));
    EXPECT_EQ(Assist.ActivePage(), Pages[2]);
    EXPECT_TRUE(Pages[2]->Visible());
    EXPECT_FALSE(Pages[0]->Visible());
    EXPECT_EQ(Button(btnNext).Caption(), "&Finish");
    Click(Button(btnPrev));
    EXPECT_EQ(Assist.ActivePage(), Pages[0]);
    EXPECT_EQ(Button(btnNext).Caption(), "Ne&xt >");
    // Back on Page3, where Next reads Finish, so the next click asks to complete instead of
    // turning a page.
    Assist.LastPage();

    Click(Button(btnNext));
    EXPECT_EQ(Log.Take(), "completed");
    // The handler set its flag, so the wizard stays unfinished and the same button can be clicked
    // again. The second click finds `refuse` false and goes through.
    EXPECT_FALSE(Assist.Finished());
    refuse = false;
    Click(Button(btnNext));
    EXPECT_EQ(Log.Take(), "completed");
    EXPECT_TRUE(Assist.Finished());
    // Finishing turns Cancel into the closing button: it takes over as default, gives up the
    // Escape role and answers mrOk instead of mrCancel.
    EXPECT_EQ(Button(btnCancel).Caption(), "&Close");
    EXPECT_TRUE(Button(btnCancel).Default());
    EXPECT_FALSE(Button(btnCancel).Cancel());
    EXPECT_EQ(Button(btnCancel).ModalResult(), mrOk);
    EXPECT_FALSE(Button(btnNext).Enabled());
    EXPECT_FALSE(Button(btnPrev).Enabled());
}

TEST_F(Wizard, WithoutCancelTheFinishedWizardOffersNextAsClose) {
    Assist.SetButtons({});
    Assist.LastPage();
    Assist.OnCompleted = Log.Handler("completed");
    Click(Button(btnNext));
    EXPECT_TRUE(Assist.Finished());
    EXPECT_EQ(Button(btnNext).Caption(), "&Close");
    EXPECT_TRUE(Button(btnNext).Enabled());
    Click(Button(btnNext));
    // With no Cancel button, Next stays enabled after finishing, and the closing click fires
    // `OnCompleted` a second time.
    EXPECT_EQ(Log.Take(), "completed, completed");
}

TEST_F(Wizard, FiresThePageEventsInOrderAndAVetoChangesNothing) {
    LogPageEvents();
    Click(Button(btnNext));
    // The veto is asked first, before either page is touched. Then the page being left hears its
    // after event, the new one its before event, and the wizard's own change event comes last.
    EXPECT_EQ(Log.Take(), "changing Page2, after Page1, before Page2, change");

    Assist.OnChanging = [this](TObject*, TRYXAssistPage*, bool& cancel) {
        Log.Add("refused");
        cancel = true;
    };
    Click(Button(btnNext));
    EXPECT_EQ(Log.Take(), "refused");
    EXPECT_EQ(Assist.ActivePage(), Pages[1]);
    EXPECT_TRUE(Pages[1]->Visible());
    EXPECT_FALSE(Pages[2]->Visible());
}

TEST_F(Wizard, TheShownPageGivesItsFirstControlTheFocus) {
    auto& edit = Make<TEdit>(*Pages[1], Bounds(10, 10, 100, 21));
    Click(Button(btnNext));
    EXPECT_EQ(GetFocus(), edit.Handle());
}

TEST_F(Wizard, AnIncompletePageKeepsNextDisabledAndIgnoresIt) {
    bool complete = false;
    // This is the page's own event, not the wizard's of the same name. Setting the flag means the
    // page is not complete yet.
    Pages[0]->OnCompleted = [&](TObject*, bool& cancel) { cancel = !complete; };
    Assist.VerifyNext();
    EXPECT_FALSE(Button(btnNext).Enabled());
    // A click that reaches the button in spite of that goes nowhere.
    Button(btnNext).Click();
    EXPECT_EQ(Assist.ActivePage(), Pages[0]);
    complete = true;
    // Changing the local variable tells the wizard nothing, so `VerifyNext` has to ask the page
    // again.
    Assist.VerifyNext();
    EXPECT_TRUE(Button(btnNext).Enabled());
    Click(Button(btnNext));
    EXPECT_EQ(Assist.ActivePage(), Pages[1]);
}

TEST_F(Wizard, CustomStringsReplaceTheCaptionsWhereTheyAreNotEmpty) {
    Assist.SetButtons({TRYXAssistButton::abHelp, TRYXAssistButton::abCancel});
    TStringList strings;
    // Four lines, matched to buttons by position: the first goes to Custom, the fourth to Next.
    // The two empty ones leave Help and Back with their own captions. Custom takes its text
    // although it is not in the button set.
    strings.SetText("Mine\n\n\nContinue\n");
    Assist.SetCustomStrings(strings);
    EXPECT_EQ(Button(btnNext).Caption(), "Continue");
    EXPECT_EQ(Button(btnhelp).Caption(), "&Help");
    EXPECT_EQ(Button(btnCustom).Caption(), "Mine");
    EXPECT_EQ(Button(btnPrev).Caption(), "< &Back");
}

TEST_F(Wizard, RemovingAPageShowsTheOneAfterItEvenAgainstOnChanging) {
    // A page that is not shown: the wizard still moves on to the page after it.
    Assist.RemovePage(Pages[1]);
    EXPECT_EQ(Assist.ActivePage(), Pages[2]);
    EXPECT_EQ(Pages[1]->GetPageIndex(), -1);
    EXPECT_EQ(Pages[1]->AssistControl(), nullptr);

    // The shown page leaves whatever `OnChanging` says, and the wizard does not keep it.
    Assist.OnChanging = [](TObject*, TRYXAssistPage*, bool& cancel) { cancel = true; };
    Pages[2]->Free();
    // No page follows the freed one, so the wizard falls back to the one before it.
    EXPECT_EQ(Assist.ActivePage(), Pages[0]);
    EXPECT_TRUE(Pages[0]->Visible());
    EXPECT_EQ(Assist.GetCount(), 1);
    Pages[0]->Free();
    EXPECT_EQ(Assist.ActivePage(), nullptr);
    EXPECT_EQ(Assist.GetCount(), 0);
}

TEST_F(Wizard, RemovingOrMovingAPageBringsBackAndNextUpToDate) {
    Assist.NextPage();
    ASSERT_EQ(Button(btnNext).Caption(), "Ne&xt >");
    Assist.RemovePage(Pages[2]);
    EXPECT_EQ(Assist.ActivePage(), Pages[1]);
    EXPECT_EQ(Button(btnNext).Caption(), "&Finish");
    ASSERT_TRUE(Button(btnPrev).Enabled());
    // The shown page moves from last to first, so Back loses its target and Next stops reading
    // Finish, though the page itself has not changed.
    Assist.MovePage(1, 0);
    EXPECT_FALSE(Button(btnPrev).Enabled());
    EXPECT_EQ(Button(btnNext).Caption(), "Ne&xt >");
}

TEST_F(Wizard, ExcludingTheShownPageMovesOnToAnIncludedOne) {
    const struct {
        int Shown;
        std::vector<int> Excluded;  // in this order, the shown page last
        // The search goes forward first, then back to the nearest included page: leaving 0 gives
        // 1, and leaving 2 gives 1 rather than 0. With 2 already out, leaving 1 gives 0. With all
        // three out, no page is shown.
        int Expected;               // -1: none
    } cases[] = {{0, {0}, 1}, {1, {2, 1}, 0}, {2, {2}, 1}, {1, {0, 2, 1}, -1}};
    for (const auto& each : cases) {
        // Undoes the exclusions of the previous case, since all cases share the same three pages.
        for (TRYXAssistPage* page : Pages) page->SetInclude(true);
        Assist.SetActivePage(Pages[static_cast<std::size_t>(each.Shown)]);
        for (const int index : each.Excluded) Pages[static_cast<std::size_t>(index)]->SetInclude(false);
        TRYXAssistPage* expected = each.Expected < 0 ? nullptr : Pages[static_cast<std::size_t>(each.Expected)];
        EXPECT_EQ(Assist.ActivePage(), expected) << each.Shown << " to " << each.Expected;
        if (expected) {
            EXPECT_TRUE(expected->Visible());
        }
    }
}

TEST_F(Wizard, LeavingEveryPageTellsTheShownPageWhileItIsStillShown) {
    Pages[0]->OnAfterShowPage = [this](TObject* sender) {
        Log.Add(sender == Assist.ActivePage() ? "after, still shown" : "after, gone");
    };
    Assist.SetActivePage(nullptr);
    EXPECT_EQ(Log.Take(), "after, still shown");
    EXPECT_EQ(Assist.ActivePage(), nullptr);

    // A handler may free the wizard.
    Assist.SetActivePage(Pages[0]);
    const TWeakPtr<TRYXAssist> watched(&Assist);
    // The page moves out of the wizard because its handler is about to free the wizard. As a child
    // it would be destroyed while its own handler is still running.
    Pages[0]->SetParent(&Form());
    Pages[0]->OnAfterShowPage = [this](TObject*) { Assist.Free(); };
    Assist.SetActivePage(nullptr);
    EXPECT_EQ(watched.Get(), nullptr);
}

TEST_F(Wizard, DisablingTheWizardDisablesItsButtonsAndEnablingGivesBackWhatThePageAllows) {
    Assist.SetButtons({TRYXAssistButton::abHelp, TRYXAssistButton::abCancel, TRYXAssistButton::abCustom});
    Assist.SetEnabled(false);
    for (const auto index : {btnCustom, btnhelp, btnPrev, btnNext, btnCancel}) {
        EXPECT_FALSE(Button(index).Enabled()) << static_cast<int>(index);
    }
    Assist.SetEnabled(true);
    for (const auto index : {btnCustom, btnhelp, btnNext, btnCancel}) {
        EXPECT_TRUE(Button(index).Enabled()) << static_cast<int>(index);
    }
    EXPECT_FALSE(Button(btnPrev).Enabled());  // the first page has none before it
}

TEST_F(Wizard, InsertPageLinksThePageSoThatItLeavesTheListWhenFreed) {
    auto& other = Make<TRYXAssist>();
    auto& page = Form().Make<TRYXAssistPage>();
    other.InsertPage(&page);
    EXPECT_EQ(page.AssistControl(), &other);
    // A page belongs to one wizard at a time: inserting it here takes it out of `other`. It is
    // appended after the three existing pages, at index 3, and becomes the shown page.
    Assist.InsertPage(&page);
    EXPECT_EQ(page.AssistControl(), &Assist);
    EXPECT_EQ(other.GetCount(), 0);
    EXPECT_EQ(page.GetPageIndex(), 3);
    EXPECT_EQ(Assist.ActivePage(), &page);
    page.Free();
    EXPECT_EQ(Assist.GetCount(), 3);
    EXPECT_EQ(Assist.ActivePage(), Pages[2]);
}

TEST_F(Wizard, FreeingTheWizardLeavesItsPagesUnlinked) {
    // A listed page that stands elsewhere outlives the wizard, and must not reach for it when it goes.
    TRYXAssistPage* outside = Pages[1];
    outside->SetParent(&Form());
    LogPageEvents();
    // Page1 is still a child of the wizard and goes with it, unlike Page2, which was given to the
    // form above.
    const TWeakPtr<TRYXAssistPage> child(Pages[0]);
    Assist.Free();
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_EQ(outside->AssistControl(), nullptr);
    EXPECT_EQ(outside->GetPageIndex(), -1);
    outside->Free();
    // The handlers were in place throughout, so the empty log shows that tearing down the wizard
    // fires no page events.
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Wizard, MovingAPageKeepsTheShownPageAndBadIndexesRaise) {
    // The order becomes Page3, Page1, Page2. The shown page is tracked as a page, not as an index,
    // so Page1 stays shown at its new index 1.
    Pages[2]->SetPageIndex(0);
    EXPECT_EQ(Assist.GetPage(0), Pages[2]);
    EXPECT_EQ(Assist.ActivePage(), Pages[0]);
    EXPECT_EQ(Pages[0]->GetPageIndex(), 1);
    EXPECT_THROW(Assist.MovePage(0, 3), EListError);
    EXPECT_THROW(Assist.GetPage(-1), EListError);
}

TEST_F(Wizard, TheFinishedCancelButtonClosesAModalFormWithOk) {
    auto dialog = Create<TForm>();
    dialog->SetBounds(100, 100, 420, 320);
    auto& assist = dialog->Make<TRYXAssist>();
    assist.SetParent(dialog.get());
    auto& page = dialog->Make<TRYXAssistPage>();
    page.SetAssistControl(&assist);
    assist.OnCancelClick = Log.Handler("cancel click");
    TModalResult result = mrNone;
    // Has to be in place before `ShowModal`, which does not return until the form closes. The only
    // page is also the last, so the first click finishes the wizard and the second presses Cancel
    // in its closing role.
    const TModalAnswer answer([&](HWND) {
        Click(assist.GetButton(btnNext));
        Click(assist.GetButton(btnCancel));
    });
    result = dialog->ShowModal();
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Log.Take(), "cancel click");
}

TEST_F(Wizard, TheHelpButtonAsksForTheContextOfThePageOrItsParents) {
    Assist.SetButtons({TRYXAssistButton::abHelp});
    Assist.SetHelpContext(42);
    int asked = -1;
    Application().OnHelp = [&](UINT, ULONG_PTR context, bool& callHelp) {
        asked = static_cast<int>(context);
        callHelp = false;
    };
    Click(Button(btnhelp));
    // The page has no context of its own yet, so the wizard's 42 is used. Once the page has 7,
    // that one wins.
    EXPECT_EQ(asked, 42);
    Pages[0]->SetHelpContext(7);
    Click(Button(btnhelp));
    EXPECT_EQ(asked, 7);
    // The handler captures a local variable by reference and the application object outlives this
    // test, so it must be cleared here.
    Application().OnHelp = {};
}

TEST_F(Wizard, ALoadedWizardStartsOnItsFirstIncludedPage) {
    Pages[0]->SetInclude(false);
    Assist.SetActivePage(Pages[2]);
    const std::string text = FormText(Form());
    EXPECT_NE(text.find("object Page1: TRYXAssistPage"), std::string::npos);
    auto copy = Create<TForm>();
    ReadFormText(text, *copy);
    auto& loaded = copy->Component<TRYXAssist>("Assist");
    ASSERT_EQ(loaded.GetCount(), 3);
    // Page3 was shown when the form was written, but the copy starts at index 1, because Page1 is
    // excluded and the shown page is not restored. Page3 still follows, so Next keeps its usual
    // caption.
    EXPECT_EQ(loaded.ActivePage(), loaded.GetPage(1));
    EXPECT_EQ(loaded.GetButton(btnNext).Caption(), "Ne&xt >");
}

}  // namespace
}  // namespace ryx::test
