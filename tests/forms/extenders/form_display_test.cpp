/*
 * Checks a control that shows other forms inside itself, either one executed form or the active
 * form of a list. Executing a form puts the one before it out of the display, while the list keeps
 * its forms and shows the one at the active index. The tests follow both through resizing, moving,
 * removing and freeing, and watch who owns a form and whose child its window is. A freed form
 * leaves a gap in the list until the gaps are removed, so index and form have to be checked apart.
 */
#include <ryx/forms/extenders/form_display.h>
#include <ryx/forms/extenders/form_fill.h>

#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFormDisplayPosition;

class FormDisplay : public TFormTest {
protected:
    /// A form that the test's form owns, named and sized.
    TForm& Page(const std::string& name, int width = 120, int height = 80) {
        auto& page = Make<TForm>();
        page.SetName(name);
        page.SetBounds(0, 0, width, height);
        return page;
    }

    /// A form that the test's form owns but that stands on its own, as forms do.
    TForm& LoosePage(const std::string& name) {
        auto& page = Form().Make<TForm>();
        page.SetName(name);
        page.SetBounds(0, 0, 120, 80);
        return page;
    }

    // Asks the system and not the library: with UseResForms a form's window lies in the display
    // while its Parent stays null.
    HWND WindowParent(TForm& form) { return GetParent(form.Handle()); }

    // The inside of this display measures 296 by 196, as the bevel takes 2 pixels on each side.
    // The sizes expected below follow from that.
    TRYXFormDisplay& Display = Make<TRYXFormDisplay>(Bounds(10, 10, 300, 200));
};

TEST_F(FormDisplay, ExecutesOneFormAndFreesItForTheNext) {
    try {
        Display.Execute(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "TRYXFormDisplay: Form not instanced!");
    }
    TForm& first = Page("First");
    EXPECT_TRUE(Display.Execute(&first));
    EXPECT_EQ(Display.Form(), &first);
    EXPECT_EQ(Display.FormName(), "First");
    EXPECT_EQ(first.Parent(), &Display);
    EXPECT_EQ(WindowParent(first), Display.Handle());
    EXPECT_EQ(first.BoundsRect(), Display.BeveledRect());
    EXPECT_TRUE(first.Visible());
    // The form is already the one shown, so executing it again reports false.
    EXPECT_FALSE(Display.Execute(&first));

    // The weak pointer becomes null when the form is destroyed, which tells freeing from mere
    // hiding.
    const TWeakPtr<TForm> gone(&first);
    EXPECT_TRUE(Display.Execute(&Page("Second")));
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_EQ(Display.FormName(), "Second");
    Display.SetBounds(10, 10, 260, 180);
    EXPECT_EQ(Display.Form()->BoundsRect(), Display.BeveledRect());

    // The reference is taken before Hide, after which the display no longer knows the form. Hide
    // lets the form live, so it can be executed again; UnLoad frees it.
    TForm& second = *Display.Form();
    Display.Hide();
    EXPECT_EQ(Display.Form(), nullptr);
    EXPECT_EQ(Display.FormName(), "");
    EXPECT_FALSE(second.Visible());
    EXPECT_TRUE(Display.Execute(&second));
    const TWeakPtr<TForm> unloaded(&second);
    Display.UnLoad();
    EXPECT_EQ(unloaded.Get(), nullptr);
}

TEST_F(FormDisplay, AFormNameExecutesTheFormOfTheScreenThatHasIt) {
    TForm& named = Page("Named");
    Display.SetFormName("Nobody");
    // A name that no form has is not kept.
    EXPECT_EQ(Display.FormName(), "");
    EXPECT_EQ(Display.Form(), nullptr);
    Display.SetFormName("named");
    EXPECT_EQ(Display.Form(), nullptr) << "names are compared with their case";
    Display.SetFormName("Named");
    EXPECT_EQ(Display.Form(), &named);
    EXPECT_EQ(Display.FormName(), "Named");
    Display.SetFormName("");
    EXPECT_EQ(Display.Form(), nullptr);
}

TEST_F(FormDisplay, ForgetsTheNameOfAnExecutedFormThatWasFreedElsewhere) {
    TForm& page = Page("Page");
    Display.Execute(&page);
    page.Free();
    EXPECT_EQ(Display.Form(), nullptr);
    EXPECT_EQ(Display.FormName(), "");
    TForm& again = Page("Page");
    // The same name as before the form was freed must count as a new one, or the new form would
    // not be shown.
    Display.SetFormName("Page");
    EXPECT_EQ(Display.Form(), &again);
}

