// Any "DateTime" value of a mask edit's form file gives its text or is refused, and any text that a user typed gives
// its stored value or a conversion error.

#include <ryx/controls/windowed/edits/mask_values.h>
#include <ryx/platform/components/value_reader.h>

#include "memory_limit.h"
#include "standing_clock.h"

#include <cmath>
#include <cstdlib>

namespace ryx {

namespace {

using enum TRYXMaskType;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckStored(TByteView bytes) {
    long double value = 0;
    try {
        TValueReader reader(bytes);
        value = reader.ReadFloat();
    } catch (const EReadError&) {
        return;
    }
    for (const TRYXMaskType type : {meInteger, meWord, meFloat, meCurrency, meDate, meTime, meMask}) {
        try {
            const std::optional<std::string> text = MaskTextOfStoredValue(type, value);
            Require(text.has_value() == IsOneOf(type, meFloat, meCurrency, meDate, meTime));
            // The edit shows what it read, and writes it again.
            if (type == meFloat || type == meDate || type == meTime) TRYXMaskText{type, 10, *text}.StoredValue();
        } catch (const EReadError&) {
            Require(!std::isfinite(value));
        }
    }
}

void CheckTyped(std::string_view text) {
    for (const TRYXMaskType type : {meFloat, meCurrency, meDate, meTime}) {
        try {
            TRYXMaskText{type, 10, text}.StoredValue();
        } catch (const EConvertError&) {
            // Not a value of this type; the form file is not written.
        }
    }
}

}  // namespace
}  // namespace ryx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::CheckStored({data, size});
    ryx::CheckTyped({reinterpret_cast<const char*>(data), size});
    return 0;
}
