/*
 * Checks the editor with which captions are changed in place, and the calls that rename or delete
 * sections and items. An edit starts through AddSection, AddItem, RenSection, RenItem or
 * EnterEditMode, and ends by a key, a press elsewhere, loss of focus or the freeing of its target.
 * The editor is then hidden at once, but if its own message ended the edit, it is freed only by
 * the Pump that follows. Where a call picks its target by the pointer, the test moves the mouse
 * first.
 */
#include "button_bar_fixture.h"

#include <ryx/platform/ui/edit.h>

namespace ryx::test {
namespace {

class Editing : public TButtonBarTest {
protected:
    /// The editors that the bar still owns, shown or not.
    int Editors() {
        int count = 0;
        // Hidden editors count too, which isEditing() would not show: the cast gives null for
        // other types, and a match adds 1.
        for (TComponent* component : Bar.Components()) count += dynamic_cast<TEdit*>(component) != nullptr;
        return count;
    }
};

TEST_F(Editing, ANewSectionTakesTheTypedCaptionOnEnterAndNoneOnEscape) {
    struct TCase {
        int Key;
        const char* Caption;
    };
    for (const TCase each : {TCase{VK_RETURN, "Mail"}, TCase{VK_ESCAPE, ""}}) {
        SCOPED_TRACE(each.Caption);
        Bar.AddSection();
        ASSERT_TRUE(Bar.isEditing());
        // No PaintNow comes in between: the new header needs its rectangle by the time AddSection
        // returns, as the editor covers exactly that.
        const TRYXButtonBarSection& added = Section(Bar.Sections().Count() - 1);
        EXPECT_EQ(Bar.EditControl()->BoundsRect(), added.HeaderRect);
        TypeText("Mail");
        TypeKey(each.Key);
        EXPECT_FALSE(Bar.isEditing());
        EXPECT_EQ(added.Caption(), each.Caption);
        // The editor goes once its own key handling has returned.
        Pump();
        EXPECT_EQ(Editors(), 0);
    }
    EXPECT_EQ(Bar.ActiveSection(), 0);
}

TEST_F(Editing, TheEditorsOwnKeysAndExitHideItAtOnceAndFreeItAfterwards) {
    struct TCase {
        const char* Name;
        UINT Message;
        WPARAM Key;
    };
    for (const TCase each :
         {TCase{"enter", WM_KEYDOWN, VK_RETURN}, TCase{"escape", WM_KEYDOWN, VK_ESCAPE}, TCase{"exit", CM_EXIT, 0}}) {
        SCOPED_TRACE(each.Name);
        MoveMouse(Bar, HeaderPoint(1));
        Bar.RenSection();
        // A weak pointer turns null by itself once the editor is freed, which the checks below
        // rely on.
        const TWeakPtr<TEdit> editor = Bar.EditControl();
        ASSERT_TRUE(editor);
        editor->Perform(each.Message, each.Key, 0);
        EXPECT_FALSE(Bar.isEditing());
        EXPECT_EQ(Bar.EditTarget(), nullptr);
        // Still there, hidden, while the message that it was handling might go on.
        ASSERT_TRUE(editor);
        EXPECT_FALSE(editor->Visible());
        Pump();
        EXPECT_FALSE(editor);
    }
    EXPECT_EQ(Section(1).Caption(), "B");
}

TEST_F(Editing, ANewItemKeepsItsCaptionWhenTheFocusGoesElsewhere) {
    auto& other = Make<TEdit>(Bounds(250, 10, 80, 20));
    Bar.AddItem();
    ASSERT_TRUE(Bar.EditControl());
    EXPECT_EQ(Bar.EditControl()->Text(), "noname");
    TypeText("x");
    // The focus leaves without Enter, so the typed "x" is dropped, while the item, already added
    // as "noname", stays.
    Click(other);
    EXPECT_FALSE(Bar.isEditing());
    Pump();
    EXPECT_EQ(Editors(), 0);
    EXPECT_EQ(Captions(0), "A0 A1 A2 noname");
}

TEST_F(Editing, RenamingACaptionBelowTheAreaScrollsItIntoViewFirst) {
    // A2's caption ends at 201, two pixels below the item area.
    ASSERT_EQ(Item(0, 2).TextRect.Bottom, 201);
    // A2 runs from 141 to 201 and the area ends at 199, so y = 190 is on the item's visible part.
    // Bringing 201 up to 199 takes a scroll of 2.
    MoveMouse(Bar, TPoint(80, 190));
    ASSERT_EQ(Bar.HotItem(), 2);
    Bar.RenItem();
    EXPECT_EQ(Section(0).ScrollPos, 2);
    ASSERT_TRUE(Bar.isEditing());
    // The rectangle is read anew, as the scroll has moved it and the editor must have followed.
    EXPECT_EQ(Bar.EditControl()->Top(), Item(0, 2).TextRect.Top);
    EXPECT_EQ(Bar.EditControl()->Width(), 120);
    EXPECT_EQ(Bar.EditControl()->Height(), 20);
    TypeText("Z");
    TypeKey(VK_RETURN);
    EXPECT_EQ(Captions(0), "A0 A1 Z");
}

TEST_F(Editing, RenSectionNeedsAHeaderUnderThePointer) {
    MoveMouse(Bar, ItemPoint(0));
    Bar.RenSection();
    EXPECT_FALSE(Bar.isEditing());
    MoveMouse(Bar, HeaderPoint(1));
    Bar.RenSection();
    ASSERT_TRUE(Bar.isEditing());
    EXPECT_EQ(Bar.EditTarget(), &Section(1));
    PressMouse(Bar, HeaderPoint(2));
    EXPECT_FALSE(Bar.isEditing());
    ReleaseMouse();
}

TEST_F(Editing, FreeingWhatTheEditorWorksOnEndsTheEdit) {
    struct TCase {
        const char* Name;
        std::function<void()> Free;
    };
    const TCase cases[] = {
        {"item", [this] { Item(0, 1).Free(); }},
        {"its section", [this] { Bar.DelSection(); }},
        {"all sections", [this] { Bar.Sections().Clear(); }},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Name);
        // A round starts from what the one before left: the first leaves "A" with two items, and
        // the second removes "A", so that "B" becomes section 0.
        if (Bar.Sections().Count() == 0) Bar.AddNamedSection("A");
        while (Section(0).Items().Count() < 3) Bar.AddNamedItemToSection(0, "A");
        PaintNow();
        Bar.EnterEditMode(Item(0, 1));
        ASSERT_TRUE(Bar.isEditing());
        each.Free();
        EXPECT_FALSE(Bar.isEditing());
        // No Pump is needed here: the editor is not handling a message of its own and goes
        // together with its target.
        EXPECT_EQ(Editors(), 0);
        TypeKey(VK_RETURN);
    }
}

TEST_F(Editing, DeletingTheItemUnderThePointerLeavesNoneThere) {
    MoveMouse(Bar, ItemPoint(1));
    ASSERT_EQ(Bar.HotItem(), 1);
    Bar.DelItem();
    EXPECT_EQ(Captions(0), "A0 A2");
    // The pointer has not moved and A2 now lies under it, yet no item is hot. Were index 1 kept,
    // the second DelItem would delete A2 instead of throwing.
    EXPECT_EQ(Bar.HotItem(), -1);
    EXPECT_THROW(Bar.DelItem(), EListError);
    EXPECT_EQ(Captions(0), "A0 A2");
}

TEST_F(Editing, DelSectionOutsideTheHeadersDeletesTheOpenOne) {
    Bar.SetActiveSection(2);
    PaintNow();
    // With "C" open its header ends at y = 60, so this point is in the empty item area and on no
    // header.
    MoveMouse(Bar, TPoint(80, 120));
    Bar.DelSection();
    PaintNow();
    ASSERT_EQ(Bar.Sections().Count(), 2);
    EXPECT_EQ(Bar.ActiveSection(), 0);
    EXPECT_EQ(Section(1).Caption(), "B");
}

TEST_F(Editing, AClickHandlerRenamesTheClickedItem) {
    Bar.OnItemClick = [this](TObject*, int, int) { Bar.RenItemTo("clicked"); };
    Click(Bar, ItemPoint(2));
    EXPECT_EQ(Captions(0), "A0 A1 clicked");
    // The pointer is over an item, so the open section "A" gets the name; RenSection would do
    // nothing here.
    Bar.RenSectionTo("First");
    EXPECT_EQ(Section(0).Caption(), "First");
}

TEST_F(Editing, ADeletedSectionIsNoLongerUnderThePointerForTheNextDelete) {
    struct TCase {
        int Hovered;
        const char* Left;  ///< The second delete takes the open section, "A".
    };
    for (const TCase each : {TCase{1, "C"}, TCase{2, "B"}}) {
        SCOPED_TRACE(each.Hovered);
        while (Bar.Sections().Count() < 3) Bar.AddNamedSection("");
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) Section(i).SetString(0, names[i]);
        Bar.SetActiveSection(0);
        PaintNow();
        MoveMouse(Bar, HeaderPoint(each.Hovered));
        ASSERT_EQ(Bar.HoverSection(), each.Hovered);
        Bar.DelSection();
        EXPECT_EQ(Bar.HoverSection(), -1);
        // Had the hover stayed at 1 in the first round, this call would delete "C", by then at
        // index 1, and leave "A".
        Bar.DelSection();
        ASSERT_EQ(Bar.Sections().Count(), 1);
        EXPECT_EQ(Section(0).Caption(), each.Left);
        MoveMouseAway();
        Pump();
    }
}

}  // namespace
}  // namespace ryx::test
