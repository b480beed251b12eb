#pragma once

#include <ryx/foundation/base/paths.h>
#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/win32.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ryx {

class TCustomIniFile;
class TFont;
class TRYXIniCtrl;
class TStrings;

/// `itAuto` means the registry.
RYX_ENUM(TRYXIniTarget, itIniFile, itRegistry, itAuto);

RYX_ENUM(TRYXRegRootKey, rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers, rpCurrentConfig, rpDynData);

/// Where a component keeps its state: in the store that it is linked to, in that of `RYXApplication`, or nowhere.
RYX_ENUM(TRYXIniUse, ioUseLink, ioUseGlobal, ioNone);

/// Lets the application keep values of its own beside those of a component.
using TRYXIniCtrlEvent = TEvent<void(TObject* sender, TRYXIniCtrl* iniCtrl, const std::string& section)>;

RYX_API HKEY RYXGetRootKey(TRYXRegRootKey key);

/// The store among `owner`'s components when there is exactly one, else null.
RYX_API TRYXIniCtrl* RYXOnlyIniCtrlOf(const TComponent& owner);

/// Keeps typed settings in an INI file or under a key of the registry. It holds nothing open and caches nothing.
///
/// A blank section means the one used last. A missing value gives the fallback. Dates, times and fractions are kept in
/// the formats of the locale; one that cannot be read raises `EConvertError`. A write that fails raises `EInOutError`.
class RYX_API TRYXIniCtrl : public TRYXComponent {
    RYX_CLASS(TRYXIniCtrl, TRYXComponent)
    static void Describe(TClassBuilder<TRYXIniCtrl>&);

public:
    explicit TRYXIniCtrl(const TInit& init) : TRYXComponent(init) {}

    TRYXIniTarget Target() const { return target_; }
    void SetTarget(TRYXIniTarget target) { target_ = target; }

    /// Empty means the program's name. The extension is ".INI" unless one is given. The name's folder counts only
    /// under `ppFixed`.
    const std::string& IniFile() const { return iniFile_; }
    void SetIniFile(const std::string& name);
    TRYXPathPrefix IniPrefix() const { return iniPrefix_; }
    void SetIniPrefix(TRYXPathPrefix prefix) { iniPrefix_ = prefix; }

    /// Without `Common`, each section of an INI file starts with a user's name and a point: that of the user who is
    /// logged on under `NetUser`, else `User`.
    bool Common() const { return common_; }
    void SetCommon(bool common) { common_ = common; }
    bool NetUser() const { return netUser_; }
    void SetNetUser(bool netUser);
    const std::string& User() const { return user_; }
    void SetUser(const std::string& user) { user_ = user; }

    /// A blank path means the default path of `RYXApplication`.
    const std::string& RegPath() const { return regPath_; }
    void SetRegPath(const std::string& path) { regPath_ = path; }
    TRYXRegRootKey RegRoot() const { return regRoot_; }
    void SetRegRoot(TRYXRegRootKey root) { regRoot_ = root; }

    /// Whether the keys of a list count A, B, C rather than 0, 1, 2.
    bool AlphaCounter() const { return alphaCounter_; }
    void SetAlphaCounter(bool alpha);

    /// The most lines that `ReadStrings` and `WriteStrings` take. Under `AlphaCounter`, more than 26 is refused.
    std::uint8_t MaxEntries() const { return maxEntries_; }
    void SetMaxEntries(std::uint8_t count);

    /// The INI file's full name. It fills in an empty `IniFile`.
    std::string GetIniName();
    /// The registry path, with a backslash at its end.
    std::string GetRegPath() const;
    /// The name under which a section is kept, which becomes the one used last. In the registry, `IDS_ROOT` stands for
    /// the key of the path itself.
    std::string GetSectionName(const std::string& section);
    /// Chooses what a blank section means from now on.
    void SetSection(const std::string& section) { GetSectionName(section); }
    /// What ends the key of a list's line.
    std::string GetCounterIdent(int line) const;
    virtual std::string GetNetUserName() const;

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback);
    int ReadInteger(const std::string& section, const std::string& ident, int fallback);
    bool ReadBool(const std::string& section, const std::string& ident, bool fallback);
    long double ReadFloat(const std::string& section, const std::string& ident, long double fallback);
    TDateTime ReadDate(const std::string& section, const std::string& ident, TDateTime fallback);
    TDateTime ReadTime(const std::string& section, const std::string& ident, TDateTime fallback);
    TDateTime ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback);
    TColor ReadColor(const std::string& section, const std::string& ident, TColor fallback);
    TPoint ReadPoint(const std::string& section, const std::string& ident, TPoint fallback);
    TRect ReadRect(const std::string& section, const std::string& ident, const TRect& fallback);
    /// False, with the font unchanged, when the value is missing.
    bool ReadFont(const std::string& section, const std::string& ident, TFont& font);

    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    void WriteBool(const std::string& section, const std::string& ident, bool value);
    void WriteFloat(const std::string& section, const std::string& ident, long double value);
    void WriteDate(const std::string& section, const std::string& ident, TDateTime value);
    void WriteTime(const std::string& section, const std::string& ident, TDateTime value);
    void WriteDateTime(const std::string& section, const std::string& ident, TDateTime value);
    void WriteColor(const std::string& section, const std::string& ident, TColor value);
    void WritePoint(const std::string& section, const std::string& ident, TPoint value);
    void WriteRect(const std::string& section, const std::string& ident, const TRect& value);
    void WriteFont(const std::string& section, const std::string& ident, const TFont& font);

    /// A list under counted keys. Reading stops at the first empty line; writing erases the whole section first.
    void ReadStrings(const std::string& section, const std::string& ident, TStrings& strings);
    void ReadStringsExt(const std::string& section, const std::string& ident, TStrings& strings, std::uint8_t count);
    void WriteStrings(const std::string& section, const std::string& ident, const TStrings& strings);
    void WriteStringsExt(const std::string& section, const std::string& ident, const TStrings& strings,
                         std::uint8_t max);

    /// "Name=Value" lines, as a colour dialog keeps them. These two take the section's name exactly as it is given.
    void ReadColorList(const std::string& section, TStrings& strings);
    void WriteColorList(const std::string& section, const TStrings& strings);

    void ReadSections(TStrings& strings);
    void ReadSection(const std::string& section, TStrings& strings);
    void ReadSectionValues(const std::string& section, TStrings& strings);
    void DeleteKey(const std::string& section, const std::string& ident);
    void EraseSection(const std::string& section);

private:
    static constexpr std::uint8_t kDefaultMaxEntries = 16;

    bool UsesIniFile() const { return target_ == TRYXIniTarget::itIniFile; }
    std::unique_ptr<TCustomIniFile> Open();

    std::string iniFile_;
    std::string user_;
    std::string regPath_;
    std::string lastSection_;
    TRYXIniTarget target_ = TRYXIniTarget::itAuto;
    TRYXPathPrefix iniPrefix_ = TRYXPathPrefix::ppWindows;
    TRYXRegRootKey regRoot_ = TRYXRegRootKey::rpCurrentUser;
    std::uint8_t maxEntries_ = kDefaultMaxEntries;
    bool common_ = true;
    bool netUser_ = false;
    bool alphaCounter_ = false;
};

}  // namespace ryx
