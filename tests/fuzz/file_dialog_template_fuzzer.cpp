// The dialog template that an open or save dialog builds from its form: eight little-endian 32-bit values give the
// base units, the dialog's size and the placeholder's bounds, which may be anything a damaged form file leads to. The
// template is always 52 bytes, and each of its sizes and places is the pixels in dialog units, kept within 16 bits.

#include <ryx/forms/common_dialogs/dialog_template.h>

#include "memory_limit.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::int32_t ValueAt(const std::uint8_t* data, std::size_t size, std::size_t index) {
    std::uint8_t bytes[4] = {};
    for (std::size_t i = 0; i < 4 && index * 4 + i < size; ++i) bytes[i] = data[index * 4 + i];
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                     static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::int16_t Expected(int pixels, int perBase, int base) {
    std::fesetround(FE_TONEAREST);
    const long double units = std::nearbyintl(static_cast<long double>(pixels) * perBase / std::max(base, 1));
    return static_cast<std::int16_t>(std::clamp(units, -32768.0L, 32767.0L));
}

std::int16_t ShortAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::TRYXFileDialogLayout layout;
    layout.BaseUnitX = ValueAt(data, size, 0);
    layout.BaseUnitY = ValueAt(data, size, 1);
    layout.Width = ValueAt(data, size, 2);
    layout.Height = ValueAt(data, size, 3);
    layout.ItemLeft = ValueAt(data, size, 4);
    layout.ItemTop = ValueAt(data, size, 5);
    layout.ItemWidth = ValueAt(data, size, 6);
    layout.ItemHeight = ValueAt(data, size, 7);
    const std::vector<std::uint8_t> bytes = ryx::RYXFileDialogTemplate(layout);
    if (bytes.size() != ryx::kRYXFileDialogTemplateSize) std::abort();
    const struct {
        std::size_t Offset;
        int Pixels, PerBase, Base;
    } fields[] = {
        {14, layout.Width, 4, layout.BaseUnitX},     {16, layout.Height, 8, layout.BaseUnitY},
        {32, layout.ItemLeft, 4, layout.BaseUnitX},  {34, layout.ItemTop, 8, layout.BaseUnitY},
        {36, layout.ItemWidth, 4, layout.BaseUnitX}, {38, layout.ItemHeight, 8, layout.BaseUnitY},
    };
    for (const auto& field : fields) {
        if (ShortAt(bytes, field.Offset) != Expected(field.Pixels, field.PerBase, field.Base)) std::abort();
    }
    if (ShortAt(bytes, 40) != 1119 || ShortAt(bytes, 8) != 1) std::abort();
    return 0;
}
