#pragma once

#include <ryx/foundation/base/ryx_component.h>

#include <string>

namespace ryx {

/// The system that a file was built for.
RYX_ENUM(TRYXFileOs, foUNKNOWN, foDOS, foOS216, foOS232, foNT);

/// What a file is. A static library counts as `ftSTATIC_LIB`, whose place here differs from its number in the file.
RYX_ENUM(TRYXFileTyp, ftUNKNOWN, ftAPP, ftDLL, ftDRV, ftFONT, ftVXD, ftSTATIC_LIB);

/// What a file says of itself and what the file system says of it: its version resource, its attributes and its three
/// times, for one file, by default the running program. All is read at once, as the component is made, loaded, or
/// given a file name, and stays as read until then. The properties but `RetrieveFilename` can only be read.
class RYX_API TRYXVersionInfo : public TRYXCustomComponent {
    RYX_CLASS(TRYXVersionInfo, TRYXCustomComponent)
    static void Describe(TClassBuilder<TRYXVersionInfo>&);

public:
    explicit TRYXVersionInfo(const TInit& init) : TRYXCustomComponent(init) {}

    /// Empty for the program's own file.
    const std::string& RetrieveFilename() const { return retrieveFilename_; }
    void SetRetrieveFile(const std::string& fileName);

    /// Reads everything afresh. A missing file leaves every property empty or false.
    void GetInfos();

    const std::string& CompanyName() const { return companyName_; }
    const std::string& ProductName() const { return productName_; }
    const std::string& ProductVersion() const { return productVersion_; }
    const std::string& FileVersion() const { return fileVersion_; }
    const std::string& FileDescription() const { return fileDescription_; }
    const std::string& InternalFilename() const { return internalFilename_; }
    const std::string& OriginalFilename() const { return originalFilename_; }
    const std::string& LegalCopyright() const { return legalCopyright_; }
    const std::string& LegalTrademarks() const { return legalTrademarks_; }
    const std::string& Comments() const { return comments_; }

    /// The flags of the fixed part.
    bool Debug() const { return debug_; }
    bool PreRelease() const { return preRelease_; }
    bool Patched() const { return patched_; }
    bool PrivateBuild() const { return privateBuild_; }
    bool InfoInferred() const { return infoInferred_; }
    bool SpecialBuild() const { return specialBuild_; }

    TRYXFileOs FileOs() const { return fileOs_; }
    TRYXFileTyp FileTyp() const { return fileTyp_; }
    /// The kind of a driver or a font by name, else the number.
    const std::string& FileSubTyp() const { return fileSubTyp_; }

    /// In local time.
    const std::string& Created() const { return created_; }
    const std::string& LastModified() const { return lastModified_; }
    const std::string& LastAccess() const { return lastAccess_; }

    bool ReadOnly() const { return readOnly_; }
    bool Archive() const { return archive_; }
    bool Hidden() const { return hidden_; }
    bool System() const { return system_; }
    bool Directory() const { return directory_; }
    /// The file has no other attribute.
    bool AnyFile() const { return anyFile_; }
    bool Compressed() const { return compressed_; }
    bool VolumeId() const { return volumeId_; }

protected:
    void AfterConstruction() override;
    void Loaded() override;

private:
    void Clear();
    void ReadTimes(const std::string& fileName);
    void ReadVersion(const std::string& fileName);

    std::string retrieveFilename_;
    std::string companyName_;
    std::string productName_;
    std::string productVersion_;
    std::string fileVersion_;
    std::string fileDescription_;
    std::string internalFilename_;
    std::string originalFilename_;
    std::string legalCopyright_;
    std::string legalTrademarks_;
    std::string comments_;
    std::string fileSubTyp_;
    std::string created_;
    std::string lastModified_;
    std::string lastAccess_;
    TRYXFileOs fileOs_ = TRYXFileOs::foUNKNOWN;
    TRYXFileTyp fileTyp_ = TRYXFileTyp::ftUNKNOWN;
    bool debug_ = false;
    bool preRelease_ = false;
    bool patched_ = false;
    bool privateBuild_ = false;
    bool infoInferred_ = false;
    bool specialBuild_ = false;
    bool readOnly_ = false;
    bool archive_ = false;
    bool hidden_ = false;
    bool system_ = false;
    bool directory_ = false;
    bool anyFile_ = false;
    bool compressed_ = false;
    bool volumeId_ = false;
};

}  // namespace ryx
