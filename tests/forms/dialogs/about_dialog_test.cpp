#include <ryx/forms/dialogs/about_dialog.h>

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/image.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include "box.h"

namespace ryx::test {
namespace {

using enum TRYXAboutIconStyle;

/// What the user sees of the box.
struct TSeen {
    std::vector<std::string> Lines;  ///< The captions of the labels that show, in the order made.
    int Width = 0;
    bool ImageShows = false;
};

TSeen Look(HWND window) {
    TForm& box = BoxOf(window);
    TSeen seen{{}, box.Width(), false};
    for (TRYXSimpleLabel* label : ControlsOf<TRYXSimpleLabel>(box)) {
        if (label->Visible() && !label->Caption().empty()) seen.Lines.push_back(label->Caption());
    }
    for (TImage* image : ControlsOf<TImage>(box)) seen.ImageShows = image->Visible();
    return seen;
}

/// The physical memory in KB, asked of the system here rather than of the library.
std::string MemoryLine() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    GlobalMemoryStatusEx(&status);
    return std::to_string(status.ullTotalPhys / 1024) + " KB\r";
}

/// The texts of the box other than the memory lines.
std::vector<std::string> TextLines(const TSeen& seen) {
    std::vector<std::string> texts;
    std::ranges::copy_if(seen.Lines, std::back_inserter(texts), [](const std::string& line) {
        return !line.starts_with("Available Memory:") && line.find(" KB\r") == std::string::npos;
    });
    return texts;
}

/// For one scope, the program's version resource is that of version.rc, or none.
class TProgramVersion {
public:
    explicit TProgramVersion(bool present) {
        if (present) {
            HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(16));
            const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
            // The ANSI queries convert the texts into room after the block, as the system's own copy leaves.
            bytes_.assign(bytes, bytes + SizeofResource(nullptr, found));
            bytes_.resize(2 * bytes_.size() + 4);
        }
    }

private:
    std::vector<char> bytes_;
    const TFakeCall<decltype(GetFileVersionInfoSizeA)> size_{
        "GetFileVersionInfoSizeA", [this](LPCSTR, LPDWORD) { return static_cast<DWORD>(bytes_.size()); }};
    const TFakeCall<decltype(GetFileVersionInfoA)> read_{"GetFileVersionInfoA",
                                                         [this](LPCSTR, DWORD, DWORD size, LPVOID into) {
                                                             if (bytes_.empty() || size < bytes_.size()) return FALSE;
                                                             std::ranges::copy(bytes_, static_cast<char*>(into));
                                                             return TRUE;
                                                         }};
};

class AboutDialog : public TFormTest {
protected:
    AboutDialog() { Application().SetTitle("Notes"); }

    TRYXAboutDlg& About = Make<TRYXAboutDlg>();
};

TEST_F(AboutDialog, WithEveryTextEmptyItShowsTheTitleAndTheMemory) {
    for (const int key : {VK_RETURN, VK_ESCAPE}) {
        TSeen seen;
        const TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            TypeKey(key);
        });
        EXPECT_TRUE(About.Execute());
        EXPECT_EQ(answer.Caption(), "Info Notes...");
        ASSERT_EQ(seen.Lines.size(), 3U);
        EXPECT_EQ(seen.Lines[0], "Notes");
        EXPECT_EQ(seen.Lines[1], "Available Memory:\rPlatform, CPU:");
        EXPECT_EQ(seen.Lines[2].substr(0, MemoryLine().size()), MemoryLine());
        EXPECT_TRUE(seen.Lines[2].ends_with(" or compatible"));
        EXPECT_EQ(seen.Width, 440);
        EXPECT_TRUE(seen.ImageShows);
    }
}

TEST_F(AboutDialog, TheIconStyleSetsTheWidth) {
    const struct {
        TRYXAboutIconStyle Style;
        int Width;
        bool ImageShows;
    } cases[] = {{isNone, 340, false}, {isStandard, 410, true}, {isExtended, 440, true}};
    for (const auto& c : cases) {
        About.SetIconStyle(c.Style);
        TSeen seen;
        const TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            TypeKey(VK_RETURN);
        });
        About.Execute();
        EXPECT_EQ(seen.Width, c.Width) << Ord(c.Style);
        EXPECT_EQ(seen.ImageShows, c.ImageShows) << Ord(c.Style);
    }
}

