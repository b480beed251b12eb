#include "pages/hints.h"

#include <ryx/forms/hints/shape_hint.h>

namespace ryx::gallery {

void THintsPage::Describe(TClassBuilder<THintsPage>& page) {
    using T = THintsPage;
    page.Method("UseBevelledHints", &T::UseBevelledHints);
    page.Method("UseBubbles", &T::UseBubbles);
    page.Method("ShowBubble", &T::ShowBubble);
    page.Method("ShowMessage", &T::ShowMessage);
    page.Method("GiveHintsBack", &T::GiveHintsBack);
}

void THintsPage::UseBevelledHints(TObject*) {
    Component<TRYXHint>("BevelledHints").SetEnabled(true);
}

void THintsPage::UseBubbles(TObject*) {
    Component<TRYXShapeHint>("Bubbles").SetEnabled(true);
}

void THintsPage::ShowBubble(TObject*) {
    auto& bubbles = Component<TRYXShapeHint>("Bubbles");
    const bool enabled = bubbles.Enabled();
    // A bubble on demand takes the settings of the shape hint that is enabled.
    bubbles.SetEnabled(true);
    bubbles.ShowControlHint("", Component<TControl>("BubbleTarget"), 2000);
    if (!enabled) UseBevelledHints(nullptr);
}

void THintsPage::ShowMessage(TObject*) {
    Component<TRYXMessageHint>("Message").ShowControlMessage("", Component<TControl>("MessageTarget"));
}

void THintsPage::GiveHintsBack(TObject*) {
    Component<TRYXHint>("BevelledHints").SetEnabled(false);
}

}  // namespace ryx::gallery
