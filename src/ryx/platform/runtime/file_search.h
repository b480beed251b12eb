#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

#include <cstdint>
#include <memory>
#include <string>

// Walking the entries of a folder.

namespace ryx {

/// Attributes of a directory entry, as `FindFirst` filters them.
inline constexpr unsigned faReadOnly = 0x01;
inline constexpr unsigned faHidden = 0x02;
inline constexpr unsigned faSysFile = 0x04;
inline constexpr unsigned faVolumeID = 0x08;
inline constexpr unsigned faDirectory = 0x10;
inline constexpr unsigned faArchive = 0x20;
inline constexpr unsigned faAnyFile = 0x3F;

/// One entry found by `FindFirst` or `FindNext`, and the search that goes on from it, which ends with the record.
struct RYX_API TSearchRec {
    std::string Name;
    unsigned Attr = 0;
    std::int64_t Size = 0;
    /// All that Windows told of the entry, its three times among it.
    WIN32_FIND_DATAA FindData{};

    struct TCloser {
        void operator()(HANDLE handle) const noexcept { ::FindClose(handle); }
    };
    std::unique_ptr<void, TCloser> Handle;
    unsigned ExcludedAttributes = 0;
};

/// Finds the first entry that matches `path`, a folder and a mask such as "C:\a\*.txt", and `attributes`. Entries
/// without the attributes hidden, system, volume and directory always match; one with any of those matches only when
/// `attributes` holds all of its ones; `faAnyFile` takes every entry. Returns false when there is none.
RYX_API bool FindFirst(const std::string& path, unsigned attributes, TSearchRec& record);

/// The next entry of the search that `FindFirst` began. Returns false at the end, and then ends the search.
RYX_API bool FindNext(TSearchRec& record);

/// Ends the search before its end.
RYX_API void FindClose(TSearchRec& record);

}  // namespace ryx
