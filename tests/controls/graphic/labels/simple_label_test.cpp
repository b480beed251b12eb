/*
 * Checks the size, placing, colours and accelerator of the text label, then its behaviour as a
 * link. Most tests compare pixels of a snapshot with a fixed area of 100 by 60, or a size with the
 * width of the text on the form's canvas. The link tests replace ShellExecuteA, so a click only
 * writes its target to Log, next to the entry of OnClick, and the order of both can be read there.
 * The last test calls the address check directly, without a label.
 */
#include <ryx/controls/graphic/labels/simple_label.h>

#include <ryx/controls/graphic/labels/link_address.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/edit.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXAlignment;
using enum TRYXJumpModes;

/// The height of a line of the default font, and the margin that a label adds in each direction.
constexpr int kLine = 13;
constexpr int kMargins = 2;

class SimpleLabel : public TFormTest {
protected:
    TRYXSimpleLabel& AddLabel(const std::string& caption) {
        auto& label = Make<TRYXSimpleLabel>();
        label.SetCaption(caption);
        return label;
    }

    TRYXSimpleLabel& AddFixedLabel(const std::string& caption) {
        auto& label = AddLabel(caption);
        // AutoSize goes off before the bounds are set; otherwise the label could shrink them to
        // its text, and the pixel counts that assume 100 by 60 would fail.
        label.SetAutoSize(false);
        label.SetBounds(10, 10, 100, 60);
        return label;
    }

    int TextWidth(std::string_view text) { return Form().Canvas().TextWidth(text); }
};

TEST_F(SimpleLabel, TakesTheSizeOfItsTextAndEffect) {
    auto& label = AddLabel("&One two");
    // The ampersand marks the accelerator and takes no width of its own.
    EXPECT_EQ(label.BoundsRect().Size(), (TSize{TextWidth("One two") + kMargins, kLine + kMargins}));

    label.Font3D().SetShadowDepth(4);
    label.Font3D().SetStyle(TRYXThreeDStyle::tdShadow);
    EXPECT_EQ(label.BoundsRect().Size(), (TSize{TextWidth("One two") + kMargins + 4, kLine + kMargins + 4}));

    // This is too narrow for both words, so they wrap: 2 * 13 + 2 + 4 = 32 high with the shadow.
    // An empty caption still keeps the height of one line, 13 + 2 + 4 = 19.
    label.SetWidth(TextWidth("One t"));
    label.SetMultiLine(true);
    EXPECT_EQ(label.Height(), 2 * kLine + kMargins + 4);

    label.SetCaption("");
    EXPECT_EQ(label.Height(), kLine + kMargins + 4);
}

TEST_F(SimpleLabel, GoesOnFollowingItsParentsFont) {
    auto& label = AddLabel("Text");
    // The size changes twice because a label that gave up its parent's font while resizing would
    // still follow the first change.
    for (const int size : {14, 24}) {
        const int before = label.Height();
        Form().Font().SetSize(size);
        EXPECT_GT(label.Height(), before);
    }
    EXPECT_TRUE(label.ParentFont());
}

TEST_F(SimpleLabel, PlacesOneLineOrSeveral) {
    // Each rectangle allows for one or two lines of 13 in the area of 100 by 60. Two lines at the
    // bottom start at 60 - 26 = 34, and the rectangle from 32 leaves a little slack.
    const struct {
        TRYXAlignment Alignment;
        bool MultiLine;
        TRect Within;
    } cases[] = {
        {agTopLeft, false, {0, 0, 12, kLine}},     {agCenter, false, {44, 23, 56, 37}},
        {agBottomRight, false, {88, 47, 100, 60}}, {agTopRight, true, {88, 0, 100, 2 * kLine}},
        {agCenter, true, {44, 16, 56, 44}},        {agBottomLeft, true, {0, 32, 12, 60}},
    };
    auto& label = AddFixedLabel("");
    for (const auto& [alignment, multiLine, within] : cases) {
        label.SetCaption(multiLine ? "H\nH" : "H");
        label.SetAlignment(alignment);
        label.SetMultiLine(multiLine);
        const TRect ink = TSnapshot(label).BoundsOf(clBlack);
        // With two lines the ink has to be taller than one line, which shows that the second was
        // drawn too.
        EXPECT_GT(ink.Height(), multiLine ? kLine : 0) << EnumName(alignment);
        EXPECT_EQ(ink.Intersection(within), ink) << EnumName(alignment);
    }
}

