#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/stream.h>

#include <string>
#include <string_view>
#include <vector>

// A list file holds the items of one container behind a signature and a table of their positions, so that one item can
// be read without the others. docs/formats.md describes the bytes.

namespace ryx {

class TRYXListItem;

/// The kinds of list file. No container is of the kind `icRTF`; such files are only recognised.
RYX_ENUM(TRYXListItemClassType, icImageList, icBitmap, icWave, icStringList, icRTF, icInvalid);

/// Where in a list file each item begins.
using TRYXItemOffsets = std::vector<int>;

/// What the head of a list file says.
struct TRYXListFileInfo {
    TRYXListItemClassType Kind = TRYXListItemClassType::icInvalid;
    int Count = 0;
    TRYXItemOffsets Offsets;  ///< Empty for `icInvalid`.
};

/// The suffix of a list file, and that of a file that holds one item. Both are empty for `icInvalid`.
RYX_API std::string RYXICGetSuffix(TRYXListItemClassType kind, bool withDot);
RYX_API std::string RYXICGetItemSuffix(TRYXListItemClassType kind, bool withDot);

/// The text with which a list file begins, after its length byte.
RYX_API std::string_view ListSignature(TRYXListItemClassType kind);

/// Takes a signature from the stream, and tells its kind.
RYX_API TRYXListItemClassType ReadListSignature(TStream& stream);

/// Raises the error for a file of the wrong kind. `name` is that of the file, or of the class that refuses it.
[[noreturn]] RYX_API void RaiseWrongFileKind(std::string_view name);

/// Raises `EReadError` when a list file's count does not fit its size.
RYX_API TRYXListFileInfo RYXListGetFileType(const std::string& fileName);

/// Reads one item. An index outside `offsets` raises `EListError`, and an offset outside the stream `EReadError`.
RYX_API void RYXListGetItemFromStream(TStream& stream, const TRYXItemOffsets& offsets, int index, TRYXListItem& item);

/// Reads one item of a file that must be of that `kind`.
RYX_API void RYXListGetItemFromFile(const std::string& fileName, TRYXListItemClassType kind, int index,
                                    TRYXListItem& item);

/// For reading several items of one file, with the offsets that `RYXListGetFileType` gave.
RYX_API void RYXListGetItemFromFile(const std::string& fileName, const TRYXItemOffsets& offsets, int index,
                                    TRYXListItem& item);

}  // namespace ryx
