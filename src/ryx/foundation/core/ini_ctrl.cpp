#include <ryx/foundation/core/ini_ctrl.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/value_text.h>
#include <ryx/foundation/core/custom_colors.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/system/computer.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/system/registry.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr const char* kIniExtension = ".INI";
constexpr std::uint8_t kLetters = 26;

}  // namespace

TRYXIniCtrl* RYXOnlyIniCtrlOf(const TComponent& owner) {
    const auto isStore = [](const TComponent* each) { return each->InheritsFrom(TRYXIniCtrl::Class()); };
    if (std::ranges::count_if(owner.Components(), isStore) != 1) return nullptr;
    return static_cast<TRYXIniCtrl*>(*std::ranges::find_if(owner.Components(), isStore));
}

HKEY RYXGetRootKey(TRYXRegRootKey key) {
    using enum TRYXRegRootKey;
    switch (key) {
        case rpClassesRoot: return HKEY_CLASSES_ROOT;
        case rpCurrentUser: return HKEY_CURRENT_USER;
        case rpLocalMachine: return HKEY_LOCAL_MACHINE;
        case rpUsers: return HKEY_USERS;
        case rpCurrentConfig: return HKEY_CURRENT_CONFIG;
        case rpDynData: return HKEY_DYN_DATA;
    }
    return nullptr;
}

void TRYXIniCtrl::Describe(TClassBuilder<TRYXIniCtrl>& store) {
    store.Publish("About");
    store.Property("AlphaCounter", &TRYXIniCtrl::AlphaCounter, &TRYXIniCtrl::SetAlphaCounter).Default(false);
    store.Property("Common", &TRYXIniCtrl::Common, &TRYXIniCtrl::SetCommon).Default(true);
    store.Property("IniFile", &TRYXIniCtrl::IniFile, &TRYXIniCtrl::SetIniFile);
    store.Property("IniPrefix", &TRYXIniCtrl::IniPrefix, &TRYXIniCtrl::SetIniPrefix).Default(TRYXPathPrefix::ppWindows);
    store.Property("MaxEntries", &TRYXIniCtrl::MaxEntries, &TRYXIniCtrl::SetMaxEntries).Default(kDefaultMaxEntries);
    store.Property("NetUser", &TRYXIniCtrl::NetUser, &TRYXIniCtrl::SetNetUser).Default(false);
    store.Property("User", &TRYXIniCtrl::User, &TRYXIniCtrl::SetUser);
    store.Property("RegPath", &TRYXIniCtrl::RegPath, &TRYXIniCtrl::SetRegPath);
    store.Property("RegRoot", &TRYXIniCtrl::RegRoot, &TRYXIniCtrl::SetRegRoot).Default(TRYXRegRootKey::rpCurrentUser);
    store.Property("Target", &TRYXIniCtrl::Target, &TRYXIniCtrl::SetTarget).Default(TRYXIniTarget::itAuto);
}

void TRYXIniCtrl::SetIniFile(const std::string& name) {
    iniFile_ = !name.empty() && RYXEmpty(ExtractFileExt(name)) ? ChangeFileExt(name, kIniExtension) : name;
}

void TRYXIniCtrl::SetNetUser(bool netUser) {
    if (SetField(netUser_, netUser) && netUser) user_ = GetNetUserName();
}

void TRYXIniCtrl::SetAlphaCounter(bool alpha) {
    alphaCounter_ = alpha;
    if (alpha) maxEntries_ = std::min(maxEntries_, kLetters);
}

void TRYXIniCtrl::SetMaxEntries(std::uint8_t count) {
    if (!alphaCounter_ || count <= kLetters) maxEntries_ = count;
}

std::string TRYXIniCtrl::GetIniName() {
    if (iniFile_.empty()) iniFile_ = ChangeFileExt(ParamStr(0), kIniExtension);
    if (iniPrefix_ == TRYXPathPrefix::ppFixed) return iniFile_;
    return RYXCreatePathPrefix(iniPrefix_, true) + ExtractFileName(iniFile_);
}

std::string TRYXIniCtrl::GetRegPath() const {
    return RYXEmpty(regPath_) ? RYXApplication().GetDefaultRegPath() : RYXSlashAdd(regPath_);
}

std::string TRYXIniCtrl::GetSectionName(const std::string& section) {
    if (RYXEmpty(section)) return RYXEmpty(lastSection_) ? IDS_COMMON : lastSection_;
    if (UsesIniFile()) {
        lastSection_ = common_ ? section : (netUser_ ? GetNetUserName() : user_) + "." + section;
    } else {
        lastSection_ = section == IDS_ROOT ? "" : section;
    }
    return lastSection_;
}

std::string TRYXIniCtrl::GetCounterIdent(int line) const {
    return alphaCounter_ ? std::string(1, static_cast<char>('A' + line)) : std::to_string(line);
}

std::string TRYXIniCtrl::GetNetUserName() const {
    return RYXSIUserName();
}

std::unique_ptr<TCustomIniFile> TRYXIniCtrl::Open() {
    if (UsesIniFile()) return std::make_unique<TIniFile>(GetIniName());
    return std::make_unique<TRegIniFile>(GetRegPath(), RYXGetRootKey(regRoot_));
}

std::string TRYXIniCtrl::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
    return Open()->ReadString(GetSectionName(section), ident, fallback);
}

void TRYXIniCtrl::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    Open()->WriteString(GetSectionName(section), ident, value);
}

