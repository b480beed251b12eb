#include <ryx/forms/dialogs/browse_dialog.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

#include <commctrl.h>
#include <shlobj.h>

#include <array>
#include <mutex>
#include <set>

namespace ryx::test {
namespace {

using enum TRYXBrowseDlgOption;

/// The browser's controls, which Wine numbers as Windows does.
constexpr int kTitleLine = 14146;
constexpr int kStatusLine = 14147;
constexpr int kTree = 14145;

std::string SystemFolder() {
    std::array<char, MAX_PATH> folder{};
    GetSystemDirectoryA(folder.data(), folder.size());
    return folder.data();
}

std::string ItemText(HWND tree, HTREEITEM item) {
    std::array<char, MAX_PATH> text{};
    TVITEMA request{};
    request.mask = TVIF_TEXT;
    request.hItem = item;
    request.pszText = text.data();
    request.cchTextMax = text.size();
    if (item) SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
    return text.data();
}

std::string SelectedItem(HWND browser) {
    HWND tree = GetDlgItem(browser, kTree);
    return ItemText(tree, TreeView_GetSelection(tree));
}

/// The texts of the tree's top items, and of the first item's children.
std::vector<std::string> TopOfTree(HWND browser) {
    HWND tree = GetDlgItem(browser, kTree);
    std::vector<std::string> texts;
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        texts.push_back(ItemText(tree, item));
    }
    for (HTREEITEM child = TreeView_GetChild(tree, TreeView_GetRoot(tree)); child;
         child = TreeView_GetNextSibling(tree, child)) {
        texts.push_back("  " + ItemText(tree, child));
    }
    return texts;
}

std::string PathOf(LPCITEMIDLIST item) {
    std::array<char, MAX_PATH + 1> path{};
    if (item) SHGetPathFromIDListA(item, path.data());
    return path.data();
}

TEST(BrowseDialog, ChoosingAFolderGivesItsPathAndShowsEachSelectionShortenedInTheStatusLine) {
    const TTempFolder folder;
    const std::string deep = folder.Path(R"(one\two\three\four\five\six\seven\eight\nine\ten)");
    folder.Write(deep.substr(folder.Path().size() + 1) + R"(\file.txt)", "");
    ReadFoldersOnTheWay(deep);
    auto dialog = Create<TRYXBrowseDlg>();
    bool okAtFirst = true;
    bool statusLineShown = false;
    std::string statusLine;
    dialog->OnInit = [&](TObject*) {
        okAtFirst = IsWindowEnabled(GetDlgItem(dialog->Handle(), IDOK));
        statusLineShown = (GetWindowLongA(GetDlgItem(dialog->Handle(), kStatusLine), GWL_STYLE) & WS_VISIBLE) != 0;
    };
    dialog->OnSelectionChanged = [&](TObject*, HWND browser, const std::string& path, LPCITEMIDLIST item) {
        EXPECT_EQ(browser, dialog->Handle());
        EXPECT_EQ(PathOf(item), path);
        std::array<char, MAX_PATH> text{};
        GetDlgItemTextA(browser, kStatusLine, text.data(), text.size());
        statusLine = text.data();
    };
    // Selected in one step, as the browser opens.
    dialog->SetSelectedFolder(deep);
    std::string selected;
    TModalAnswer answer([&](HWND window) {
        selected = SelectedItem(window);
        TSystemDialog(window).Press(IDOK);
    });
    ASSERT_TRUE(dialog->Execute());
    EXPECT_EQ(selected, "ten");

    EXPECT_EQ(dialog->SelectedFolder(), deep);
    EXPECT_FALSE(dialog->DisplayName().empty());
    EXPECT_FALSE(okAtFirst);
    EXPECT_TRUE(statusLineShown);
    EXPECT_EQ(dialog->StatusText(), RYXShrunkFileName(deep, 40));
    EXPECT_LE(dialog->StatusText().size(), 40U);
    EXPECT_TRUE(dialog->StatusText().ends_with(R"(\nine\ten)")) << dialog->StatusText();
    EXPECT_EQ(statusLine, dialog->StatusText());
    EXPECT_EQ(dialog->Handle(), nullptr);
}

TEST(BrowseDialog, OpensWithOKEnabledOnlyWhenAskedAndShowsAStatusLineOnlyForTheStatusOrThePath) {
    const struct {
        TRYXBrowseDlgOptions Options;
        bool Enabled;
        bool StatusLine;
    } cases[] = {
        {TRYXBrowseDlg::kDefaultOptions, false, true},
        {{doEnableOK}, true, false},
        {{doEnableOK, doStatusText}, true, true},
        {{doReturnFileSysDirs}, false, false},
    };
    for (const auto& c : cases) {
        auto dialog = Create<TRYXBrowseDlg>();
        dialog->SetOptions(c.Options);
        TModalAnswer answer([&](HWND window) {
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(window, IDOK)) != FALSE, c.Enabled) << c.Options.Bits();
            EXPECT_EQ(IsWindowVisible(GetDlgItem(window, kStatusLine)) != FALSE, c.StatusLine) << c.Options.Bits();
            TSystemDialog(window).Press(IDCANCEL);
        });
        EXPECT_FALSE(dialog->Execute());
    }
}

