#pragma once

#include <ryx/foundation/containers/image_list_item.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ryx {

/// The pictures of one size of all glyphs, in the slots of one strip. A freed slot is used again; the strip never
/// shrinks.
class RYX_API TRYXGlyphList : public TRYXImageListItem {
    RYX_CLASS(TRYXGlyphList, TRYXImageListItem)
    static void Describe(TClassBuilder<TRYXGlyphList>&);

public:
    /// All that a picture is made from, so that equal recipes give equal pictures.
    using TRecipe = std::vector<std::uint32_t>;

    TRYXGlyphList(const TInit& init, int width, int height) : TRYXImageListItem(init, width, height) {}

    /// The number of occupied slots.
    int UseCount() const { return useCount_; }

    /// Occupies the first free slot, or a new one, and returns its index.
    int AllocateIndex();

    /// Unlike those of an image-list item, which they hide, these three leave all other images where they are.
    int Add(const TBitmap& image, const TBitmap* mask = nullptr);
    int AddMasked(const TBitmap& image, TColor transparentColor);
    void Delete(int index);

    /// The slot that holds the picture of that recipe. Only if there is none yet is `make` asked for the picture. The
    /// slot stays occupied until it has been deleted as often as it was shared.
    int Share(const TRecipe& recipe, const std::function<TBitmap()>& make, TColor transparentColor);

private:
    using TRecipes = std::map<TRecipe, int>;

    struct TSlot {
        int Users = 0;
        std::optional<TRecipes::iterator> Recipe;
    };

    int Occupy(const std::function<void(int)>& fill);

    std::vector<TSlot> slots_;
    TRecipes recipes_;
    int useCount_ = 0;
};

/// One `TRYXGlyphList` for each picture size in use. Only the main thread may use it.
class RYX_API TRYXGlyphCache : public std::enable_shared_from_this<TRYXGlyphCache> {
public:
    TRYXGlyphCache() = default;
    TRYXGlyphCache(const TRYXGlyphCache&) = delete;
    TRYXGlyphCache& operator=(const TRYXGlyphCache&) = delete;
    ~TRYXGlyphCache();

    /// A share in the cache of the process, which is made if need be and goes with the last share.
    static std::shared_ptr<TRYXGlyphCache> Acquire();

    /// The masked list of that size, made if need be. Raises `EInvalidGraphicOperation` for a size below 1.
    TRYXGlyphList& GetList(int width, int height);

    /// Frees a list unless it has an occupied slot. Null is ignored.
    void FreeList(const TRYXGlyphList* list);

    bool Empty() const { return lists_.empty(); }

private:
    std::vector<std::unique_ptr<TRYXGlyphList>> lists_;
};

/// The cache that all glyphs share; null while there is no glyph.
RYX_API TRYXGlyphCache* RYXGlyphCache();

}  // namespace ryx
