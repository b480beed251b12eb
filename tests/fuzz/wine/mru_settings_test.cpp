#include <ryx/forms/system/mru_list.h>

#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/menu.h>

#include "fuzzer.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A form whose recent files come from the settings file at `path`, shown in a submenu.
struct TRecentStage {
    explicit TRecentStage(const std::string& path) {
        store.SetTarget(TRYXIniTarget::itIniFile);
        store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        store.SetIniFile(path);
        form->SetName("Editor");
        form->SetMenu(&menu);
        list.SetIniLink(&store);
        list.SetIniUse(TRYXIniUse::ioUseLink);
        list.SetSection("Recent");
        list.SetMaxEntries(6);
        list.SetMaxLength(30);
        list.SetMenuItem(&recent);
        list.SetStyle(TRYXMRUListStyle::msCreateSubMenu);
        list.SetOptions({TRYXMRUListOption::moShowAccel, TRYXMRUListOption::moSubClearOption});
    }

    std::unique_ptr<TForm> form = Create<TForm>();
    TRYXIniCtrl& store = form->Make<TRYXIniCtrl>();
    TMainMenu& menu = form->Make<TMainMenu>();
    TMenuItem& recent = menu.AddItem("&Recent");
    TRYXMRUList& list = form->Make<TRYXMRUList>();
};

/// Lists as a list writes them: short and long names, names with "%" and "=", and a full list.
std::vector<std::string> ValidFiles() {
    const TTempFolder folder;
    const std::vector<std::vector<std::string>> lists = {
        {"C:\\letter.txt"},
        {"C:\\Programs\\Editor\\Files\\a rather long name.txt", "100% sure = yes.txt", "D:\\x"},
        {"1", "2", "3", "4", "5", "6"}};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::string path = folder.Path("recent" + std::to_string(i) + ".ini");
        {
            TRecentStage stage(path);
            for (const std::string& entry : lists[i]) stage.list.Add(entry);
            stage.list.WriteData();
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
        }
        files.push_back(folder.Read("recent" + std::to_string(i) + ".ini"));
    }
    return files;
}

/// Whatever the file holds, the list takes at most its number of entries, none of them empty, each with its menu
/// entry, and can store them again.
void Load(const std::string& path) {
    TRecentStage stage(path);
    TRYXMRUList& list = stage.list;
    list.ReadData();
    EXPECT_LE(list.Entries().Count(), list.MaxEntries());
    for (int i = 0; i < list.Entries().Count(); ++i) {
        EXPECT_FALSE(list.Entries()[i].empty());
        EXPECT_FALSE(list.EntryCaption(i).empty());
    }
    const std::size_t menuEntries = list.Entries().Empty() ? 0 : list.Entries().Count() + 2;
    EXPECT_EQ(stage.recent.Items().size(), menuEntries);
    list.WriteData();
}

TEST(Fuzzer, mru_settings) {
    const TTempFolder folder;
    int count = 0;
    // A new name for each input, so that no cached copy of an earlier one is read.
    Fuzz({"mru_settings", ValidFiles(), [&](std::string_view file) {
              Load(folder.Write("recent" + std::to_string(++count % 1000) + ".ini", file));
          }});
}

}  // namespace
}  // namespace ryx::test
