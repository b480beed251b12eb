/*
 * Checks the message box component and the free routines that show messages through it. A test
 * sets up the box and makes a TModalAnswer, whose callback has Look copy what the open form shows
 * into a TBox and then presses a key or button; the result and the TBox are compared after the
 * call returns. Buttons are made in a fixed order whatever the caller lists, and titles, hints and
 * default indexes all count in that order. The last tests cover the routines' choice between a
 * registered box and the platform's own dialogs.
 */
#include <ryx/forms/dialogs/message_box.h>

#include <ryx/controls/graphic/labels/glyph_label.h>
#include <ryx/forms/dialogs/message_routines.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/controls/back_panel.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/task_windows.h>

#include "support/test_bed.h"

#include <algorithm>

namespace ryx::test {
namespace {

using enum TMsgDlgBtn;
using testing::HasSubstr;

/// A button of a box, as it was seen.
struct TButtonSeen {
    std::string Caption;
    TRect Bounds;
    bool Default = false;
    std::string Hint;
    bool ShowHint = false;
    // True when the button's direct parent is the row's panel and not, say, the form.
    bool OnRow = false;
};

/// What a box showed, read while it was open; the buttons from left to right. `Form` and `Live` are only valid while
/// the box is open.
struct TBox {
    TForm* Form = nullptr;
    std::vector<TRYXButton*> Live;

    std::string Caption;
    TSize Size;
    TColor Color = clNone;
    bool HasLabel = false;
    std::string Text;
    std::string Hint;
    bool ShowHint = false;
    TSize TextSize;
    // Width of the line the caller named, measured in the label's own font; zero when none was
    // named.
    int TextWidest = 0;
    TAlign TextAlign = TAlign::alNone;
    bool GlyphEmpty = true;
    TRYXCustomImageList* GlyphList = nullptr;
    int GlyphListIndex = -1;
    TBitmap Glyph;
    bool HasRow = false;
    int RowHeight = 0;
    std::vector<TButtonSeen> Buttons;

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const TButtonSeen& button : Buttons) captions.push_back(button.Caption);
        return captions;
    }
    // Caption of the first default button, or an empty string when the box has none.
    std::string Default() const {
        const auto found = std::ranges::find_if(Buttons, &TButtonSeen::Default);
        return found == Buttons.end() ? "" : found->Caption;
    }
    // The caption must be one that the box showed, with its ampersand, as the search result is
    // dereferenced directly.
    const TButtonSeen& Button(const std::string& caption) const {
        return *std::ranges::find(Buttons, caption, &TButtonSeen::Caption);
    }
    // Works on the live buttons, so it may only be called from within the answer.
    void Click(const std::string& caption) const {
        test::Click(**std::ranges::find(Live, caption, &TControl::Caption));
    }
};

// Collects everything in one walk over the form's components, which include the buttons whether
// they sit on the form or on the row's panel. A window without a form behind it gives a TBox whose
// `Form` is null and whose other fields keep their defaults.
TBox Look(HWND window, const std::string& widestLine = "") {
    TBox box;
    box.Form = dynamic_cast<TForm*>(FindControl(window));
    if (!box.Form) return box;
    box.Caption = box.Form->Caption();
    box.Size = box.Form->BoundsRect().Size();
    box.Color = box.Form->Color();
    const TControl* row = nullptr;
    for (TComponent* component : box.Form->Components()) {
        if (auto* label = dynamic_cast<TRYXGlyphLabel*>(component)) {
            box.HasLabel = true;
            box.Text = label->Caption();
            box.Hint = label->Hint();
            box.ShowHint = label->ShowHint();
            box.TextSize = label->BoundsRect().Size();
            box.TextWidest = label->Canvas().TextWidth(widestLine);
            box.TextAlign = label->Align();
            box.GlyphEmpty = label->IMLEmpty();
            box.GlyphList = label->ImageList();
            box.GlyphListIndex = label->ListIndex();
            // List and indexes point at a picture only when the label has one, so the glyph is
            // fetched under that condition.
            if (!box.GlyphEmpty) box.Glyph = label->ImageList()->GetBitmapItem(label->ListIndex(), label->ImageIndex());
        }
        if (auto* panel = dynamic_cast<TRYXSimplePanel*>(component)) {
            box.HasRow = true;
            box.RowHeight = panel->Height();
            row = panel;
        }
        if (auto* button = dynamic_cast<TRYXButton*>(component)) box.Live.push_back(button);
    }
    // Sorting and reading wait until the walk is over, because the row's panel may come after its
    // buttons and OnRow compares against it.
    std::ranges::sort(box.Live, {}, &TRYXButton::Left);
    for (const TRYXButton* button : box.Live) {
        box.Buttons.push_back({button->Caption(), button->BoundsRect(), button->Default(), button->Hint(),
                               button->ShowHint(), button->Parent() == row});
    }
    return box;
}

