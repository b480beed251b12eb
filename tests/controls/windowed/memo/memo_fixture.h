#pragma once

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/foundation/core/ryx_application.h>

#include "support/test_bed.h"

namespace ryx::test {

/// A memo on the form whose text is 10 characters of 8 pixels wide and, with rows of 15 pixels, 4 rows high. The
/// shared insert mode and modifier keys are put back afterwards.
/// The seed of a random test: RYX_SEED when it is set, so that a failure can be replayed, else a fresh one. The test
/// prints it when it fails.
class TMemoTest : public TFormTest {
protected:
    static constexpr int kCharWidth = 8;
    static constexpr int kRowHeight = 15;
    static constexpr int kColumns = 10;
    static constexpr int kRows = 4;

    TMemoTest();
    ~TMemoTest() override;

    static void SetOverwrite(bool overwrite);
    static void HoldCtrl(bool held);

    void Focus();
    /// Sets the text and paints, so that the view's rows are laid out.
    void Show(const std::string& text);

    /// The view's row starts as the latest drawing wrote them.
    std::vector<int> ViewRows() const;
    /// The client point in the middle of the character at `column` (from 0) of view row `row` (from 0).
    TPoint PointAt(int row, int column) const;

    /// A pixel of the client area, as the screen shows it; the memo's frame lies around it.
    TColor PixelAt(int x, int y);

    TRYXMemo& Memo;

private:
    TRYXEditModes savedMode_;
};

}  // namespace ryx::test
