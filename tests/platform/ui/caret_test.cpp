#include <ryx/platform/ui/caret.h>

#include <ryx/platform/ui/custom_control.h>
#include <ryx/platform/ui/edit.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Shows a caret whenever it has the focus, as an editor does.
class TCaretProbe : public TWindowProbe {
public:
    using TWindowProbe::TWindowProbe;

    TCaret Caret{*this};

protected:
    void DoEnter() override {
        Caret.Create(TSize{2, 12});
        Caret.MoveTo({5, 3});
        Caret.Show();
        TWindowProbe::DoEnter();
    }
};

/// Whether the caret inverts its pixels at some moment of a blink.
bool IsCaretOn(TControl& control) {
    const TColor around = TSnapshot(control).At(6, 8);
    for (int look = 0; look < 20; ++look) {
        if (TSnapshot::OfScreen({control.ClientToScreen({6, 8}), TSize{1, 1}}).At(0, 0) != around) return true;
        Sleep(static_cast<DWORD>(TCaret::BlinkTime() / 5));
        Pump();
    }
    return false;
}

using CaretTest = TFormTest;

TEST_F(CaretTest, TheCaretLivesWhileItsControlHasTheFocus) {
    auto& editor = Make<TCaretProbe>(Bounds(10, 10, 80, 30));
    auto& other = Make<TEdit>(Bounds(10, 50, 80, 30));
    editor.SetTabStop(true);

    editor.SetFocus();
    ASSERT_TRUE(editor.Caret.Visible());
    const std::optional<TCaretReading> shown = ReadCaret();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Window, editor.Handle());
    EXPECT_EQ(shown->Rect, TRect(5, 3, 7, 15));

    // However the focus leaves, the caret goes with it.
    const std::vector<std::function<void()>> ways = {
        [&] { TypeKey(VK_TAB); },
        [&] { Click(other); },
        [&] { ::SetFocus(other.Handle()); },
        [&] { editor.SetVisible(false); },
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        editor.SetVisible(true);
        editor.SetFocus();
        ASSERT_TRUE(editor.Caret.Exists()) << way;
        ways[way]();
        EXPECT_FALSE(editor.Caret.Exists()) << way;
        const std::optional<TCaretReading> left = ReadCaret();  // the stock edit shows its own
        EXPECT_TRUE(!left || left->Window != editor.Handle()) << way;
    }
}

TEST_F(CaretTest, OnlyAFocusedControlMakesACaretAndOnlyTheLastOneHoldsIt) {
    auto& first = Make<TCaretProbe>(Bounds(10, 10, 80, 30));
    auto& second = Make<TCaretProbe>(Bounds(10, 50, 80, 30));
    EXPECT_FALSE(first.Caret.Create(TSize{1, 10}));  // no window yet
    first.HandleNeeded();
    EXPECT_FALSE(first.Caret.Create(TSize{1, 10}));  // no focus

    first.SetFocus();
    ASSERT_TRUE(first.Caret.Exists());
    // The caret of another control, made when it takes the focus by any path, takes the thread's one over.
    ::SetFocus(second.Handle());
    EXPECT_FALSE(first.Caret.Exists());
    EXPECT_TRUE(second.Caret.Exists());
    EXPECT_EQ(ReadCaret()->Window, second.Handle());
}

TEST_F(CaretTest, ShowAndHideDoNotCountAndAFreedCaretGoes) {
    auto& editor = Make<TCaretProbe>(Bounds(10, 10, 80, 30));
    editor.SetFocus();
    editor.Caret.Show();
    editor.Caret.Hide();
    editor.Caret.Hide();
    EXPECT_FALSE(editor.Caret.Visible());
    editor.Caret.Show();
    EXPECT_TRUE(editor.Caret.Visible());
    // Windows would still count one hide: the caret would stay off the screen.
    EXPECT_TRUE(IsCaretOn(editor));

    auto caret = std::make_unique<TCaret>(editor);
    ASSERT_TRUE(caret->Create(TSize{3, 3}));
    caret.reset();
    EXPECT_FALSE(ReadCaret());
}

TEST_F(CaretTest, TheDesktopsBlinkTimeComesBackWhenTheCaretGoes) {
    const UINT desktops = TCaret::BlinkTime();
    auto& first = Make<TCaretProbe>(Bounds(10, 10, 80, 30));
    auto& second = Make<TCaretProbe>(Bounds(10, 50, 80, 30));
    first.SetFocus();
    TCaret::SetBlinkTime(desktops + 100);
    // Another caret's rate is not the one to go back to.
    second.SetFocus();
    TCaret::SetBlinkTime(desktops + 200);
    EXPECT_EQ(TCaret::BlinkTime(), desktops + 200);
    first.SetFocus();
    EXPECT_EQ(TCaret::BlinkTime(), desktops);

    TCaret::SetBlinkTime(desktops + 300);
    TCaret::RestoreBlinkTime();
    EXPECT_EQ(TCaret::BlinkTime(), desktops);
}

TEST_F(CaretTest, ACaretMayShowInAChildWhileItsOwnerHasTheFocus) {
    auto& bar = Make<TWindowProbe>(Bounds(10, 10, 100, 20));
    auto& thumb = Make<TWindowProbe>(bar, Bounds(30, 2, 20, 16));
    auto& other = Make<TWindowProbe>(Bounds(10, 50, 80, 30));
    TCaret caret(bar, thumb);
    bar.SetFocus();
    ASSERT_TRUE(caret.Create(TSize{18, 14}));
    caret.MoveTo({1, 1});
    EXPECT_EQ(ReadCaret()->Window, thumb.Handle());
    EXPECT_EQ(ReadCaret()->Rect, TRect(1, 1, 19, 15));

    other.SetFocus();
    EXPECT_FALSE(caret.Exists());
    EXPECT_FALSE(ReadCaret());

    // Nor does it outlive the window that shows it.
    bar.SetFocus();
    ASSERT_TRUE(caret.Create(TSize{18, 14}));
    thumb.DestroyHandle();
    EXPECT_FALSE(caret.Exists());
}

}  // namespace
}  // namespace ryx::test
