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
            TBadge& badge = AddBadge(shape);
            badge.Shape().SetFormDragable(false);
            badge.Button().OnClick = [this, shape] { OpenWindow(shape); };
            badge.SetParent(tile);
            badge.SetBounds((tile->Width() - badge.Width()) / 2, 24, badge.Width(), badge.Height());
            badge.SetVisible(true);
        }
    }

    void OpenWindow(TRYXRegionShape shape) {
        TBadge& badge = AddBadge(shape);
        badge.Component<TControl>("Title").SetCaption("Drag me");
        badge.Button().SetCaption("Close");
        badge.Button().OnClick = [&badge] { badge.Release(); };
        badge.SetFormStyle(TFormStyle::fsStayOnTop);
        badge.SetPosition(TPosition::poScreenCenter);
        badge.Show();
    }

    TBadge& AddBadge(TRYXRegionShape shape) {
        auto& badge = Add<TBadge>();
        badge.Shape().Region().SetShape(shape);
        return badge;
    }
};

inline void TShapedFormsPage::Describe(TClassBuilder<TShapedFormsPage>& page) {
    page.Method("FillTiles", &TShapedFormsPage::FillTiles);
}

}  // namespace ryx::gallery
