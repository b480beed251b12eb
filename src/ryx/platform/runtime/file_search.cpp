/*
 * Walks a folder with the Windows find calls, keeping all state in the caller's record.
 * `FindFirst` sets the filter and the handle, `FindNext` moves on, and both let `Accept` skip
 * unwanted entries and fill the fields. A null handle means that no search is open.
 */
#include <ryx/platform/runtime/file_search.h>

namespace ryx {
namespace {

constexpr unsigned kFilteredAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

/// Moves on until an entry passes the filter.
bool Accept(TSearchRec& record) {
    while ((record.FindData.dwFileAttributes & record.ExcludedAttributes) != 0) {
        if (!FindNextFileA(record.Handle.get(), &record.FindData)) {
            record.Handle.reset();
            return false;
        }
    }
    record.Name = record.FindData.cFileName;
    record.Attr = record.FindData.dwFileAttributes;
    record.Size = static_cast<std::int64_t>(record.FindData.nFileSizeHigh) << 32 | record.FindData.nFileSizeLow;
    return true;
}

}  // namespace

bool FindFirst(const std::string& path, unsigned attributes, TSearchRec& record) {
    record.Handle.reset();
    // `faDirectory` alone leaves 0x0E excluded, so plain folders pass and hidden ones do not.
    record.ExcludedAttributes = ~attributes & kFilteredAttributes;
    const HANDLE handle = FindFirstFileA(path.c_str(), &record.FindData);
    // This value is not null, so the record's handle would take it for an open search.
    if (handle == INVALID_HANDLE_VALUE) return false;
    record.Handle.reset(handle);
    return Accept(record);
}

bool FindNext(TSearchRec& record) {
    if (!record.Handle) return false;
    if (!FindNextFileA(record.Handle.get(), &record.FindData)) {
        record.Handle.reset();
        return false;
    }
    return Accept(record);
}

void FindClose(TSearchRec& record) {
    record.Handle.reset();
}

}  // namespace ryx
