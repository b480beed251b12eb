/*
 * Types into an edit control and sets its properties from code, then checks its text, selection,
 * height and events, also after its window has been destroyed and made again. The fixture logs the
 * text at each change, so the log shows both how often and in what order the text changed.
 */
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class EditTest : public TFormTest {
protected:
    EditTest() {
        Edit.OnChange = [this] { Log.Add(Edit.Text()); };
    }

    TEdit& Edit = Make<TEdit>(Bounds(10, 10, 120, 21));
};

TEST_F(EditTest, AnnouncesEachChangeOnce) {
    Edit.SetFocus();
    TypeText("ab");
    Edit.SetText("new");
    // The same text again must log nothing, while a change made without a window, as below, still
    // counts.
    Edit.SetText("new");
    Edit.DestroyHandle();
    Edit.SetText("bare");
    Edit.HandleNeeded();
    EXPECT_EQ(Log.Take(), "a, ab, new, bare");
}

TEST_F(EditTest, KeepsItsTextAndLimitsInANewWindow) {
    Edit.SetFocus();
    Edit.SetMaxLength(3);
    Edit.SetCharCase(TEditCharCase::ecUpperCase);
    TypeText("abcd");
    EXPECT_EQ(Edit.Text(), "ABC");

    Edit.SetReadOnly(true);
    // Text, focus and the read-only state must all outlast this change of style.
    Edit.SetBorderStyle(TBorderStyle::bsNone);
    Edit.SelectAll();
    TypeText("x");
    EXPECT_EQ(Edit.Text(), "ABC");
    EXPECT_TRUE(Edit.Focused());
}

TEST_F(EditTest, KeyPressCanChangeAndSwallowCharacters) {
    Edit.OnKeyPress = [](TObject*, char& key) { key = key == 'a' ? 'b' : key == 'x' ? '\0' : key; };
    Edit.SetFocus();
    TypeText("axc");
    EXPECT_EQ(Edit.Text(), "bc");
}

TEST_F(EditTest, SelectsAllOnEntryAndReplacesTheSelection) {
    Edit.SetText("one two");
    Edit.SetFocus();
    EXPECT_EQ(Edit.SelText(), "one two");
    // The length is cut to what is there: 3 of the 7 characters follow position 4.
    Edit.Select(4, INT_MAX);
    EXPECT_EQ(Edit.SelLength(), 3);
    Edit.SetSelText("2");
    EXPECT_EQ(Edit.Text(), "one 2");
}

TEST_F(EditTest, HeightFollowsTheFont) {
    Edit.Font().SetName("Arial");
    Edit.Font().SetHeight(30);
    EXPECT_NEAR(Edit.Height(), 38, 1);
}

TEST_F(EditTest, MayBeFreedFromItsChangeWhileTheUserTypes) {
    // The reference dangles after the first key, so the check goes through a weak pointer.
    const TWeakPtr<TEdit> edit = &Edit;
    Edit.OnChange = [&edit] { edit->Free(); };
    Edit.SetFocus();
    TypeText("ab");
    EXPECT_EQ(edit, nullptr);
}

TEST_F(EditTest, HostsAChildWindowThroughANewWindow) {
    auto& inner = Make<TPanel>(Edit, Bounds(90, 0, 16, 16));
    inner.OnClick = [this] { Log.Add("inner"); };
    Edit.SetFocus();
    TypeText("x");
    EXPECT_EQ(GetParent(inner.Handle()), Edit.Handle());

    Edit.SetBorderStyle(TBorderStyle::bsNone);
    Click(inner);
    // The child has to end up in the edit's current window, visible and still clickable.
    EXPECT_EQ(GetParent(inner.Handle()), Edit.Handle());
    EXPECT_TRUE(IsWindowVisible(inner.Handle()));
    EXPECT_EQ(Log.Take(), "x, inner");
}

}  // namespace
}  // namespace ryx::test