int TRYXIniCtrl::ReadInteger(const std::string& section, const std::string& ident, int fallback) {
    return Open()->ReadInteger(GetSectionName(section), ident, fallback);
}

void TRYXIniCtrl::WriteInteger(const std::string& section, const std::string& ident, int value) {
    Open()->WriteInteger(GetSectionName(section), ident, value);
}

bool TRYXIniCtrl::ReadBool(const std::string& section, const std::string& ident, bool fallback) {
    return Open()->ReadBool(GetSectionName(section), ident, fallback);
}

void TRYXIniCtrl::WriteBool(const std::string& section, const std::string& ident, bool value) {
    Open()->WriteBool(GetSectionName(section), ident, value);
}

long double TRYXIniCtrl::ReadFloat(const std::string& section, const std::string& ident, long double fallback) {
    return StrToFloat(ReadString(section, ident, FloatToStr(fallback)));
}

void TRYXIniCtrl::WriteFloat(const std::string& section, const std::string& ident, long double value) {
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TRYXIniCtrl::ReadDate(const std::string& section, const std::string& ident, TDateTime fallback) {
    return StrToDate(ReadString(section, ident, DateToStr(fallback)));
}

void TRYXIniCtrl::WriteDate(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, DateToStr(value));
}

TDateTime TRYXIniCtrl::ReadTime(const std::string& section, const std::string& ident, TDateTime fallback) {
    return StrToTime(ReadString(section, ident, TimeToStr(fallback)));
}

void TRYXIniCtrl::WriteTime(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, TimeToStr(value));
}

TDateTime TRYXIniCtrl::ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback) {
    return StrToDateTime(ReadString(section, ident, DateTimeToStr(fallback)));
}

void TRYXIniCtrl::WriteDateTime(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, DateTimeToStr(value));
}

TColor TRYXIniCtrl::ReadColor(const std::string& section, const std::string& ident, TColor fallback) {
    return StringToColor(ReadString(section, ident, ColorToString(fallback)));
}

void TRYXIniCtrl::WriteColor(const std::string& section, const std::string& ident, TColor value) {
    WriteString(section, ident, ColorToString(value));
}

TPoint TRYXIniCtrl::ReadPoint(const std::string& section, const std::string& ident, TPoint fallback) {
    return RYXStringToPoint(ReadString(section, ident, RYXPointToString(fallback)));
}

void TRYXIniCtrl::WritePoint(const std::string& section, const std::string& ident, TPoint value) {
    WriteString(section, ident, RYXPointToString(value));
}

TRect TRYXIniCtrl::ReadRect(const std::string& section, const std::string& ident, const TRect& fallback) {
    return RYXStringToRect(ReadString(section, ident, RYXRectToString(fallback)));
}

void TRYXIniCtrl::WriteRect(const std::string& section, const std::string& ident, const TRect& value) {
    WriteString(section, ident, RYXRectToString(value));
}

bool TRYXIniCtrl::ReadFont(const std::string& section, const std::string& ident, TFont& font) {
    const std::string text = ReadString(section, ident, "");
    if (text.empty()) return false;
    RYXStringToFont(text, font);
    return true;
}

void TRYXIniCtrl::WriteFont(const std::string& section, const std::string& ident, const TFont& font) {
    WriteString(section, ident, RYXFontToString(font));
}

void TRYXIniCtrl::ReadStrings(const std::string& section, const std::string& ident, TStrings& strings) {
    ReadStringsExt(section, ident, strings, maxEntries_);
}

void TRYXIniCtrl::ReadStringsExt(const std::string& section, const std::string& ident, TStrings& strings,
                                 std::uint8_t count) {
    const auto file = Open();
    const std::string name = GetSectionName(section);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = file->ReadString(name, ident + GetCounterIdent(i), "");
        if (line.empty()) break;
        lines.push_back(std::move(line));
    }
    strings.SetLines(std::move(lines));
}

void TRYXIniCtrl::WriteStrings(const std::string& section, const std::string& ident, const TStrings& strings) {
    WriteStringsExt(section, ident, strings, maxEntries_);
}

void TRYXIniCtrl::WriteStringsExt(const std::string& section, const std::string& ident, const TStrings& strings,
                                  std::uint8_t max) {
    const auto file = Open();
    const std::string name = GetSectionName(section);
    file->EraseSection(name);
    const int count = std::min<int>(strings.Count(), max);
    for (int i = 0; i < count; ++i) file->WriteString(name, ident + GetCounterIdent(i), strings[i]);
}

void TRYXIniCtrl::ReadColorList(const std::string& section, TStrings& strings) {
    RYXLoadCustomColorList(Open().get(), section, strings);
}

void TRYXIniCtrl::WriteColorList(const std::string& section, const TStrings& strings) {
    RYXSaveCustomColorList(Open().get(), section, strings);
}

void TRYXIniCtrl::ReadSections(TStrings& strings) {
    Open()->ReadSections(strings);
}

void TRYXIniCtrl::ReadSection(const std::string& section, TStrings& strings) {
    Open()->ReadSection(GetSectionName(section), strings);
}

void TRYXIniCtrl::ReadSectionValues(const std::string& section, TStrings& strings) {
    Open()->ReadSectionValues(GetSectionName(section), strings);
}

void TRYXIniCtrl::DeleteKey(const std::string& section, const std::string& ident) {
    Open()->DeleteKey(GetSectionName(section), ident);
}

void TRYXIniCtrl::EraseSection(const std::string& section) {
    Open()->EraseSection(GetSectionName(section));
}

}  // namespace ryx
