/*
 * Checks how paths are split and rebuilt as text, then how the running program's own path behaves
 * against the disk.
 */
#include <ryx/platform/runtime/path.h>

#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/files.h>

#include <gtest/gtest.h>

namespace ryx {
namespace {

TEST(Path, ComesApart) {
    const struct {
        const char *Path, *Folder, *Dir, *Name, *Extension, *Changed;
    } cases[] = {
        {"C:\\a\\b.c.txt", "C:\\a\\", "C:\\a", "b.c.txt", ".txt", "C:\\a\\b.c.ini"},
        {"C:\\b", "C:\\", "C:\\", "b", "", "C:\\b.ini"},
        {"C:b.", "C:", "C:", "b.", ".", "C:b.ini"},
        {"v1.0/b", "v1.0/", "v1.0", "b", "", "v1.0/b.ini"},
        {"\\b", "\\", "\\", "b", "", "\\b.ini"},
        {"", "", "", "", "", ".ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(ExtractFilePath(c.Path), c.Folder);
        // The folder loses its closing separator except at a root, where "C:" would mean the
        // drive's current folder instead.
        EXPECT_EQ(ExtractFileDir(c.Path), c.Dir);
        EXPECT_EQ(ExtractFileName(c.Path), c.Name);
        EXPECT_EQ(ExtractFileExt(c.Path), c.Extension);
        EXPECT_EQ(ChangeFileExt(c.Path, ".ini"), c.Changed);
    }
    EXPECT_EQ(ExpandFileName("C:\\a\\..\\b\\.\\c"), "C:\\b\\c");
}

TEST(Path, OfTheProgramNamesAFileInAFolder) {
    const std::string program = ParamStr(0);
    EXPECT_TRUE(FileExists(program));
    EXPECT_FALSE(DirectoryExists(program));
    EXPECT_TRUE(DirectoryExists(ExtractFileDir(program)));
    EXPECT_FALSE(FileExists(ExtractFileDir(program)));
    // An index past the last parameter gives an empty text, not an error.
    EXPECT_EQ(ParamStr(ParamCount() + 1), "");
}

}  // namespace
}  // namespace ryx
