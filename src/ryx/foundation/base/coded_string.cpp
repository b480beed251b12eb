#include <ryx/foundation/base/coded_string.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

constexpr std::size_t kNoField = std::string_view::npos;

std::size_t FieldStart(std::string_view text, char delimiter, int index) {
    if (index < 0) return kNoField;
    std::size_t start = 0;
    for (; index > 0; --index) {
        start = text.find(delimiter, start);
        if (start == kNoField) return kNoField;
        ++start;
    }
    return start;
}

std::string_view FieldAt(std::string_view text, char delimiter, std::size_t start) {
    text.remove_prefix(start);
    return text.substr(0, text.find(delimiter));
}

}  // namespace

std::string RYXCodeString(const std::vector<std::string>& values, char delimiter) {
    std::string text;
    for (const std::string& value : values) text += value + delimiter;
    if (!text.empty()) text.pop_back();
    return text;
}

std::string RYXCodeInt(const std::vector<int>& values, char delimiter) {
    std::vector<std::string> fields;
    fields.reserve(values.size());
    for (const int value : values) fields.push_back(std::to_string(value));
    return RYXCodeString(fields, delimiter);
}

int RYXGetCodedCount(std::string_view text, char delimiter) {
    return text.empty() ? 0 : RYXCount(text, delimiter) + 1;
}

std::string RYXGetCodedString(std::string_view text, char delimiter, int index) {
    const std::size_t start = FieldStart(text, delimiter, index);
    return start == kNoField ? "" : std::string(FieldAt(text, delimiter, start));
}

int RYXGetCodedInt(std::string_view text, char delimiter, int index) {
    const std::string field = RYXGetCodedString(text, delimiter, index);
    return field.empty() ? -1 : StrToInt(field);
}

void RYXSetCodedString(std::string& text, std::string_view value, char delimiter, int index) {
    if (index < 0) return;
    const std::size_t start = FieldStart(text, delimiter, index);
    if (start == kNoField) {
        text += RYXFillString(index - RYXCount(text, delimiter), delimiter).append(value);
    } else {
        text.replace(start, FieldAt(text, delimiter, start).size(), value);
    }
}

void RYXParseToStrList(std::string_view text, char delimiter, TStrings& list) {
    if (text.empty()) return;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size(); start += lines.back().size() + 1) {
        lines.emplace_back(FieldAt(text, delimiter, start));
    }
    list.SetLines(std::move(lines));
}

}  // namespace ryx
