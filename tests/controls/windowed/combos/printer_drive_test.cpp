#include <ryx/controls/windowed/combos/drive_combo_box.h>
#include <ryx/controls/windowed/combos/printer_combo_box.h>
#include <ryx/platform/ui/printer.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <map>

#include <winnetwk.h>

namespace ryx::test {
namespace {

class RYXPrinterComboBoxTest : public TFormTest {
protected:
    RYXPrinterComboBoxTest() {
        Combo.OnChange = [this] { Log.Add("change " + Combo.Text()); };
    }

    TRYXPrinterComboBox& Combo = Make<TRYXPrinterComboBox>(Bounds(10, 10, 150, 21));
};

TEST_F(RYXPrinterComboBoxTest, WithoutPrintersTheListIsEmptyAndNoNameIsFound) {
    ASSERT_TRUE(Printer().Printers().empty());
    Combo.BuildList();
    EXPECT_EQ(Combo.Items().Count(), 0);
    Combo.SetSelectedPrinter("No Such Printer");
    EXPECT_EQ(Combo.SelectedPrinter(), "");
    EXPECT_EQ(Combo.ItemIndex(), -1);
    EXPECT_EQ(Log.Take(), "change ") << "a name that differs from the text, though none is found";
}

TEST_F(RYXPrinterComboBoxTest, ANameIsFoundWhateverItsCase) {
    Combo.Items().SetLines({"Laser", "Ink Jet"});
    Combo.SetSelectedPrinter("INK JET");
    EXPECT_EQ(Combo.SelectedPrinter(), "Ink Jet");
    Combo.SetSelectedPrinter("Ink Jet");
    EXPECT_EQ(Log.Take(), "change Ink Jet");
}

TEST_F(RYXPrinterComboBoxTest, OptionsStartAtTheirDefaultAndAChangeFiresOnChange) {
    // Its default is what a new box has, so that a form file brings the options back.
    EXPECT_EQ(Combo.Options(), TRYXPrinterCBOptions{TRYXPrinterCBOption::poDisplaySymbol});
    EXPECT_EQ(FormText(Combo).find("Options"), std::string::npos);
    Combo.SetOptions({TRYXPrinterCBOption::poActivatePrinter});
    Combo.SetOptions({TRYXPrinterCBOption::poActivatePrinter});
    EXPECT_EQ(Log.Take(), "change ");
    EXPECT_NE(FormText(Combo).find("Options = [poActivatePrinter]"), std::string::npos);
}

/// A machine with a drive of every kind, as the system would report them.
class RYXDriveComboBoxTest : public TFormTest {
protected:
    struct TDrive {
        UINT Type;
        const char* Label;  ///< Null when the volume cannot be read.
    };

    std::map<char, TDrive> Drives;
    std::string Asked;  ///< The roots whose volume was read.

    TRYXDriveComboBox& MakeBox() {
        auto& box = Make<TRYXDriveComboBox>(Bounds(10, 10, 200, 21));
        box.OnChange = [this, &box] { Log.Add("change " + std::string(1, box.Drive() ? box.Drive() : '0')); };
        return box;
    }

