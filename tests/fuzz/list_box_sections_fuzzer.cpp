#include <ryx/controls/windowed/lists/list_box_data.h>
#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/runtime/exception.h>

#include "memory_limit.h"

#include <cstdlib>

// The defined properties of the list box with a header: "Sections", the list of strings of older form files, and
// "ItemHeight", one integer.

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    const ryx::TByteView bytes{data, size};
    try {
        ryx::TValueReader reader(bytes);
        for (const ryx::TRYXLegacySection& section : ryx::RYXReadLegacySections(reader))
            Require(section.Width > 0 && section.Caption.size() < size);
    } catch (const ryx::EReadError&) {
        // Damaged or cut short.
    }
    try {
        ryx::TValueReader reader(bytes);
        reader.ReadInteger();
    } catch (const ryx::EReadError&) {
        // No integer.
    }
    const std::string_view text = ryx::AsText(bytes);
    const ryx::TRYXLegacySection one = ryx::RYXLegacySection(text);
    Require(one.Width > 0 && text.ends_with(one.Caption));
    return 0;
}