/// Reads the box, then acts on it.
std::function<void(HWND)> Answer(TBox& seen, std::function<void(const TBox&)> action, std::string widestLine = "") {
    // `seen` is captured by reference and must outlive the answer; the action and the line are
    // moved in, so temporaries may be passed for them.
    return [&seen, action = std::move(action), widestLine = std::move(widestLine)](HWND window) {
        seen = Look(window, widestLine);
        action(seen);
    };
}

/// Whether the platform's own dialog shows the message, rather than a box of the library.
bool ShownByThePlatform(HWND window, const std::string& text) {
    // Takes three signs together: a form stands behind the window, it has no glyph label as the
    // library's boxes do, and a plain label carries exactly the text.
    const auto* form = dynamic_cast<TForm*>(FindControl(window));
    return form && !Look(window).HasLabel && std::ranges::any_of(form->Controls(), [&](TControl* control) {
               return dynamic_cast<TLabel*>(control) && control->Caption() == text;
           });
}

// Posts the message, so the callback is finished before the box begins to close.
const auto kClose = [](const TBox& box) { PostMessageA(box.Form->Handle(), WM_CLOSE, 0, 0); };
const auto kEnter = [](const TBox&) { TypeKey(VK_RETURN); };

class MessageBox : public TFormTest {
protected:
    // Makes the component on first use, so a test decides when it comes into being. The pointer is
    // not reset when the component is freed; after that Box() must not be called again.
    TRYXMessageBoxDlg& Box() {
        if (!box_) box_ = &Make<TRYXMessageBoxDlg>();
        return *box_;
    }

    /// Shows a box with the buttons and answers it by `action`.
    int Ask(TMsgDlgButtons buttons, int defaultButton, const std::function<void(const TBox&)>& action) {
        // Has to exist before Execute, which only returns once the box was answered.
        TModalAnswer answer(Answer(Seen, action));
        return Box().Execute("Question", "Go on?", {}, buttons, TMsgDlgType::mtConfirmation, 0, -1, -1, defaultButton);
    }

    TBox Seen;

private:
    TRYXMessageBoxDlg* box_ = nullptr;
};