    const TFakeCall<decltype(GetLogicalDrives)> mask_{"GetLogicalDrives", [this] {
                                                          DWORD bits = 0;
                                                          for (const auto& [letter, drive] : Drives)
                                                              bits |= 1U << (letter - 'a');
                                                          return bits;
                                                      }};
    const TFakeCall<decltype(GetDriveTypeA)> type_{
        "GetDriveTypeA", [this](LPCSTR root) { return Drives.at(static_cast<char>(std::tolower(root[0]))).Type; }};
    const TFakeCall<decltype(GetVolumeInformationA)> volume_{
        "GetVolumeInformationA", [this](LPCSTR root, LPSTR name, DWORD size, auto...) -> BOOL {
            Asked += root;
            const char* label = Drives.at(root[0]).Label;
            if (!label) return FALSE;
            lstrcpynA(name, label, static_cast<int>(size));
            return TRUE;
        }};
    const TFakeCall<decltype(WNetGetConnectionA)> network_{
        "WNetGetConnectionA", [](LPCSTR device, LPSTR remote, LPDWORD size) -> DWORD {
            if (std::string(device) != "E:") return ERROR_NOT_CONNECTED;
            lstrcpynA(remote, R"(\\Server\Share)", static_cast<int>(*size));
            return NO_ERROR;
        }};
};

TEST_F(RYXDriveComboBoxTest, EachKindOfDriveIsListedByItsRule) {
    Drives = {{'a', {DRIVE_REMOVABLE, "FLOPPY"}},  {'c', {DRIVE_FIXED, "System"}},
              {'d', {DRIVE_CDROM, nullptr}},       {'e', {DRIVE_REMOTE, "Unused"}},
              {'f', {DRIVE_RAMDISK, "RAM"}},       {'g', {DRIVE_UNKNOWN, "x"}},
              {'h', {DRIVE_NO_ROOT_DIR, "x"}},     {'i', {7, "x"}},
              {'j', {0x80 | DRIVE_FIXED, "Data"}}, {'k', {DRIVE_REMOTE, "Backup"}}};
    Asked.clear();
    auto& box = MakeBox();
    box.Handle();
    EXPECT_EQ(box.Items().Lines(), (std::vector<std::string>{"a:", "c: [system]", "d: []", R"(e: \\server\share)",
                                                             "f: [ram]", "j: [data]", "k: [backup]"}));
    EXPECT_EQ(Asked.find("a:"), std::string::npos) << "the floppy's medium is never touched";
    EXPECT_TRUE(box.Items().Objects(2).As<TBitmap>()) << "the CD-ROM picture";
    EXPECT_TRUE(box.Items().Objects(1).Empty()) << "the shell's icon";
    Pump();
}

TEST_F(RYXDriveComboBoxTest, SetDriveChoosesByLetterKeepsTheChoiceForAnUnlistedOneAndClearsWithZero) {
    Drives = {{'c', {DRIVE_FIXED, "System"}}, {'d', {DRIVE_CDROM, "Disc"}}};
    auto& box = MakeBox();
    box.Handle();
    Log.Take();
    box.SetDrive('D');
    EXPECT_EQ(box.Drive(), 'd');
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetDrive('d');
    EXPECT_EQ(Log.Take(), "change d");

    box.SetDrive('x');
    EXPECT_EQ(box.Drive(), 'x');
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetDrive(0);
    EXPECT_EQ(box.Drive(), 0);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(Log.Take(), "change x, change 0");

    box.SetItemIndex(0);
    box.Click();
    EXPECT_EQ(box.Drive(), 'c');
    EXPECT_EQ(Log.Take(), "change c");
}

TEST_F(RYXDriveComboBoxTest, ANewBoxChoosesTheDriveOfTheCurrentFolderOrNoneOnANetworkPath) {
    Drives = {{'c', {DRIVE_FIXED, "System"}}, {'z', {DRIVE_FIXED, ""}}};
    const TFakeCall<decltype(GetCurrentDirectoryA)> onC("GetCurrentDirectoryA", [](DWORD size, LPSTR folder) {
        lstrcpynA(folder, R"(C:\work)", static_cast<int>(size));
        return DWORD{7};
    });
    auto& local = MakeBox();
    local.Handle();
    EXPECT_EQ(local.Drive(), 'c');
    EXPECT_EQ(local.Text(), "c: [system]");
}

TEST_F(RYXDriveComboBoxTest, ANetworkFolderGivesNoDrive) {
    Drives = {{'c', {DRIVE_FIXED, "System"}}};
    const TFakeCall<decltype(GetCurrentDirectoryA)> onShare("GetCurrentDirectoryA", [](DWORD size, LPSTR folder) {
        lstrcpynA(folder, R"(\\server\share)", static_cast<int>(size));
        return DWORD{14};
    });
    auto& remote = MakeBox();
    EXPECT_EQ(remote.Drive(), 0);
    remote.Handle();
    EXPECT_EQ(remote.ItemIndex(), -1);
}

using RYXDriveComboBoxOfThisMachine = TFormTest;

TEST_F(RYXDriveComboBoxOfThisMachine, ListsTheSystemsDrivesWithTheirIcons) {
    auto& box = Make<TRYXDriveComboBox>(Bounds(10, 40, 200, 21));
    box.SetDrive('c');
    const std::vector<std::string> drives = box.Items().Lines();
    ASSERT_FALSE(drives.empty());
    EXPECT_TRUE(std::ranges::any_of(drives, [](const std::string& item) { return item.starts_with("c: ["); }))
        << testing::PrintToString(drives);
    EXPECT_EQ(box.Text().substr(0, 2), "c:");
    Pump();
    const TSnapshot shown = TSnapshot(box).Part(Bounds(3, 3, 16, box.Height() - 6));
    EXPECT_LT(shown.Count(clWhite) + shown.Count(clHighlight), 16 * (box.Height() - 6)) << "an icon";
}

}  // namespace
}  // namespace ryx::test
