#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/win32.h>

#include "support/sound.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace ryx::test {
namespace {

TEST(TempFolder, GoesWithAllThatIsInIt) {
    std::string path;
    {
        const TTempFolder folder;
        path = folder.Path();
        SetFileAttributesA(folder.Write("a\\b\\c.txt", "one\r\ntwo").c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(folder.Read("a\\b\\c.txt"), "one\r\ntwo");
    }
    EXPECT_FALSE(DirectoryExists(path));
}

TEST(Resources, TheFoldersFormsAndTheLibrarysResourcesAreLinkedIn) {
    const HRSRC form = FindResourceA(nullptr, "TEMBEDDEDSAMPLE", RT_RCDATA);
    ASSERT_TRUE(form);
    const std::string text(static_cast<char*>(LockResource(LoadResource(nullptr, form))),
                           SizeofResource(nullptr, form));
    EXPECT_EQ(text, "object Sample: TEmbeddedSample\nend\n");
    EXPECT_TRUE(FindResourceA(nullptr, MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION));
}

TEST(Sound, PlayedSamplesAreRecorded) {
    for (const char* samples : {"the first sound", "a second one"}) {
        ForgetPlayedSamples();
        EXPECT_EQ(PlayedSamples(), "");
        ASSERT_TRUE(PlaySoundA(WaveFile(samples).data(), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT));
        EXPECT_THAT(PlayedSamples(), testing::HasSubstr(samples));
    }
}

}  // namespace
}  // namespace ryx::test