TEST_F(MessageBox, KeysAndClicksAnswerIt) {
    // The default button is an index from zero: 1 of OK and Cancel is Cancel, and 3 of three
    // buttons is past the end, which leaves no default. Closing gives mrCancel even for a box with
    // only Yes and No.
    const struct {
        TMsgDlgButtons Buttons;
        int DefaultButton;
        std::function<void(const TBox&)> Action;
        int Result;
        std::string Default;
    } cases[] = {
        {{mbYes, mbNo}, 0, kEnter, mrYes, "&Yes"},
        {{mbOK, mbCancel}, 1, kEnter, mrCancel, "Cancel"},
        {{mbOK, mbCancel},
         0,
         [](const TBox&) {
             // Tab moves the focus from OK to Cancel and Space presses the focused button. The
             // default still reads OK because the box was looked at before the keys were typed.
             TypeKey(VK_TAB);
             TypeKey(VK_SPACE);
         },
         mrCancel,
         "OK"},
        {{mbAbort, mbRetry, mbIgnore}, 3, [](const TBox& box) { box.Click("&Retry"); }, mrRetry, ""},
        {{mbYes, mbNo, mbAll}, 2, [](const TBox& box) { box.Click("&All"); }, mrAll, "&All"},
        {{mbYes, mbNo}, 0, kClose, mrCancel, "&Yes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ask(c.Buttons, c.DefaultButton, c.Action), c.Result) << c.Buttons.Bits();
        EXPECT_EQ(Seen.Default(), c.Default) << c.Buttons.Bits();
        EXPECT_EQ(Seen.Caption, "Question");
    }
}

TEST_F(MessageBox, EscPressesNoButton) {
    EXPECT_EQ(Ask({mbOK, mbCancel}, 0,
                  [](const TBox& box) {
                      TypeKey(VK_ESCAPE);
                      Pump();
                      // Checked after pumping, so that a close triggered by Esc would have had
                      // time to happen. The click on OK then ends the box.
                      EXPECT_TRUE(IsWindowVisible(box.Form->Handle()));
                      box.Click("OK");
                  }),
              mrOk);
}

TEST_F(MessageBox, TheButtonsStandInTheOrderOfMakingCentredUnderTheText) {
    // Asks for eleven kinds in mixed order and gets nine buttons in the fixed order; the two "to
    // all" kinds that join Yes and No get none.
    EXPECT_EQ(
        Ask({mbHelp, mbAll, mbIgnore, mbNo, mbYes, mbRetry, mbAbort, mbCancel, mbOK, mbYesToAll, mbNoToAll}, 0, kClose),
        mrCancel);
    EXPECT_EQ(Seen.Captions(), (std::vector<std::string>{"OK", "Cancel", "&Abort", "&Retry", "&Yes", "&No", "&Ignore",
                                                         "&All", "&Help"}));
    ASSERT_TRUE(Seen.HasLabel);
    ASSERT_TRUE(Seen.HasRow);
    // Nine buttons of 75 in steps of 80 are wider than the text and its margin of 10.
    const int width = 9 * 80 + 10;
    // Height is the text, 25 around it and 40 for the row.
    EXPECT_EQ(Seen.Size, TSize(width, Seen.TextSize.Height + 25 + 40));
    EXPECT_EQ(Seen.RowHeight, 40);
    for (std::size_t i = 0; i < Seen.Buttons.size(); ++i) {
        // The width of 730 leaves 10 beyond the nine steps, so the first button starts at 5, the
        // second at 85 and the last at 645.
        EXPECT_EQ(Seen.Buttons[i].Bounds, Bounds((width - 9 * 80) / 2 + 80 * static_cast<int>(i), 5, 75, 25));
        EXPECT_TRUE(Seen.Buttons[i].OnRow);
    }
}

TEST_F(MessageBox, ANarrowRowLeavesTheBoxAsWideAsTheTextsWidestLine) {
    const std::string widest = "A first line that is rather long";
    TModalAnswer answer(Answer(Seen, kEnter, widest));
    EXPECT_EQ(Box().Execute("", widest + "\nand a short one", {}, {mbOK}, std::nullopt, 0, -1, -1, 0), mrOk);
    // The two bounds together allow fewer than ten pixels beyond the text and its margin, so the
    // single button cannot have widened the box.
    EXPECT_GE(Seen.Size.Width, Seen.TextWidest + 10);
    EXPECT_LT(Seen.Size.Width, Seen.TextWidest + 10 + 10);
    // One button takes a step of 80, not its own width of 75: a box 200 wide puts it at 60.
    EXPECT_EQ(Seen.Buttons.at(0).Bounds.Left, (Seen.Size.Width - 80) / 2);
    EXPECT_EQ(Seen.TextAlign, TAlign::alClient);
    // Without a caption of its own the box takes the application's title.
    EXPECT_EQ(Seen.Caption, Application().Title());
}

TEST_F(MessageBox, TitlesAndHintsGoByTheOrderOfMaking) {
    // Cancel is made before Yes and No, so the only title falls to it, and clicking "&Stop" gives
    // mrCancel.
    Box().ButtonTitles().SetLines({"&Stop"});
    // The first line belongs to the text and the buttons start at the second. With three lines for
    // four places, the last button's hint stays empty.
    Box().Hints().SetLines({"About the text", "First made", "Second made"});
    Box().SetShowHints(true);
    EXPECT_EQ(Ask({mbYes, mbNo, mbCancel}, 0, [](const TBox& box) { box.Click("&Stop"); }), mrCancel);
    EXPECT_EQ(Seen.Captions(), (std::vector<std::string>{"&Stop", "&Yes", "&No"}));
    EXPECT_EQ(Seen.Hint, "About the text");
    EXPECT_EQ(Seen.Button("&Stop").Hint, "First made");
    EXPECT_EQ(Seen.Button("&Yes").Hint, "Second made");
    EXPECT_EQ(Seen.Button("&No").Hint, "");
    EXPECT_TRUE(Seen.ShowHint);
    EXPECT_TRUE(Seen.Button("&No").ShowHint);
}

TEST_F(MessageBox, WithoutButtonsAnywhereItHasNoRowAndItsTitleBarClosesIt) {
    // The component's own buttons must be emptied too, since a call without buttons falls back to
    // them.
    Box().SetButtons({});
    EXPECT_EQ(Ask({}, 0, kClose), mrCancel);
    EXPECT_FALSE(Seen.HasRow);
    EXPECT_TRUE(Seen.Buttons.empty());
    // Without a row the 40 for it is gone, and only the 25 around the text is added.
    EXPECT_EQ(Seen.Size.Height, Seen.TextSize.Height + 25);
}

TEST_F(MessageBox, ACallWithoutButtonsOrCaptionTakesTheComponents) {
    Box().SetButtons({mbRetry, mbCancel});
    Box().SetCaptionTitle("Copying");
    TModalAnswer answer(Answer(Seen, kEnter));
    // Index 1 is Retry although it was named first in the set, because Cancel is made before it.
    EXPECT_EQ(Box().Execute("", "Again?", {}, {}, std::nullopt, 0, -1, -1, 1), mrRetry);
    EXPECT_EQ(Seen.Captions(), (std::vector<std::string>{"Cancel", "&Retry"}));
    EXPECT_EQ(Seen.Caption, "Copying");
}

TEST_F(MessageBox, ShowsPlainTextAsItStandsAndFormatsOnlyWhenAsked) {
    // Holds what a formatter would change or refuse: "%s" and "%d" ask for arguments, and "50%%"
    // would shrink to "50%".
    const std::string text = "100% of %s in C:\\%d, 50%%";
    const std::function<int(TRYXMessageBoxDlg&)> plainCalls[] = {
        [&](TRYXMessageBoxDlg& box) { return box.ShowMessage(text) ? mrOk : mrNone; },
        [&](TRYXMessageBoxDlg& box) { return box.MessageDlg(text, TMsgDlgType::mtInformation, {mbOK}, 0); },
        [&](TRYXMessageBoxDlg& box) { return box.MessageDlgPos(text, TMsgDlgType::mtError, {mbOK}, 0, 10, 10); },
        [&](TRYXMessageBoxDlg& box) { return box.MessageBox(text, "Plain", MB_OK); },
        [&](TRYXMessageBoxDlg&) {
            RYXShowMessage(text);
            return mrOk;
        },
    };
    for (const auto& call : plainCalls) {
        TModalAnswer answer(Answer(Seen, kEnter));
        // Box() is evaluated before the call, so a box is registered even for the last entry,
        // which ignores its parameter and goes through the free routine.
        EXPECT_EQ(call(Box()), mrOk);
        EXPECT_EQ(Seen.Text, text);
    }
    {
        TModalAnswer answer(Answer(Seen, kEnter));
        EXPECT_TRUE(Box().ShowMessageFmt("%d of %s, 100%%", {3, "four"}));
        EXPECT_EQ(Seen.Text, "3 of four, 100%");
    }
    {
        TModalAnswer answer(Answer(Seen, kEnter));
        // Uses the box registered by the calls above, which is why Seen can read its text.
        RYXShowMessageFmt("%s: %d%%", "done", 80);
        EXPECT_EQ(Seen.Text, "done: 80%");
    }
}

TEST_F(MessageBox, AFormatThatTheArgumentsDoNotFitShowsNothingAndLeavesNothing) {
    // The count of windows before the calls is the baseline for finding one left behind by a
    // failed call.
    const int windows = static_cast<int>(UsableTaskWindows().size());
    // No answer is waiting, as the exception must come before any box opens. The three calls cover
    // text for a number through the component, too few arguments, and text for a number through
    // the free routine.
    EXPECT_THROW(Box().Execute("", "%d files", {"three"}, {mbOK}, std::nullopt, 0, -1, -1, 0), EConvertError);
    EXPECT_THROW(Box().ShowMessageFmt("%s and %s", {"one"}), EConvertError);
    EXPECT_THROW(RYXShowMessageFmt("%d", "x"), EConvertError);
    EXPECT_EQ(static_cast<int>(UsableTaskWindows().size()), windows);
}

TEST_F(MessageBox, MessageBoxTakesWindowsFlagsAndGivesWindowsResults) {
    // MB_DEFBUTTONn counts in the order of Windows, not in the order of making: with Yes, No and
    // Cancel, button 3 is Cancel although the box puts it first. A number beyond the buttons
    // leaves no default, so those cases are closed instead of answered by Enter.
    // MB_CANCELTRYCONTINUE gets a plain OK box.
    const struct {
        UINT Flags;
        std::vector<std::string> Buttons;
        std::string Default;
        std::function<void(const TBox&)> Action;
        int Result;
    } cases[] = {
        {MB_YESNOCANCEL, {"Cancel", "&Yes", "&No"}, "&Yes", kEnter, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {"Cancel", "&Yes", "&No"}, "&No", kEnter, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {"Cancel", "&Yes", "&No"}, "Cancel", kEnter, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON4, {"Cancel", "&Yes", "&No"}, "", kClose, IDCANCEL},
        {MB_RETRYCANCEL, {"Cancel", "&Retry"}, "&Retry", kEnter, IDRETRY},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, {"Cancel", "&Retry"}, "Cancel", kEnter, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {"&Abort", "&Retry", "&Ignore"}, "&Ignore", kEnter, IDIGNORE},
        {MB_OKCANCEL | MB_DEFBUTTON2, {"OK", "Cancel"}, "Cancel", kEnter, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {"&Yes", "&No"}, "&Yes", [](const TBox& box) { box.Click("&No"); }, IDNO},
        {MB_OK | MB_DEFBUTTON2, {"OK"}, "", kClose, IDCANCEL},
        {MB_CANCELTRYCONTINUE, {"OK"}, "OK", kEnter, IDOK},
        // Bits above the two default bits are not looked at.
        {MB_YESNOCANCEL | 0x400, {"Cancel", "&Yes", "&No"}, "&Yes", kEnter, IDYES},
        {MB_YESNOCANCEL | 0xC00 | MB_DEFBUTTON3, {"Cancel", "&Yes", "&No"}, "Cancel", kEnter, IDCANCEL},
        {MB_RETRYCANCEL | 0x800, {"Cancel", "&Retry"}, "&Retry", kEnter, IDRETRY},
        {MB_OKCANCEL | 0x400, {"OK", "Cancel"}, "OK", kEnter, IDOK},
        {MB_OKCANCEL | 0x400 | MB_DEFBUTTON2, {"OK", "Cancel"}, "Cancel", kEnter, IDCANCEL},
    };
    // The flags are printed with a failure, since the same caption and text serve all cases.
    for (const auto& c : cases) {
        TModalAnswer answer(Answer(Seen, c.Action));
        EXPECT_EQ(Box().MessageBox("Text", "Caption", c.Flags), c.Result) << c.Flags;
        EXPECT_EQ(Seen.Captions(), c.Buttons) << c.Flags;
        EXPECT_EQ(Seen.Default(), c.Default) << c.Flags;
        EXPECT_EQ(Seen.Caption, "Caption");
    }
}

