#pragma once

#include <ryx/foundation/controls/form_shape.h>

#include "page.h"

namespace ryx::gallery {

/// A small form with an outline of its own.
class TBadge : public TForm {
    RYX_CLASS(TBadge, TForm)

public:
    using TForm::TForm;

    TRYXFormShape& Shape() const { return Component<TRYXFormShape>("Shape"); }
    TControl& Button() const { return Component<TControl>("Button"); }

    /// A form shape hooks the window that its form has at that moment, so call this once the form has its parent.
    void TakeShape(TRYXRegionShape shape) const {
        Shape().SetEnabled(true);
        Shape().Region().SetShape(shape);
        Shape().ReRegion();
    }
};

inline void TBadge::Describe(TClassBuilder<TBadge>&) {}

/// Shows a badge in each tile. The tile's `Tag` is its `TRYXRegionShape`.
class TShapedFormsPage : public TPage {
    RYX_CLASS(TShapedFormsPage, TPage)

public:
    using TPage::TPage;

private:
    void FillTiles(TObject*) {
        for (TTile* tile : Tiles()) {
            const auto shape = static_cast<TRYXRegionShape>(tile->Tag());
            auto& badge = Add<TBadge>();
            badge.SetParent(tile);
            badge.SetBounds((tile->Width() - badge.Width()) / 2, 24, badge.Width(), badge.Height());
            badge.Button().OnClick = [this, shape] { OpenWindow(shape); };
            badge.Shape().SetFormDragable(false);
            badge.TakeShape(shape);
            badge.SetVisible(true);
        }
    }

    void OpenWindow(TRYXRegionShape shape) {
        auto& badge = Add<TBadge>();
        badge.SetFormStyle(TFormStyle::fsStayOnTop);
        badge.SetPosition(TPosition::poScreenCenter);
        badge.Component<TControl>("Title").SetCaption("Drag me");
        badge.Button().SetCaption("Close");
        badge.Button().OnClick = [&badge] { badge.Release(); };
        badge.TakeShape(shape);
        badge.Show();
    }
};

inline void TShapedFormsPage::Describe(TClassBuilder<TShapedFormsPage>& page) {
    page.Method("FillTiles", &TShapedFormsPage::FillTiles);
}

}  // namespace ryx::gallery