TEST(BrowseDialog, OpensOnTheSelectedFolderAndACancelLeavesItAsItWas) {
    auto dialog = Create<TRYXBrowseDlg>();
    dialog->SetSelectedFolder(SystemFolder());
    dialog->SetStatusText("Where to?");
    dialog->SetOptions({doReturnFileSysDirs, doStatusText});
    dialog->SetCaption("Pick a folder");
    dialog->SetCaptionTitle("Folders");
    TModalAnswer answer([](HWND window) {
        const TSystemDialog browser(window);
        EXPECT_EQ(browser.Caption(), "Folders");
        EXPECT_EQ(browser.Text(kTitleLine), "Pick a folder");
        EXPECT_EQ(browser.Text(kStatusLine), "Where to?");
        EXPECT_STRCASEEQ(SelectedItem(window).c_str(), "system32");
        browser.Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->SelectedFolder(), SystemFolder());
    EXPECT_EQ(dialog->DisplayName(), "");
}

TEST(BrowseDialog, AFolderBeyondTheLengthOfAPathIsNotSelected) {
    auto dialog = Create<TRYXBrowseDlg>();
    const std::string tooLong = SystemFolder() + "\\" + std::string(300, 'x') + "\\" + std::string(300, 'y');
    dialog->SetSelectedFolder(tooLong);
    dialog->SetStatusText(std::string(1000, 's'));
    TModalAnswer answer([](HWND window) { TSystemDialog(window).Press(IDOK); });
    ASSERT_TRUE(dialog->Execute());
    EXPECT_LT(dialog->SelectedFolder().size(), std::size_t{MAX_PATH});
}

TEST(BrowseDialog, SettingTheFolderWhileItIsOpenMovesTheSelectionOnce) {
    const TTempFolder folder;
    folder.Write(R"(inner\file.txt)", "");
    ReadFoldersOnTheWay(folder.Path("inner"));
    auto dialog = Create<TRYXBrowseDlg>();
    dialog->SetSelectedFolder(folder.Path());
    dialog->SetStatusText("kept");
    dialog->SetOptions({doReturnFileSysDirs});
    std::vector<std::string> selections;
    dialog->OnSelectionChanged = [&](TObject*, HWND, const std::string& path, LPCITEMIDLIST) {
        selections.push_back(path);
    };
    dialog->OnInit = [&](TObject*) {
        selections.clear();
        dialog->SetSelectedFolder(folder.Path("inner"));
        dialog->SetSelectedFolder(folder.Path("inner"));
        dialog->SetStatusText("moved");
    };
    std::string statusLine;
    TModalAnswer answer([&](HWND window) {
        statusLine = TSystemDialog(window).Text(kStatusLine);
        TSystemDialog(window).Press(IDOK);
    });
    ASSERT_TRUE(dialog->Execute());
    EXPECT_EQ(selections, std::vector<std::string>{folder.Path("inner")});
    EXPECT_EQ(dialog->SelectedFolder(), folder.Path("inner"));
    EXPECT_EQ(statusLine, "moved");
}

TEST(BrowseDialog, TheStartFolderIsTheRootOfTheTree) {
    const struct {
        TRYXSystemFolders Folder;
        std::string Root;
    } cases[] = {
        {TRYXSystemFolders::bfoDesktopExpanded, "Desktop"},
        {TRYXSystemFolders::bfoMyComputer, "My Computer"},
    };
    for (const auto& c : cases) {
        auto dialog = Create<TRYXBrowseDlg>();
        dialog->SetStartFolder(c.Folder);
        std::vector<std::string> tree;
        TModalAnswer answer([&](HWND window) {
            tree = TopOfTree(window);
            TSystemDialog(window).Press(IDCANCEL);
        });
        EXPECT_FALSE(dialog->Execute());
        ASSERT_FALSE(tree.empty());
        EXPECT_EQ(tree.front(), c.Root);
        // The computer's folder holds the drives, and the desktop holds the computer.
        const bool holdsADrive = std::ranges::any_of(tree, [](const std::string& text) {
            return text.find("(C:)") != std::string::npos || text.find("C:") != std::string::npos;
        });
        const bool holdsTheComputer = std::ranges::count(tree, "  My Computer") == 1;
        EXPECT_EQ(holdsADrive, c.Folder == TRYXSystemFolders::bfoMyComputer) << c.Root;
        EXPECT_EQ(holdsTheComputer, c.Folder == TRYXSystemFolders::bfoDesktopExpanded) << c.Root;
    }
}

using BrowseDialogOnAForm = TFormTest;

TEST_F(BrowseDialogOnAForm, StandsWhereItsPositionSaysAlsoPastTheScreensEdge) {
    // The form reaches past the right edge, and the browser follows it there.
    Form().SetBounds(Screen().Width() - 200, 100, 400, 300);
    const struct {
        TRYXDlgPosRel Relative;
        TRYXDlgPosition Position;
    } cases[] = {
        {TRYXDlgPosRel::brScreen, TRYXDlgPosition::bpTopLeft},
        {TRYXDlgPosRel::brScreen, TRYXDlgPosition::bpBottomRight},
        {TRYXDlgPosRel::brActiveWindow, TRYXDlgPosition::bpCenterRight},
    };
    for (const auto& c : cases) {
        auto& dialog = Make<TRYXBrowseDlg>();
        dialog.SetRelatePos(c.Relative);
        dialog.SetPosition(c.Position);
        RECT placed{};
        TModalAnswer answer([&](HWND window) {
            GetWindowRect(window, &placed);
            TSystemDialog(window).Press(IDCANCEL);
        });
        EXPECT_FALSE(dialog.Execute());
        const TRect target = c.Relative == TRYXDlgPosRel::brScreen ? TRect(0, 0, Screen().Width(), Screen().Height())
                                                                   : Form().BoundsRect();
        const int width = placed.right - placed.left;
        const int height = placed.bottom - placed.top;
        switch (c.Position) {
            case TRYXDlgPosition::bpTopLeft: EXPECT_EQ(TPoint(placed.left, placed.top), TPoint(0, 0)); break;
            case TRYXDlgPosition::bpBottomRight:
                EXPECT_EQ(TPoint(placed.right, placed.bottom), TPoint(target.Right, target.Bottom));
                break;
            default:
                EXPECT_EQ(placed.right, target.Right);
                EXPECT_GT(placed.right, Screen().Width());
                EXPECT_EQ(placed.top, target.Top + (target.Height() - height) / 2);
                break;
        }
        EXPECT_GT(width, 0);
        dialog.Free();
    }
}

TEST_F(BrowseDialogOnAForm, FreedFromItsEventItClosesTheBrowser) {
    auto& dialog = Make<TRYXBrowseDlg>();
    const std::string target = SystemFolder();
    dialog.OnSelectionChanged = [&](TObject*, HWND, const std::string& path, LPCITEMIDLIST) {
        if (path == target) dialog.Free();
    };
    HWND browser = nullptr;
    TModalAnswer answer([&](HWND window) {
        browser = window;
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(target.c_str()));
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_FALSE(IsWindow(browser));
    EXPECT_TRUE(Form().Components().empty());
}

/// Counts the blocks of the shell's allocator that were handed out while it is registered and are not yet freed.
class TShellBlockCounter final : public IMallocSpy {
public:
    TShellBlockCounter() { registered_ = SUCCEEDED(CoRegisterMallocSpy(this)); }
    ~TShellBlockCounter() {
        if (!registered_) return;
        // The allocator lets the counter go only when none of its blocks is still held: what a failed test found
        // leaked is given back first.
        for (void* block : std::set(held_)) CoTaskMemFree(block);
        EXPECT_HRESULT_SUCCEEDED(CoRevokeMallocSpy());
    }
    TShellBlockCounter(const TShellBlockCounter&) = delete;
    TShellBlockCounter& operator=(const TShellBlockCounter&) = delete;

    bool Registered() const { return registered_; }
    std::size_t Held() {
        const std::scoped_lock lock(mutex_);
        return held_.size();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid != IID_IUnknown && iid != IID_IMallocSpy) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    // It lives on the test's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override { return size; }
    void* STDMETHODCALLTYPE PostAlloc(void* block) override {
        Hold(block);
        return block;
    }
    void* STDMETHODCALLTYPE PreFree(void* block, BOOL spied) override {
        if (spied) Drop(block);
        return block;
    }
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* block, SIZE_T size, void** newBlock, BOOL spied) override {
        if (spied) Drop(block);
        *newBlock = block;
        return size;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* block, BOOL) override {
        Hold(block);
        return block;
    }
    void* STDMETHODCALLTYPE PreGetSize(void* block, BOOL) override { return block; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T size, BOOL) override { return size; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* block, BOOL) override { return block; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int allocated) override { return allocated; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    void Hold(void* block) {
        const std::scoped_lock lock(mutex_);
        if (block) held_.insert(block);
    }
    void Drop(void* block) {
        const std::scoped_lock lock(mutex_);
        held_.erase(block);
    }

    std::mutex mutex_;
    std::set<void*> held_;
    bool registered_ = false;
};

TEST(BrowseDialog, ItGivesBackTheRootAndTheChosenItemToTheShell) {
    const auto run = [](int button) {
        auto dialog = Create<TRYXBrowseDlg>();
        dialog->SetStartFolder(TRYXSystemFolders::bfoMyComputer);
        dialog->SetOptions({doEnableOK});
        TModalAnswer answer([button](HWND window) { TSystemDialog(window).Press(button); });
        return dialog->Execute();
    };
    // The shell makes what it keeps for good the first time that it is asked.
    EXPECT_TRUE(run(IDOK));
    TShellBlockCounter counter;
    ASSERT_TRUE(counter.Registered());
    for (const int button : {IDOK, IDCANCEL}) {
        EXPECT_EQ(run(button), button == IDOK);
        EXPECT_EQ(counter.Held(), 0U) << button;
    }
}

/// Wine's browser has no edit box, so the test plays the browser's part in the validation.
class TValidatedBrowseDlg : public TRYXBrowseDlg {
    RYX_CLASS(TValidatedBrowseDlg, TRYXBrowseDlg)
    static void Describe(TClassBuilder<TValidatedBrowseDlg>&) {}

public:
    using TRYXBrowseDlg::TRYXBrowseDlg;

    int TypedNoFolder(const char* typed) {
        return BrowseCallback(nullptr, BFFM_VALIDATEFAILEDA, reinterpret_cast<LPARAM>(typed),
                              reinterpret_cast<LPARAM>(this));
    }
};

TEST(BrowseDialog, ANameThatIsNoFolderIsTheValidatorsToRefuse) {
    auto dialog = Create<TValidatedBrowseDlg>();
    EXPECT_EQ(dialog->TypedNoFolder("nowhere"), 0);
    std::string asked;
    dialog->OnValidate = [&](TObject* sender, const std::string& typed, bool& cancel) {
        EXPECT_EQ(sender, dialog.get());
        asked += typed + ";";
        cancel = typed == "keep open";
    };
    EXPECT_EQ(dialog->TypedNoFolder("keep open"), 1);
    EXPECT_EQ(dialog->TypedNoFolder("let go"), 0);
    EXPECT_EQ(asked, "keep open;let go;");
    dialog->OnValidate = [](TObject*, const std::string&, bool&) { throw EConvertError("bad name"); };
    EXPECT_EQ(ReportedErrors([&] { EXPECT_EQ(dialog->TypedNoFolder("raises"), 0); }), "bad name");
}

TEST(BrowseDialog, OnlyAnExistingFolderHasAnItem) {
    const TTempFolder folder;
    const std::string file = folder.Write("file.txt", "");
    const struct {
        std::string Path;
        bool Found;
    } cases[] = {
        {folder.Path(), true},
        {SystemFolder(), true},
        {file, false},
        {folder.Path("missing"), false},
        {"", false},
        {folder.Path(std::string(300, 'x')), false},
        // A folder that exists but that the shell cannot name.
        {R"(\\?\)" + folder.Path(), false},
    };
    for (const auto& c : cases) {
        LPITEMIDLIST item = reinterpret_cast<LPITEMIDLIST>(1);
        EXPECT_EQ(TRYXBrowseDlg::ConvertPathToItemIDList(c.Path, item), c.Found) << c.Path;
        EXPECT_EQ(item != nullptr, c.Found) << c.Path;
        if (c.Found) {
            EXPECT_STRCASEEQ(PathOf(item).c_str(), c.Path.c_str());
        }
        CoTaskMemFree(item);
    }
}

}  // namespace
}  // namespace ryx::test
