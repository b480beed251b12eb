#pragma once

#include <ryx/controls/graphic/images/n_image.h>
#include <ryx/controls/graphic/images/scroll_text.h>

#include "art/art.h"
#include "page.h"

namespace ryx::gallery {

/// Loads the picture that is not in a list, and starts the texts just before the middle of their way.
class TImagesPage : public TPage {
    RYX_CLASS(TImagesPage, TPage)
    static void Describe(TClassBuilder<TImagesPage>&);

public:
    using TPage::TPage;

private:
    void Start(TObject*) {
        Component<TRYXNImage>("Photo").SetBitmap(Picture("LANDSCAPE"));
        for (TComponent* component : Components()) {
            if (auto* text = dynamic_cast<TRYXScrollText*>(component)) text->ExecuteEnh(text->Steps() * 48 / 100);
        }
    }
};

inline void TImagesPage::Describe(TClassBuilder<TImagesPage>& page) {
    page.Method("Start", &TImagesPage::Start);
}

}  // namespace ryx::gallery