TEST_F(MessageBox, OnlyTheFirstSevenResultsReachWindows) {
    // A result that no button of Windows has, as the box's form may be given, is none.
    TModalAnswer answer(Answer(Seen, [](const TBox& box) { box.Form->SetModalResult(mrAll); }));
    // The OK button would give IDOK and closing would give IDCANCEL, so zero can only come from
    // the result set on the form.
    EXPECT_EQ(Box().MessageBox("Text", "", MB_OK), 0);
}

/// The system's icon, as the box shows it: drawn on the box's colour.
TBitmap SystemIcon(const char* name, TColor background) {
    TBitmap bitmap;
    bitmap.SetSize({GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)});
    // The background is filled first because DrawIcon leaves the transparent parts of the icon
    // untouched; the pixels there must match the box's colour for the snapshots to be equal.
    bitmap.Canvas().Brush().SetColor(background);
    bitmap.Canvas().FillRect(TRect(bitmap.Size()));
    DrawIcon(bitmap.Canvas().Handle(), 0, 0, LoadIconA(nullptr, name));
    return bitmap;
}

TEST_F(MessageBox, EachKindOfMessageShowsItsSystemIcon) {
    // Set explicitly so that the expected icon can be drawn on the same colour.
    Box().SetColor(clTeal);
    const struct {
        UINT Flags;
        const char* Icon;
    } cases[] = {
        {MB_ICONEXCLAMATION, IDI_EXCLAMATION}, {MB_ICONHAND, IDI_HAND}, {MB_ICONASTERISK, IDI_ASTERISK},
        {MB_ICONQUESTION, IDI_QUESTION},       {MB_OK, nullptr},
    };
    for (const auto& c : cases) {
        TModalAnswer answer(Answer(Seen, kEnter));
        Box().MessageBox("Look", "", c.Flags);
        EXPECT_EQ(Seen.GlyphEmpty, c.Icon == nullptr) << c.Flags;
        // Without an icon flag there is no glyph, and so nothing to draw for comparison.
        if (c.Icon) {
            EXPECT_EQ(TSnapshot(Seen.Glyph), TSnapshot(SystemIcon(c.Icon, clTeal))) << c.Flags;
        }
        EXPECT_EQ(Seen.Color, clTeal);
    }
}

