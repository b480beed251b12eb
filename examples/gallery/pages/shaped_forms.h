#pragma once

#include <ryx/foundation/controls/form_shape.h>
#include <ryx/platform/runtime/exception.h>

#include <array>
#include <utility>

#include "page.h"
#include "palette.h"

namespace ryx::gallery {

struct TBadgeLook {
    TRYXRegionShape Shape;
    std::pair<TColor, TColor> Colors;  ///< At the top and at the bottom.
};

/// A small form with an outline of its own.
class TBadge : public TForm {
    RYX_CLASS(TBadge, TForm)
    static void Describe(TClassBuilder<TBadge>&);

public:
    using TForm::TForm;

    TRYXFormShape& Shape() const { return Component<TRYXFormShape>("Shape"); }
    TControl& Button() const { return Component<TControl>("Button"); }

    /// A form shape hooks the window that its form has at that moment, so call this once the form has its parent.
    void SetLook(const TBadgeLook& look) {
        Shape().SetEnabled(true);
        Shape().Region().SetShape(look.Shape);
        Shape().FillObject().Gradient().SetColor(look.Colors.first);
        Shape().FillObject().Gradient().SetEndColor(look.Colors.second);
        Shape().ReRegion();
    }
};

inline void TBadge::Describe(TClassBuilder<TBadge>&) {}

/// Shows in each tile a badge of the shape that the tile's note names.
class TShapedFormsPage : public TPage {
    RYX_CLASS(TShapedFormsPage, TPage)
    static void Describe(TClassBuilder<TShapedFormsPage>&);

public:
    using TPage::TPage;

private:
    static constexpr std::array kGradients{std::pair(kSky, kBlue), std::pair(kMint, kTeal), std::pair(kAmber, kRust),
                                           std::pair(kSlate, kInk)};

    static TRYXRegionShape ShapeNamed(const std::string& name) {
        for (const TRYXRegionShape shape : EnumValues<TRYXRegionShape>()) {
            if (EnumName(shape) == name) return shape;
        }
        throw Exception("There is no shape " + name);
    }

    void FillTiles(TObject*) {
        int count = 0;
        for (TTile* tile : Tiles()) {
            const TBadgeLook look{ShapeNamed(tile->Note()), kGradients[count++ % kGradients.size()]};
            auto& badge = Make<TBadge>();
            badge.SetParent(tile);
            badge.SetBounds((tile->Width() - badge.Width()) / 2, 24, badge.Width(), badge.Height());
            badge.Button().OnClick = [this, look] { OpenWindow(look); };
            badge.Shape().SetFormDragable(false);
            badge.SetLook(look);
            badge.SetVisible(true);
        }
    }

    void OpenWindow(const TBadgeLook& look) {
        auto& badge = Make<TBadge>();
        badge.SetFormStyle(TFormStyle::fsStayOnTop);
        badge.SetPosition(TPosition::poScreenCenter);
        badge.Component<TControl>("Title").SetCaption("Drag me");
        badge.Button().SetCaption("Close");
        badge.Button().OnClick = [&badge] { badge.Release(); };
        badge.SetLook(look);
        badge.Show();
    }
};

inline void TShapedFormsPage::Describe(TClassBuilder<TShapedFormsPage>& page) {
    page.Method("FillTiles", &TShapedFormsPage::FillTiles);
}

}  // namespace ryx::gallery
