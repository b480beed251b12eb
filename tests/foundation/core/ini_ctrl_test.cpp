/*
 * Checks a settings store that writes typed values, lists and fonts as text to an ini file or to
 * the registry. The base fixture gives the application's own store a company, a title and a file
 * in a temporary folder. Tests on that store which must hold for both targets run once for each
 * through a parameter. The rest cover what belongs to one target or to neither, such as registry
 * paths, user sections, file names, list limits and form text.
 */
#include <ryx/foundation/core/ini_ctrl.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/system/registry.h>
#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXIniTarget;
using testing::ElementsAre;

class IniCtrl : public testing::Test {
protected:
    IniCtrl() {
        // Company and title make up the default registry path, here Software, RYXKitTests, Demo.
        // The destructor can then remove everything by deleting the one company key.
        RYXApplication().SetCompany("RYXKitTests");
        Application().SetTitle("Demo");
        // A fixed prefix makes the store take the path as it stands. The missing extension is
        // added by the store, as the user test shows when it reads demo.INI.
        Store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        Store.SetIniFile(Folder.Path("demo"));
    }
    ~IniCtrl() override {
        // One test writes below the machine's root, so both roots are cleared.
        for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) TRegistry(root).DeleteKey("Software\\RYXKitTests");
    }

    static std::string InRegistry(HKEY root, const std::string& key, const std::string& name) {
        TRegistry registry(root);
        // Opens for reading only, so that looking for a key doesn't create it. The words returned
        // tell a key that isn't there from an empty value.
        return registry.OpenKeyReadOnly("Software\\RYXKitTests\\" + key) ? registry.ReadString(name) : "no key";
    }

    std::vector<std::string> Values(const std::string& section) {
        TStringList lines;
        Store.ReadSectionValues(section, lines);
        return lines.Lines();
    }

    TTempFolder Folder;
    TRYXIniCtrl& Store = RYXApplication().IniCtrl();
};

// Turns sections into user sections for the ini file, so the shared tests also show that names
// with a user in them can be read back.
class EachTarget : public IniCtrl, public testing::WithParamInterface<TRYXIniTarget> {
protected:
    EachTarget() {
        Store.SetTarget(GetParam());
        Store.SetCommon(false);
        Store.SetUser("Ann");
    }
};

INSTANTIATE_TEST_SUITE_P(IniCtrl, EachTarget, testing::Values(itIniFile, itRegistry));

TEST_P(EachTarget, TypedValuesAreKeptAsText) {
    const TDateTime date = EncodeDate(2001, 2, 3);
    const TDateTime time = EncodeTime(18, 0, 0);
    Store.WriteInteger("S", "Int", -7);
    Store.WriteBool("S", "Bool", true);
    Store.WriteFloat("S", "Float", 2.5);
    // The date and time writers get the full moment and must each keep their own half, as the
    // reads below confirm.
    Store.WriteDate("S", "Date", date + time);
    Store.WriteTime("S", "Time", date + time);
    Store.WriteDateTime("S", "Both", date + time);
    Store.WriteColor("S", "Color", clRed);
    Store.WritePoint("S", "Point", {3, -4});
    Store.WriteRect("S", "Rect", {1, 2, 3, 4});
    // Only part of the lines are compared: the text of Time and Both is left open, and those
    // values are checked by reading them back.
    EXPECT_THAT(Values("S"), testing::IsSupersetOf({"Int=-7", "Bool=1", "Float=2.5", "Date=2/3/2001", "Color=clRed",
                                                    "Point=[3,-4]", "Rect=1,2,3,4"}));

    EXPECT_EQ(Store.ReadInteger("S", "Int", 0), -7);
    EXPECT_TRUE(Store.ReadBool("S", "Bool", false));
    EXPECT_EQ(Store.ReadFloat("S", "Float", 0), 2.5);
    EXPECT_EQ(Store.ReadDate("S", "Date", 0), date);
    EXPECT_EQ(Store.ReadTime("S", "Time", 0), time);
    EXPECT_EQ(Store.ReadDateTime("S", "Both", 0), date + time);
    EXPECT_EQ(Store.ReadColor("S", "Color", clBlack), clRed);
    EXPECT_EQ(Store.ReadPoint("S", "Point", {}), TPoint(3, -4));
    EXPECT_EQ(Store.ReadRect("S", "Rect", {}), TRect(1, 2, 3, 4));
}

