/*
 * Runs the tips dialog through whole modal rounds and checks what the user would see and what
 * Execute returns. Execute holds the test until the box closes, so a TModalAnswer is set up first,
 * and its handler clicks, types and reads the controls while the box is open. Findings go into
 * locals outside the handler and are mostly checked once Execute is back, as the box's controls
 * belong to the open box. The fixture gives each test a dialog with three tips, which some tests
 * replace before they open the box.
 */
#include <ryx/forms/dialogs/tip_dialog.h>

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/random.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/check_box.h>
#include <ryx/platform/ui/label.h>

#include "support/second_process.h"
#include "support/test_bed.h"

#include "box.h"

#include <map>

namespace ryx::test {
namespace {

/// The tip that the box shows.
std::string ShownTip(const TForm& box) {
    // The tip's label is recognised by its word wrap, so a second wrapped label placed before it
    // in the box would be taken for the tip. The fallback text makes a missing label show up as a
    // failed comparison.
    for (TLabel* label : ControlsOf<TLabel>(box)) {
        if (label->WordWrap()) return label->Caption();
    }
    return "(none)";
}

class TipDialog : public TFormTest {
protected:
    // Tips is declared below, yet it is ready here: members are initialised before the
    // constructor's body runs.
    TipDialog() { Tips.SetTips(TStringList{"Save often.", "Press F1 for help.", "Drag files onto the window."}); }

    TRYXTipDlg& Tips = Make<TRYXTipDlg>();
};

TEST_F(TipDialog, EachTipShowsOnceAndPreviousWalksBackInTheSameOrder) {
    std::vector<std::string> forward;
    std::vector<std::string> backward;
    bool nextAtEnd = true;
    bool previousAtStart = true;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        TButton& next = *Captioned(box, "&Next Tip");
        TButton& previous = *Captioned(box, "&Previous Tip");
        forward.push_back(ShownTip(box));
        // The box opens on one tip and two clicks bring the other two, so forward ends with three
        // entries and the box stands on the last tip.
        for (int step = 0; step < 2; ++step) {
            Click(next);
            Pump();
            forward.push_back(ShownTip(box));
        }
        nextAtEnd = next.Enabled();
        for (int step = 0; step < 2; ++step) {
            Click(previous);
            Pump();
            backward.push_back(ShownTip(box));
        }
        previousAtStart = previous.Enabled();
        TypeKey(VK_RETURN);
    });
    EXPECT_FALSE(Tips.Execute());
    EXPECT_EQ(answer.Caption(), Format("Tips&Tricks %s...", Application().Title()));
    // The starting order is drawn at random, so the three tips are compared without regard to
    // order. That also proves that none came twice.
    EXPECT_THAT(forward,
                testing::UnorderedElementsAre("Save often.", "Press F1 for help.", "Drag files onto the window."));
    EXPECT_FALSE(nextAtEnd);
    ASSERT_EQ(backward.size(), 2U);
    // One step back from forward[2] must give forward[1], and the next one forward[0]. A new draw
    // on the way back would break this.
    EXPECT_EQ(backward[0], forward[1]);
    EXPECT_EQ(backward[1], forward[0]);
    EXPECT_FALSE(previousAtStart);
}

TEST_F(TipDialog, ASeedThatTheProgramSetsHoldsAlsoForTheFirstBox) {
    // The first run has no argument: it starts the second process, checks its exit code and
    // leaves. The copy comes past this point and does the real test, whose failure reaches the
    // first run as a nonzero exit code.
    if (!SecondProcessArgument()) {
        // A fresh copy of the program, in which no box has shown yet.
        const TSecondProcessResult result = RunSecondProcess("seeded");
        EXPECT_EQ(result.ExitCode, 0u) << result.Output;
        return;
    }
    TStringList many;
    for (int index = 0; index < 20; ++index) many.Add(Format("Tip %d", index));
    Tips.SetTips(many);
    SetRandSeed(1234);
    // This draw foretells the box's own. Setting the same seed again puts the generator back, so
    // the box must make the same first draw, over the same count of 20, to land on this tip.
    const int first = Random(many.Count());
    SetRandSeed(1234);
    std::string shown;
    const TModalAnswer answer([&](HWND window) {
        shown = ShownTip(BoxOf(window));
        TypeKey(VK_RETURN);
    });
    Tips.Execute();
    EXPECT_EQ(shown, many[first]);
}

TEST_F(TipDialog, TheStartBoxDecidesWhetherTheStartModeShowsAnything) {
    Tips.SetMode(TRYXTipsDialogMode::moStart);
    // No answer stands ready here, since no box may open while the start box is unticked.
    EXPECT_FALSE(Tips.Execute());

    Tips.SetShowAtStart(true);
    bool ticked = false;
    {
        // The inner scope ends this answer before the last Execute, which must again show nothing.
        const TModalAnswer answer([&](HWND window) {
            TForm& box = BoxOf(window);
            ticked = ControlsOf<TCheckBox>(box).front()->Checked();
            // The click goes to the label and not to the check box, so the label has to pass it
            // on. Escape then closes the box, and the cleared tick must still reach ShowAtStart.
            Click(*Captioned<TRYXSimpleLabel>(box, "Show tips at every start"));
            Pump();
            TypeKey(VK_ESCAPE);
        });
        Tips.Execute();
    }
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(Tips.ShowAtStart());
    EXPECT_FALSE(Tips.Execute());
}

