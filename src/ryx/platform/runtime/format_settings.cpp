#include <ryx/platform/runtime/format_settings.h>

#include <optional>

namespace ryx {
namespace {

/// The neutral texts are short enough to need no heap.
std::optional<TFormatSettings>& Storage() {
    static std::optional<TFormatSettings> settings(std::in_place);
    return settings;
}

}  // namespace

TFormatSettings& FormatSettings() {
    return *Storage();
}

void ResetFormatSettings() {
    // Assignment would keep the strings' buffers.
    Storage().emplace();
}

}  // namespace ryx