TEST_P(EachTarget, AMissingValueGivesTheFallbackAndADamagedOneRaises) {
    EXPECT_EQ(Store.ReadColor("S", "Key", clBtnFace), clBtnFace);
    EXPECT_EQ(Store.ReadDate("S", "Key", EncodeDate(1999, 12, 31)), EncodeDate(1999, 12, 31));
    Store.WriteString("S", "Key", "rubbish");
    // A damaged integer quietly gives the fallback, unlike a damaged date or float, which raises.
    EXPECT_EQ(Store.ReadInteger("S", "Key", 5), 5);
    EXPECT_THROW(Store.ReadDate("S", "Key", 0), EConvertError);
    EXPECT_THROW(Store.ReadFloat("S", "Key", 0), EConvertError);
    Store.DeleteKey("S", "Key");
    EXPECT_EQ(Store.ReadString("S", "Key", "none"), "none");
}

TEST_P(EachTarget, AFontIsReadOnlyIfItIsThere) {
    TFont written;
    written.SetName("Arial");
    written.SetSize(14);
    TFont font;
    // Reports false for a missing font, so a caller can tell a font that was read from one left as
    // it was.
    EXPECT_FALSE(Store.ReadFont("S", "Font", font));
    Store.WriteFont("S", "Font", written);
    EXPECT_TRUE(Store.ReadFont("S", "Font", font));
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Size(), 14);
}

TEST_P(EachTarget, AListReplacesItsSectionAndEndsAtTheFirstEmptyLine) {
    TStringList lines;
    lines.SetLines({"a", "b", "", "d", "e"});
    Store.WriteString("S", "Other", "x");
    Store.SetMaxEntries(4);
    Store.WriteStrings("S", "File", lines);
    // Other is gone because the whole section is replaced. Five lines are cut to MaxEntries, so
    // "e" is lost, while the empty third line is written and counts.
    EXPECT_THAT(Values("S"), ElementsAre("File0=a", "File1=b", "File2=", "File3=d"));
    Store.ReadStrings("S", "File", lines);
    // Reading stops at the empty File2, so the "d" in File3 is never reached.
    EXPECT_THAT(lines.Lines(), ElementsAre("a", "b"));

    Store.SetAlphaCounter(true);
    Store.WriteStringsExt("S", "File", lines, 9);
    // The last argument is the limit for this one call. Letters take the place of the digits, and
    // the numbered entries from before don't remain.
    EXPECT_THAT(Values("S"), ElementsAre("FileA=a", "FileB=b"));
    Store.ReadStringsExt("S", "File", lines, 1);
    EXPECT_THAT(lines.Lines(), ElementsAre("a"));
    Store.EraseSection("S");
    EXPECT_THAT(Values("S"), testing::IsEmpty());
}

TEST_P(EachTarget, ColourListsUseTheSectionAsGiven) {
    Store.SetSection("Last");
    TStringList lines;
    lines.SetLines({"ColorA=FF", "no value", "ColorB=80", "ColorA=00"});
    Store.WriteColorList("Colors", lines);
    Store.ReadColorList("Colors", lines);
    // The line without a value is dropped, and the first ColorA wins over the later one.
    EXPECT_THAT(lines.Lines(), ElementsAre("ColorA=FF", "ColorB=80"));
    Store.ReadSections(lines);
    // The section carries no user's name although a user is set.
    EXPECT_THAT(lines.Lines(), ElementsAre("Colors"));
    // Writing to Colors leaves the store's current section alone. Only the end is compared,
    // because what stands before it may differ between the targets.
    EXPECT_THAT(Store.GetSectionName(""), testing::EndsWith("Last"));
}

TEST_F(IniCtrl, TheRegistryIsTheDefaultAndKnowsNoUsers) {
    Store.SetCommon(false);
    Store.WriteString("Form", "Left", "8");
    // This name stands for the application's own key, so the value lands directly in Demo. An ini
    // file takes it as an ordinary section name.
    Store.WriteString("#ROOT", "Runs", "2");
    EXPECT_EQ(InRegistry(HKEY_CURRENT_USER, "Demo\\Form", "Left"), "8");
    EXPECT_EQ(InRegistry(HKEY_CURRENT_USER, "Demo", "Runs"), "2");

    Store.SetRegRoot(TRYXRegRootKey::rpLocalMachine);
    // A path of one's own replaces the part made from company and title.
    Store.SetRegPath("Software\\RYXKitTests\\Own");
    Store.WriteString("", "Top", "9");
    // The empty section name ends up as Common here.
    EXPECT_EQ(InRegistry(HKEY_LOCAL_MACHINE, "Own\\Common", "Top"), "9");
}

