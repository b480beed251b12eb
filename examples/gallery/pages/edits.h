#pragma once

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/platform/graphics/canvas.h>

#include <algorithm>
#include <string>

#include "page.h"

namespace ryx::gallery {

/// Numbers the rows of the memo that has a margin for them; the form file says the rest.
class TEditsPage : public TPage {
    RYX_CLASS(TEditsPage, TPage)
    static void Describe(TClassBuilder<TEditsPage>&);

public:
    using TPage::TPage;

private:
    /// The row's number beside it, right-aligned in the margin.
    void NumberRows(TObject* sender, TCanvas& canvas, const TRect& rect, int firstChar, int) {
        auto* memo = dynamic_cast<TRYXCustomMemo*>(sender);
        if (!memo) return;
        const std::string number = std::to_string(std::max(memo->CalcRowFromChar(firstChar), 1));
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        canvas.Font().SetColor(clGray);
        canvas.TextOut(rect.Right - 4 - canvas.TextWidth(number), rect.Top + 1, number);
    }
};

inline void TEditsPage::Describe(TClassBuilder<TEditsPage>& page) {
    page.Method("NumberRows", &TEditsPage::NumberRows);
}

}  // namespace ryx::gallery
