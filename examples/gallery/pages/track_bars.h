#pragma once

#include <ryx/controls/windowed/track/track_bar.h>
#include <ryx/platform/graphics/canvas.h>

#include <string>

#include "page.h"

namespace ryx::gallery {

/// Draws the ticks of the bar that asks for them as its values; the form file says the rest.
class TTrackBarsPage : public TPage {
    RYX_CLASS(TTrackBarsPage, TPage)
    static void Describe(TClassBuilder<TTrackBarsPage>&);

public:
    using TPage::TPage;

private:
    /// A short line and the value below it, centred on the tick.
    void NumberTick(TObject*, TCanvas& canvas, int value, const TPoint& pos) {
        const std::string text = std::to_string(value);
        canvas.MoveTo(pos.X, pos.Y);
        canvas.LineTo(pos.X, pos.Y + 3);
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        canvas.TextOut(pos.X - canvas.TextWidth(text) / 2, pos.Y + 3, text);
    }
};

inline void TTrackBarsPage::Describe(TClassBuilder<TTrackBarsPage>& page) {
    page.Method("NumberTick", &TTrackBarsPage::NumberTick);
}

}  // namespace ryx::gallery