// Gives a fixed network name, so the result doesn't depend on who is logged on.
class TBobsStore : public TRYXIniCtrl {
public:
    using TRYXIniCtrl::TRYXIniCtrl;
    std::string GetNetUserName() const override { return "Bob"; }
};

TEST_F(IniCtrl, SectionsOfAnIniFileCanBelongToAUser) {
    const auto store = Create<TBobsStore>();
    store->SetTarget(itIniFile);
    store->SetIniPrefix(TRYXPathPrefix::ppFixed);
    store->SetIniFile(Folder.Path("demo"));
    // A blank name means the Common section.
    store->WriteString(" ", "a", "1");
    store->WriteString("#ROOT", "b", "2");
    store->SetCommon(false);
    // Sections are no longer common, but no user is set, so the name starts with a bare dot:
    // [.Form].
    store->WriteString("Form", "c", "3");
    store->SetNetUser(true);
    EXPECT_EQ(store->User(), "Bob");
    // The network name has precedence, so the entries below still go to Bob and not to Ann.
    store->SetUser("Ann");
    store->WriteString("Form", "d", "4");
    // An empty name here goes to the section used last, so "e" joins "d" under Form.
    store->WriteString("", "e", "5");
    EXPECT_EQ(Folder.Read("demo.INI"),
              "[Common]\r\na=1\r\n[#ROOT]\r\nb=2\r\n[.Form]\r\nc=3\r\n[Bob.Form]\r\nd=4\r\ne=5\r\n");
}

TEST_F(IniCtrl, TheFileNameFollowsThePrefix) {
    Store.SetIniFile("D:\\a\\demo.cfg");
    Store.SetIniPrefix(TRYXPathPrefix::ppWindows);
    // Only the file's name is kept; its drive and folder give way to the Windows folder.
    EXPECT_EQ(Store.GetIniName(), RYXWindowsDirectory() + "\\demo.cfg");
    Store.SetIniFile("");
    Store.SetIniPrefix(TRYXPathPrefix::ppProgram);
    // Without a file name the program's own name is used, with the extension changed.
    EXPECT_EQ(Store.GetIniName(), ChangeFileExt(ParamStr(0), ".INI"));
}

TEST_F(IniCtrl, LettersLimitAListTo26Lines) {
    Store.SetMaxEntries(30);
    Store.SetAlphaCounter(true);
    // Lines are lettered A to Z, so turning letters on cuts a limit of 30 down to 26.
    EXPECT_EQ(Store.MaxEntries(), 26);
    Store.SetMaxEntries(5);
    // With letters on, a limit that is too high is ignored and not cut to 26, so the 5 stays.
    Store.SetMaxEntries(27);
    EXPECT_EQ(Store.MaxEntries(), 5);
}

TEST_F(IniCtrl, AFormFileHoldsWhatDiffersFromTheDefaults) {
    const auto store = Create<TRYXIniCtrl>();
    store->SetName("Store");
    // A fresh store writes no properties at all, so none of them may differ from its default.
    EXPECT_EQ(FormText(*store), "object Store: TRYXIniCtrl\nend\n");

    // Each value differs from the default and so must appear again. The lines stand in the order
    // in which the store writes them, since the two texts are compared whole.
    const std::string text = R"(object Store: TRYXIniCtrl
  AlphaCounter = True
  Common = False
  IniFile = 'demo.cfg'
  IniPrefix = ppProgram
  MaxEntries = 9
  NetUser = True
  User = 'Ann'
  RegPath = 'Software'
  RegRoot = rpUsers
  Target = itIniFile
end
)";
    ReadFormText(text, *store);
    // User stays Ann in the text although NetUser is on; the network name must not overwrite the
    // stored one.
    EXPECT_EQ(FormText(*store), text);
}

}  // namespace
}  // namespace ryx::test