TEST_F(FormDisplay, RefusesToShowTheFormThatHoldsIt) {
    Form().SetName("Host");
    TForm& page = Page("Page");
    for (const bool useResForms : {false, true}) {
        Display.SetUseResForms(useResForms);
        Display.Execute(&page);
        // The display lies on this form, so taking it in would make a window the child of its own
        // child.
        EXPECT_FALSE(Display.Execute(&Form()));
        Display.SetFormName("Host");
        EXPECT_EQ(Display.Form(), &page) << "the executed form stays";
        EXPECT_EQ(GetParent(Form().Handle()), nullptr);
        EXPECT_TRUE(Form().Visible());
        // Lets go of the page, so the second pass can execute it again in the other mode.
        Display.Hide();
    }
}

TEST_F(FormDisplay, MakesAFormOfAClassThatItOwns) {
    TForm* made = Display.ExecuteEnh(TForm::Class());
    ASSERT_NE(made, nullptr);
    // A form made from a class belongs to the display, unlike one handed over ready made.
    EXPECT_EQ(made->Owner(), &Display);
    EXPECT_EQ(Display.Form(), made);
    EXPECT_EQ(WindowParent(*made), Display.Handle());
}

TEST_F(FormDisplay, StoresNoFormNameWithoutAForm) {
    EXPECT_EQ(FormText(Form()).find("FormName"), std::string::npos);
    ReadFormText("object Form: TForm\n object Read: TRYXFormDisplay\n FormName = 'Later'\n end\nend", Form());
    // Reading a form sets the name without searching for a form, so a name that nothing bears yet
    // is kept here, whereas SetFormName drops it.
    EXPECT_EQ(Form().Component<TRYXFormDisplay>("Read").FormName(), "Later") << "read, not executed";
}

TEST_F(FormDisplay, WithUseResFormsOnlyTheWindowsMoveInAndStillFillIt) {
    Display.SetUseResForms(true);
    TForm& executed = LoosePage("Executed");
    EXPECT_TRUE(Display.Execute(&executed));
    EXPECT_EQ(executed.Parent(), nullptr);
    EXPECT_EQ(WindowParent(executed), Display.Handle());
    EXPECT_EQ(executed.BoundsRect(), Bounds(0, 0, 296, 196));
    Display.SetBounds(10, 10, 250, 150);
    EXPECT_EQ(executed.BoundsRect(), Bounds(0, 0, 246, 146));

    TForm& listed = LoosePage("Listed");
    Display.SetBounds(10, 10, 300, 200);
    Display.SetPosition(fdpBottomRight);
    Display.AddForm(listed, true);
    EXPECT_EQ(listed.Parent(), nullptr);
    EXPECT_EQ(WindowParent(listed), Display.Handle());
    // Bottom right of the 296 by 196 inside: the form's corner lies at 296 - 120 = 176 and 196 -
    // 80 = 116.
    EXPECT_EQ(listed.BoundsRect(), Bounds(296 - 120, 196 - 80, 120, 80));
    Display.SetPosition(fdpClient);
    EXPECT_EQ(listed.BoundsRect(), Bounds(0, 0, 296, 196));
    Display.SetBounds(10, 10, 250, 150);
    EXPECT_EQ(listed.BoundsRect(), Bounds(0, 0, 246, 146));
}

class FormDisplayList : public FormDisplay {
protected:
    // The forms take the indexes 0, 1 and 2 and stay hidden, so each test starts with no active
    // form.
    FormDisplayList() {
        for (const char* name : {"A", "B", "C"}) Display.AddForm(Page(name), false);
    }

    std::string Active() { return Display.ActiveForm() ? Display.ActiveForm()->Name() : "none"; }
    TForm& Named(std::string_view name) { return Form().Component<TForm>(name); }
};

TEST_F(FormDisplayList, ShowsOneFormAtATimeAndStepsWithoutWrapping) {
    EXPECT_EQ(Display.Count(), 3);
    EXPECT_EQ(Active(), "none");
    EXPECT_EQ(Named("A").BorderStyle(), TFormBorderStyle::bsNone);
    EXPECT_FALSE(Named("A").Visible());
    Display.OnChange = Log.Handler("change");
    Display.SetActiveFormIndex(0);
    EXPECT_EQ(Active(), "A");
    EXPECT_TRUE(Named("A").Visible());
    EXPECT_EQ(Named("A").Align(), TAlign::alClient);
    EXPECT_EQ(WindowParent(Named("A")), Display.Handle());
    Display.SelectNextForm(false);
    EXPECT_EQ(Active(), "A");
    Display.SelectNextForm(true);
    Display.SelectNextForm(true);
    EXPECT_EQ(Active(), "C");
    EXPECT_FALSE(Named("A").Visible());
    Display.SelectNextForm(true);
    EXPECT_EQ(Active(), "C");
    // Five calls, but three changes: to A, B and C. Stepping back from the first form and on from
    // the last does nothing, so OnChange stays silent.
    EXPECT_EQ(Log.Take(), "change, change, change");

    Named("B").Free();
    // The search steps over the empty place at index 1 and goes on to A.
    EXPECT_EQ(Display.FindNextForm(&Named("C"), false), &Named("A")) << "a freed form leaves a gap";
    EXPECT_EQ(Display.FindNextForm(nullptr, true), nullptr);
}