TEST_F(MessageBox, ACustomGlyphComesFromItsList) {
    auto& glyphs = Make<TRYXBitmapList>();
    // Item 0 becomes red and item 1 lime, so one pixel tells which of them was shown.
    for (const TColor color : {clRed, clLime}) {
        TBitmap bitmap;
        bitmap.SetSize({16, 16});
        bitmap.Canvas().Brush().SetColor(color);
        bitmap.Canvas().FillRect(TRect(0, 0, 16, 16));
        glyphs.Items(glyphs.Add()).SetBitmap(bitmap);
    }
    Box().SetCustomGlyph(true);
    Box().SetCustomGlyphImageList(&glyphs);
    Box().SetCustomGlyphListIndex(1);
    // A negative index is refused and the earlier 1 stays, as the next check shows.
    Box().SetCustomGlyphListIndex(-1);
    EXPECT_EQ(Box().CustomGlyphListIndex(), 1);
    EXPECT_FALSE(Box().CustomGlyphIMLEmpty());
    Ask({mbOK}, 0, kEnter);
    EXPECT_EQ(Seen.GlyphList, &glyphs);
    EXPECT_EQ(Seen.GlyphListIndex, 1);
    EXPECT_EQ(TSnapshot(Seen.Glyph).At(8, 8), clLime);
    // The list has items 0 and 1, so 2 is just past its end and counts as no glyph; the setter
    // accepts it all the same.
    Box().SetCustomGlyphListIndex(2);
    EXPECT_TRUE(Box().CustomGlyphIMLEmpty());
    // The box must drop its reference when the list goes, or it would point at a freed component.
    glyphs.Free();
    EXPECT_EQ(Box().CustomGlyphImageList(), nullptr);
    EXPECT_TRUE(Box().CustomGlyphIMLEmpty());
}

