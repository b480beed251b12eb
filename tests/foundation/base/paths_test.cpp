/*
 * Compares path helpers with exact strings: folder prefixes, trailing backslashes and names
 * shortened to a given length. The prefix test depends on the machine, as it expects Windows in
 * c:\windows and takes the program's name from ParamStr(0).
 */
#include <ryx/foundation/base/paths.h>

#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/text.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(Paths, PrefixesNameTheirFolders) {
    using enum TRYXPathPrefix;
    EXPECT_EQ(LowerCase(RYXCreatePathPrefix(ppWindows, true)), R"(c:\windows\)");
    EXPECT_EQ(LowerCase(RYXCreatePathPrefix(ppSystem, false)), R"(c:\windows\system32)");
    // The fixed prefix stays empty even when a trailing backslash is asked for.
    EXPECT_EQ(RYXCreatePathPrefix(ppFixed, true), "");

    // The name comes back without folder and extension, so ".exe" is put back below to rebuild the
    // full path.
    const std::string program = RYXExtractFileName(ParamStr(0));
    EXPECT_EQ(RYXCreatePathPrefix(ppProgram, false) + '\\' + program + ".exe", ParamStr(0));
    EXPECT_EQ(RYXAppIniName(), "SOFTWARE\\" + program);
}

TEST(Paths, SlashesAreAddedAndRemovedOnce) {
    EXPECT_EQ(RYXSlashAdd(""), "\\");
    EXPECT_EQ(RYXSlashAdd("a\\"), "a\\");
    EXPECT_EQ(RYXSlashRemove("a\\\\"), "a\\");
    EXPECT_EQ(RYXSlashRemove(""), "");
}

TEST(Paths, ShrinkFromTheLeft) {
    // The full path has 37 characters and just fits. At 36 the first folder gives way to "...",
    // which leaves 27, and more folders go until the rest fits. The file name itself is kept
    // whatever the limit.
    const std::pair<int, const char*> cases[] = {{37, R"(C:\Program Files\Company\App\data.txt)"},
                                                 {36, R"(C:\...\Company\App\data.txt)"},
                                                 {25, R"(C:\...\App\data.txt)"},
                                                 {18, R"(C:\...\data.txt)"},
                                                 {14, R"(...\data.txt)"},
                                                 {-1, "data.txt"}};
    for (const auto& [length, expected] : cases) {
        EXPECT_EQ(RYXShrunkFileName(R"(C:\Program Files\Company\App\data.txt)", length), expected);
    }
    for (const char* path : {R"(\\host\share\a)", R"(..\..\a)", R"(C:\.x\a)", "C:a", "b/c/a"}) {
        EXPECT_EQ(RYXShrunkFileName(path, 0), "a") << path;
    }
}

}  // namespace
}  // namespace ryx::test