TEST_F(AboutDialog, TheExtendedIconIsTwiceAsLargeInAFrameWithAShadow) {
    TIcon icon;
    icon.SetHandle(LoadIcon(nullptr, IDI_APPLICATION));
    About.SetIcon(icon);
    TSize shown;
    TColor frame{};
    TColor shadow{};
    const TModalAnswer answer([&](HWND window) {
        TImage& image = *ControlsOf<TImage>(BoxOf(window)).front();
        const TBitmap& picture = image.Picture().Bitmap();
        shown = picture.Size();
        frame = picture.Canvas().Pixel(0, 0);
        shadow = picture.Canvas().Pixel(picture.Width() - 1, picture.Height() - 1);
        TypeKey(VK_RETURN);
    });
    About.Execute();
    EXPECT_EQ(shown, TSize(2 * icon.Width() + 8, 2 * icon.Height() + 8));
    EXPECT_EQ(frame, clBlack);
    EXPECT_EQ(shadow, TColor{0x808080});
}

TEST_F(AboutDialog, TextsComeFromTheApplicationsSettingsWhenAskedTo) {
    RYXApplication().SetCompany("Acme");
    RYXApplication().SetVersion("2.1");
    About.SetAppname("Ledger");
    About.SetDescription("Keeps the books.");
    About.SetJump("info@example.com");
    for (const bool useDefault : {false, true}) {
        About.SetUseDefault(useDefault);
        TSeen seen;
        const TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            TypeKey(VK_RETURN);
        });
        About.Execute();
        std::vector<std::string> texts;
        std::ranges::copy_if(seen.Lines, std::back_inserter(texts),
                             [](const std::string& line) { return line.find('\r') == std::string::npos; });
        if (useDefault) {
            EXPECT_THAT(texts, testing::ElementsAre("Ledger", "Version 2.1", "Keeps the books.", "info@example.com"));
            EXPECT_THAT(seen.Lines, testing::Contains("\rCopyright \xA9 by Acme"));
        } else {
            EXPECT_THAT(texts, testing::ElementsAre("Ledger", "Keeps the books.", "info@example.com"));
        }
    }
}

TEST_F(AboutDialog, TheVersionResourceFillsTheEmptyTextsAndItsAbsenceLeavesThemOut) {
    using Lines = std::vector<std::string>;
    const struct {
        bool ResourceInfo;
        bool Present;
        bool UseDefault;
        std::string AppVersion;
        Lines Expected;
    } cases[] = {
        {true, true, false, "2.1", {"Ledger Pro", "Version 3.4", "Keeps the books", "\r(c) Acme Books"}},
        // The resource's version holds over the application's; its copyright too.
        {true, true, true, "2.1", {"Ledger Pro", "Version 3.4", "Keeps the books", "\r(c) Acme Books"}},
        {true, false, false, "2.1", {}},
        // Without a resource its version line goes; the copyright still falls back on the settings.
        {true, false, true, "2.1", {"\rCopyright \xA9 by Acme"}},
        // Without the resource asked for, the settings give both lines, the version even when it is empty.
        {false, true, true, "", {"Notes", "Version ", "\rCopyright \xA9 by Acme"}},
    };
    RYXApplication().SetCompany("Acme");
    for (const auto& c : cases) {
        const TProgramVersion resource(c.Present);
        RYXApplication().SetVersion(c.AppVersion);
        About.SetUseResInfo(c.ResourceInfo);
        About.SetUseDefault(c.UseDefault);
        TSeen seen;
        const TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            TypeKey(VK_RETURN);
        });
        About.Execute();
        EXPECT_EQ(TextLines(seen), c.Expected) << c.ResourceInfo << c.Present << c.UseDefault;
    }
}

TEST_F(AboutDialog, TheCustomButtonStandsLeftOfOkAndRunsItsHandlerWithoutClosing) {
    About.SetCustomButton("&Licence");
    About.OnCustomClick = Log.Handler("custom");
    TRect ok;
    TRect custom;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        TButton* more = Captioned(box, "&Licence");
        ok = Captioned(box, "OK")->BoundsRect();
        custom = more->BoundsRect();
        Click(*more);
        Pump();
        EXPECT_TRUE(IsWindowVisible(window));
        TypeKey(VK_ESCAPE);
    });
    EXPECT_TRUE(About.Execute());
    EXPECT_EQ(Log.Take(), "custom");
    EXPECT_EQ(custom.Right + 6, ok.Left);
    EXPECT_EQ(custom.Top, ok.Top);
}

