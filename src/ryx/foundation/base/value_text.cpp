#include <ryx/foundation/base/value_text.h>

#include <ryx/foundation/base/coded_string.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

constexpr std::size_t kFirstStyleField = 3;
constexpr std::size_t kFontFields = kFirstStyleField + kEnumCount<TFontStyle>;
constexpr std::size_t kRectFields = 4;
constexpr int kFallbackFontSize = 10;

std::vector<std::string> Fields(std::string_view text) {
    TStringList fields;
    RYXParseToStrList(text, IDS_DEFAULTDELIMITER, fields);
    return fields.Lines();
}

}  // namespace

std::string RYXFontToString(const TFont& font) {
    std::vector<std::string> fields{font.Name(), std::to_string(font.Size()), ColorToString(font.Color())};
    for (const TFontStyle style : EnumValues<TFontStyle>()) {
        fields.emplace_back(font.Style().Contains(style) ? "1" : "0");
    }
    return RYXCodeString(fields, IDS_DEFAULTDELIMITER);
}

void RYXStringToFont(std::string_view text, TFont& font) {
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() != kFontFields) return;

    font.SetName(fields[0]);
    font.SetSize(StrToIntDef(fields[1], kFallbackFontSize));
    font.SetColor(StringToColor(fields[2]));
    font.SetStyle({});
    std::size_t field = kFirstStyleField;
    for (const TFontStyle style : EnumValues<TFontStyle>()) {
        const auto lowByte = static_cast<std::uint8_t>(StrToInt(fields[field++]));
        font.SetStyle(font.Style().With(style, lowByte != 0));
    }
}

std::string RYXRectToString(const TRect& rect) {
    return RYXCodeInt({rect.Left, rect.Top, rect.Right, rect.Bottom}, IDS_DEFAULTDELIMITER);
}

TRect RYXStringToRect(std::string_view text) {
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() != kRectFields) return {};
    return {StrToIntDef(fields[0], 0), StrToIntDef(fields[1], 0), StrToIntDef(fields[2], 0), StrToIntDef(fields[3], 0)};
}

std::string RYXPointToString(TPoint point) {
    return '[' + RYXCodeInt({point.X, point.Y}, IDS_DEFAULTDELIMITER) + ']';
}

TPoint RYXStringToPoint(std::string_view text) {
    if (text.starts_with('[')) text.remove_prefix(1);
    if (text.ends_with(']')) text.remove_suffix(1);

    const std::size_t delimiter = text.find(IDS_DEFAULTDELIMITER);
    if (delimiter == std::string_view::npos || delimiter + 1 == text.size()) return {};
    return {StrToIntDef(Trim(text.substr(0, delimiter)), 0), StrToIntDef(Trim(text.substr(delimiter + 1)), 0)};
}

}  // namespace ryx