TEST_F(MessageBox, ListsOfTheGlobalContainerComeBackFromAFormFileEachInItsPlace) {
    // The name is what the component is looked up by in the copy.
    Box().SetName("Box");
    Box().SetImageList(&RYXContainer().ImageList());
    Box().SetCustomGlyphImageList(&RYXContainer().BitmapList());
    // The lists belong to the global container and not to this form, so the form's text carries a
    // property that marks the glyph list as the container's.
    EXPECT_THAT(FormText(Form()), HasSubstr("CustomGlyphInternal"));
    const auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    auto& read = copy->Component<TRYXMessageBoxDlg>("Box");
    // Compares addresses: the copy has to refer to the container's own lists, and each property to
    // its own one, not to the other's.
    EXPECT_EQ(read.ImageList(), &RYXContainer().ImageList());
    EXPECT_EQ(read.CustomGlyphImageList(), &RYXContainer().BitmapList());
}

TEST_F(MessageBox, PlaysItsWaveAsItOpens) {
    const TTempFolder folder;
    auto& sounds = Make<TRYXWaveList>();
    Box().SetPlayWave(true);
    Box().SetWaveList(&sounds);
    Box().SetWaveIndex(1);
    // The index is already 1 but the list has no items yet, so there is nothing to play.
    EXPECT_TRUE(Box().WaveListEmpty());
    for (const char* samples : {"the first sound", "the second sound"}) {
        sounds.Items(sounds.Add()).Wave().LoadFromFile(folder.Write("sound.wav", WaveFile(samples)));
    }
    EXPECT_FALSE(Box().WaveListEmpty());
    // Clears what was played before, so a match below can only come from this box.
    ForgetPlayedSamples();
    Ask({mbOK}, 0, [](const TBox& box) {
        // Keeps pumping until the samples turn up, and only then presses Enter, so the box is not
        // closed before its sound is seen. Looking for the second sound proves that index 1 was
        // used.
        EXPECT_TRUE(PumpUntil([] { return PlayedSamples().find("the second sound") != std::string::npos; }));
        kEnter(box);
    });
    sounds.Free();
    EXPECT_EQ(Box().WaveList(), nullptr);
    EXPECT_TRUE(Box().WaveListEmpty());
}

TEST_F(MessageBox, ItsChangesAreAnnounced) {
    auto& sounds = Make<TRYXWaveList>();
    Box().OnChange = Log.Handler("change");
    Box().MessageFont().SetSize(14);
    Box().ButtonTitles().Add("&Go");
    Box().SetWaveIndex(3);
    // Two entries from three steps: at least one of them passes without an announcement.
    EXPECT_EQ(Log.Take(), "change, change");
    Box().SetWaveList(&sounds);
    Box().SetWaveIndex(2);
    Box().SetWaveIndex(-1);
    sounds.Add();
    // Again fewer entries than steps, three for four, with adding to the attached list among the
    // steps.
    EXPECT_EQ(Log.Take(), "change, change, change");

    // Setting a list that is already set is no change.
    auto& glyphs = Make<TRYXBitmapList>();
    Box().SetWaveList(&sounds);
    Box().SetCustomGlyphImageList(&glyphs);
    Box().SetCustomGlyphImageList(&glyphs);
    // Only the first SetCustomGlyphImageList counts; the wave list was set earlier and the second
    // glyph call repeats the first.
    EXPECT_EQ(Log.Take(), "change");
    Box().SetCustomGlyphImageList(nullptr);
    Box().SetCustomGlyphImageList(nullptr);
    // Going to null is a change, while null on null is none.
    EXPECT_EQ(Log.Take(), "change");
}

