/*
 * Sets up the edit that the tests share, and keeps the application-wide edit mode from leaking
 * between them: the constructor saves it, the helpers change it, and the destructor puts it back.
 */
#include "edit_fixture.h"

namespace ryx::test {

TEditTest::TEditTest() : Edit(Make<TRYXEdit>(Bounds(10, 10, 300, 21))), savedMode_(RYXApplication().EditMode()) {
    Edit.Font().SetName("Courier New");
    Edit.Font().SetHeight(-13);
    Pump();
    EXPECT_EQ(Edit.Canvas().TextWidth("m"), kCharWidth) << "the test's font";
}

TEditTest::~TEditTest() {
    RYXApplication().SetEditMode(savedMode_);
}

void TEditTest::HoldShift(bool held) {
    TRYXApplication& application = RYXApplication();
    application.SetEditMode(application.EditMode().With(TRYXEditMode::emShift, held));
}

void TEditTest::SetOverwrite(bool overwrite) {
    TRYXApplication& application = RYXApplication();
    application.SetEditMode(application.EditMode().With(TRYXEditMode::emInsert, !overwrite));
}

void TEditTest::Focus(TRYXBaseEdit& edit) {
    edit.SetFocus();
    Pump();
}

std::string TEditTest::Shown(const TRYXBaseEdit& edit) {
    std::string shown = edit.Text();
    const int start = edit.SelStart();
    const int length = edit.SelLength();
    if (length > 0) {
        // The closing bracket goes in first, because the opening one would shift its place. For
        // "abcde" with 3+2 they go in at 4 and then at 2, giving "ab[cd]e".
        shown.insert(static_cast<std::size_t>(start + length - 1), "]");
        shown.insert(static_cast<std::size_t>(start - 1), "[");
    } else {
        shown.insert(static_cast<std::size_t>(edit.CursorPos() - 1), "|");
    }
    return shown;
}

}  // namespace ryx::test