TEST_F(FormDisplayList, MovingTheActiveFormShowsTheOneThatTakesItsPlace) {
    Display.SetActiveFormIndex(0);
    // The list becomes B, C, A. The active index stays at 0, so B now shows and A has to hide.
    Display.MoveForm(&Named("A"), 2);
    EXPECT_EQ(Display.GetForms(2), &Named("A"));
    EXPECT_EQ(Display.ActiveFormIndex(), 0);
    EXPECT_EQ(Active(), "B");
    EXPECT_FALSE(Named("A").Visible());
}

TEST_F(FormDisplayList, TheFormThatFillsTheGapOfAFreedActiveOneShows) {
    Display.SetActiveFormIndex(0);
    Named("A").Free();
    TForm& c = Named("C");
    // The list is a gap, B, C with the gap active. Moving C to the front gives C, a gap, B, so the
    // active index 0 has a form again.
    Display.MoveForm(&c, 0);
    EXPECT_EQ(Display.ActiveFormIndex(), 0);
    EXPECT_EQ(Active(), "C");
    EXPECT_TRUE(c.Visible());

    Display.SetActiveFormIndex(2);
    // The active form is gone when the display moves on, so there is nothing left to hide.
    Named("B").Free();
    Display.SetActiveFormIndex(0);
    EXPECT_EQ(Active(), "C");
}

TEST_F(FormDisplayList, RemovingNoFormTakesOutTheGaps) {
    Display.SetActiveFormIndex(2);
    Named("A").Free();
    // A null form stands for the gaps: the gap, B, C becomes B, C, and the active index drops from
    // 2 to 1 so that it still means C.
    Display.RemoveForm(nullptr, false);
    EXPECT_EQ(Display.Count(), 2);
    EXPECT_EQ(Display.GetForms(0), &Named("B"));
    EXPECT_EQ(Display.ActiveFormIndex(), 1);
    EXPECT_EQ(Active(), "C");
    Named("C").Free();
    Display.RemoveForm(nullptr, false);
    EXPECT_EQ(Display.Count(), 1);
    // The active place was itself a gap and went with it, so no index is active.
    EXPECT_EQ(Display.ActiveFormIndex(), -1);
}

TEST_F(FormDisplayList, AFormInTheListTwiceHidesWhenTheDisplayMovesOn) {
    TForm& a = Named("A");
    // A now stands at both 0 and 3, so its being in the list elsewhere must not keep it visible.
    Display.AddForm(a, false);
    Display.SetActiveFormIndex(3);
    EXPECT_TRUE(a.Visible());
    Display.SetActiveFormIndex(1);
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(Named("B").Visible());

    Display.SetActiveFormIndex(3);
    // C moves from 2 to 3 and the list becomes A, B, A, C. The index stays at 3, which now means
    // C.
    Display.MoveForm(&Named("C"), 3);
    EXPECT_EQ(Active(), "C");
    EXPECT_FALSE(a.Visible());
}

TEST_F(FormDisplayList, WithTabStopTheFocusGoesOnToTheActiveForm) {
    TForm& b = Named("B");
    auto& edit = b.Make<TEdit>();
    edit.SetParent(&b);
    Display.SetActiveFormIndex(1);
    b.SetActiveControl(&edit);
    for (const bool tabStop : {true, false}) {
        Display.SetTabStop(tabStop);
        ::SetFocus(Display.Handle());
        // With TabStop the display hands the focus on to the active form; without it the display
        // keeps the focus.
        EXPECT_EQ(GetFocus(), tabStop ? b.Handle() : Display.Handle()) << tabStop;
    }
}

