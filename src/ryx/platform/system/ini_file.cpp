#include <ryx/platform/system/ini_file.h>

#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/runtime/win32.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

constexpr DWORD kFirstBufferSize = 512;

/// No value can equal this. It stands in for the caller's fallback, which Windows would trim.
constexpr const char* kMissing = "?\n?";

std::vector<std::string> SplitAtZeros(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::string_view name = list.substr(0, list.find('\0'));
        if (!name.empty()) names.emplace_back(name);
        list.remove_prefix(std::min(name.size() + 1, list.size()));
    }
    return names;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// Reading strips the blanks around a value, and then one pair of quotes.
std::string QuotedIfNeeded(const std::string& value) {
    const bool inQuotes = value.size() > 1 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return inQuotes || Trim(value) != value ? '"' + value + '"' : value;
}

}  // namespace

TCustomIniFile::TCustomIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

int TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int fallback) const {
    return StrToIntDef(ReadString(section, ident, ""), fallback);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
    WriteString(section, ident, std::to_string(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool fallback) const {
    return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteInteger(section, ident, value ? 1 : 0);
}

void TCustomIniFile::ReadSections(TStrings& strings) const {
    strings.SetLines(Sections());
}

void TCustomIniFile::ReadSection(const std::string& section, TStrings& strings) const {
    strings.SetLines(Idents(section));
}

void TCustomIniFile::ReadSectionValues(const std::string& section, TStrings& strings) const {
    std::vector<std::string> lines = Idents(section);
    for (std::string& line : lines) line += '=' + ReadString(section, line, "");
    strings.SetLines(std::move(lines));
}

TIniFile::TIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& fallback) const {
    const std::string value = Query(section.c_str(), ident.c_str(), kMissing);
    return value == kMissing ? fallback : value;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    if (HasLineBreak(section + ident + value) || ident.find('=') != std::string::npos) RaiseWriteError();
    Change(section.c_str(), ident.c_str(), QuotedIfNeeded(value).c_str());
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    if (Query(section.c_str(), ident.c_str(), kMissing) != kMissing) Change(section.c_str(), ident.c_str(), nullptr);
}

void TIniFile::EraseSection(const std::string& section) {
    const auto isIt = [&section](const std::string& name) {
        return lstrcmpiA(name.c_str(), Trim(section).c_str()) == 0;
    };
    if (std::ranges::any_of(Sections(), isIt)) Change(section.c_str(), nullptr, nullptr);
}

std::vector<std::string> TIniFile::Sections() const {
    return SplitAtZeros(Query(nullptr, nullptr, ""));
}

std::vector<std::string> TIniFile::Idents(const std::string& section) const {
    return SplitAtZeros(Query(section.c_str(), nullptr, ""));
}

std::string TIniFile::Query(const char* section, const char* ident, const char* fallback) const {
    for (DWORD capacity = kFirstBufferSize;; capacity *= 2) {
        std::string answer(capacity, '\0');
        answer.resize(GetPrivateProfileStringA(section, ident, fallback, answer.data(), capacity, FileName().c_str()));
        if (answer.size() + 2 < capacity) return answer;  // an answer that was cut fills all but its terminators
    }
}

void TIniFile::Change(const char* section, const char* ident, const char* value) {
    if (!WritePrivateProfileStringA(section, ident, value, FileName().c_str())) RaiseWriteError();
}

void TIniFile::RaiseWriteError() const {
    throw EInOutError(Format(SSettingWriteError, FileName()));
}

}  // namespace ryx
