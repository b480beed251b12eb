/*
 * Runs the font enumeration over the screen's fonts, first across families and then within one,
 * and records what the callback receives. The callback's result decides whether the enumeration
 * goes on, and an exception from it must reach the caller.
 */
#include <ryx/platform/graphics/font_enumeration.h>

#include <ryx/platform/graphics/gdi.h>

#include "support/test_bed.h"

#include <map>
#include <set>

namespace ryx::test {
namespace {

TEST(FontEnumeration, ListsTheFamiliesAndTheSizesOfARasterFont) {
    std::map<std::string, DWORD> types;
    EnumerateFonts(TScreenDC(), "", [&](const LOGFONTA& font, const TEXTMETRICA&, DWORD type) {
        types[font.lfFaceName] = type;
        return true;
    });
    // The test bed installs both.
    EXPECT_TRUE(types["MS Sans Serif"] & RASTER_FONTTYPE);
    // A family that was not listed gets type 0 from operator[], so its check fails.
    EXPECT_TRUE(types["Tahoma"] & TRUETYPE_FONTTYPE);

    std::set<LONG> heights;
    EnumerateFonts(TScreenDC(), "MS Sans Serif", [&](const LOGFONTA& font, const TEXTMETRICA& metrics, DWORD) {
        EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
        heights.insert(metrics.tmHeight);
        return true;
    });
    // A raster font exists only in fixed sizes, so several heights must turn up.
    EXPECT_GT(heights.size(), 1u);
    EXPECT_TRUE(heights.contains(13));
}

TEST(FontEnumeration, StopsWhenToldAndPassesOnWhatIsThrown) {
    int calls = 0;
    EnumerateFonts(TScreenDC(), "", [&](const LOGFONTA&, const TEXTMETRICA&, DWORD) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);

    calls = 0;
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    const auto fail = [&](const LOGFONTA&, const TEXTMETRICA&, DWORD) -> bool {
        ++calls;
        throw EConvertError("no");
    };
    EXPECT_THROW(EnumerateFonts(TScreenDC(), "", fail), EConvertError);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ryx::test