TEST_F(TipDialog, TheHelpButtonShowsOnlyForATopicAndOpensIt) {
    std::vector<ULONG_PTR> topics;
    // The handler refers to the local topics, so it has to be taken off the application before the
    // test returns.
    Application().OnHelp = [&](UINT command, ULONG_PTR data, bool& callHelp) {
        if (command == HELP_CONTEXT) topics.push_back(data);
        callHelp = false;
    };
    for (const int topic : {0, 42}) {
        Tips.SetHelpContext(topic);
        Tips.SetCaptionHelp(topic ? "&Guide" : "");
        bool shows = false;
        const TModalAnswer answer([&](HWND window) {
            // The button is looked up by caption in both rounds, even while it is hidden. What
            // changes with the topic is Visible: false for 0, true for 42.
            TButton& help = *Captioned(BoxOf(window), topic ? "&Guide" : "&Help");
            shows = help.Visible();
            if (shows) {
                Click(help);
                Pump();
            }
            TypeKey(VK_ESCAPE);
        });
        Tips.Execute();
        EXPECT_EQ(shows, topic > 0);
    }
    EXPECT_THAT(topics, testing::ElementsAre(42));
    Application().OnHelp = nullptr;
}

TEST_F(TipDialog, EachControlTakesItsHintLineAndItsPlace) {
    // The lines go by position: OK, the custom button, next, previous, help, and last the check
    // box, which shares its line with the label beside it.
    Tips.SetHints(TStringList{"Close", "More", "Another", "Back", "Read more", "Every start"});
    Tips.SetCustomButton("&More");
    Tips.SetHelpContext(7);
    std::map<std::string, std::string> hints;
    std::map<std::string, TRect> places;
    TSize client;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        EXPECT_TRUE(box.ShowHint());
        for (const char* caption : {"OK", "&More", "&Next Tip", "&Previous Tip", "&Help"}) {
            TButton& button = *Captioned(box, caption);
            hints[caption] = button.Hint();
            places[caption] = button.BoundsRect();
        }
        const TCheckBox& check = *ControlsOf<TCheckBox>(box).front();
        hints["check"] = check.Hint();
        places["check"] = check.BoundsRect();
        hints["label"] = Captioned<TRYXSimpleLabel>(box, "Show tips at every start")->Hint();
        places["panel"] = ControlsOf<TRYXSimplePanel>(box).front()->BoundsRect();
        client = {box.ClientWidth(), box.ClientHeight()};
        TypeKey(VK_ESCAPE);
    });
    Tips.Execute();
    EXPECT_THAT(hints,
                testing::UnorderedElementsAre(
                    testing::Pair("OK", "Close"), testing::Pair("&More", "More"), testing::Pair("&Next Tip", "Another"),
                    testing::Pair("&Previous Tip", "Back"), testing::Pair("&Help", "Read more"),
                    testing::Pair("check", "Every start"), testing::Pair("label", "Every start")));
    // The buttons form one column at 337. Next ends at 42 + 24 = 66, three pixels above Previous
    // at 69.
    EXPECT_EQ(places["OK"], Bounds(337, 9, 80, 24));
    EXPECT_EQ(places["&Next Tip"], Bounds(337, 42, 80, 24));
    EXPECT_EQ(places["&Previous Tip"], Bounds(337, 69, 80, 24));
    EXPECT_EQ(places["&More"], Bounds(337, 104, 80, 24));
    EXPECT_EQ(places["&Help"], Bounds(337, 171, 80, 24));
    EXPECT_EQ(places["check"], Bounds(5, 204, 13, 13));
    EXPECT_EQ(places["panel"], Bounds(5, 8, 325, 187));
    // The OK button's right edge and the check box's bottom, each with a margin.
    EXPECT_EQ(client, TSize(337 + 80 + 7, 204 + 13 + 6));
}

TEST_F(TipDialog, WithoutTipsAWarningShowsInPlaceOfTheBox) {
    Tips.SetTips(TStringList{});
    // The handler is replaced by a fixed result, which is enough to close the warning.
    const TModalAnswer warning(mrOk);
    EXPECT_FALSE(Tips.Execute());
    EXPECT_EQ(warning.Caption(), "Warning");
}

TEST_F(TipDialog, EveryTipOfALongListCanBeShown) {
    TStringList many;
    for (int tip = 0; tip < 300; ++tip) many.Add(Format("Tip %d", tip));
    Tips.SetTips(many);
    EXPECT_EQ(Tips.TipsCount(), 300);
    // 255 and 256 lie on either side of what a byte can hold: an index cut to a byte would turn
    // 256 into 0 and give "Tip 0".
    for (const int index : {0, 255, 256, 299}) {
        std::string text;
        Tips.GetListTip(index, text);
        EXPECT_EQ(text, Format("Tip %d", index));
    }
    // 300 is one past the last index. The call must leave the caller's string as it was.
    std::string kept = "kept";
    Tips.GetListTip(300, kept);
    EXPECT_EQ(kept, "kept");
}

}  // namespace
}  // namespace ryx::test
