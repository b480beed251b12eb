#pragma once

#include <ryx/foundation/core/pool_timer.h>
#include <ryx/platform/components/class_builder.h>

#include <string>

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
    void PlanSamples(TObject* sender);
    void UseBevelledHints(TObject* sender);
    void UseBubbles(TObject* sender);
    void ShowBubble(TObject* sender);
    void ShowMessage(TObject* sender);
    void GiveHintsBack(TObject* sender);

    /// Shows in each tile a picture of what its component shows, taken from a real window.
    void ShowSamples(TObject* sender);
    void KeepPicture(TWinControl& window, const std::string& image);

    /// The screen shows the page a moment after it is shown, and the bubbles copy the screen.
    TRYXPoolTimer samplesTimer_{*this, [this] {
                                    samplesTimer_.Release();
                                    ShowSamples(nullptr);
                                }};
};

}  // namespace ryx::gallery