TEST_F(SimpleLabel, ShowsItsColourOnlyWhenOpaqueAndIsGreyWhenDisabled) {
    auto& label = AddFixedLabel("");
    label.SetColor(clRed);
    // The caption is empty, so all 6000 pixels are background. A transparent label shows the
    // silver form, although its own colour is already red.
    EXPECT_EQ(TSnapshot(label).Count(clSilver), 100 * 60);
    label.SetTransparent(false);
    EXPECT_EQ(TSnapshot(label).Count(clRed), 100 * 60);

    label.SetCaption("Text");
    const int ink = TSnapshot(label).Count(clBlack);
    EXPECT_GT(ink, 0);
    label.SetEnabled(false);
    EXPECT_EQ(TSnapshot(label).Count(clGray), ink);
}

TEST_F(SimpleLabel, ShortensATextThatDoesNotFit) {
    auto& label = AddFixedLabel("WWWWWWWWWWWWWWWW");
    const int cutOff = TSnapshot(label).Count(clBlack);
    label.SetOptions({TRYXLabelOption::loEndEllipsis});
    // The dots have less ink than the letters they replace, so the count of black pixels falls.
    EXPECT_LT(TSnapshot(label).Count(clBlack), cutOff);
}

TEST_F(SimpleLabel, ItsAcceleratorFocusesTheControl) {
    auto& other = Make<TEdit>(Bounds(100, 10, 80, 21));
    auto& edit = Make<TEdit>(Bounds(100, 40, 80, 21));
    auto& label = AddLabel("&Name");
    label.SetFocusControl(&edit);
    // The focus starts elsewhere, so the edit can only get it through the accelerator.
    other.SetFocus();

    label.SetShowAccelChar(false);
    EXPECT_EQ(label.Perform(CM_DIALOGCHAR, 'n'), 0);
    label.SetShowAccelChar(true);
    TypeKeys({VK_MENU, 'N'});
    EXPECT_TRUE(edit.Focused());

    // The label has to forget a control that is freed, or FocusControl would return a dangling
    // pointer.
    edit.Free();
    EXPECT_EQ(label.FocusControl(), nullptr);
}

class TTaggedLabel : public TRYXCustomSimpleLabel {
public:
    using TRYXCustomSimpleLabel::TRYXCustomSimpleLabel;
    std::string GetLabelText() const override { return "From elsewhere"; }
};

TEST_F(SimpleLabel, ADescendantSuppliesTheText) {
    auto& label = Make<TTaggedLabel>();
    // No caption is set here that would size the label, so the test asks for the size itself.
    label.CorrectBounds();
    const TSnapshot supplied(label);
    label.Hide();
    EXPECT_EQ(supplied, TSnapshot(AddLabel("From elsewhere")));
}

class LinkLabel : public SimpleLabel {
protected:
    // ShellExecute reports success with a value above 32, so 33 is the lowest success and 32 the
    // highest failure.
    INT_PTR ShellResult = 33;

private:
    TFakeCall<decltype(ShellExecuteA)> shell_{"ShellExecuteA", [this](HWND, LPCSTR, LPCSTR file, LPCSTR, LPCSTR, INT) {
                                                  Log.Add(file);
                                                  return reinterpret_cast<HINSTANCE>(ShellResult);
                                              }};
};

TEST_F(LinkLabel, LooksLikeALinkAndRemembersBeingPressed) {
    auto& label = AddLabel("Link");
    label.SetJumpMode(jmCustom);
    EXPECT_EQ(label.Cursor(), kLinkCursor);
    EXPECT_EQ(label.Font().Color(), clBlue);
    EXPECT_EQ(label.Font().Style(), TFontStyles{TFontStyle::fsUnderline});

    // The right click must not count: the two left clicks alone bring the counter to 2. In
    // jmCustom they change the colour but open nothing, so Log stays empty.
    RightClick(label);
    Click(label);
    Click(label);
    EXPECT_EQ(label.GetCounter(), 2);
    EXPECT_EQ(label.Font().Color(), clPurple);
    EXPECT_EQ(Log.Take(), "");

    label.ResetCounter();
    EXPECT_EQ(label.GetCounter(), 0);
    EXPECT_EQ(label.Font().Color(), clBlue);

    label.SetJumpMode(jmNone);
    EXPECT_EQ(label.Cursor(), crDefault);
    EXPECT_EQ(label.Font().Color(), clBlack);
    EXPECT_TRUE(label.Font().Style().Empty());
}

