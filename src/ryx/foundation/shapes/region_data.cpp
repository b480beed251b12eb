/*
 * Turns regions into byte blocks and back, and checks a block before GDI gets it.
 */
#include <ryx/foundation/shapes/region_data.h>

#include <cstring>

namespace ryx {

TBytes RegionToData(HRGN region) {
    // Without a buffer, the call returns the size needed; a failure gives 0 and so an empty block.
    TBytes data(region ? GetRegionData(region, 0, nullptr) : 0);
    if (!data.empty()) GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
    return data;
}

bool IsRegionData(TByteView data) {
    RGNDATAHEADER header{};
    if (data.size() < sizeof header) return false;
    std::memcpy(&header, data.data(), sizeof header);
    // Dividing avoids the overflow that multiplying a large count could cause.
    return header.dwSize == sizeof header && header.nCount <= (data.size() - sizeof header) / sizeof(RECT);
}

TOwnedRegion RegionFromData(TByteView data) {
    if (!IsRegionData(data)) return {};
    const auto* block = reinterpret_cast<const RGNDATA*>(data.data());
    return TOwnedRegion(ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), block));
}

}  // namespace ryx
