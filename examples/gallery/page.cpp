/*
 * Publishes a page's settings and, once its form file is loaded, places the page's tiles on the
 * grid.
 */
#include "page.h"

namespace ryx::gallery {
namespace {

constexpr int kGap = 16;

}  // namespace

void TPage::Describe(TClassBuilder<TPage>& page) {
    page.Property("Summary", &TPage::summary_);
    page.Property("Columns", &TPage::columns_).Range(1, 4).Default(3);
    page.Property("Rows", &TPage::rows_).Range(1, 4).Default(3);
}

std::vector<TTile*> TPage::Tiles() const {
    std::vector<TTile*> tiles;
    for (TComponent* component : Components()) {
        if (auto* tile = dynamic_cast<TTile*>(component)) tiles.push_back(tile);
    }
    return tiles;
}

void TPage::Loaded() {
    Inherited::Loaded();
    // Adding one gap before dividing makes up for the gap that the last column lacks: with 3
    // columns and a client width of 944, the pitch is 320 and a single tile 304, so the third tile
    // ends at 944.
    const TSize pitch{(ClientWidth() + kGap) / columns_, (ClientHeight() + kGap) / rows_};
    int cell = 0;
    for (TTile* tile : Tiles()) {
        tile->SetBounds(cell % columns_ * pitch.Width, cell / columns_ * pitch.Height,
                        tile->Span() * pitch.Width - kGap, pitch.Height - kGap);
        cell += tile->Span();
    }
}

}  // namespace ryx::gallery
