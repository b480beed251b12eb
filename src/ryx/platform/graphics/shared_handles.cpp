#include <ryx/platform/graphics/shared_handles.h>

#include <ryx/platform/runtime/exception.h>

#include <array>
#include <cstring>
#include <map>
#include <tuple>

namespace ryx {
namespace {

/// Keeps a few unused handles, since drawing code switches back and forth between a few colours.
template <class Key, class Handle>
class THandleCache {
public:
    template <class Make>
    TSharedHandle<Handle> Find(const Key& key, Make make) {
        if (const auto known = handles_.find(key); known != handles_.end()) return known->second;
        if (handles_.size() >= sweepAt_) Sweep();
        auto handle = std::make_shared<const TGdiObject<Handle>>(make());
        if (!handle->Get()) throw EOutOfResources(SOutOfResources);
        return handles_[key] = std::move(handle);
    }

private:
    static constexpr std::size_t kSpare = 16;

    void Sweep() {
        std::erase_if(handles_, [](const auto& entry) { return entry.second.use_count() == 1; });
        sweepAt_ = handles_.size() + kSpare;
    }

    std::map<Key, TSharedHandle<Handle>> handles_;
    std::size_t sweepAt_ = kSpare;
};

using TFontKey = std::array<unsigned char, sizeof(LOGFONTA)>;

struct TCaches {
    THandleCache<TFontKey, HFONT> Fonts;
    THandleCache<std::tuple<int, int, COLORREF>, HPEN> Pens;
    THandleCache<std::tuple<UINT, COLORREF, int>, HBRUSH> Brushes;
};

constinit std::unique_ptr<TCaches> caches;

TCaches& Caches() {
    if (!caches) caches = std::make_unique<TCaches>();
    return *caches;
}

}  // namespace

TSharedHandle<HFONT> SharedFont(const LOGFONTA& description) {
    TFontKey key{};
    std::memcpy(key.data(), &description,
                offsetof(LOGFONTA, lfFaceName) + strnlen(description.lfFaceName, LF_FACESIZE));
    return Caches().Fonts.Find(key, [&] { return CreateFontIndirectA(&description); });
}

TSharedHandle<HPEN> SharedPen(int style, int width, COLORREF color) {
    return Caches().Pens.Find({style, width, color}, [&] { return CreatePen(style, width, color); });
}

TSharedHandle<HBRUSH> SharedBrush(UINT style, COLORREF color, int hatch) {
    const LOGBRUSH description{style, color, static_cast<ULONG_PTR>(hatch)};
    return Caches().Brushes.Find({style, color, hatch}, [&] { return CreateBrushIndirect(&description); });
}

void ReleaseSharedHandles() {
    caches.reset();
}

}  // namespace ryx
