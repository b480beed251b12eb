#include <ryx/forms/system/tray_icon.h>

#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/menu_item.h>

#include "support/test_bed.h"

#include <vector>

namespace ryx::test {
namespace {

using enum TMouseButton;

constexpr TColor kFrames[] = {clRed, clLime, clBlue, clYellow};

/// A square of one colour.
TBitmap Square(TColor color) {
    TBitmap bitmap(TSize{16, 16});
    bitmap.Canvas().Brush().Set(color);
    bitmap.Canvas().FillRect({0, 0, 16, 16});
    return bitmap;
}

void SetIconOf(TRYXTrayIcon& tray, TColor color) {
    TBitmap image = Square(color);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);  // all zeros: opaque
    ICONINFO parts{.fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask, .hbmColor = image.Handle()};
    HICON handle = CreateIconIndirect(&parts);
    DeleteObject(mask);
    TIcon icon;
    icon.SetHandle(handle);
    DestroyIcon(handle);
    tray.SetIcon(icon);
}

class TrayIcon : public TFormTest {
protected:
    /// A tray icon read from a form file, with a fuchsia icon.
    TRYXTrayIcon& Load(const std::string& settings = "") {
        before_ = TrayIcons().size();
        ReadFormText("object Form: TForm\n object Tray: TRYXTrayIcon\n" + settings + " end\nend", Form());
        auto& tray = Form().Component<TRYXTrayIcon>("Tray");
        SetIconOf(tray, clFuchsia);
        return tray;
    }

    /// The icon that the tray icon added.
    TTrayIcon Shown() {
        Pump();
        const std::vector<TTrayIcon> icons = TrayIcons();
        EXPECT_EQ(icons.size(), before_ + 1);
        return icons.empty() ? TTrayIcon{} : icons.back();
    }

    bool Shows(const TTrayIcon& icon, TColor color) {
        return PumpUntil([&] {
            const TSnapshot picture = TrayPicture(icon);
            return picture.At(picture.Width() / 2, picture.Height() / 2) == color;
        });
    }

    TRYXImageList& Frames() {
        auto& list = Make<TRYXImageList>();
        TRYXImageListItem& item = list.Items(list.Add());
        for (const TColor color : kFrames) item.Add(Square(color));
        return list;
    }

    void LogEvents(TRYXTrayIcon& tray) {
        const auto mouse = [this](std::string what) {
            return [this, what](TObject*, TMouseButton button, TShiftState shift, int, int) {
                Log.Add(what + " " + std::string(EnumName(button)) +
                        (shift.Contains(TShiftKey::ssDouble) ? " double" : ""));
            };
        };
        tray.OnMouseDown = mouse("down");
        tray.OnMouseUp = mouse("up");
        tray.OnMouseMove = Log.Handler("move");
        tray.OnClick = Log.Handler("click");
        tray.OnDblClick = Log.Handler("double click");
        tray.OnPopUp = Log.Handler("pop up");
    }

