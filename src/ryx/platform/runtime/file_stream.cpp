/*
 * Implements file streams directly on Windows handles, and a way of saving that replaces a file
 * only once its new content is complete. `SaveFileSafely` writes to a draft in the target's
 * folder, closes it, and then has the draft take the target's name. An exception on the way
 * unwinds through the draft's destructor, which deletes it.
 */
#include <ryx/platform/runtime/file_stream.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/win32.h>

#include <algorithm>
#include <array>

namespace ryx {
namespace {

// Turns what others are refused into what Windows wants, which is what they are still allowed:
// denying writes leaves `FILE_SHARE_READ`, and exclusive use leaves 0.
DWORD ShareFlags(TFileShare share) {
    switch (share) {
        case TFileShare::fmShareDenyWrite: return FILE_SHARE_READ;
        case TFileShare::fmShareDenyRead: return FILE_SHARE_WRITE;
        case TFileShare::fmShareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
        case TFileShare::fmShareExclusive: break;
    }
    return 0;
}

HANDLE Open(const std::string& path, TFileMode mode, TFileShare share) {
    const bool create = mode == TFileMode::fmCreate;
    const DWORD access = mode == TFileMode::fmOpenRead ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    HANDLE handle = CreateFileA(path.c_str(), access, ShareFlags(share), nullptr,
                                create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return handle;
    if (create) throw EFCreateError(Format(SFCreateError, path));
    throw EFOpenError(Format(SFOpenError, path));
}

// Windows counts a transfer in 32 bits, so a larger request is cut and moves fewer bytes than
// asked; callers must go by the returned count.
DWORD TransferSize(std::size_t count) {
    return static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD));
}

/// Does nothing when `from` is missing, or its file system has no such rights.
void CopyAccessRights(const std::string& from, const std::string& to) {
    DWORD size = 0;
    // The first call only asks for the size. If it fails for another reason, `size` stays 0 and
    // the second call fails too.
    GetFileSecurityA(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    TBytes rights(size);
    if (GetFileSecurityA(from.c_str(), DACL_SECURITY_INFORMATION, rights.data(), size, &size)) {
        SetFileSecurityA(to.c_str(), DACL_SECURITY_INFORMATION, rights.data());
    }
}

/// A new file beside `target`, which is deleted unless it has taken the target's place.
class TDraftFile {
public:
    explicit TDraftFile(const std::string& target) : target_(target) {
        std::array<char, MAX_PATH> name{};
        // The 0 makes Windows pick an unused name and create the file, so the name is taken from
        // here on. The target's own folder keeps both files on one volume, which the move in
        // `Commit` needs.
        if (GetTempFileNameA(ExtractFilePath(ExpandFileName(target)).c_str(), "ryx", 0, name.data()) == 0) Fail();
        path_ = name.data();
    }

    ~TDraftFile() {
        if (!path_.empty()) RemoveFile(path_);
    }

    TDraftFile(const TDraftFile&) = delete;
    TDraftFile& operator=(const TDraftFile&) = delete;

    const std::string& Path() const { return path_; }

    void Commit() {
        // The rights go on before the move, so the file does not appear under the target's name
        // with those of the draft.
        CopyAccessRights(target_, path_);
        if (!MoveFileExA(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING)) Fail();
        // An empty path tells the destructor that there is nothing left to delete. When the move
        // fails, the path is still set and the draft goes.
        path_.clear();
    }

private:
    [[noreturn]] void Fail() const { throw EFCreateError(Format(SFCreateError, target_)); }

    std::string target_;
    std::string path_;
};

}  // namespace

TFileStream::TFileStream(const std::string& path, TFileMode mode, TFileShare share)
    : handle_(Open(path, mode, share)) {}

TFileStream::~TFileStream() {
    CloseHandle(handle_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    DWORD done = 0;
    ReadFile(handle_, buffer, TransferSize(count), &done, nullptr);
    // Advances by what was really moved, so that `Position` matches the file pointer without
    // asking Windows.
    position_ += done;
    return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
    DWORD done = 0;
    WriteFile(handle_, buffer, TransferSize(count), &done, nullptr);
    position_ += done;
    return done;
}

std::int64_t TFileStream::Size() const {
    LARGE_INTEGER size{};
    GetFileSizeEx(handle_, &size);
    return size.QuadPart;
}

void TFileStream::SetPosition(std::int64_t position) {
    LARGE_INTEGER distance{};
    distance.QuadPart = position;
    if (position < 0 || !SetFilePointerEx(handle_, distance, nullptr, FILE_BEGIN)) throw EStreamError(SSeekError);
    // Reached only after the seek succeeded; a refused one keeps the old position.
    position_ = position;
}

TBytes ReadFileBytes(const std::string& path) {
    TFileStream file(path, TFileMode::fmOpenRead);
    return file.ReadBytes(file.Size());
}

void SaveFileSafely(const std::string& path, const std::function<void(TStream&)>& write) {
    TDraftFile draft(path);
    {
        // The inner block closes the file before `Commit`, because Windows does not move a file
        // that is open without delete sharing.
        TFileStream file(draft.Path(), TFileMode::fmCreate);
        write(file);
    }
    draft.Commit();
}

}  // namespace ryx
