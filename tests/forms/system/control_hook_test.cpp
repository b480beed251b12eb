#include <ryx/forms/system/control_hook.h>

#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

#include <vector>

namespace ryx::test {
namespace {

using enum TRYXCharCase;

/// Stands for what the control does by itself: a procedure that it had before the hook came, which notes what it saw.
/// The hook must be gone before it is.
class TOwnHandling {
public:
    explicit TOwnHandling(HWND window) : window_(window) {
        current = this;
        below_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TOwnHandling::Procedure)));
    }
    ~TOwnHandling() {
        if (IsWindow(window_)) SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(below_));
        current = nullptr;
    }

    TOwnHandling(const TOwnHandling&) = delete;
    TOwnHandling& operator=(const TOwnHandling&) = delete;

    std::vector<UINT> Seen;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_DROPFILES || msg == WM_DESTROY) current->Seen.push_back(msg);
        return CallWindowProcA(current->below_, window, msg, wParam, lParam);
    }

    static inline TOwnHandling* current = nullptr;
    HWND window_;
    WNDPROC below_ = nullptr;
};

class ControlHook : public TFormTest {
protected:
    ControlHook() : panel(Make<TPanel>(Bounds(10, 10, 200, 100))) {}

    TRYXFMDrop& MakeDrop() {
        auto& drop = Make<TRYXFMDrop>();
        drop.OnFMDragDrop = [this](TObject*, int count, int x, int y, TStrings& names) {
            std::string entry = Format("%d at %d,%d:", count, x, y);
            for (int i = 0; i < names.Count(); ++i) entry += (i ? "," : " ") + names[i];
            Log.Add(entry);
        };
        drop.SetControl(&panel);
        return drop;
    }

    bool AcceptsFiles() const { return (GetWindowLongA(panel.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }
    LONG_PTR Procedure() const { return GetWindowLongPtrA(panel.Handle(), GWLP_WNDPROC); }

    TPanel& panel;
};

TEST_F(ControlHook, ADropIsReportedWithTheNamesThatFitAndThenReachesTheControl) {
    const TOwnHandling own(panel.Handle());
    auto& drop = MakeDrop();
    drop.SetCharCase(ccUpperCase);
    EXPECT_TRUE(AcceptsFiles());

    const std::string tooLong = "C:\\" + std::string(296, 'x') + ".txt";
    DropFiles(panel.Handle(), {"C:\\One.txt", tooLong, "C:\\Sub\\two.Log"}, {30, 40}, true);
    EXPECT_EQ(Log.Take(), "3 at 30,40: C:\\ONE.TXT,C:\\SUB\\TWO.LOG");
    EXPECT_EQ(own.Seen, std::vector<UINT>{WM_DROPFILES});

    // The drop is freed once the control has seen it.
    HDROP handle = MakeFileDrop({"C:\\x.txt"});
    SendMessageA(panel.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(handle), 0);
    EXPECT_EQ(GlobalFlags(handle), UINT{GMEM_INVALID_HANDLE});
    Log.Take();
    drop.Free();
}

TEST_F(ControlHook, TheNamesComeInTheCaseAsked) {
    auto& drop = MakeDrop();
    for (const auto& [charCase, expected] :
         {std::pair{ccNormal, "1 at 0,0: C:\\Mixed.Txt"}, std::pair{ccLowerCase, "1 at 0,0: c:\\mixed.txt"},
          std::pair{ccUpperCase, "1 at 0,0: C:\\MIXED.TXT"}}) {
        drop.SetCharCase(charCase);
        DropFiles(panel.Handle(), {"C:\\Mixed.Txt"}, {}, true);
        EXPECT_EQ(Log.Take(), expected);
    }
}

TEST_F(ControlHook, DisabledItTakesNoFilesAndGivesTheControlItsOwnProcedureBack) {
    const LONG_PTR own = Procedure();
    auto& drop = MakeDrop();
    EXPECT_TRUE(drop.IsHooked());
    EXPECT_NE(Procedure(), own);

    drop.SetEnabled(false);
    EXPECT_FALSE(AcceptsFiles());
    EXPECT_EQ(Procedure(), own);
    DropFiles(panel.Handle(), {"C:\\a.txt"});
    EXPECT_EQ(Log.Take(), "");

    drop.SetEnabled(true);
    EXPECT_TRUE(AcceptsFiles());
    DropFiles(panel.Handle(), {"C:\\a.txt"}, {}, true);
    EXPECT_EQ(Log.Take(), "1 at 0,0: C:\\a.txt");

    drop.Free();
    EXPECT_EQ(Procedure(), own);
}

TEST_F(ControlHook, TheControlStillHandlesItsOwnDestructionAndIsLetGoThen) {
    auto& hook = Make<TRYXHookComponent>();
    std::vector<UINT> seen;
    {
        const TOwnHandling own(panel.Handle());
        hook.SetControl(&panel);
        EXPECT_TRUE(hook.IsHooked());
        panel.RecreateWnd();
        panel.HandleNeeded();
        seen = own.Seen;
    }
    EXPECT_EQ(seen, std::vector<UINT>{WM_DESTROY});
    EXPECT_EQ(hook.Control(), nullptr);
    EXPECT_FALSE(hook.IsHooked());
}

TEST_F(ControlHook, AControlThatIsFreedIsForgotten) {
    auto& drop = MakeDrop();
    panel.Free();
    EXPECT_EQ(drop.Control(), nullptr);
    EXPECT_FALSE(drop.IsHooked());
}

TEST_F(ControlHook, AnotherControlTakesTheHookAlong) {
    auto& other = Make<TPanel>(Bounds(10, 150, 100, 50));
    auto& drop = MakeDrop();
    drop.SetControl(&other);
    EXPECT_FALSE(AcceptsFiles());
    DropFiles(other.Handle(), {"C:\\b.txt"}, {5, 6}, true);
    EXPECT_EQ(Log.Take(), "1 at 5,6: C:\\b.txt");
}

TEST_F(ControlHook, ReadFromAFormFileItHooksOnceLoaded) {
    ReadFormText(
        "object Form: TForm\n object Target: TPanel\n Width = 50\n Height = 50\n end\n"
        " object Drop: TRYXFMDrop\n Control = Target\n CharCase = ccLowerCase\n end\nend",
        Form());
    auto& drop = Form().Component<TRYXFMDrop>("Drop");
    EXPECT_TRUE(drop.IsHooked());
    drop.OnFMDragDrop = Log.Handler("drop");
    DropFiles(Form().Component<TPanel>("Target").Handle(), {"C:\\c.txt"}, {}, true);
    EXPECT_EQ(Log.Take(), "drop");
}

TEST_F(ControlHook, InADesignerNothingIsHookedAndNoDropIsTaken) {
    Form().SetDesigning(true);
    auto& drop = MakeDrop();
    EXPECT_FALSE(drop.IsHooked());
    EXPECT_FALSE(AcceptsFiles());
}

}  // namespace
}  // namespace ryx::test