TEST_F(MessageBox, HelpFiresItsEventAndShowsTheTopicWithoutClosing) {
    std::string topics;
    // Records command and data, so the check below can tell that the topic number given to Execute
    // arrived: 31 is logged as "1 31;", HELP_CONTEXT being 1.
    Application().OnHelp = [&](UINT command, ULONG_PTR data, bool& callHelp) {
        topics += std::to_string(command) + " " + std::to_string(data) + ";";
        callHelp = false;
    };
    std::string helpedCaption;
    Box().OnHelpClick = [&](TObject* sender) { helpedCaption = dynamic_cast<TControl&>(*sender).Caption(); };
    TModalAnswer answer(Answer(Seen, [](const TBox& box) {
        box.Click("&Help");
        Pump();
        EXPECT_TRUE(IsWindowVisible(box.Form->Handle()));
        box.Click("OK");
    }));
    EXPECT_EQ(Box().Execute("", "Lost?", {}, {mbOK, mbHelp}, std::nullopt, 31, -1, -1, 0), mrOk);
    // The handler holds references to locals of this test, while the application object lives on,
    // so it must be taken off before the test ends.
    Application().OnHelp = nullptr;
    EXPECT_EQ(helpedCaption, "&Help");
    EXPECT_EQ(topics, std::to_string(HELP_CONTEXT) + " 31;");
}

TEST_F(MessageBox, FreedWhileItsBoxIsOpenTheBoxStillAnswers) {
    // Frees the component from inside its own open box. Execute must still return the answer of
    // the OK click that follows.
    Box().OnHelpClick = [this](TObject*) { Box().Free(); };
    TModalAnswer answer(Answer(Seen, [](const TBox& box) {
        box.Click("&Help");
        box.Click("OK");
    }));
    EXPECT_EQ(Box().Execute("", "Gone?", {}, {mbOK, mbHelp}, std::nullopt, 0, -1, -1, 0), mrOk);
    // Freeing the box also takes it out of the registration that the free routines use.
    EXPECT_EQ(RYXMessageBoxComponent(), nullptr);
}

TEST_F(MessageBox, StandsWhereItsPlaceSays) {
    const TRect screen(0, 0, Screen().Width(), Screen().Height());
    // Gives the active window known bounds for the case that centres on it: a box 200 wide would
    // stand at 100 + (500 - 200) / 2 = 250.
    Form().SetBounds(100, 200, 500, 300);
    // The offset counts only with bpCustom, so the second case sets one and still expects the
    // corner. A `Pos` of -1, -1 leaves the place to the component, while 50, 60 in the call
    // overrides even bpCenter.
    const struct {
        TRYXDlgPosition Position;
        TRYXDlgPosRel Relative;
        TPoint Offset;
        TSize Size;
        TPoint Pos;
        std::function<TPoint(TSize)> Corner;
    } cases[] = {
        {TRYXDlgPosition::bpCustom,
         TRYXDlgPosRel::brScreen,
         {30, 40},
         {},
         {-1, -1},
         [](TSize) { return TPoint(30, 40); }},
        {TRYXDlgPosition::bpTopLeft,
         TRYXDlgPosRel::brScreen,
         {30, 40},
         {},
         {-1, -1},
         [](TSize) { return TPoint(0, 0); }},
        {TRYXDlgPosition::bpBottomRight,
         TRYXDlgPosRel::brScreen,
         {},
         {300, 150},
         {-1, -1},
         [&](TSize size) { return TPoint(screen.Right - size.Width, screen.Bottom - size.Height); }},
        {TRYXDlgPosition::bpCenter,
         TRYXDlgPosRel::brActiveWindow,
         {},
         {},
         {-1, -1},
         [](TSize size) { return TPoint(100 + (500 - size.Width) / 2, 200 + (300 - size.Height) / 2); }},
        {TRYXDlgPosition::bpCenter, TRYXDlgPosRel::brScreen, {}, {}, {50, 60}, [](TSize) { return TPoint(50, 60); }},
    };
    for (const auto& c : cases) {
        // Sets every property in each pass, because the same component is used again and would
        // keep the values of the case before.
        Box().SetPosition(c.Position);
        Box().SetRelatePos(c.Relative);
        Box().SetBoxLeft(c.Offset.X);
        Box().SetBoxTop(c.Offset.Y);
        Box().SetBoxWidth(c.Size.Width);
        Box().SetBoxHeight(c.Size.Height);
        RECT placed{};
        TModalAnswer answer([&](HWND window) {
            GetWindowRect(window, &placed);
            TypeKey(VK_RETURN);
        });
        Box().MessageDlgPos("Here", TMsgDlgType::mtCustom, {mbOK}, 0, c.Pos.X, c.Pos.Y);
        const TRect rect(placed);
        // A size of zero lets the box fit its text. A given size is that of the inside, and the
        // frame adds 4 and 20: 300 by 150 becomes 304 by 170.
        if (c.Size.Width != 0) {
            EXPECT_EQ(rect.Size(), TSize(c.Size.Width + 4, c.Size.Height + 20));
        }
        // The corner is worked out from the size actually measured, so the check does not depend
        // on how wide the text is.
        EXPECT_EQ(rect.TopLeft(), c.Corner(rect.Size())) << EnumName(c.Position);
    }
}

