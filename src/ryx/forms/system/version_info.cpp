/*
 * Fills the component's properties from one file: its attributes, its three times and its version
 * resource. `GetInfos` does the whole reading and is run on construction, after loading and when
 * the file name changes; it clears all results first and then fills in what it can, so whatever
 * cannot be read stays empty or false. `ReadVersion` leaves the parsing to `TVersionResource` and
 * converts what it finds into ANSI texts, flags and enum values.
 */
#include <ryx/forms/system/version_info.h>

#include <ryx/forms/system/version_resource.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/application.h>

#include <array>
#include <vector>

namespace ryx {
namespace {

using enum TRYXFileTyp;

/// The setter of what is read from the file: a form file or a program may assign to it, and nothing changes.
constexpr auto kIgnored = [](TRYXVersionInfo&, const auto&) {};

// Has the form of a string table's name, as `ReadVersion` builds it from a translation: eight
// hexadecimal digits, the language before the code page.
constexpr const char* kNoTranslation = "040904E4";
/// The program files' own version resource is stored whole, so a resource that would be larger than its file is one
/// that the file lies about. The version functions may add room for copies of the texts in another character set.
constexpr std::uint64_t kGrowthAllowed = 3;

// The subtype number of a driver is the index here, so the order of the names must stay. In
// `kFontKinds` the numbers start at 1 instead.
constexpr std::array kDriverKinds = {"UNKNWON", "Printer", "Keyboard",    "Language", "Display", "Mouse",
                                     "Network", "System",  "Installable", "Sound",    "Comm"};
constexpr std::array kFontKinds = {"Raster", "Vector", "TrueType"};

// Converts in two calls, the first of which only measures. The length is passed explicitly, so no
// closing zero is counted or written. An empty text returns early, since the function treats a
// length of 0 as an error.
std::string Ansi(std::u16string_view text) {
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    std::string ansi(WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
    return ansi;
}

// Widens byte by byte, which is right for ASCII only. The callers pass nothing else: fixed key
// names and hexadecimal digits.
std::u16string Wide(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Empty for a time that a date cannot hold.
std::string TimeText(const FILETIME& time) {
    FILETIME local{};
    SYSTEMTIME parts{};
    if (!FileTimeToLocalFileTime(&time, &local) || !FileTimeToSystemTime(&local, &parts)) return {};
    // A time that cannot be converted must not end the whole reading, so the exception turns into
    // an empty text here.
    try {
        return DateTimeToStr(SystemTimeToDateTime(parts));
    } catch (const EConvertError&) {
        return {};
    }
}

// Numbers 0 to 5 match the enum's order and are cast. The file's 7 is a static library, which has
// place 6 in the enum; a 6 in the file has to give `ftUNKNOWN`, so the limit is `ftVXD` and not
// the last enum value.
TRYXFileTyp TypeOf(std::uint32_t fileType) {
    constexpr std::uint32_t kStaticLibrary = 7;
    const std::uint32_t type = fileType & 0xFF;
    if (type == kStaticLibrary) return ftSTATIC_LIB;
    return type <= static_cast<std::uint32_t>(ftVXD) ? static_cast<TRYXFileTyp>(type) : ftUNKNOWN;
}

// A driver's 4 gives "Display" and a font's 3 gives "TrueType". Numbers beyond the lists, a font's
// 0 and the subtypes of all other types come out as digits, such as "0".
std::string SubTypeOf(TRYXFileTyp type, std::uint32_t subtype) {
    if (type == ftDRV && subtype < kDriverKinds.size()) return kDriverKinds[subtype];
    if (type == ftFONT && subtype >= 1 && subtype <= kFontKinds.size()) return kFontKinds[subtype - 1];
    return std::to_string(subtype);
}

}  // namespace

void TRYXVersionInfo::Describe(TClassBuilder<TRYXVersionInfo>& info) {
    using T = TRYXVersionInfo;
    info.Property("RetrieveFilename", &T::RetrieveFilename, &T::SetRetrieveFile);
    // From here on nothing is stored with the form, as the values belong to the file and are read
    // afresh after loading.
    info.Property("CompanyName", &T::CompanyName, kIgnored).Stored(false);
    info.Property("ProductName", &T::ProductName, kIgnored).Stored(false);
    info.Property("ProductVersion", &T::ProductVersion, kIgnored).Stored(false);
    info.Property("FileVersion", &T::FileVersion, kIgnored).Stored(false);
    info.Property("FileDescription", &T::FileDescription, kIgnored).Stored(false);
    info.Property("InternalFilename", &T::InternalFilename, kIgnored).Stored(false);
    info.Property("OriginalFilename", &T::OriginalFilename, kIgnored).Stored(false);
    info.Property("LegalCopyright", &T::LegalCopyright, kIgnored).Stored(false);
    info.Property("LegalTrademarks", &T::LegalTrademarks, kIgnored).Stored(false);
    info.Property("Comments", &T::Comments, kIgnored).Stored(false);
    info.Property("Debug", &T::Debug, kIgnored).Stored(false);
    info.Property("PreRelease", &T::PreRelease, kIgnored).Stored(false);
    info.Property("Patched", &T::Patched, kIgnored).Stored(false);
    info.Property("PrivateBuild", &T::PrivateBuild, kIgnored).Stored(false);
    info.Property("InfoInferred", &T::InfoInferred, kIgnored).Stored(false);
    info.Property("SpecialBuild", &T::SpecialBuild, kIgnored).Stored(false);
    info.Property("FileOs", &T::FileOs, kIgnored).Stored(false);
    info.Property("FileTyp", &T::FileTyp, kIgnored).Stored(false);
    info.Property("FileSubTyp", &T::FileSubTyp, kIgnored).Stored(false);
    info.Property("Created", &T::Created, kIgnored).Stored(false);
    info.Property("LastModified", &T::LastModified, kIgnored).Stored(false);
    info.Property("LastAccess", &T::LastAccess, kIgnored).Stored(false);
    info.Property("ReadOnly", &T::ReadOnly, kIgnored).Stored(false);
    info.Property("Archive", &T::Archive, kIgnored).Stored(false);
    info.Property("Hidden", &T::Hidden, kIgnored).Stored(false);
    info.Property("System", &T::System, kIgnored).Stored(false);
    info.Property("Directory", &T::Directory, kIgnored).Stored(false);
    info.Property("AnyFile", &T::AnyFile, kIgnored).Stored(false);
    info.Property("Compressed", &T::Compressed, kIgnored).Stored(false);
    info.Property("VolumeId", &T::VolumeId, kIgnored).Stored(false);
}

void TRYXVersionInfo::AfterConstruction() {
    Inherited::AfterConstruction();
    // No name has been set at this point, so this describes the running program; `Loaded` reads
    // again once the form file has been applied.
    GetInfos();
}

void TRYXVersionInfo::Loaded() {
    Inherited::Loaded();
    GetInfos();
}

void TRYXVersionInfo::SetRetrieveFile(const std::string& fileName) {
    // Setting the same name again reads nothing. To pick up changes in the file itself, call
    // `GetInfos`.
    if (SetField(retrieveFilename_, fileName)) GetInfos();
}

// Resets every result but keeps `retrieveFilename_`, which is the input. A new property has to be
// added to one of these lists, or it would keep the value of the file read before.
void TRYXVersionInfo::Clear() {
    for (std::string* text : {&companyName_, &productName_, &productVersion_, &fileVersion_, &fileDescription_,
                              &internalFilename_, &originalFilename_, &legalCopyright_, &legalTrademarks_, &comments_,
                              &fileSubTyp_, &created_, &lastModified_, &lastAccess_}) {
        text->clear();
    }
    fileOs_ = TRYXFileOs::foUNKNOWN;
    fileTyp_ = ftUNKNOWN;
    // The attributes go too, so that a missing file does not show those of the one before.
    for (bool* flag : {&debug_, &preRelease_, &patched_, &privateBuild_, &infoInferred_, &specialBuild_, &readOnly_,
                       &archive_, &hidden_, &system_, &directory_, &anyFile_, &compressed_, &volumeId_}) {
        *flag = false;
    }
}

void TRYXVersionInfo::GetInfos() {
    if (IsDestroying()) return;
    const std::string fileName = retrieveFilename_.empty() ? TApplication::ExeName() : retrieveFilename_;
    // Comes before the first early return, so that a missing file leaves nothing behind from the
    // last one.
    Clear();

    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    if (!FileExists(fileName) || attributes == INVALID_FILE_ATTRIBUTES) return;
    readOnly_ = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    archive_ = (attributes & FILE_ATTRIBUTE_ARCHIVE) != 0;
    hidden_ = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    system_ = (attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    directory_ = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    anyFile_ = (attributes & FILE_ATTRIBUTE_NORMAL) != 0;
    compressed_ = (attributes & FILE_ATTRIBUTE_COMPRESSED) != 0;
    constexpr DWORD kVolumeId = 8;
    volumeId_ = (attributes & kVolumeId) != 0;

    // The two parts do not depend on each other: if the times cannot be read, the version still
    // is.
    ReadTimes(fileName);
    ReadVersion(fileName);
}

void TRYXVersionInfo::ReadTimes(const std::string& fileName) {
    // Sharing is granted for reading only, so the opening fails while another program has the file
    // open for writing. The three times then stay empty.
    const TKernelHandle file = AdoptKernelHandle(
        CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    FILETIME creation{}, access{}, write{};
    if (!file || !GetFileTime(file.get(), &creation, &access, &write)) return;
    created_ = TimeText(creation);
    lastAccess_ = TimeText(access);
    lastModified_ = TimeText(write);
}

void TRYXVersionInfo::ReadVersion(const std::string& fileName) {
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(fileName.c_str(), &unused);
    // The file has no version resource; texts, flags and types stay as `Clear` left them.
    if (size == 0) return;
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExA(fileName.c_str(), GetFileExInfoStandard, &file)) return;
    const std::uint64_t fileSize = std::uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
    // Checked before the buffer is allocated, since `size` comes from the file's own data. A file
    // of 10,000 bytes may ask for up to 30,000.
    if (size > fileSize * kGrowthAllowed) return;
    std::vector<std::uint8_t> bytes(size);
    if (!GetFileVersionInfoA(fileName.c_str(), 0, size, bytes.data())) return;

    const TVersionResource resource(bytes);
    // Only the first translation is used. Its low word is the language and its high word the code
    // page, so 0x04B00409 names the table "040904B0". The case of the hexadecimal digits does not
    // matter, because `Find` ignores it.
    const std::u16string table = resource.Translations().empty()
                                     ? Wide(kNoTranslation)
                                     : Wide(IntToHex(LOWORD(resource.Translations().front()), 4) +
                                            IntToHex(HIWORD(resource.Translations().front()), 4));
    // The left side holds the names used in the resource, which can differ from the property's
    // own: "InternalName" fills `internalFilename_`.
    const std::pair<const char*, std::string*> keys[] = {
        {"ProductName", &productName_},           {"CompanyName", &companyName_},
        {"ProductVersion", &productVersion_},     {"LegalCopyright", &legalCopyright_},
        {"LegalTrademarks", &legalTrademarks_},   {"Comments", &comments_},
        {"OriginalFilename", &originalFilename_}, {"InternalName", &internalFilename_},
        {"FileDescription", &fileDescription_},   {"FileVersion", &fileVersion_},
    };
    for (const auto& [key, property] : keys) {
        // A key that is not there leaves its property empty.
        if (const auto value = resource.Find(table, Wide(key))) *property = Ansi(*value);
    }

    const auto& fixed = resource.Fixed();
    // Without a fixed part the texts read above remain, the flags stay false and the types
    // unknown.
    if (!fixed) return;
    const std::uint32_t flags = fixed->FileFlags;
    debug_ = (flags & VS_FF_DEBUG) != 0;
    preRelease_ = (flags & VS_FF_PRERELEASE) != 0;
    patched_ = (flags & VS_FF_PATCHED) != 0;
    privateBuild_ = (flags & VS_FF_PRIVATEBUILD) != 0;
    infoInferred_ = (flags & VS_FF_INFOINFERRED) != 0;
    specialBuild_ = (flags & VS_FF_SPECIALBUILD) != 0;
    // The high word names the system and the low word is dropped: 0x00040004 gives 4, which is
    // `foNT`. Anything above that counts as unknown.
    const std::uint32_t system = HIWORD(fixed->FileOS);
    fileOs_ = system <= static_cast<std::uint32_t>(TRYXFileOs::foNT) ? static_cast<TRYXFileOs>(system)
                                                                     : TRYXFileOs::foUNKNOWN;
    fileTyp_ = TypeOf(fixed->FileType);
    // Needs `fileTyp_` from the line before, as the same number means different things for a
    // driver and a font.
    fileSubTyp_ = SubTypeOf(fileTyp_, fixed->FileSubtype);
}

}  // namespace ryx
