#pragma once

#include <ryx/platform/components/class_builder.h>

#include "page.h"

namespace ryx::gallery {

/// Lets the hints of the whole gallery be drawn with a bevel or as speech bubbles, and shows bubbles on demand. The
/// gallery's own hints come back when the page goes.
class THintsPage : public TPage {
    RYX_CLASS(THintsPage, TPage)
    static void Describe(TClassBuilder<THintsPage>&);

public:
    using TPage::TPage;

private:
    void UseBevelledHints(TObject* sender);
    void UseBubbles(TObject* sender);
    void ShowBubble(TObject* sender);
    void ShowMessage(TObject* sender);
    void GiveHintsBack(TObject* sender);
};

}  // namespace ryx::gallery
