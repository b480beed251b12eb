/*
 * Checks which forms the window list offers, in what order, and what becomes of the form that is
 * picked. Each test makes its forms, sets options or events on the dialog and calls Execute, while
 * a TModalAnswer handler reads the list and closes the box from inside. The list depends on state
 * shared by the whole program, the application's main form and the screen's forms, so the fixture
 * sets the main form up and takes it back. Forms made by a test live in its own pointers and
 * vanish with it.
 */
#include <ryx/forms/dialogs/window_list_dialog.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/list_box.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

#include "box.h"

namespace ryx::test {
namespace {

using enum TRYXWLOption;

/// The captions that the box lists.
std::vector<std::string> Listed(const TForm& box) {
    // Items are read while the box is open and copied into plain strings, so the result can be
    // compared after the box is gone.
    const TStrings& items = ControlsOf<TListBox>(box).front()->Items();
    std::vector<std::string> captions;
    for (int index = 0; index < items.Count(); ++index) captions.push_back(items[index]);
    return captions;
}

class WindowListDialog : public TFormTest {
protected:
    // Main and Owner get captions of their own, so that their presence in a list can be told from
    // that of the forms a test makes.
    WindowListDialog() {
        Main->SetCaption("Main");
        Application().SetMainForm(Main.get());
        Form().SetCaption("Owner");
    }
    // The application is given a bare pointer to Main. This body runs before the members are
    // destroyed, so the pointer is cleared while the form still exists.
    ~WindowListDialog() override { Application().SetMainForm(nullptr); }

    std::unique_ptr<TForm> NewForm(const std::string& caption) {
        auto form = Create<TForm>();
        form->SetCaption(caption);
        return form;
    }

    std::unique_ptr<TForm> Main = Create<TForm>();
    TRYXWindowListDlg& Dialog = Make<TRYXWindowListDlg>();
};

TEST_F(WindowListDialog, TheOptionsDecideWhichFormsAreListed) {
    auto notes = NewForm("Notes");
    auto dialogForm = NewForm("Find");
    dialogForm->SetBorderStyle(TFormBorderStyle::bsDialog);
    auto blank = NewForm("   ");
    auto hidden = NewForm("Hidden");
    // Each form stands for one rule: "Find" needs wlAddDialogForms, the blank caption
    // wlAddNoCaptionForms, and "Hidden", which is never shown, wlAddInVisible. With no options
    // just "Notes" is left. A caption of spaces counts as none, so the blank form stays out of the
    // first case although it is visible.
    const struct {
        TRYXWLOptions Options;
        std::vector<std::string> Listed;
    } cases[] = {
        {{wlAddInVisible}, {"Notes", "Hidden"}},
        {{}, {"Notes"}},
        {{wlAddInVisible, wlAddMainForm, wlAddParentForm, wlAddNoCaptionForms},
         {"Main", "Owner", "Notes", "   ", "Hidden"}},
        {{wlAddInVisible, wlAddDialogForms}, {"Notes", "Find", "Hidden"}},
    };
    // Shown last, the blank one stands before the others in the screen's list, out of the order of making.
    notes->Show();
    blank->Show();
    for (const auto& c : cases) {
        Dialog.SetOptions(c.Options);
        std::vector<std::string> listed;
        std::vector<std::string> screenOrder;
        const TModalAnswer answer([&](HWND window) {
            listed = Listed(BoxOf(window));
            // The screen's order is taken while the box is open, the same moment as the list.
            // Filtering by the expected captions drops the box itself and the forms that the
            // options leave out.
            for (const TForm* form : Screen().Forms()) {
                if (std::ranges::count(c.Listed, form->Caption()) > 0) screenOrder.push_back(form->Caption());
            }
            TypeKey(VK_ESCAPE);
        });
        EXPECT_FALSE(Dialog.Execute());
        EXPECT_EQ(answer.Caption(), "Windowlist...");
        // The first check settles which forms are listed, the second that they follow the screen's
        // order.
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(c.Listed));
        EXPECT_EQ(listed, screenOrder);
    }
}

// Main and Owner exist here too, but the dialog's initial options leave both out, so the list is
// empty.
TEST_F(WindowListDialog, WithNothingToListOkIsDisabledAndEnterDoesNothing) {
    bool okEnabled = true;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        okEnabled = Captioned(box, "OK")->Enabled();
        // Enter and a double click are the two ways to accept without the OK button. Both are
        // tried and pumped through before the box is checked to be still open; Cancel then ends
        // it.
        TypeKey(VK_RETURN);
        DoubleClick(*ControlsOf<TListBox>(box).front());
        Pump();
        EXPECT_TRUE(IsWindowVisible(window));
        Click(*Captioned(box, "Cancel"));
    });
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(Dialog.SelectedForm(), nullptr);
}

