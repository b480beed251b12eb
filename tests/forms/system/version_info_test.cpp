#include <ryx/forms/system/version_info.h>

#include <ryx/forms/system/version_resource.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/kernel_handle.h>

#include "support/test_bed.h"

#include <cstring>
#include <string>
#include <vector>

namespace ryx::test {
namespace {

using enum TRYXFileTyp;

/// The version resource of version.rc, as the program carries it.
std::string OwnVersionResource() {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(16));
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    return {bytes, SizeofResource(nullptr, found)};
}

void Put(std::string& bytes, std::size_t offset, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

/// A library that holds nothing but a version resource of these bytes.
std::string LibraryWith(const std::string& resource) {
    constexpr std::size_t kHeaders = 0x200, kSectionRva = 0x1000, kData = 0x58;
    const std::size_t raw = (kData + resource.size() + 0x1FF) & ~std::size_t{0x1FF};
    std::string file(kHeaders + raw, '\0');
    file[0] = 'M', file[1] = 'Z';
    Put(file, 0x3C, 0x40, 4);
    std::memcpy(&file[0x40], "PE\0\0", 4);
    const std::size_t coff = 0x44, optional = coff + 20, section = optional + 240;
    Put(file, coff, 0x8664, 2);
    Put(file, coff + 2, 1, 2);
    Put(file, coff + 16, 240, 2);
    Put(file, coff + 18, 0x2022, 2);  // an executable image, a library
    Put(file, optional, 0x20B, 2);
    Put(file, optional + 24, 0x180000000, 8);
    Put(file, optional + 32, 0x1000, 4);
    Put(file, optional + 36, 0x200, 4);
    Put(file, optional + 40, 6, 2);
    Put(file, optional + 48, 6, 2);
    Put(file, optional + 56, kSectionRva + ((raw + 0xFFF) & ~std::size_t{0xFFF}), 4);
    Put(file, optional + 60, kHeaders, 4);
    Put(file, optional + 68, 2, 2);
    Put(file, optional + 108, 16, 4);
    Put(file, optional + 112 + 2 * 8, kSectionRva, 4);  // the resource directory
    Put(file, optional + 112 + 2 * 8 + 4, kData + resource.size(), 4);
    std::memcpy(&file[section], ".rsrc", 5);
    Put(file, section + 8, kData + resource.size(), 4);
    Put(file, section + 12, kSectionRva, 4);
    Put(file, section + 16, raw, 4);
    Put(file, section + 20, kHeaders, 4);
    Put(file, section + 36, 0x40000040, 4);

    // Kind 16, name 1, language 0x409, each a directory of one entry, then the data's place and size.
    const std::size_t at = kHeaders;
    const std::pair<int, std::size_t> levels[] = {{16, 0x18}, {1, 0x30}, {0x409, 0x48}};
    for (std::size_t level = 0; level < 3; ++level) {
        const std::size_t directory = at + level * 0x18;
        Put(file, directory + 14, 1, 2);
        Put(file, directory + 16, levels[level].first, 4);
        Put(file, directory + 20, levels[level].second | (level < 2 ? 0x80000000 : 0), 4);
    }
    Put(file, at + 0x48, kSectionRva + kData, 4);
    Put(file, at + 0x4C, resource.size(), 4);
    std::memcpy(&file[at + kData], resource.data(), resource.size());
    return file;
}

/// The offset of the fixed part's fields, which follow its signature.
std::size_t FixedPart(const std::string& resource) {
    const std::size_t signature = resource.find("\xBD\x04\xEF\xFE");
    EXPECT_NE(signature, std::string::npos);
    return signature;
}

std::string Utf16(std::string_view text) {
    std::string wide;
    for (const char c : text) wide += {c, '\0'};
    return wide;
}

class VersionInfo : public TFormTest {
protected:
    TRYXVersionInfo& Read(const std::string& fileName) {
        auto& info = Make<TRYXVersionInfo>();
        info.SetRetrieveFile(fileName);
        return info;
    }

    TRYXVersionInfo& ReadResource(const std::string& resource) {
        return Read(Folder.Write("probe.dll", LibraryWith(resource)));
    }

    TTempFolder Folder;
};

TEST_F(VersionInfo, WithoutAFileNameItReadsTheProgram) {
    auto& info = Make<TRYXVersionInfo>();
    EXPECT_EQ(info.ProductName(), "RYX-Kit");
    EXPECT_EQ(info.InternalFilename(), "ryx");
    EXPECT_EQ(info.FileTyp(), ftDLL);
    EXPECT_FALSE(info.LastModified().empty());
}

TEST_F(VersionInfo, TheTextsAreReadInTheLanguageThatTheTranslationNames) {
    auto& info = ReadResource(OwnVersionResource());
    EXPECT_EQ(info.CompanyName(),
              "Pr\xFC"
              "fstand GmbH");
    EXPECT_EQ(info.ProductName(), "Versionsprobe");
    EXPECT_EQ(info.ProductVersion(), "5.6");
    EXPECT_EQ(info.FileVersion(), "1.2.3.4");
    EXPECT_EQ(info.FileDescription(), "Liest die eigene Version");
    EXPECT_EQ(info.InternalFilename(), "probe");
    EXPECT_EQ(info.OriginalFilename(), "probe.exe");
    EXPECT_EQ(info.LegalCopyright(),
              "(c) Pr\xFC"
              "fstand");
    EXPECT_EQ(info.LegalTrademarks(), "");
    EXPECT_EQ(info.Comments(), "Kein Warenzeichen");
    EXPECT_TRUE(info.Debug());
    EXPECT_TRUE(info.SpecialBuild());
    EXPECT_FALSE(info.PreRelease() || info.Patched() || info.PrivateBuild() || info.InfoInferred());
    EXPECT_EQ(info.FileOs(), TRYXFileOs::foNT);
    EXPECT_EQ(info.FileTyp(), ftAPP);
    EXPECT_EQ(info.FileSubTyp(), "0");
    EXPECT_FALSE(info.Created().empty());
    EXPECT_FALSE(info.LastModified().empty());
    EXPECT_FALSE(info.LastAccess().empty());
    EXPECT_FALSE(info.Directory());
}

TEST_F(VersionInfo, WithoutATranslationTheUSTableIsRead) {
    std::string resource = OwnVersionResource();
    const std::size_t key = resource.find(Utf16("Translation"));
    ASSERT_NE(key, std::string::npos);
    resource[key] = 'X';
    auto& info = ReadResource(resource);
    EXPECT_EQ(info.CompanyName(), "Test Bench Ltd");
    EXPECT_EQ(info.LegalTrademarks(), "Probe(tm)");
    EXPECT_EQ(info.FileVersion(), "");
    EXPECT_EQ(info.FileTyp(), ftAPP);
}

TEST_F(VersionInfo, TheKindOfAFileIsNamedForDriversAndFonts) {
    const struct {
        std::uint32_t Type, Subtype;
        TRYXFileTyp Typ;
        const char* SubTyp;
    } cases[] = {
        {3, 1, ftDRV, "Printer"},   {3, 0, ftDRV, "UNKNWON"},  {3, 10, ftDRV, "Comm"}, {3, 11, ftDRV, "11"},
        {4, 3, ftFONT, "TrueType"}, {4, 1, ftFONT, "Raster"},  {4, 0, ftFONT, "0"},    {2, 7, ftDLL, "7"},
        {5, 0, ftVXD, "0"},         {7, 0, ftSTATIC_LIB, "0"}, {6, 0, ftUNKNOWN, "0"}, {0x103, 0, ftDRV, "UNKNWON"},
    };
    const std::string own = OwnVersionResource();
    for (const auto& [type, subtype, typ, subTyp] : cases) {
        std::string resource = own;
        Put(resource, FixedPart(resource) + 36, type, 4);
        Put(resource, FixedPart(resource) + 40, subtype, 4);
        auto& info = ReadResource(resource);
        EXPECT_EQ(info.FileTyp(), typ) << type;
        EXPECT_EQ(info.FileSubTyp(), subTyp) << type << ", " << subtype;
        info.Free();
    }
}

TEST_F(VersionInfo, ADamagedResourceGivesWhatCanBeReadOfIt) {
    const std::string own = OwnVersionResource();
    const std::size_t strings = own.find(Utf16("StringFileInfo")) - 6;
    const struct {
        std::size_t Offset;
        std::uint16_t Value;
        const char* Company;
        bool Fixed;
    } cases[] = {
        {0, 0xFFFF, "", false},           // longer than the resource
        {0, 3, "", false},                // shorter than its own header
        {strings, 0xFFF0, "", true},      // the texts run past their parent
        {strings + 2, 0x7FFF, "", true},  // a value that would fill them
        {2, 0, "", false},                // no room for the fixed part
    };
    for (const auto& [offset, value, company, fixed] : cases) {
        std::string resource = own;
        Put(resource, offset, value, 2);
        auto& info = ReadResource(resource);
        EXPECT_EQ(info.CompanyName(), company) << offset;
        EXPECT_EQ(info.Debug(), fixed) << offset;
        EXPECT_FALSE(info.Created().empty());
        info.Free();
    }
}

TEST_F(VersionInfo, AFileWithoutAResourceHasItsAttributesAndTimes) {
    const std::string name = Folder.Write("plain.txt", "text");
    SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    auto& info = Read(name);
    EXPECT_TRUE(info.Hidden());
    EXPECT_TRUE(info.ReadOnly());
    EXPECT_FALSE(info.System() || info.Directory() || info.Compressed() || info.VolumeId());
    // Wine marks every file for archiving, and none as normal.
    const DWORD attributes = GetFileAttributesA(name.c_str());
    EXPECT_EQ(info.Archive(), (attributes & FILE_ATTRIBUTE_ARCHIVE) != 0);
    EXPECT_EQ(info.AnyFile(), (attributes & FILE_ATTRIBUTE_NORMAL) != 0);
    EXPECT_FALSE(info.LastModified().empty());
    EXPECT_EQ(info.CompanyName(), "");
    EXPECT_EQ(info.FileTyp(), ftUNKNOWN);
    EXPECT_EQ(info.FileSubTyp(), "");

    // A file that is not there leaves nothing of the one before, its attributes neither.
    info.SetRetrieveFile(Folder.Path("missing.txt"));
    EXPECT_FALSE(info.Hidden());
    EXPECT_FALSE(info.ReadOnly());
    EXPECT_FALSE(info.Archive());
    EXPECT_EQ(info.LastModified(), "");
    SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(VersionInfo, TheTimesAreLocalAndFormatted) {
    const std::string name = Folder.Write("dated.txt", "text");
    {
        const TKernelHandle file =
            AdoptKernelHandle(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        SYSTEMTIME local{.wYear = 2004,
                         .wMonth = 2,
                         .wDayOfWeek = 0,
                         .wDay = 29,
                         .wHour = 13,
                         .wMinute = 5,
                         .wSecond = 7,
                         .wMilliseconds = 0};
        FILETIME localTime{}, utc{};
        SystemTimeToFileTime(&local, &localTime);
        LocalFileTimeToFileTime(&localTime, &utc);
        SetFileTime(file.get(), &utc, &utc, &utc);
    }
    auto& info = Read(name);
    EXPECT_EQ(info.Created(), "2/29/2004 1:05:07 PM");
    EXPECT_EQ(info.LastModified(), "2/29/2004 1:05:07 PM");
}

TEST_F(VersionInfo, OnlyTheFileNameIsStored) {
    const std::string name = Folder.Write("stored.txt", "text");
    auto& info = Read(name);
    EXPECT_EQ(FormText(info), "object TRYXVersionInfo\n  RetrieveFilename = '" + name + "'\nend\n");
}

TEST_F(VersionInfo, AFormFileThatSetsWhatIsReadChangesNothing) {
    const std::string name = Folder.Write("plain.txt", "text");
    const auto form = Create<TForm>();
    ReadFormText("object Form: TForm\n object Info: TRYXVersionInfo\n RetrieveFilename = '" + name +
                     "'\n CompanyName = 'Other'\n Debug = True\n FileOs = foDOS\n FileTyp = ftFONT\n"
                     " LastModified = 'never'\n ReadOnly = True\n Directory = True\n end\nend",
                 *form);
    const auto& info = form->Component<TRYXVersionInfo>("Info");
    EXPECT_EQ(info.CompanyName(), "");
    EXPECT_FALSE(info.Debug());
    EXPECT_EQ(info.FileOs(), TRYXFileOs::foUNKNOWN);
    EXPECT_EQ(info.FileTyp(), ftUNKNOWN);
    EXPECT_NE(info.LastModified(), "never");
    EXPECT_FALSE(info.LastModified().empty());
    EXPECT_FALSE(info.ReadOnly());
    EXPECT_FALSE(info.Directory());
}

}  // namespace
}  // namespace ryx::test