    std::size_t before_ = 0;
};

TEST_F(TrayIcon, ShowsItsIconWithTheFirst63CharactersOfTheHintUntilItGoes) {
    std::string hint;
    for (int i = 0; i < 10; ++i) hint += "0123456789";
    auto& tray = Load("Hint = '" + hint + "'\n");
    const TTrayIcon icon = Shown();
    EXPECT_TRUE(Shows(icon, clFuchsia));
    EXPECT_EQ(TrayTip(icon), hint.substr(0, 63));

    tray.SetHint("Short");
    EXPECT_EQ(TrayTip(icon), "Short");
    tray.Free();
    Pump();
    EXPECT_EQ(TrayIcons().size(), before_);
}

TEST_F(TrayIcon, SwitchedOffItTakesTheIconAway) {
    auto& tray = Load();
    Shown();
    tray.SetActive(false);
    Pump();
    EXPECT_EQ(TrayIcons().size(), before_);
    tray.SetActive(true);
    Shown();
}

TEST_F(TrayIcon, MadeInCodeItShowsTheIconOnceInitialized) {
    before_ = TrayIcons().size();
    auto& tray = Make<TRYXTrayIcon>();
    Pump();
    EXPECT_EQ(TrayIcons().size(), before_);
    tray.Init();
    Shown();
}

TEST_F(TrayIcon, ReportsEachMouseActionAsTheTableSays) {
    auto& tray = Load();
    LogEvents(tray);
    const struct {
        UINT Action;
        const char* Events;
    } cases[] = {
        {WM_MOUSEMOVE, "move"},
        {WM_LBUTTONDOWN, "down mbLeft"},
        {WM_LBUTTONUP, "click, up mbLeft"},
        {WM_LBUTTONDBLCLK, "double click, down mbLeft double"},
        {WM_RBUTTONDOWN, "down mbRight"},
        {WM_RBUTTONUP, "click, up mbRight"},
        {WM_RBUTTONDBLCLK, "double click, down mbRight double"},
        {WM_MBUTTONDOWN, "down mbMiddle"},
        {WM_MBUTTONUP, "click, up mbMiddle"},
        {WM_MBUTTONDBLCLK, "double click, down mbMiddle double"},
        {WM_KEYDOWN, ""},
    };
    for (const auto& [action, events] : cases) {
        SendMessageA(tray.CallbackWindow(), TRYXTrayIcon::kCallbackMessage, 0, action);
        EXPECT_EQ(Log.Take(), events) << action;
    }
}

TEST_F(TrayIcon, ARealClickOnTheIconComesAsAClick) {
    auto& tray = Load();
    LogEvents(tray);
    tray.OnMouseMove = nullptr;
    std::string seen;
    Click(Shown());
    EXPECT_TRUE(PumpUntil([&] {
        const std::string taken = Log.Take();
        if (!taken.empty()) seen += (seen.empty() ? "" : ", ") + taken;
        return seen.find("up") != std::string::npos;
    }));
    EXPECT_EQ(seen, "down mbLeft, click, up mbLeft");
}

TEST_F(TrayIcon, TheRightButtonOpensThePopUpMenuAtTheCursor) {
    auto& tray = Load();
    auto& menu = Make<TPopupMenu>();
    auto& quit = Make<TMenuItem>();
    quit.SetCaption("Quit");
    menu.Root().Append(quit);
    tray.SetPopUpMenu(&menu);
    LogEvents(tray);
    {
        const TModalAnswer answer([](HWND) { TypeKey(VK_ESCAPE); });
        SendMessageA(tray.CallbackWindow(), TRYXTrayIcon::kCallbackMessage, 0, WM_RBUTTONDOWN);
    }
    EXPECT_EQ(Log.Take(), "down mbRight, pop up");
    EXPECT_EQ(menu.PopupComponent(), &tray);

    menu.Free();
    EXPECT_EQ(tray.PopUpMenu(), nullptr);
    SendMessageA(tray.CallbackWindow(), TRYXTrayIcon::kCallbackMessage, 0, WM_RBUTTONDOWN);
    EXPECT_EQ(Log.Take(), "down mbRight");
}

TEST_F(TrayIcon, MinimizingHidesTheFormAndTheTaskBarButtonWhileActive) {
    auto& tray = Load();
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(Form().Visible());
    EXPECT_FALSE(IsWindowVisible(Application().Handle()));
    EXPECT_TRUE(TaskBarWindows().empty());

    Form().Show();
    ShowWindow(Form().Handle(), SW_RESTORE);
    tray.SetActive(false);
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(Form().Visible());
    EXPECT_TRUE(IsIconic(Form().Handle()) || IsIconic(Application().Handle()));
}

TEST_F(TrayIcon, WithNoCloseClosingOnlyHidesTheForm) {
    Load("NoClose = True\n");
    Form().OnClose = Log.Handler("close");
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(Form().Visible());
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(TrayIcon, AnimatesTheFramesAtTheIntervalRoundedToThePoolsSteps) {
    // Read as animated, it starts once loaded, on one timer: a second one would double the pace.
    auto& tray = Load("Animated = True\n Interval = 120\n");
    tray.SetImageList(&Frames());
    const TTrayIcon icon = Shown();
    EXPECT_TRUE(Shows(icon, clFuchsia));

    // At 120 ms a frame a second frame would be due by now; at 150 only the first.
    AdvanceTime(290);
    EXPECT_TRUE(Shows(icon, clRed));
    for (const TColor color : {clLime, clBlue, clYellow, clRed}) {
        AdvanceTime(150);
        EXPECT_TRUE(Shows(icon, color));
    }

    // Stopped, the last frame stays until the icon is shown afresh.
    tray.SetAnimated(false);
    AdvanceTime(300);
    EXPECT_TRUE(Shows(icon, clRed));
    tray.SetHint("again");
    EXPECT_TRUE(Shows(icon, clFuchsia));
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(TrayIcon, AnimatedAndLaterActivatedItStillRunsOneTimer) {
    auto& tray = Load("Active = False\n Animated = True\n");
    tray.SetImageList(&Frames());
    tray.SetActive(true);
    const TTrayIcon icon = Shown();
    AdvanceTime(400);
    EXPECT_TRUE(Shows(icon, clLime));
    tray.Free();
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(TrayIcon, AThreadCanDriveTheAnimationAndAnotherTimerWaitsForTheNextStart) {
    auto& tray = Load("TimerMode = tmThreaded\n Interval = 20\n");
    tray.SetImageList(&Frames());
    tray.SetAnimated(true);
    const TTrayIcon icon = Shown();
    EXPECT_TRUE(Shows(icon, clBlue));

    // The new timer is set up but not started: the frame shown stays.
    tray.SetTimerMode(TRYXTimerMode::tmGlobalTimer);
    Pump();
    const auto middle = [&] {
        const TSnapshot picture = TrayPicture(icon);
        return picture.At(picture.Width() / 2, picture.Height() / 2);
    };
    const TColor stopped = middle();
    AdvanceTime(500);
    Pump();
    EXPECT_EQ(middle(), stopped);
    EXPECT_TRUE(tray.Animated());

    // Started again, it begins at the first frame, a pool step (50 ms, from 20) a frame.
    tray.SetAnimated(false);
    tray.SetAnimated(true);
    AdvanceTime(50);
    EXPECT_TRUE(Shows(icon, clRed));
    AdvanceTime(50);
    EXPECT_TRUE(Shows(icon, clLime));

    tray.SetTimerMode(TRYXTimerMode::tmHiTimer);
    tray.SetAnimated(false);
    tray.SetAnimated(true);
    EXPECT_TRUE(Shows(icon, clYellow));
}

}  // namespace
}  // namespace ryx::test
