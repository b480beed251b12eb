#include <ryx/controls/windowed/splitters/splitter_panel.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/form.h>

#include "fuzzer.h"
#include "support/test_bed.h"

#include <algorithm>

namespace ryx::test {
namespace {

using enum TRYXSplitterIniSaveOption;

/// A panel of four panes that keeps everything in the settings file at `path`.
struct TSplitterStage {
    explicit TSplitterStage(const std::string& path) {
        store.SetTarget(TRYXIniTarget::itIniFile);
        store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        store.SetIniFile(path);
        store.SetCommon(true);
        panel.SetParent(form.get());
        panel.SetBounds(0, 0, 200, 100);
        panel.SetIniLink(&store);
        panel.SetIniUse(TRYXIniUse::ioUseLink);
        panel.SetIniSaveOptions({ssOrderVisible, ssPosition, soColor, soFont});
        for (int i = panel.GetPaneCount(); i < RYXMAXSPLITPANE; ++i) panel.AddPane(form->Make<TRYXSplitterPane>());
    }

    std::unique_ptr<TForm> form = Create<TForm>();
    TRYXIniCtrl& store = form->Make<TRYXIniCtrl>();
    TRYXSplitterPanel& panel = form->Make<TRYXSplitterPanel>();
};

/// Layouts of every kind, as a panel writes them.
std::vector<std::string> ValidFiles() {
    const TTempFolder folder;
    std::vector<std::string> files;
    for (int layout = 0; layout < 3; ++layout) {
        const std::string path = folder.Path("layout" + std::to_string(layout) + ".ini");
        {
            TSplitterStage stage(path);
            TRYXSplitterPanel& panel = stage.panel;
            for (int i = 0; i < layout; ++i) panel.RotatePanes();
            panel.Bars()[0].SetPosPercent(20 * layout);
            panel.GetPane(layout)->SetColor(layout == 1 ? clRed : TColor(0x123456));
            panel.GetPane(3 - layout)->Font().SetName("Arial");
            if (layout == 2) panel.GetPane(1)->Hide();
            panel.WriteData();
            // Windows keeps the file in a cache until it is told to write it out.
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
        }
        files.push_back(folder.Read("layout" + std::to_string(layout) + ".ini"));
    }
    return files;
}

/// Whatever the file holds, the panel lays out each of its panes once, keeps its bars within their percentages, and
/// can store and read again what it took.
void Load(const std::string& path) {
    TSplitterStage stage(path);
    TRYXSplitterPanel& panel = stage.panel;
    std::vector<TRYXSplitterPane*> before;
    for (int i = 0; i < panel.GetPaneCount(); ++i) before.push_back(panel.GetPane(i));
    try {
        panel.ReadData();
    } catch (const Exception&) {
    }
    std::vector<TRYXSplitterPane*> after;
    for (int i = 0; i < panel.GetPaneCount(); ++i) after.push_back(panel.GetPane(i));
    std::ranges::sort(before);
    std::ranges::sort(after);
    EXPECT_EQ(after, before);
    for (const TRYXSplitterBarItem& bar : panel.Bars()) {
        EXPECT_GE(bar.PosPercent(), 0);
        EXPECT_LE(bar.PosPercent(), 100);
    }
    panel.Repaint();
    EXPECT_NO_THROW(panel.WriteData());
    EXPECT_NO_THROW(panel.ReadData());
}

TEST(Fuzzer, splitter_settings) {
    const TTempFolder folder;
    int count = 0;
    // A new name for each input, so that no cached copy of an earlier one is read.
    Fuzz({"splitter_settings", ValidFiles(), [&](std::string_view file) {
              Load(folder.Write("settings" + std::to_string(++count % 1000) + ".ini", file));
          }});
}

}  // namespace
}  // namespace ryx::test
