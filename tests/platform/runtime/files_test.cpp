#include <ryx/platform/runtime/files.h>

#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/text.h>

#include <gtest/gtest.h>

namespace ryx {
namespace {

TEST(Files, KnowsTheCurrentFolderOfEachDrive) {
    const std::string current = ExpandFileName(".");
    EXPECT_EQ(GetDir(), current);
    ASSERT_GE(current.size(), 3u);
    const char letter = UpperCase(current[0]);
    EXPECT_EQ(GetDir(letter - 'A' + 1), current);

    // Another drive has no current folder until a program moves to one there.
    const char other = letter == 'Q' ? 'R' : 'Q';
    EXPECT_EQ(GetDir(other - 'A' + 1), (std::string{other, ':', '\\'}));
}

}  // namespace
}  // namespace ryx
