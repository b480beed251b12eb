// The gallery's page of hints: what its buttons leave behind for the hints of the rest of the gallery.
#include "pages/hints.h"

#include <ryx/forms/hints/hint.h>
#include <ryx/forms/hints/shape_hint.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/application.h>

#include <functional>
#include <utility>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using gallery::THintsPage;

class GalleryHints : public TFormTest {
protected:
    GalleryHints() {
        page_->Show();
        Pump();
    }

    ~GalleryHints() override {
        page_.reset();
        HintWindowClass() = &THintWindow::Class();
    }

    /// The page's button with that caption.
    TControl& Button(const std::string& caption) {
        for (TComponent* component : page_->Components()) {
            auto* control = dynamic_cast<TControl*>(component);
            if (control && control->Caption() == caption) return *control;
        }
        throw Exception("No button " + caption);
    }

    /// Clicks the button that shows a bubble for a while, and runs `meanwhile` once the bubble shows.
    void ShowABubble(std::function<void()> meanwhile = {}) {
        whileShown = meanwhile ? &meanwhile : nullptr;
        // The page's own timers stand still; this one looks out for the bubble while the page waits.
        const UINT_PTR timer = SetPrivateTimer(10, WhenTheBubbleShows);
        Click(Button("For 2 s"));
        KillTimer(nullptr, timer);
        whileShown = nullptr;
    }

    static inline std::function<void()>* whileShown = nullptr;

    static void CALLBACK WhenTheBubbleShows(HWND, UINT, UINT_PTR timer, DWORD) {
        HWND bubble = FindWindowA("TRYXShapeHintWindow", nullptr);
        if (!bubble || !IsWindowVisible(bubble)) return;
        KillTimer(nullptr, timer);
        if (whileShown) (*std::exchange(whileShown, nullptr))();
    }

    static std::unique_ptr<THintsPage> MakePage() {
        RegisterClasses<gallery::TTile>();  // as the gallery does when it starts
        return Create<THintsPage>();
    }

    std::unique_ptr<THintsPage> page_ = MakePage();
};

TEST_F(GalleryHints, ABubbleForAWhileGivesBackTheHintsThatWereInUse) {
    auto& bevelled = page_->Component<TRYXHint>("BevelledHints");
    auto& bubbles = page_->Component<TRYXShapeHint>("Bubbles");
    ASSERT_EQ(HintWindowClass(), &TRYXHintWindow::Class());
    for (int click = 1; click <= 2; ++click) {
        ShowABubble();
        EXPECT_EQ(HintWindowClass(), &TRYXHintWindow::Class()) << click;
        EXPECT_EQ(TRYXHint::Current(), &bevelled) << click;
        EXPECT_FALSE(bubbles.Enabled()) << click;
    }

    // With the bubbles in use, they stay.
    Click(Button("Bubbles"));
    ShowABubble();
    EXPECT_EQ(HintWindowClass(), &TRYXShapeHintWindow::Class());
    EXPECT_TRUE(bubbles.Enabled());
}

TEST_F(GalleryHints, TheGalleryMayTurnToAnotherPageWhileABubbleShows) {
    ShowABubble([this] { page_->Free(); });
    EXPECT_EQ(FindWindowA("TRYXShapeHintWindow", nullptr), nullptr);
    // The page gave the gallery its own hints back as it went, and nothing took them again.
    EXPECT_EQ(HintWindowClass(), &THintWindow::Class());
    EXPECT_EQ(TRYXHint::Current(), nullptr);
}

}  // namespace
}  // namespace ryx::test
