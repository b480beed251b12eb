#include <ryx/platform/graphics/font_enumeration.h>

#include <exception>

namespace ryx {
namespace {

struct TEnumeration {
    const TFontEnumerator& Take;
    std::exception_ptr Failure = nullptr;
};

int CALLBACK TakeFont(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM data) noexcept {
    auto& enumeration = *reinterpret_cast<TEnumeration*>(data);
    try {
        return enumeration.Take(*font, *metrics, type) ? 1 : 0;
    } catch (...) {
        // No exception may cross the system's callback.
        enumeration.Failure = std::current_exception();
        return 0;
    }
}

}  // namespace

void EnumerateFonts(HDC dc, const std::string& family, const TFontEnumerator& take) {
    TEnumeration enumeration{take};
    EnumFontFamiliesA(dc, family.empty() ? nullptr : family.c_str(), TakeFont, reinterpret_cast<LPARAM>(&enumeration));
    if (enumeration.Failure) std::rethrow_exception(enumeration.Failure);
}

}  // namespace ryx
