#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/exception.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ryx {

RYX_EXCEPTION(EDatabaseError, Exception);

/// What a field holds. Memos and blobs hold their bytes as text.
RYX_ENUM(TFieldType, ftUnknown, ftString, ftInteger, ftBoolean, ftFloat, ftDateTime, ftBlob, ftMemo);

/// One value of a record: empty for null, else the kind that its field's type keeps (text for strings, memos and
/// blobs, a 64-bit integer, a double for numbers and date-times, a Boolean).
using TFieldValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

inline bool IsNull(const TFieldValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// One record of a data set, its values in the order in which the fields were defined. `Id` names it for bookmarks as
/// long as it exists; no other record of the data set ever gets the same.
struct TRecord {
    std::uint64_t Id = 0;
    std::vector<TFieldValue> Values;
};

/// A place in a data set that stays with its record while records come and go.
struct TBookmark {
    std::uint64_t Id = 0;

    explicit operator bool() const { return Id != 0; }
    bool operator==(const TBookmark&) const = default;
};

}  // namespace ryx
