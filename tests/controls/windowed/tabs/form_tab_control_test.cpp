/*
 * Tests a tab control whose pages are whole forms: adding, choosing, moving, removing and freeing
 * forms must keep the list of forms, the tab strings and the active form in step. The fixture adds
 * three hidden forms captioned A, B and C and keeps their addresses in the same order, so Forms[i]
 * starts out on tab i. Changes come from code, from a click on a tab or from Ctrl+Tab.
 */
#include <ryx/controls/windowed/tabs/form_tab_control.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/common_controls.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class FormTabs : public TFormTest {
protected:
    FormTabs() {
        Tabs.SetBounds(0, 0, 300, 200);
        for (const char* caption : {"A", "B", "C"}) {
            auto& form = Form().Make<TForm>();
            form.SetCaption(caption);
            Forms.push_back(&form);
            Tabs.AddForm(form, false);
        }
        Form().Show();
        Pump();
    }

    // OnChanging receives the form about to be shown, or null when no form is to follow. Tests
    // call this after their setup, so that the log holds the changes they want to check and not
    // the ones that led there.
    void LogChanges() {
        Tabs.OnChanging = [this](TObject*, TForm* form, bool&) {
            Log.Add("changing " + (form ? form->Caption() : std::string("none")));
        };
        Tabs.OnChange = Log.Handler("change");
    }

    /// Sets the keys that Ctrl+Tab reads, and sends the key as the form passes it on.
    void DialogKey(bool shift) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        // The high bit marks a key as down in the thread's key table. It is cleared again below,
        // or later input in the same test would still see Ctrl held.
        keys[VK_CONTROL] = 0x80;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        Form().Perform(CM_DIALOGKEY, VK_TAB, 0);
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    TRYXFormTabControl& Tabs = Make<TRYXFormTabControl>();
    std::vector<TForm*> Forms;
};

