#pragma once

#include <ryx/controls/windowed/button_bar/button_bar.h>

#include "support/test_bed.h"

#include <string>

namespace ryx::test {

/// A bar of 160 by 240 pixels without a bevel, at (10, 10) of the form, with three sections: "A" with 3 items, "B"
/// with 20 and "C" with none. Items are called "A0", "A1", ... Headers are 20 pixels high, so with "A" open its items
/// lie from y = 21 on, 60 pixels each, and the headers of "B" and "C" at 200 and 220.
class TButtonBarTest : public TFormTest {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;

    TButtonBarTest();

    TRYXButtonBarSection& Section(int index) { return Bar.Sections()[index]; }
    TRYXButtonBarItem& Item(int section, int item) { return Section(section).Items()[item]; }

    /// The captions of a section's items, joined by " ".
    std::string Captions(int section);

    /// The middle of a section's header, and of an item of the open section, as last painted.
    TPoint HeaderPoint(int section) { return Section(section).HeaderRect.Center(); }
    TPoint ItemPoint(int item) { return Section(Bar.ActiveSection()).Items()[item].ItemRect.Center(); }

    /// Paints now, as the screen would.
    void PaintNow() { Bar.Repaint(); }

    TRYXButtonBar& Bar;
};

}  // namespace ryx::test
