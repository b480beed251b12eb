/*
 * Moves the page's meters back and forth between 0 and 100 from one shared timer, and colours
 * meter segments by their number. `Start` sets the timer going, and each call of `Advance` takes
 * every meter one step.
 */
#pragma once

#include <ryx/controls/graphic/meters/meter.h>
#include <ryx/foundation/core/pool_timer.h>

#include "page.h"
#include "palette.h"

namespace ryx::gallery {

/// Keeps all its meters moving, each at the pace of its `Tag`.
class TMetersPage : public TPage {
    RYX_CLASS(TMetersPage, TPage)
    static void Describe(TClassBuilder<TMetersPage>&);

public:
    using TPage::TPage;

private:
    void Start(TObject*) { timer_.Start(100); }

    void Advance(TObject*) {
        for (TComponent* component : Components()) {
            auto* meter = dynamic_cast<TRYXBaseMeter*>(component);
            if (!meter) continue;
            const int position = meter->Position() + meter->Tag();
            if (position < 0 || position > 100) {
                // A step that would leave the range only turns the meter round. At 98 with a `Tag`
                // of 5 it stays at 98, then goes to 93 on the next call.
                meter->SetTag(-meter->Tag());
            } else {
                meter->SetPosition(position);
            }
        }
    }

    void ChooseColor(TObject*, int segment, TColor& color) {
        constexpr int kFirstLoud = 12;
        constexpr int kFirstTooLoud = 17;
        // Segments below 12 are teal, 12 to 16 amber, and 17 and up red.
        color = segment < kFirstLoud ? kTeal : segment < kFirstTooLoud ? kAmber : kRed;
    }

    TRYXPoolTimer timer_{*this, {this, &TMetersPage::Advance}};
};

inline void TMetersPage::Describe(TClassBuilder<TMetersPage>& page) {
    page.Method("Start", &TMetersPage::Start);
    page.Method("ChooseColor", &TMetersPage::ChooseColor);
}

}  // namespace ryx::gallery