TEST_F(AboutDialog, ItIsCentredOverTheMainFormOrTheFormItIsGiven) {
    auto main = Create<TForm>();
    main->SetBounds(40, 30, 700, 500);
    main->Show();
    Application().SetMainForm(main.get());
    auto other = Create<TForm>();
    other->SetBounds(600, 400, 500, 400);
    other->Show();
    About.SetRelatePos(TRYXDlgPosRel::brMainForm);
    for (TForm* given : {static_cast<TForm*>(nullptr), other.get()}) {
        TRect box;
        const TModalAnswer answer([&](HWND window) {
            box = BoxOf(window).BoundsRect();
            TypeKey(VK_RETURN);
        });
        About.ExecuteEnh(given);
        const TRect target = given ? given->BoundsRect() : main->BoundsRect();
        EXPECT_NEAR(box.Left + box.Width() / 2, target.Left + target.Width() / 2, 1);
        EXPECT_NEAR(box.Top + box.Height() / 2, target.Top + target.Height() / 2, 1);
    }
    Application().SetMainForm(nullptr);
}

TEST_F(AboutDialog, TheSharedSettingsReachTheBuiltForm) {
    TRYXImageList& images = Make<TRYXImageList>();
    About.SetHints(TStringList{"Close the box", "More", "The program's icon"});
    About.SetCaptionTitle("About Ledger");
    About.SetCaptionFill(true);
    About.SetColors(16);
    About.SetImageList(&images);
    About.OnCustomize = [&](TObject* sender) {
        Log.Add(Format("customize %s", dynamic_cast<TForm&>(*sender).Caption()));
    };
    std::vector<std::string> hints;
    bool stylerOn = false;
    bool backOn = false;
    int colors = 0;
    bool checksGradient = false;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        EXPECT_TRUE(box.ShowHint());
        for (TButton* button : ControlsOf<TButton>(box)) hints.push_back(button->Hint());
        hints.push_back(ControlsOf<TImage>(box).front()->Hint());
        TRYXFormStyler& styler = *ControlsOf<TRYXFormStyler>(box).front();
        stylerOn = styler.Enabled();
        colors = styler.Colors();
        checksGradient = styler.Options().Contains(TRYXFormStyleOption::fsCheckSystemGradient);
        TRYXBack& back = *ControlsOf<TRYXBack>(box).front();
        backOn = back.Enabled() && back.ImageList() == &images;
        TypeKey(VK_RETURN);
    });
    About.Execute();
    EXPECT_EQ(answer.Caption(), "About Ledger");
    EXPECT_EQ(Log.Take(), "customize About Ledger");
    EXPECT_THAT(hints, testing::ElementsAre("Close the box", "More", "The program's icon"));
    EXPECT_TRUE(stylerOn);
    EXPECT_EQ(colors, 16);
    EXPECT_TRUE(checksGradient);
    EXPECT_TRUE(backOn);
}

TEST_F(AboutDialog, TheStandardStyleRunsTheShellsBoxWithTheTitleBeforeTheHash) {
    About.SetStyle(TRYXAboutStyle::bsStandard);
    About.SetCaptionTitle("Ledger");
    About.SetCopyright(std::string(300, 'c'));
    std::size_t shownCopyright = 0;
    const TModalAnswer answer([&](HWND window) {
        EnumChildWindows(
            window,
            [](HWND child, LPARAM found) {
                char text[512] = {};
                GetWindowTextA(child, text, sizeof text);
                if (text[0] == 'c') *reinterpret_cast<std::size_t*>(found) = std::strlen(text);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&shownCopyright));
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(About.Execute());
    EXPECT_EQ(shownCopyright, 255U);
    // Windows makes the part before "#" the title; Wine's box keeps the whole text after its "About ".
    EXPECT_THAT(answer.Caption(), testing::AnyOf("Ledger", testing::HasSubstr("Ledger#Notes")));
}

}  // namespace
}  // namespace ryx::test
