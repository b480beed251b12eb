/*
 * Checks that saved custom colours are merged into an ini section or a registry key, and that
 * loading replaces the list's contents.
 */
#include <ryx/foundation/core/custom_colors.h>

#include <ryx/platform/components/strings.h>
#include <ryx/platform/system/registry.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::ElementsAre;

TEST(CustomColors, AreMergedIntoTheSection) {
    const TTempFolder folder;
    const std::string file = folder.Write("colors.ini", "[Mine]\r\nOld=000001\r\n");
    RYXSaveCustomColorToIniFile(file, "Mine", TStringList{"Sky=FFCC00", "no value", "Sky=123456"});

    TStringList list{"stale"};
    RYXLoadCustomColorList(nullptr, "Mine", list);
    // Without a store to read from, the list keeps what it had.
    EXPECT_THAT(list.Lines(), ElementsAre("stale"));
    RYXLoadCustomColorFromIniFile(file, "Mine", list);
    // The old entry survives the save, the line without a value is dropped and the first of the
    // two Sky lines wins.
    EXPECT_THAT(list.Lines(), ElementsAre("Old=000001", "Sky=FFCC00"));
}

TEST(CustomColors, AreKeptInTheRegistryToo) {
    const std::string path = "Software\\RYXCustomColorsTest";
    TRegIniFile key(path);
    TStringList list;
    RYXSaveCustomColorList(&key, "Mine", TStringList{"Sky=FFCC00"});
    RYXLoadCustomColorList(&key, "Mine", list);
    // Removes the test's key once the list has been read.
    TRegistry().DeleteKey(path);
    EXPECT_THAT(list.Lines(), ElementsAre("Sky=FFCC00"));
}

}  // namespace
}  // namespace ryx::test
