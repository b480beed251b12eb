// A table file of comma-separated values, as the in-memory data set loads it. What reads must fit its columns, and
// must come back alike from what it writes; everything else is refused as a whole with EDatabaseError.

#include <ryx/platform/data/csv_table.h>

#include "memory_limit.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Fits(const ryx::TFieldValue& value, const ryx::TCsvColumn& column) {
    using ryx::TFieldType;
    if (ryx::IsNull(value)) return true;
    switch (column.Type) {
        case TFieldType::ftInteger: return std::holds_alternative<std::int64_t>(value);
        case TFieldType::ftBoolean: return std::holds_alternative<bool>(value);
        case TFieldType::ftFloat:
        case TFieldType::ftDateTime:
            return std::holds_alternative<double>(value) && std::isfinite(std::get<double>(value));
        case TFieldType::ftString:
            return std::holds_alternative<std::string>(value) &&
                   std::ssize(std::get<std::string>(value)) <= column.Size;
        default: return std::holds_alternative<std::string>(value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ryx::TCsvTable table;
    try {
        table = ryx::ReadCsvTable(text);
    } catch (const ryx::EDatabaseError&) {
        return 0;
    }
    Require(!table.Columns.empty());
    for (const auto& row : table.Rows) {
        Require(row.size() == table.Columns.size());
        for (std::size_t i = 0; i < row.size(); ++i) Require(Fits(row[i], table.Columns[i]));
    }
    const ryx::TCsvTable again = ryx::ReadCsvTable(ryx::WriteCsvTable(table));
    Require(again.Columns == table.Columns);
    Require(again.Rows == table.Rows);
    return 0;
}