TEST_F(MessageBox, PaintsItsTitleBarOnlyWhenAsked) {
    for (const bool fill : {false, true}) {
        Box().SetCaptionFill(fill);
        Box().SetColors(64);
        // Starts as the opposite of the expected value, so the test fails if no styler is found on
        // the form.
        bool enabled = !fill;
        TModalAnswer answer(Answer(Seen, [&](const TBox& box) {
            for (TComponent* component : box.Form->Components()) {
                if (auto* styler = dynamic_cast<TRYXFormStyler*>(component)) {
                    enabled = styler->Enabled();
                    EXPECT_EQ(styler->Colors(), 64);
                    EXPECT_TRUE(styler->Options().Contains(TRYXFormStyleOption::fsUseFormCaption));
                }
            }
            kEnter(box);
        }));
        Box().ShowMessage("Styled?");
        EXPECT_EQ(enabled, fill);
    }
}

TEST(MessageRoutines, WithoutABoxThePlatformShowsTheMessages) {
    // The whole test rests on no box being registered, so one left by another test stops it here.
    ASSERT_EQ(RYXMessageBoxComponent(), nullptr);
    // This routine has no counterpart on the platform: it returns 0 and shows nothing, so no
    // answer is prepared.
    EXPECT_EQ(RYXExecuteMsg("", "Nobody sees this", {}, {mbOK}, std::nullopt, 0, -1, -1, 0), 0);
    {
        bool platformsOwn = false;
        TModalAnswer answer([&](HWND window) {
            // The percent sign in the text must arrive unformatted for the label to match.
            platformsOwn = ShownByThePlatform(window, "50% done");
            TypeKey(VK_RETURN);
        });
        EXPECT_EQ(RYXMessageDlg("50% done", TMsgDlgType::mtInformation, {mbOK}, 0), mrOk);
        EXPECT_TRUE(platformsOwn);
    }
    {
        TModalAnswer answer(IDNO);
        EXPECT_EQ(RYXMessageBox("Quit?", "Editor", MB_YESNO), IDNO);
        EXPECT_EQ(answer.Text(), "Quit?");
        EXPECT_EQ(answer.Caption(), "Editor");
    }
}

TEST(MessageRoutines, TheLatestBoxShowsThemUntilAnyBoxGoes) {
    auto first = Create<TRYXMessageBoxDlg>();
    auto second = Create<TRYXMessageBoxDlg>();
    second->SetCaptionTitle("Second");
    // The box made last is registered.
    EXPECT_EQ(RYXMessageBoxComponent(), second.get());
    TBox seen;
    {
        TModalAnswer answer(Answer(seen, kEnter));
        // This routine does format its text, and default index 1 of Yes and No makes Enter answer
        // No.
        EXPECT_EQ(RYXExecuteMsg("", "%d left", {3}, {mbYes, mbNo}, TMsgDlgType::mtWarning, 0, -1, -1, 1), mrNo);
        EXPECT_EQ(seen.Caption, "Second");
        EXPECT_EQ(seen.Text, "3 left");
    }
    {
        TModalAnswer answer(Answer(seen, kEnter));
        EXPECT_EQ(RYXMessageDlgPos("Sure?", TMsgDlgType::mtConfirmation, {mbOK}, 0, 5, 5), mrOk);
        // A glyph label is found only in the library's boxes, so the message went to the
        // registered one.
        EXPECT_TRUE(seen.HasLabel);
    }
    // The box that goes is not the registered one, yet the registration is cleared. `second` still
    // exists but no longer serves the routines.
    first.reset();
    EXPECT_EQ(RYXMessageBoxComponent(), nullptr);
    // The platform shows it in a message box of the system.
    TModalAnswer answer(IDOK);
    RYXShowMessage("Back to the platform");
    EXPECT_EQ(answer.Text(), "Back to the platform");
}

}  // namespace
}  // namespace ryx::test
