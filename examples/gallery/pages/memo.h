#pragma once

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/platform/graphics/canvas.h>

#include <string>

#include "page.h"

namespace ryx::gallery {

/// Numbers the rows of the memo that has a margin for them.
class TMemoPage : public TPage {
    RYX_CLASS(TMemoPage, TPage)
    static void Describe(TClassBuilder<TMemoPage>&);

public:
    using TPage::TPage;

private:
    /// The row's number beside it, right-aligned in the margin.
    void NumberRows(TObject* sender, TCanvas& canvas, const TRect& rect, int firstChar, int) {
        auto* memo = dynamic_cast<TRYXCustomMemo*>(sender);
        if (!memo) return;
        const std::string number = std::to_string(memo->CalcRowFromChar(std::max(firstChar, 1)));
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        canvas.Font().SetColor(clGray);
        canvas.TextOut(rect.Right - 4 - canvas.TextWidth(number), rect.Top + 1, number);
    }
};

inline void TMemoPage::Describe(TClassBuilder<TMemoPage>& page) {
    page.Method("NumberRows", &TMemoPage::NumberRows);
}

}  // namespace ryx::gallery
