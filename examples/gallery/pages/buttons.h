/*
 * Sets up button faces in code and answers clicks by writing to other controls found by name.
 * `SetFaces` does the first part, cutting picture strips through `SetPictures`; the remaining
 * handlers serve the spin and dock buttons.
 */
#pragma once

#include <ryx/controls/graphic/buttons/mm_button.h>
#include <ryx/controls/graphic/buttons/picture_button.h>
#include <ryx/foundation/containers/image_list.h>

#include "art/art.h"
#include "page.h"

namespace ryx::gallery {

/// Gives the picture buttons their faces, and lets the spin and dock buttons work on their edits.
class TButtonsPage : public TPage {
    RYX_CLASS(TButtonsPage, TPage)
    static void Describe(TClassBuilder<TButtonsPage>&);

public:
    using TPage::TPage;

private:
    void SetFaces(TObject*) {
        using enum TRYXButtonState;
        auto& key = Component<TRYXMMButton>("Key");
        key.SetButtonFaceIndex(bsMouseOver, {0, 1});
        key.SetButtonFaceIndex(bsDown, {0, 2});

        auto& toggle = Component<TRYXMMButton>("Switch");
        // Both states take the same face, so the switch looks alike while it is pressed and while
        // it is set.
        for (const TRYXButtonState state : {bsDown, bsOptionSet}) toggle.SetButtonFaceIndex(state, {0, 1});

        for (const char* name : {"Disc", "DisabledDisc"}) SetPictures(Component<TRYXCustom3DButton>(name), "DISCS");
        for (const char* name : {"Plate", "DisabledPlate"}) SetPictures(Component<TRYXCustom3DButton>(name), "PLATES");
    }

    static void SetPictures(TRYXCustom3DButton& button, const char* strip) {
        const auto faces = Create<TRYXImageListItem>();
        // The 3 goes with the three bitmaps and three masks, numbered 0 to 2, that are handed to
        // the button below.
        faces->ConvertBmpToIML(Picture(strip), 3, true);
        button.Set3DPics(faces->GetBitmap(0), faces->GetBitmap(1), faces->GetBitmap(2), faces->GetMaskBitmap(0),
                         faces->GetMaskBitmap(1), faces->GetMaskBitmap(2));
    }

    void CountUp(TObject*) { Component<TControl>("Count").SetText(std::to_string(++count_)); }
    void CountDown(TObject*) { Component<TControl>("Count").SetText(std::to_string(--count_)); }

    /// The button's `Tag` is the number of its edit.
    void Browse(TObject* sender) {
        // The cast is unchecked, so only components may have this handler. A button with `Tag` 2
        // writes to "Edit2"; each such tag needs an edit of that name.
        const int number = static_cast<TComponent*>(sender)->Tag();
        Component<TControl>("Edit" + std::to_string(number)).SetText("Clicked");
    }

    // The count is kept here and the control's text is only written, never read back. The first
    // step up shows 13, the first step down 11.
    int count_ = 12;
};

inline void TButtonsPage::Describe(TClassBuilder<TButtonsPage>& page) {
    page.Method("SetFaces", &TButtonsPage::SetFaces);
    page.Method("CountUp", &TButtonsPage::CountUp);
    page.Method("CountDown", &TButtonsPage::CountDown);
    page.Method("Browse", &TButtonsPage::Browse);
}

}  // namespace ryx::gallery
