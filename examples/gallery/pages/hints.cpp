/*
 * Switches the hint look that the program uses and fills the page's tiles with pictures of sample
 * hints. `PlanSamples` starts a timer, and its handler runs `ShowSamples`, which opens real hint
 * windows and has `KeepPicture` copy each into an image. The handlers that change the look work
 * through the `Enabled` state of two components, and `ShowBubble` borrows that state for one
 * bubble and then puts it back.
 */
#include "pages/hints.h"

#include <ryx/controls/graphic/images/n_image.h>
#include <ryx/forms/hints/shape_hint.h>

#include <algorithm>

#include "screenshot.h"

namespace ryx::gallery {

void THintsPage::Describe(TClassBuilder<THintsPage>& page) {
    using T = THintsPage;
    page.Method("UseBevelledHints", &T::UseBevelledHints);
    page.Method("UseBubbles", &T::UseBubbles);
    page.Method("ShowBubble", &T::ShowBubble);
    page.Method("ShowMessage", &T::ShowMessage);
    page.Method("GiveHintsBack", &T::GiveHintsBack);
    page.Method("PlanSamples", &T::PlanSamples);
}

void THintsPage::UseBevelledHints(TObject*) {
    Component<TRYXHint>("BevelledHints").SetEnabled(true);
}

void THintsPage::UseBubbles(TObject*) {
    Component<TRYXShapeHint>("Bubbles").SetEnabled(true);
}

void THintsPage::ShowBubble(TObject*) {
    auto& bubbles = Component<TRYXShapeHint>("Bubbles");
    // Both flags are read before the bubbles are enabled below, as they record the look to return
    // to.
    const bool bubblesInUse = bubbles.Enabled() && HintWindowClass() == &TRYXShapeHintWindow::Class();
    const bool bevelledInUse = TRYXHint::Current() && HintWindowClass() == &TRYXHintWindow::Class();
    // A bubble on demand takes the settings of the shape hint that is enabled.
    bubbles.SetEnabled(true);
    // Messages may run while the bubble is shown and may destroy this page. The weak pointer is
    // therefore tested first afterwards, before any member is touched.
    const TWeakPtr<THintsPage> page(this);
    bubbles.ShowControlHint("", Component<TControl>("BubbleTarget"), 2000);
    // The bubble waits while the gallery goes on: it may have turned to another page meanwhile.
    if (!page || IsDestroying() || bubblesInUse) return;
    // With neither look in use before, this leaves both off.
    bubbles.SetEnabled(false);
    if (bevelledInUse) UseBevelledHints(nullptr);
}

void THintsPage::ShowMessage(TObject*) {
    Component<TRYXMessageHint>("Message").ShowControlMessage("", Component<TControl>("MessageTarget"));
}

void THintsPage::GiveHintsBack(TObject*) {
    Component<TRYXHint>("BevelledHints").SetEnabled(false);
}

void THintsPage::PlanSamples(TObject*) {
    samplesTimer_.Start(100);
}

void THintsPage::ShowSamples(TObject*) {
    // The bubbles copy the screen under them, so the tiles must be there first.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Gives a screen point 40 to the right of the target's left edge and 2 below it. A target at
    // (10, 20) with height 30 gives (50, 52) in its parent, then converted.
    const auto spotBelow = [this](const char* name) {
        auto& target = Component<TControl>(name);
        return target.Parent()->ClientToScreen({target.Left() + 40, target.Top() + target.Height() + 2});
    };

    auto& bevelled = Component<TRYXHint>("BevelledHints");
    if (TRYXHint::Current() == &bevelled) {
        const auto window = Create<TRYXHintWindow>();
        // The -40 cancels the offset in `spotBelow`, so the hint starts level with the target's
        // left edge, 12 below it.
        window->ActivateHint(TRect(spotBelow("BevelledTarget") + TPoint(-40, 10), TSize{}),
                             GetShortHint(Component<TControl>("BevelledTarget").Hint()));
        window->Update();
        KeepPicture(*window, "BevelledSample");
    }

    const auto bubble = Create<TRYXShapeHintWindow>();
    const TPoint spot = spotBelow("BubbleTarget");
    bubble->ActivateHintExt({spot.X, spot.Y, -1, -1}, Component<TControl>("BubbleTarget").Hint(),
                            &Component<TRYXShapeHint>("Bubbles"));
    KeepPicture(*bubble, "BubbleSample");

    // Only to take its picture: a bubble that held the mouse would take the page's first click.
    auto& message = Component<TRYXMessageHint>("Message");
    const bool capture = message.SetCapture();
    message.SetSetCapture(false);
    const TPoint below = spotBelow("MessageTarget");
    message.ShowMessage("Type a name, then Enter", below.X, below.Y);
    KeepPicture(*message.MessageWindow(), "MessageSample");
    message.HideMessage();
    message.SetSetCapture(capture);
}

void THintsPage::KeepPicture(TWinControl& window, const std::string& image) {
    auto& sample = Component<TRYXNImage>(image);
    const TBitmap picture = Screenshot(window);
    const TWinControl& tile = *sample.Parent();
    const TRect room = tile.ClientRect();
    TRect bounds(tile.ScreenToClient(window.BoundsRect().TopLeft()), picture.Size());
    // Moves the picture left or up by what overhangs the tile, never right or down. With a right
    // edge of 230 in a tile 200 wide it moves by -30. A picture larger than the tile is then cut
    // by the intersection.
    bounds = bounds.Moved(std::min(0, room.Right - bounds.Right), std::min(0, room.Bottom - bounds.Bottom));
    sample.SetBitmap(picture);
    sample.SetBoundsRect(bounds.Intersection(room));
}

}  // namespace ryx::gallery
