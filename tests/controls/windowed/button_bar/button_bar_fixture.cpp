/*
 * Builds the bar that the tests share, naming each item by its section's letter and a running
 * number, and joins captions into one string so that a test can compare the order of items at
 * once.
 */
#include "button_bar_fixture.h"

namespace ryx::test {

TButtonBarTest::TButtonBarTest() : Bar(Make<TRYXButtonBar>(Bounds(10, 10, kWidth, kHeight))) {
    Bar.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    Bar.Bevel().SetStyleInner(TRYXBevelStyle::bvNone);
    Bar.SoftScroll = false;
    const std::pair<const char*, int> sections[] = {{"A", 3}, {"B", 20}, {"C", 0}};
    for (const auto& [name, count] : sections) {
        Bar.AddNamedSection(name);
        for (int i = 0; i < count; ++i) {
            Bar.AddNamedItemToSection(Bar.Sections().Count() - 1, name + std::to_string(i));
        }
    }
    // HeaderPoint and ItemPoint need the rectangles of a finished paint.
    PaintNow();
}

std::string TButtonBarTest::Captions(int section) {
    std::string captions;
    for (const TRYXButtonBarItem& item : Section(section).Items()) {
        captions += (captions.empty() ? "" : " ") + item.Caption();
    }
    return captions;
}

}  // namespace ryx::test