TEST_F(FormDisplayList, RemovingAFormBeforeTheActiveOneKeepsTheActiveForm) {
    Display.SetActiveFormIndex(2);
    Display.RemoveForm(&Named("A"), false);
    EXPECT_EQ(Display.Count(), 2);
    // One place before the active form is gone, so its index falls from 2 to 1 while the form
    // stays the same.
    EXPECT_EQ(Display.ActiveFormIndex(), 1);
    EXPECT_EQ(Active(), "C");
    const TWeakPtr<TForm> freed(&Named("C"));
    Display.RemoveForm(&Named("C"), true);
    EXPECT_EQ(freed.Get(), nullptr);
    EXPECT_EQ(Display.ActiveFormIndex(), -1);
    EXPECT_EQ(Display.GetForms(5), nullptr);
}

TEST_F(FormDisplayList, IgnoresAnIndexOutsideTheListAndHeedsACancel) {
    for (const int index : {3, 7, -2}) {
        // The valid indexes run from 0 to 2, with -1 for no form. Anything else leaves the display
        // as it was.
        Display.SetActiveFormIndex(index);
        EXPECT_EQ(Display.ActiveFormIndex(), -1);
    }
    Display.SetActiveFormIndex(1);
    std::vector<TForm*> asked;
    Display.OnChanging = [&](TObject*, TForm* next, bool& cancel) {
        asked.push_back(next);
        // Refuses a change to any form but allows the change to none, so the test sees both
        // answers.
        cancel = next != nullptr;
    };
    Display.SetActiveFormIndex(2);
    EXPECT_EQ(Active(), "B");
    Display.SetActiveFormIndex(-1);
    EXPECT_EQ(Active(), "none");
    EXPECT_EQ(asked, (std::vector<TForm*>{&Named("C"), nullptr}));
}

TEST_F(FormDisplayList, PlacesTheActiveFormAtItsPosition) {
    Display.SetPosition(fdpCenter);
    Display.SetActiveFormIndex(0);
    TForm& a = Named("A");
    const TRect inside = Display.BeveledRect();
    EXPECT_EQ(a.Align(), TAlign::alNone);
    // Centred by halving what is left over: (296 - 120) / 2 = 88 from the left of the inside and
    // (196 - 80) / 2 = 58 from its top.
    EXPECT_EQ(a.BoundsRect(),
              Bounds(inside.Left + (inside.Width() - 120) / 2, inside.Top + (inside.Height() - 80) / 2, 120, 80));
    Display.SetPosition(fdpBottomRight);
    EXPECT_EQ(a.BoundsRect(), Bounds(inside.Right - 120, inside.Bottom - 80, 120, 80));
    Display.SetBounds(10, 10, 250, 150);
    EXPECT_EQ(a.BoundsRect(), Bounds(246 - 120, 146 - 80, 120, 80)) << "it follows the display";
    Display.SetPosition(fdpClient);
    EXPECT_EQ(a.BoundsRect(), Display.BeveledRect());
}

TEST_F(FormDisplayList, WithSaveResourcesHiddenFormsGiveUpTheirWindows) {
    Display.SetSaveResources(true);
    Display.SetActiveFormIndex(0);
    Display.SetActiveFormIndex(1);
    // A hidden form gives up its window and not its object, so A can still be asked here.
    EXPECT_FALSE(Named("A").HandleAllocated());
    EXPECT_TRUE(Named("B").HandleAllocated());
}

TEST_F(FormDisplay, TheExtendersOfAFormHookItsNewWindowWhenToldTo) {
    TForm& page = Page("Filled");
    auto& fill = page.Make<TRYXFormFill>();
    fill.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    fill.FillObject().Brush().SetColor(clRed);
    fill.Init();
    Display.AddForm(page, true);
    // The fill was set up on the page before it moved into the display, and it no longer reaches
    // the window that the page has there.
    EXPECT_NE(TSnapshot(page).At(5, 5), clRed);
    // The old hook is dropped first, so that enabling the fill hooks the page's present window.
    fill.SilentRemove();
    fill.SetEnabled(true);
    EXPECT_EQ(TSnapshot(page).At(5, 5), clRed);
}

TEST_F(FormDisplay, FreedItLeavesTheFormsThatOthersOwn) {
    auto display = Create<TRYXFormDisplay>();
    display->SetParent(&Form());
    TForm& kept = Page("Kept");
    display->AddForm(kept, true);
    TForm& owned = display->AddFormClass(TForm::Class(), false);
    const TWeakPtr<TForm> ownedForm(&owned);
    display.reset();
    // The display owned this form and takes it along. The other belongs to the test's form, so it
    // is hidden and released from its parent instead.
    EXPECT_EQ(ownedForm.Get(), nullptr);
    EXPECT_EQ(kept.Parent(), nullptr);
    EXPECT_FALSE(kept.Visible());
}

}  // namespace
}  // namespace ryx::test