TEST_F(FormTabs, AddedFormsAreHiddenUntilTheirTabIsChosen) {
    ASSERT_EQ(Tabs.Tabs().Count(), 3);
    EXPECT_EQ(Tabs.Tabs()[1], "B");
    for (TForm* form : Forms) EXPECT_FALSE(form->Visible());
    EXPECT_EQ(Tabs.ActiveForm(), nullptr);
    LogChanges();
    const TRect area = Tabs.DisplayRect();
    RECT tab{};
    SendMessageA(Tabs.Handle(), TCM_GETITEMRECT, 1, ToParam(&tab));
    Click(Tabs, TPoint{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    EXPECT_EQ(Log.Take(), "changing B, change");
    EXPECT_EQ(Tabs.ActiveForm(), Forms[1]);
    EXPECT_TRUE(Forms[1]->Visible());
    EXPECT_EQ(Forms[1]->BoundsRect(), area);
    EXPECT_EQ(GetParent(Forms[1]->Handle()), Tabs.Handle());
    EXPECT_EQ(GetWindowLongA(Forms[1]->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
}

TEST_F(FormTabs, TheTabFollowsTheActiveFormHoweverItChanges) {
    auto& extra = Form().Make<TForm>();
    extra.SetCaption("D");
    EXPECT_EQ(Tabs.AddForm(extra, true), 3);
    EXPECT_EQ(Tabs.TabIndex(), 3);
    Tabs.SetActiveForm(Forms[0]);
    EXPECT_EQ(Tabs.TabIndex(), 0);
    DialogKey(false);
    EXPECT_EQ(Tabs.ActiveForm(), Forms[1]);
    EXPECT_EQ(Tabs.TabIndex(), 1);
    EXPECT_FALSE(Forms[0]->Visible());
}

TEST_F(FormTabs, CtrlTabStepsThroughTheFormsWithoutWrapping) {
    Tabs.SetActiveFormIndex(2);
    DialogKey(false);
    EXPECT_EQ(Tabs.ActiveFormIndex(), 2);
    DialogKey(true);
    EXPECT_EQ(Tabs.ActiveFormIndex(), 1);
    DialogKey(true);
    DialogKey(true);
    EXPECT_EQ(Tabs.ActiveFormIndex(), 0);
}

TEST_F(FormTabs, AnIndexOutOfRangeChangesNothingAndMinusOneShowsNone) {
    Tabs.SetActiveFormIndex(1);
    LogChanges();
    // With three forms, 3 is the first index past the end. These indexes are ignored without an
    // event; -1 is different, as it asks for no form at all.
    for (const int index : {3, 4, -2}) Tabs.SetActiveFormIndex(index);
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Tabs.ActiveForm(), Forms[1]);
    EXPECT_TRUE(Forms[1]->Visible());
    Tabs.SetActiveFormIndex(-1);
    EXPECT_EQ(Log.Take(), "changing none");
    EXPECT_EQ(Tabs.ActiveForm(), nullptr);
    EXPECT_FALSE(Forms[1]->Visible());
    EXPECT_EQ(Tabs.TabIndex(), -1);
    // GetForms throws for -1 but returns null past the end, so a caller has to expect both.
    EXPECT_THROW(Tabs.GetForms(-1), EListError);
    EXPECT_EQ(Tabs.GetForms(3), nullptr);
}

TEST_F(FormTabs, ACancelledChangeKeepsTheFormAndTheTab) {
    Tabs.SetActiveFormIndex(0);
    // Attached after form 0 is shown, since it cancels whatever change comes next.
    Tabs.OnChanging = [](TObject*, TForm*, bool& cancel) { cancel = true; };
    RECT tab{};
    SendMessageA(Tabs.Handle(), TCM_GETITEMRECT, 2, ToParam(&tab));
    Click(Tabs, TPoint{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    EXPECT_EQ(Tabs.ActiveFormIndex(), 0);
    EXPECT_EQ(Tabs.TabIndex(), 0);
    EXPECT_TRUE(Forms[0]->Visible());
}

TEST_F(FormTabs, RemovingAFormShowsTheOneAtItsPlaceOrTheLast) {
    // After a removal the form now at the removed index is shown, or the last one if that index is
    // gone, even when the removed form was not the active one. With A active, removing C at 2
    // leaves two forms, so B at index 1 is shown.
    const struct {
        int Active;
        int Removed;
        const char* Shown;
    } cases[] = {{1, 1, "C"}, {2, 2, "B"}, {0, 2, "B"}, {2, 0, "B"}};
    for (const auto& each : cases) {
        Tabs.SetActiveFormIndex(each.Active);
        TForm& removed = *Forms[static_cast<std::size_t>(each.Removed)];
        Tabs.RemoveForm(removed, false);
        ASSERT_NE(Tabs.ActiveForm(), nullptr);
        EXPECT_EQ(Tabs.ActiveForm()->Caption(), each.Shown) << each.Active << each.Removed;
        EXPECT_EQ(Tabs.TabIndex(), Tabs.ActiveFormIndex());
        EXPECT_FALSE(removed.Visible());
        // Only the shown form is visible.
        int visible = 0;
        for (int i = 0; i < Tabs.Count(); ++i) visible += Tabs.GetForms(i)->Visible();
        EXPECT_EQ(visible, 1);
        // AddForm appends, so the form is moved back to its old index; the next case relies on the
        // order A, B, C.
        Tabs.AddForm(removed, false);
        Tabs.MoveForm(removed, each.Removed);
    }
    while (Tabs.Count() > 0) Tabs.RemoveForm(*Tabs.GetForms(0), true);
    EXPECT_EQ(Tabs.ActiveForm(), nullptr);
    EXPECT_EQ(Tabs.Tabs().Count(), 0);
}

TEST_F(FormTabs, MovingTheActiveFormShowsTheFormThatTakesItsPlace) {
    Tabs.SetActiveFormIndex(0);
    Tabs.MoveForm(*Forms[0], 2);
    EXPECT_EQ(Tabs.GetForms(0), Forms[1]);
    EXPECT_EQ(Tabs.GetForms(2), Forms[0]);
    EXPECT_EQ(Tabs.Tabs()[2], "A");
    // The active index stays at 0 rather than following form A, and the order is now B, C, A.
    EXPECT_EQ(Tabs.ActiveForm(), Forms[1]);
    EXPECT_EQ(Tabs.TabIndex(), 0);
}

TEST_F(FormTabs, AFormThatIsFreedElsewhereLeavesItsTab) {
    Tabs.SetActiveFormIndex(1);
    Forms[0]->Free();
    EXPECT_EQ(Tabs.Count(), 2);
    EXPECT_EQ(Tabs.Tabs()[0], "B");
    EXPECT_EQ(Tabs.ActiveForm(), Forms[1]);
    // B is still shown, and its index drops from 1 to 0 because A stood before it. Forms still
    // holds A's old address, which must not be used after the Free.
    EXPECT_EQ(Tabs.TabIndex(), 0);
    Forms[1]->Free();
    EXPECT_EQ(Tabs.Count(), 1);
    EXPECT_EQ(Tabs.ActiveForm(), Forms[2]);
    DialogKey(true);
    Tabs.HideForm(*Forms[2]);
    EXPECT_EQ(Tabs.ActiveForm(), nullptr);
}

TEST_F(FormTabs, AFormAddedTwiceLeavesEveryTabOfItWhenFreed) {
    auto& tabs = Make<TRYXFormTabControl>();
    tabs.AddForm(*Forms[0], false);
    tabs.AddForm(*Forms[1], false);
    // The list is now A, B, A with the last one active. Freeing A has to take out both entries,
    // though removing one shifts the indexes behind it.
    tabs.AddForm(*Forms[0], true);
    Forms[0]->Free();
    EXPECT_EQ(tabs.Count(), 1);
    ASSERT_EQ(tabs.Tabs().Count(), 1);
    EXPECT_EQ(tabs.Tabs()[0], "B");
    EXPECT_EQ(tabs.ActiveForm(), Forms[1]);
    EXPECT_EQ(tabs.TabIndex(), 0);
}

TEST_F(FormTabs, SavingResourcesGivesTheHiddenFormsWindowBack) {
    Tabs.SetSaveResources(true);
    Tabs.SetActiveFormIndex(0);
    ASSERT_TRUE(Forms[0]->HandleAllocated());
    Tabs.SetActiveFormIndex(1);
    EXPECT_FALSE(Forms[0]->HandleAllocated());
    EXPECT_TRUE(Forms[1]->HandleAllocated());
    // A form added without being shown gives its window back at once.
    auto& extra = Form().Make<TForm>();
    // Asking for the handle makes sure that there is a window to give back.
    ASSERT_TRUE(extra.Handle());
    Tabs.AddForm(extra, false);
    EXPECT_FALSE(extra.HandleAllocated());
}

TEST_F(FormTabs, TheShownFormTakesTheFocus) {
    Tabs.SetActiveFormIndex(0);
    EXPECT_EQ(GetFocus(), Forms[0]->Handle());
}

TEST_F(FormTabs, TheAreaWithoutAFormTakesThePointer) {
    Tabs.OnMouseDown = Log.Handler("down");
    // No form has been chosen, so the click lands on the control itself, in the area a form would
    // fill.
    Click(Tabs, Tabs.DisplayRect().Center());
    EXPECT_EQ(Log.Take(), "down");
}

TEST_F(FormTabs, FormsMadeFromAClassBelongToTheControl) {
    const int index = Tabs.AddFormClass(TForm::Class(), true);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Tabs.GetForms(3)->Owner(), &Tabs);
    // Frees the control while it owns one form and also lists three that were made through the
    // main form, so both kinds meet its destruction.
    Tabs.Free();
}

}  // namespace
}  // namespace ryx::test
