#pragma once

#include <ryx/controls/windowed/regions/panel_shape.h>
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

    /// Makes the badge no larger than `side` square, with its title and button still in the middle.
    void FitInto(int side) {
        const int shift = (side - ClientWidth()) / 2;
        if (shift >= 0) return;
        SetClientSize({side, side});
        for (TControl* child : {&Component<TControl>("Title"), &Button()}) {
            child->SetBounds(child->Left() + shift, child->Top() + shift, child->Width(), child->Height());
        }
    }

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
    static constexpr int kBadgeTop = 12;
    static constexpr int kTileText = 64;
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
            if (tile->Caption() == "TRYXRegionForm") PlaceRegionForm(*tile);
            if (tile->Caption() != "TRYXFormShape") continue;
            const TBadgeLook look{ShapeNamed(tile->Note()), kGradients[count++ % kGradients.size()]};
            auto& badge = Make<TBadge>();
            badge.SetParent(tile);
            // Room above the tile's caption and note.
            badge.FitInto(tile->Height() - kTileText);
            badge.SetBounds((tile->Width() - badge.Width()) / 2, kBadgeTop, badge.Width(), badge.Height());
            badge.Button().OnClick = [this, look] { OpenWindow(look); };
            badge.Shape().SetFormDragable(false);
            badge.SetLook(look);
            badge.SetVisible(true);
        }
    }

    /// A form of its own inside the tile, which takes its outline at each paint.
    void PlaceRegionForm(TTile& tile) {
        if (!tile.Controls().empty()) return;
        auto& shaped = Make<TRYXRegionForm>();
        shaped.SetBorderStyle(TFormBorderStyle::bsNone);
        shaped.SetParent(&tile);
        shaped.SetBounds((tile.Width() - 150) / 2, 20, 150, 90);
        shaped.SetColor(kSky);
        shaped.Region().SetShape(ShapeNamed(tile.Note()));
        shaped.Region().Border().SetStyle(TRYXRegionBorderStyle::rbSingleRaised);
        shaped.OnPaint = [&shaped](TObject*) {
            TCanvas& canvas = shaped.Canvas();
            canvas.Brush().SetStyle(TBrushStyle::bsClear);
            canvas.Font().SetColor(kInk);
            TRect client = shaped.ClientRect();
            canvas.DrawText("A region form", client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        };
        shaped.SetVisible(true);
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
