/*
 * Builds a live memo whose text area is an exact grid of character cells, so that a test can turn
 * a row and a column into a client point by arithmetic. The edit mode belongs to the whole
 * application, so it is saved before a test can change it and put back on destruction.
 */
#include "memo_fixture.h"

namespace ryx::test {

TMemoTest::TMemoTest() : Memo(Make<TRYXMemo>(Bounds(10, 10, 200, 100))), savedMode_(RYXApplication().EditMode()) {
    Memo.Font().SetName("Courier New");
    Memo.Font().SetHeight(-13);
    Pump();
    EXPECT_EQ(Memo.CharWidths()['m'], kCharWidth) << "the test's font";
    // The margins come from the memo itself, so it shrinks by whatever its text area has beyond 80
    // pixels. The height keeps 4 * 15 + 5 = 65, which leaves a strip of 5 pixels below the fourth
    // row.
    Memo.SetWidth(Memo.Width() - (Memo.TextRect().Width() - kColumns * kCharWidth));
    Memo.SetHeight(Memo.Height() - (Memo.TextRect().Height() - (kRows * kRowHeight + 5)));
    Pump();
    EXPECT_EQ(Memo.TextRect().Width(), kColumns * kCharWidth);
}

TMemoTest::~TMemoTest() {
    RYXApplication().SetEditMode(savedMode_);
}

void TMemoTest::SetOverwrite(bool overwrite) {
    TRYXApplication& application = RYXApplication();
    application.SetEditMode(application.EditMode().With(TRYXEditMode::emInsert, !overwrite));
}

void TMemoTest::HoldCtrl(bool held) {
    TRYXApplication& application = RYXApplication();
    application.SetEditMode(application.EditMode().With(TRYXEditMode::emCtrl, held));
}

void TMemoTest::Focus() {
    Memo.SetFocus();
    Pump();
}

void TMemoTest::Show(const std::string& text) {
    Memo.SetText(text);
    Memo.Invalidate();
    Pump();
}

std::vector<int> TMemoTest::ViewRows() const {
    std::vector<int> rows;
    // Positions count from 1, so a start of 0 ends the list.
    for (int index = 0; Memo.RowStart(index) != 0; ++index) rows.push_back(Memo.RowStart(index));
    return rows;
}

TPoint TMemoTest::PointAt(int row, int column) const {
    const TRect& text = Memo.TextRect();
    return {text.Left + column * kCharWidth + kCharWidth / 2, text.Top + row * kRowHeight + kRowHeight / 2};
}

TColor TMemoTest::PixelAt(int x, int y) {
    // Half the difference in width serves for both axes, which takes the frame to be equally thick
    // on all sides.
    const int frame = (Memo.Width() - Memo.ClientWidth()) / 2;
    return TSnapshot(Memo).At(x + frame, y + frame);
}

}  // namespace ryx::test
