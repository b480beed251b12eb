#pragma once

#include <ryx/platform/data/record.h>

#include <string>
#include <string_view>
#include <vector>

namespace ryx {

/// One column of a table file: its name, its type and, for strings, its size.
struct TCsvColumn {
    std::string Name;
    TFieldType Type = TFieldType::ftString;
    int Size = 0;

    bool operator==(const TCsvColumn&) const = default;
};

/// A table as a file of comma-separated values holds it.
struct TCsvTable {
    std::vector<TCsvColumn> Columns;
    std::vector<std::vector<TFieldValue>> Rows;
};

/// Reads a table of comma-separated values with quotes as RFC 4180 has them. The first row names the columns, each as
/// "Name" (a string of up to 255 characters) or "Name:Type", where the type is String, String(size), Integer, Float,
/// Boolean, DateTime, Memo or Blob, whatever its case. In the rows, a cell without quotes that is empty is null and
/// `""` is the empty text; integers and numbers are written in the C locale ("-2.5"), Booleans as true or false, dates
/// as "2026-12-29" with an optional "14:30:00" or "14:30:00.250", blobs in hexadecimal. Lines end in CR LF or LF; a
/// blank line is skipped, except in a table of one column, where it is a null.
/// Throws `EDatabaseError` for text that breaks these rules, naming its line.
RYX_API TCsvTable ReadCsvTable(std::string_view text);

/// Writes a table in the form that `ReadCsvTable` reads, with CR LF at the end of each line. A row holds one value for
/// each column.
RYX_API std::string WriteCsvTable(const TCsvTable& table);

}  // namespace ryx
