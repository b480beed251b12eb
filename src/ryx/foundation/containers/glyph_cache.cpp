/*
 * Keeps the pictures of glyphs in shared strips and counts the users of each slot. `Acquire` hands
 * out shares in one cache, `GetList` finds the strip for a size, and `Share` either adds a user to
 * a known picture or has it made and remembered. Each of these users needs its own `Delete`; when
 * the last one goes, the slot is free for another picture.
 */
#include <ryx/foundation/containers/glyph_cache.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

constinit TRYXGlyphCache* sharedCache = nullptr;

}  // namespace

void TRYXGlyphList::Describe(TClassBuilder<TRYXGlyphList>&) {}

int TRYXGlyphList::AllocateIndex() {
    int index = static_cast<int>(std::ranges::find(slots_, 0, &TSlot::Users) - slots_.begin());
    if (index == std::ssize(slots_)) {
        index = PrepareSpace();
        // `PrepareSpace` adds one image place to the strip, so the slots grow with it and an index
        // means the same in both.
        slots_.resize(index + 1);
    }
    slots_[index].Users = 1;
    ++useCount_;
    return index;
}

int TRYXGlyphList::Occupy(const std::function<void(int)>& fill) {
    const int index = AllocateIndex();
    try {
        fill(index);
    } catch (...) {
        // The slot was occupied before it was filled, so a failing `fill` must give it back.
        Delete(index);
        throw;
    }
    return index;
}

int TRYXGlyphList::Add(const TBitmap& image, const TBitmap* mask) {
    return Occupy([&](int index) { Replace(index, image, mask); });
}

int TRYXGlyphList::AddMasked(const TBitmap& image, TColor transparentColor) {
    return Occupy([&](int index) { ReplaceMasked(index, image, transparentColor); });
}

int TRYXGlyphList::Share(const TRecipe& recipe, const std::function<TBitmap()>& make, TColor transparentColor) {
    if (const auto known = recipes_.find(recipe); known != recipes_.end()) {
        // One more user of the same slot; `useCount_` counts slots, not users, and stays as it is.
        ++slots_[known->second].Users;
        return known->second;
    }
    const int index = AddMasked(make(), transparentColor);
    slots_[index].Recipe = recipes_.emplace(recipe, index).first;
    return index;
}

void TRYXGlyphList::Delete(int index) {
    if (index < 0 || index >= std::ssize(slots_)) return;
    TSlot& slot = slots_[index];
    if (slot.Users == 0 || --slot.Users > 0) return;
    --useCount_;
    // Forgetting the recipe keeps `Share` from finding this slot after another picture has taken
    // it.
    if (const auto recipe = std::exchange(slot.Recipe, std::nullopt)) recipes_.erase(*recipe);
}

TRYXGlyphCache::~TRYXGlyphCache() {
    if (sharedCache == this) sharedCache = nullptr;
}

std::shared_ptr<TRYXGlyphCache> TRYXGlyphCache::Acquire() {
    if (sharedCache) return sharedCache->shared_from_this();
    auto cache = std::make_shared<TRYXGlyphCache>();
    // A plain pointer, so that it does not keep the cache alive by itself.
    sharedCache = cache.get();
    return cache;
}

TRYXGlyphList& TRYXGlyphCache::GetList(int width, int height) {
    for (const auto& list : lists_) {
        if (list->Width() == width && list->Height() == height) return *list;
    }
    auto list = Create<TRYXGlyphList>(width, height);
    list->SetMasked(true);
    return *lists_.emplace_back(std::move(list));
}

void TRYXGlyphCache::FreeList(const TRYXGlyphList* list) {
    if (!list || list->UseCount() > 0) return;
    std::erase_if(lists_, [list](const auto& held) { return held.get() == list; });
}

TRYXGlyphCache* RYXGlyphCache() {
    return sharedCache;
}

}  // namespace ryx
