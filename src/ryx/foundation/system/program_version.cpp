/*
 * Reads one text from the version resource of the running program's own file. The whole resource
 * is loaded again for each call. Its first translation entry gives the name of the string table,
 * and that name together with the value's name forms the path of the text.
 */
#include <ryx/foundation/system/program_version.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/runtime/win32.h>

#include <cstring>
#include <vector>

namespace ryx {
namespace {

std::string ValueName(TRYXVersionInfoType kind) {
    using enum TRYXVersionInfoType;
    switch (kind) {
        case viCompany: return IDS_COMPANYNAME;
        case viName: return IDS_PRODUCTNAME;
        case viVersion: return IDS_PRODUCTVERSION;
        case viCopyright: return IDS_LEGALCOPYRIGHT;
        case viTrademark: return "LegalTrademarks";
        case viDescription: return IDS_FILEDESCRIPTION;
        case viComments: return IDS_COMMENTS;
    }
    return "";
}

/// Empty when there is no such value.
std::string_view Query(std::vector<char>& resource, const std::string& path) {
    // The returned view points into the resource's buffer, so the vector must outlive it
    // unchanged.
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(resource.data(), path.c_str(), &value, &size)) return {};
    return {static_cast<const char*>(value), size};
}

/// The language and code page of the first translation, or else those of US English.
std::string StringTableName(std::vector<char>& resource) {
    constexpr int kDigits = 4;
    const std::string_view translations = Query(resource, "\\VarFileInfo\\Translation");
    DWORD first = 0;
    if (translations.size() < sizeof first) return "040904E4";
    std::memcpy(&first, translations.data(), sizeof first);
    // The bytes 09 04 E4 04 load as 0x04E40409, whose low and high words give "0409" and "04E4",
    // joined as the table's name.
    return IntToHex(LOWORD(first), kDigits) + IntToHex(HIWORD(first), kDigits);
}

}  // namespace

std::string RYXSIVersionInfo(TRYXVersionInfoType kind) {
    const std::string program = ParamStr(0);
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &unused);
    std::vector<char> resource(size);
    if (size == 0 || !GetFileVersionInfoA(program.c_str(), 0, size, resource.data())) return "";

    const std::string_view text =
        Query(resource, "\\StringFileInfo\\" + StringTableName(resource) + '\\' + ValueName(kind));
    // The size may count the closing null, which the result must not contain; if none is found,
    // the whole view is kept.
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace ryx
