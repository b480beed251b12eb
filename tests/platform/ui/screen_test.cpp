#include <ryx/platform/ui/screen.h>

#include <ryx/platform/runtime/text.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(ScreenTest, ListsItsFontsOnceEachInOrder) {
    const std::vector<std::string> fonts = Screen().Fonts();
    // The test bed installs these two, one of them a raster font.
    EXPECT_THAT(fonts, testing::Contains("MS Sans Serif"));
    EXPECT_THAT(fonts, testing::Contains("Tahoma"));
    for (std::size_t i = 1; i < fonts.size(); ++i) {
        EXPECT_LT(CompareText(fonts[i - 1], fonts[i]), 0) << fonts[i - 1] << " before " << fonts[i];
    }
}

}  // namespace
}  // namespace ryx::test
