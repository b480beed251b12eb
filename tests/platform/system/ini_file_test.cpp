#include <ryx/platform/system/ini_file.h>

#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/system/registry.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <support/temp_folder.h>

namespace ryx {
namespace {

using testing::UnorderedElementsAre;

constexpr const char* kKey = "Software\\RYXSettingsTest";

void CheckValues(TCustomIniFile& store) {
    EXPECT_EQ(store.ReadString("Form", "Text", " none "), " none ");
    for (const std::string& text : {std::string(), std::string(" a "), std::string("\"b\""), std::string(3000, 'c')}) {
        store.WriteString("Form", "Text", text);
        EXPECT_EQ(store.ReadString("FORM", "text", "none"), text);
    }
    store.WriteInteger("Form", "Left", -5);
    store.WriteBool("Form", "Open", true);
    EXPECT_EQ(store.ReadInteger("Form", "Left", 0), -5);
    EXPECT_EQ(store.ReadInteger("Form", "Text", 7), 7);
    EXPECT_TRUE(store.ReadBool("Form", "Open", false));
}

void CheckSections(TCustomIniFile& store) {
    TStringList lines{"stale"};
    store.DeleteKey("Form", "Text");
    store.DeleteKey("Missing", "Text");
    store.ReadSectionValues("Form", lines);
    EXPECT_THAT(lines.Lines(), UnorderedElementsAre("Left=-5", "Open=1"));

    for (int i = 0; i < 200; ++i) store.WriteInteger("Many", "Item" + std::to_string(i), i);
    store.ReadSection("Many", lines);
    EXPECT_EQ(lines.Count(), 200);

    store.EraseSection("MANY");
    store.EraseSection("Missing");
    store.ReadSections(lines);
    EXPECT_THAT(lines.Lines(), UnorderedElementsAre("Form"));
}

TEST(IniFile, KeepsSettings) {
    const test::TTempFolder folder;
    TIniFile file(folder.Path("a.ini"));
    CheckValues(file);
    CheckSections(file);
    EXPECT_THAT(folder.Read("a.ini"), testing::HasSubstr("[Form]\r\nLeft=-5\r\nOpen=1\r\n"));
}

TEST(IniFile, ReportsWhatItCannotWrite) {
    const test::TTempFolder folder;
    EXPECT_THROW(TIniFile(folder.Path("no\\such.ini")).WriteString("A", "B", "C"), EInOutError);
    EXPECT_THROW(TIniFile(folder.Path("a.ini")).WriteString("A", "B", "x\r\n[Admin]"), EInOutError);
    EXPECT_EQ(folder.Read("a.ini"), "");
}

TEST(RegIniFile, KeepsSettings) {
    const TFinally cleanUp([] { TRegistry().DeleteKey(kKey); });
    TRegIniFile store(std::string("\\") + kKey + "\\");
    CheckValues(store);
    CheckSections(store);

    store.WriteString("", "Own", "1");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
    EXPECT_EQ(registry.ReadString("Own"), "1");
    store.EraseSection("");
    EXPECT_FALSE(registry.ValueExists("Own"));
    EXPECT_THAT(registry.KeyNames(), UnorderedElementsAre("Form"));
}

TEST(Registry, OpensWithoutCreatingAndReadsOnlyTextAndNumbers) {
    const TFinally cleanUp([] { TRegistry().DeleteKey(kKey); });
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(kKey, false));
    EXPECT_FALSE(registry.OpenKeyReadOnly(kKey));
    EXPECT_EQ(registry.ReadString("Number", "none"), "none");
    EXPECT_THROW(registry.WriteString("A", "B"), EInOutError);

    const DWORD number = 42;
    RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Number", REG_DWORD, &number, sizeof number);
    RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Bytes", REG_BINARY, &number, sizeof number);
    ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
    EXPECT_EQ(registry.ReadString("Number"), "42");
    EXPECT_EQ(registry.ReadString("Bytes", "none"), "none");
}

}  // namespace
}  // namespace ryx
