/*
 * Turns a strip of equally wide cells into the pictures of a button's states and draws them with
 * its text. `GetButtonGlyph` maps a state to a picture and has `Build` make it on first use, in a
 * list taken from the shared cache. `slots_` remembers the place of each picture in `list_`.
 * Whatever alters the strip, the count or the style goes through `Init`, which gives the slots and
 * the list back, so that the next paint builds afresh.
 */
#include <ryx/foundation/containers/glyph.h>

#include <ryx/foundation/containers/glyph_cache.h>
#include <ryx/foundation/drawing/mask.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXButtonState;
using enum TRYXGlyphStyle;

enum class TTreatment : std::uint8_t { None, Grey, Disabled };

// Cells lie side by side: with a width of 16, cell 2 is columns 32 to 47 of each row.
TPixels CellOf(const TPixels& source, int index, int width) {
    TPixels cell({width, source.Height()});
    for (int y = 0; y < cell.Height(); ++y) {
        std::ranges::copy(source.Row(y).subspan(static_cast<std::size_t>(index) * width, width), cell.Row(y).begin());
    }
    return cell;
}

// The recipe holds everything the finished picture depends on. Leaving out an input of `Treated`
// would make different pictures look alike to the list.
TRYXGlyphList::TRecipe RecipeOf(const TPixels& cell, TTreatment treatment, TColor transparentColor) {
    // Grey and disabled pictures are drawn in the user's 3D colours.
    TRYXGlyphList::TRecipe recipe{static_cast<std::uint32_t>(treatment), static_cast<std::uint32_t>(transparentColor),
                                  ToPixel(clBtnHighlight), ToPixel(clBtnShadow)};
    recipe.insert(recipe.end(), cell.All().begin(), cell.All().end());
    return recipe;
}

TBitmap Treated(const TPixels& cell, TTreatment treatment, TColor transparentColor) {
    TBitmap source(cell);
    source.SetTransparentColor(transparentColor);
    if (treatment == TTreatment::None) return source;
    TBitmap result(cell.Size());
    if (treatment == TTreatment::Grey) {
        RYXBmpCreateGrayscale(result, source);
    } else {
        RYXBmpDrawDisabledState(result, source);
    }
    return result;
}

}  // namespace

void TRYXGlyph::Describe(TClassBuilder<TRYXGlyph>&) {}

TRYXGlyph::TRYXGlyph() : cache_(TRYXGlyphCache::Acquire()) {
    slots_.fill(kNoPicture);
    glyph_.OnChange = {this, &TRYXGlyph::GetGlyphChange};
}

TRYXGlyph::~TRYXGlyph() {
    Init();
}

void TRYXGlyph::Init() {
    // `list_` is set only once a picture has been built, so without it there is no slot to give
    // back.
    if (!list_) return;
    for (int& slot : slots_) list_->Delete(std::exchange(slot, kNoPicture));
    cache_->FreeList(std::exchange(list_, nullptr));
}

// A 64 by 16 strip holds 4 squares. A width that is no multiple of the height gives no answer, and
// `SetGlyph` then keeps the present count. A strip of more than `kMaxNumGlyphs` squares is taken
// as one picture.
std::optional<TRYXNumGlyphs> TRYXGlyph::SquaresIn(const TBitmap& bitmap) {
    if (bitmap.Empty() || bitmap.Width() % bitmap.Height() != 0) return std::nullopt;
    const int squares = bitmap.Width() / bitmap.Height();
    return squares <= kMaxNumGlyphs ? squares : 1;
}

void TRYXGlyph::SetGlyph(const TBitmap& bitmap) {
    // The count comes first, since a handler of `OnChange` may paint at once.
    if (const auto count = SquaresIn(bitmap)) SetNumGlyphs(*count);
    glyph_ = bitmap;
}

void TRYXGlyph::SetNumGlyphs(TRYXNumGlyphs count) {
    if (count >= 1 && count <= kMaxNumGlyphs && SetField(numGlyphs_, count)) Init();
}

void TRYXGlyph::SetStyle(TRYXGlyphStyle style) {
    if (SetField(style_, style)) Init();
}

void TRYXGlyph::GetGlyphChange(TObject*) {
    Init();
    OnChange(this);
}

// Both disabled states share a picture, and a state with a cell of its own uses that. The picture
// returned may itself lack a cell, in which case `Build` falls back on cell 0.
TRYXButtonState TRYXGlyph::PictureFor(TRYXButtonState state) const {
    if (IsOneOf(state, bsDisabledUp, bsDisabledDown)) return bsDisabledUp;
    if (Ord(state) < numGlyphs_) return state;
    if (style_ == gsStandard) return bsUp;
    return state == bsDropDownOpen ? bsDown : bsMouseOver;
}

int TRYXGlyph::GetButtonGlyph(TRYXButtonState state) {
    const TRYXButtonState picture = PictureFor(state);
    int& slot = slots_.at(Ord(picture));
    // With an empty glyph the slot stays `kNoPicture`, so a bitmap set later is still picked up.
    if (slot == kNoPicture && !glyph_.Empty()) slot = Build(picture);
    return slot;
}

int TRYXGlyph::Build(TRYXButtonState picture) {
    TRYXGlyphList& list = cache_->GetList(glyph_.Width() / numGlyphs_, glyph_.Height());
    // Runs on every way out, so a list fetched for a picture that then fails to build is handed
    // back too.
    const TFinally dropIfUnused([&] { cache_->FreeList(&list); });

    const bool hasOwnCell = Ord(picture) < numGlyphs_;
    TTreatment treatment = TTreatment::None;
    // In this style the button at rest is grey, while the mouse-over picture keeps its colours.
    if (picture == bsUp && style_ == gsExplorer) treatment = TTreatment::Grey;
    if (picture == bsDisabledUp && !hasOwnCell) treatment = TTreatment::Disabled;

    // Painting needs only the strip, so the bitmap need not cost a handle.
    glyph_.Dormant();
    const TPixels cell = CellOf(glyph_.Pixels(), hasOwnCell ? Ord(picture) : 0, list.Width());
    const TColor transparent = glyph_.TransparentColor();
    const int slot = list.Share(
        RecipeOf(cell, treatment, transparent), [&] { return Treated(cell, treatment, transparent); }, transparent);
    // Set only after `Share` has returned, so a build that raises leaves the glyph's fields as
    // they were. Cell size cannot change without `Init`, so all slots filled since then belong to
    // one list.
    list_ = &list;
    return slot;
}

void TRYXGlyph::DrawButtonGlyphAndText(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption,
                                       const TRect& rect, TRYXButtonState state, const TRYXGlyphTextLayout& layout,
                                       TRYXDrawTextStyles styles, bool wordBreak, UINT flags) {
    TRYXGlyphSource source;
    // `GetButtonGlyph` must come first, because it may be what sets `list_`. Without a picture the
    // source stays empty.
    if (const int slot = GetButtonGlyph(state); slot != kNoPicture) {
        source = {&list_->GetImageBitmap().Canvas(), list_->GetImageRect(slot), &list_->GetImageMaskBitmap().Canvas()};
    }
    RYXDrawTextAndGlyphExt(canvas, text, caption, rect, source, layout,
                           {.WordBreak = wordBreak, .ShowAccel = true, .Flags = flags}, styles);
}

}  // namespace ryx