TEST_F(WindowListDialog, TheBoxItselfIsOfferedOnlyAsADialogForm) {
    // The box is filled before it gets its caption.
    TForm* box = nullptr;
    Dialog.OnList = [&](TObject*, TForm* form, bool& accept) {
        if (!accept) {
            box = form;
            accept = true;
        }
    };
    // Both rounds accept forms without a caption, which the box still is while it is filled. That
    // leaves wlAddDialogForms as the one difference between them.
    for (const bool dialogs : {false, true}) {
        Dialog.SetOptions(dialogs ? TRYXWLOptions{wlAddInVisible, wlAddDialogForms, wlAddNoCaptionForms}
                                  : TRYXWLOptions{wlAddInVisible, wlAddNoCaptionForms});
        std::vector<std::string> listed;
        const TModalAnswer answer([&](HWND window) {
            listed = Listed(BoxOf(window));
            TypeKey(VK_ESCAPE);
        });
        Dialog.Execute();
        EXPECT_NE(box, nullptr);
        EXPECT_EQ(listed, dialogs ? std::vector<std::string>{""} : std::vector<std::string>{});
    }
}

TEST_F(WindowListDialog, APickedFormIsRestoredAndShownUnlessOnShowRefuses) {
    auto notes = NewForm("Notes");
    notes->Show();
    notes->SetWindowState(TWindowState::wsMinimized);
    // The refusal comes first, while the form is minimized, and must leave it so. In the other
    // order the form would already be restored and the refusal would prove nothing.
    for (const bool refuse : {true, false}) {
        Dialog.OnShow = [&](TObject*, TForm* form, bool& accept) {
            Log.Add(form->Caption());
            accept = !refuse;
        };
        const TModalAnswer answer([](HWND window) { DoubleClick(*ControlsOf<TListBox>(BoxOf(window)).front()); });
        EXPECT_EQ(Dialog.Execute(), !refuse);
        // A refused form still counts as selected; the refusal shows in Execute's result and in
        // the untouched window state.
        EXPECT_EQ(Dialog.SelectedForm(), notes.get());
        EXPECT_EQ(notes->WindowState(), refuse ? TWindowState::wsMinimized : TWindowState::wsNormal);
    }
    EXPECT_EQ(Log.Take(), "Notes, Notes");
}

TEST_F(WindowListDialog, AFormFreedWhileTheBoxIsOpenIsNeitherShownNorSelected) {
    auto notes = NewForm("Notes");
    // Held outside the handler, so the new form outlives the box and its visibility can be checked
    // afterwards.
    std::unique_ptr<TForm> after;
    const TModalAnswer answer([&](HWND window) {
        // Another form in its place, which a heap that reuses blocks at once may put at its very address.
        notes.reset();
        after = NewForm("After");
        Click(*Captioned(BoxOf(window), "OK"));
    });
    EXPECT_FALSE(Dialog.Execute());
    // The dialog may neither hand out the freed form nor take "After" for it, even if both had the
    // same address.
    EXPECT_EQ(Dialog.SelectedForm(), nullptr);
    EXPECT_FALSE(after->Visible());
}

TEST_F(WindowListDialog, TheHintLinesGoToOkTheCustomButtonAndCancelAsFarAsTheyReach) {
    using Hints = std::vector<std::string>;
    // In the second case two lines meet three buttons, so Cancel is left without one.
    const struct {
        Hints Lines;
        Hints Expected;  ///< of OK, the custom button and Cancel
    } cases[] = {
        {{"Show it", "Sort", "Leave"}, {"Show it", "Sort", "Leave"}},
        {{"Show it", "Sort"}, {"Show it", "Sort", ""}},
    };
    // The middle line needs the custom button as its target.
    Dialog.SetCustomButton("&Sort");
    for (const auto& c : cases) {
        TStringList lines;
        for (const std::string& line : c.Lines) lines.Add(line);
        Dialog.SetHints(lines);
        Hints shown;
        const TModalAnswer answer([&](HWND window) {
            TForm& box = BoxOf(window);
            for (const char* caption : {"OK", "&Sort", "Cancel"}) shown.push_back(Captioned(box, caption)->Hint());
            TypeKey(VK_ESCAPE);
        });
        Dialog.Execute();
        EXPECT_EQ(shown, c.Expected);
    }
}

TEST_F(WindowListDialog, TheLabelsAcceleratorMovesTheFocusToTheList) {
    auto notes = NewForm("Notes");
    bool focused = false;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        // The focus is first moved away from the list, or the test could pass without the
        // accelerator doing anything.
        Captioned(box, "Cancel")->SetFocus();
        TypeKeys({VK_MENU, 'W'});
        Pump();
        // GetFocus tells of the calling thread's focus at this moment, so it has to be asked
        // before Escape closes the box.
        focused = GetFocus() == ControlsOf<TListBox>(box).front()->Handle();
        TypeKey(VK_ESCAPE);
    });
    Dialog.Execute();
    EXPECT_TRUE(focused);
}

}  // namespace
}  // namespace ryx::test