TEST_F(LinkLabel, OpensItsTargetAfterOnClick) {
    const struct {
        TRYXJumpModes Mode;
        std::string Jump, Caption, Opened;
    } cases[] = {
        {jmInternet, " help.chm ", "Help", " help.chm "},
        {jmInternet, "  ", "me@example.org", "mailto:me@example.org"},
        {jmApplication, "notepad.exe", "Edit", "notepad.exe"},
        {jmApplication, "", "me@home.exe", "me@home.exe"},
    };
    auto& label = AddFixedLabel("");
    label.OnClick = Log.Handler("click");
    for (const auto& [mode, jump, caption, opened] : cases) {
        label.SetJumpMode(mode);
        label.SetJump(jump);
        label.SetCaption(caption);
        Click(label);
        EXPECT_EQ(Log.Take(), "click, " + opened);
    }
}

TEST_F(LinkLabel, OnlyAnAddressThatFailsDisablesIt) {
    ShellResult = 32;
    auto& label = AddLabel("http://example.org");
    // The same failure has two outcomes. A program that doesn't start leaves the label enabled,
    // while an address disables it and ends its jump mode. The link cursor stays then, unlike
    // after SetJumpMode(jmNone).
    label.SetJumpMode(jmApplication);
    Click(label);
    EXPECT_TRUE(label.Enabled());

    label.SetJumpMode(jmInternet);
    Click(label);
    EXPECT_FALSE(label.Enabled());
    EXPECT_EQ(label.JumpMode(), jmNone);
    EXPECT_EQ(label.Cursor(), kLinkCursor);
}

TEST_F(LinkLabel, ItsTextCannotStartAProgram) {
    auto& label = AddLabel("calc.exe");
    label.SetJumpMode(jmInternet);
    // ShellResult still means success here, so it is the address check that refuses the caption,
    // before the shell is called, and the label is disabled as after a failed address.
    Click(label);
    EXPECT_EQ(Log.Take(), "");
    EXPECT_FALSE(label.Enabled());
}

TEST_F(LinkLabel, ReadsTheLinkOfAnOlderFormFile) {
    ReadFormText(R"(object Form: TForm
        object Link: TRYXSimpleLabel
          Caption = 'ftp://example.org'
          UseAsJump = True
          InActiveColor = clGreen
        end
      end)",
                 Form());
    auto& label = Form().Component<TRYXSimpleLabel>("Link");
    EXPECT_EQ(label.Width(), TextWidth("ftp://example.org") + kMargins);
    EXPECT_EQ(label.Font().Color(), clGreen);

    PressMouse(label);
    // A link read from UseAsJump is purple only while the button is down and then takes its
    // InActiveColor again, whereas a link set up through SetJumpMode stays purple after a click.
    // The old property is read but not written back.
    EXPECT_EQ(label.Font().Color(), clPurple);
    ReleaseMouse();
    EXPECT_EQ(label.Font().Color(), clGreen);
    EXPECT_EQ(Log.Take(), "ftp://example.org");
    EXPECT_EQ(FormText(Form()).find("UseAsJump"), std::string::npos);
}

TEST(LinkAddress, AcceptsOnlyWebAndMailAddresses) {
    const std::pair<std::string, std::string> accepted[] = {
        {"HTTP://example.org", "HTTP://example.org"},       {" https://example.org/@me ", "https://example.org/@me"},
        {"www.example.com", "http://www.example.com"},      {"www.me@example.org", "mailto:www.me@example.org"},
        {"mailto:me@example.org", "mailto:me@example.org"}, {"ftp://a --run b", "ftp://a%20--run%20b"},
        {"www.a.org/b c", "http://www.a.org/b%20c"},
    };
    for (const auto& [text, address] : accepted) EXPECT_EQ(RYXLinkAddress(text), address);

    // Refused texts give no value at all rather than an empty string. Among them are file and
    // network paths, quotes, line breaks, and mail addresses followed by a query or a space.
    for (const char* text :
         {"", "@", "calc", "http.exe", "file:///c:/a.exe", R"(\\host@80\share\a.exe)", R"(http://a" --run "b)",
          "http://a\n--run", "me@example.org?attach=secret", "me@example.org /run"}) {
        EXPECT_EQ(RYXLinkAddress(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace ryx::test
