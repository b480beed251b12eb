/*
 * Converts between comma-separated text and a table of typed columns and values. On reading,
 * `TCsvScanner` splits the text into rows of cells, the header row becomes columns through
 * `ReadColumn`, and `ReadValue` turns each later cell into a value of its column's type. Writing
 * goes the other way through `ColumnHeader` and `WriteCell`, whose type names and value formats
 * have to stay in step with the reading side. An empty cell without quotes is a null and a quoted
 * empty cell is an empty text, a difference that both directions keep. Text that does not fit
 * raises an `EDatabaseError` with its line.
 */
#include <ryx/platform/data/csv_table.h>

#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace ryx {
namespace {

// The size of a string column whose header states none. `ReadColumn` and `ColumnHeader` both use
// it, so such a column keeps its size when it is written and read again.
constexpr int kDefaultStringSize = 255;
constexpr int kMaxStringSize = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// `Quoted` is kept beside the text because the text alone cannot tell a null from an empty string:
// `a,,b` has a null in the middle, and `a,"",b` an empty text.
struct TCell {
    std::string Text;
    bool Quoted = false;
};

/// Splits the text into rows of cells. A row ends at a line break outside quotes.
class TCsvScanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit TCsvScanner(std::string_view text) : text_(text) {}

    // A line break at the very end of the text leaves nothing behind it, so it does not start
    // another row.
    bool AtEnd() const { return position_ >= text_.size(); }
    int Line() const { return line_; }

    /// The next row; a blank line is a row of one empty cell.
    std::vector<TCell> NextRow() {
        std::vector<TCell> row;
        // Kept apart from `line_`, which moves on inside quoted cells and at the end of the row.
        rowLine_ = line_;
        while (true) {
            row.push_back(NextCell());
            if (AtEnd()) break;
            const char c = text_[position_];
            // Another cell follows a comma even at the end of the text, so `a,` is a row of two
            // cells.
            if (c == ',') {
                ++position_;
                continue;
            }
            // `NextCell` stops at a comma, a line break or the end of the text, so only a line
            // break is left here.
            SkipLineBreak();
            break;
        }
        return row;
    }

    int RowLine() const { return rowLine_; }

private:
    TCell NextCell() {
        TCell cell;
        if (position_ < text_.size() && text_[position_] == '"') {
            cell.Quoted = true;
            ++position_;
            while (true) {
                // Names the line where the row began, since the scan has by now run to the end of
                // the text, far from the open quote.
                if (AtEnd()) throw Error(rowLine_, "a quoted cell is not closed");
                const char c = text_[position_++];
                if (c == '"') {
                    // Two quotes in a row stand for one: `"a""b"` gives `a"b`. A single quote
                    // closes the cell.
                    if (position_ < text_.size() && text_[position_] == '"') {
                        cell.Text += '"';
                        ++position_;
                        continue;
                    }
                    break;
                }
                // Line breaks belong to a quoted cell and are kept in its text. CR LF counts as
                // one line, through its LF.
                if (c == '\n') ++line_;
                cell.Text += c;
            }
            // Only a separator or the end may follow the closing quote, so `"a"b` is refused
            // rather than joined.
            if (!AtEnd() && text_[position_] != ',' && text_[position_] != '\r' && text_[position_] != '\n') {
                throw Error(line_, "a quoted cell goes on after its closing quote");
            }
            return cell;
        }
        // The search also stops at a quote, so that `ab"c` is found and refused. When nothing is
        // found, the cell runs to the end of the text.
        const std::size_t end = std::min(text_.find_first_of(",\r\n\"", position_), text_.size());
        if (end < text_.size() && text_[end] == '"') throw Error(line_, "a quote stands inside a cell without quotes");
        cell.Text = text_.substr(position_, end - position_);
        position_ = end;
        return cell;
    }

    // Takes CR, LF or CR LF as one break. The caller must have made sure that the text is not at
    // its end.
    void SkipLineBreak() {
        if (text_[position_] == '\r') ++position_;
        if (position_ < text_.size() && text_[position_] == '\n') ++position_;
        ++line_;
    }

public:
    // Builds the exception and leaves the throwing to the caller. It is static so that the
    // functions that parse headers and values can report a line without a scanner.
    static EDatabaseError Error(int line, std::string_view what) {
        return EDatabaseError(Format("Line %d of the table: %s", line, what));
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
    int rowLine_ = 1;
};

TCsvColumn ReadColumn(const TCell& cell, int line) {
    // The last colon splits the name from the type, so `a:b:Integer` is an integer column named
    // `a:b`. Without a colon the whole cell is the name, and the type stays as `TCsvColumn` sets
    // it.
    const std::size_t colon = cell.Text.rfind(':');
    TCsvColumn column;
    column.Name = Trim(cell.Text.substr(0, colon));
    if (column.Name.empty()) throw TCsvScanner::Error(line, "a column has no name");
    if (colon == std::string::npos) {
        column.Size = kDefaultStringSize;
        return column;
    }
    std::string type = Trim(std::string_view(cell.Text).substr(colon + 1));
    if (const std::size_t open = type.find('('); open != std::string::npos) {
        if (type.back() != ')') throw TCsvScanner::Error(line, "the size of column " + column.Name + " is not closed");
        // Takes what lies between the parentheses. In `String(20)` the open one is at 6 and the
        // length is 10, so two characters are taken from 7 on.
        const std::string digits = Trim(std::string_view(type).substr(open + 1, type.size() - open - 2));
        const auto size = TryStrToInt(digits);
        // A leading `$` is refused even where `TryStrToInt` would accept it, so a size has to be
        // written in plain digits.
        if (!size || *size < 1 || *size > kMaxStringSize || digits.empty() || digits[0] == '$') {
            throw TCsvScanner::Error(line, "column " + column.Name + " has an invalid size");
        }
        column.Size = *size;
        type = Trim(std::string_view(type).substr(0, open));
    }
    // `ColumnHeader` writes these names, so a type that is added or renamed here has to change
    // there too.
    static constexpr std::pair<std::string_view, TFieldType> kTypes[] = {
        {"String", TFieldType::ftString},   {"Integer", TFieldType::ftInteger},   {"Float", TFieldType::ftFloat},
        {"Boolean", TFieldType::ftBoolean}, {"DateTime", TFieldType::ftDateTime}, {"Memo", TFieldType::ftMemo},
        {"Blob", TFieldType::ftBlob},
    };
    const auto* found =
        std::ranges::find_if(kTypes, [&type](const auto& entry) { return CompareText(entry.first, type) == 0; });
    if (found == std::end(kTypes)) throw TCsvScanner::Error(line, "column " + column.Name + " has an unknown type");
    column.Type = found->second;
    if (column.Type == TFieldType::ftString) {
        // A stated size is at least 1, so 0 means that the header gave none.
        if (column.Size == 0) column.Size = kDefaultStringSize;
    } else if (column.Size != 0) {
        throw TCsvScanner::Error(line, "only a string column has a size");
    }
    return column;
}

// Reads exactly `count` decimal digits and gives nothing if the text is too short or holds another
// character, a sign or blank included. Callers may therefore ask for a place before they know the
// length.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Accepts three fixed layouts, told apart by length: `2024-02-09` has 10 characters, `2024-02-09
// 07:05:00` has 19 and `2024-02-09 07:05:00.250` has 23. A text of another length or with other
// separators gives nothing.
std::optional<TDateTime> ReadDateTime(std::string_view text) {
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    // The digits are tested first: once the day has been found, the text has at least ten
    // characters, and places 4 and 7 can be read.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto date = TryEncodeDate(*year, *month, *day);
    if (!date) return std::nullopt;
    if (text.size() == 10) return date;
    // This has to come before the separators are read, as it ensures that places 10, 13 and 16
    // exist, and place 19 in the longer form.
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    const auto milli = text.size() == 23 ? Digits(text, 20, 3) : std::optional<int>(0);
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':' || (text.size() == 23 && text[19] != '.')) {
        return std::nullopt;
    }
    if (!hour || !minute || !second || !milli) return std::nullopt;
    const auto time = TryEncodeTime(*hour, *minute, *second, *milli);
    if (!time) return std::nullopt;
    return CombineDateTime(*date, *time);
}

// Picks the shortest of the layouts that `ReadDateTime` accepts. Midnight leaves only the date, so
// a date without a time reads back as the same value, and milliseconds appear only when they are
// not zero: 5 gives `.005`.
std::string WriteDateTime(TDateTime value) {
    const TDateParts date = DecodeDate(value);
    const TTimeParts time = DecodeTime(value);
    char text[32];
    if (time == TTimeParts{}) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    } else if (time.Millisecond == 0) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.Year, date.Month, date.Day, time.Hour,
                      time.Minute, time.Second);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", date.Year, date.Month, date.Day,
                      time.Hour, time.Minute, time.Second, time.Millisecond);
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

TFieldValue ReadValue(const TCell& cell, const TCsvColumn& column, int line) {
    // Tested before the type, so a null is possible in a column of any type. A quoted empty cell
    // goes on: it is an empty text or blob, but an error in an integer, float, boolean or date
    // column.
    if (cell.Text.empty() && !cell.Quoted) return {};
    const std::string_view text = cell.Text;
    const auto invalid = [&](std::string_view kind) {
        // Only the first 40 bytes are quoted, to keep the message short when a cell is long.
        return TCsvScanner::Error(line,
                                  Format("'%s' is not %s, as column %s needs", text.substr(0, 40), kind, column.Name));
    };
    switch (column.Type) {
        case TFieldType::ftInteger: {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // `from_chars` stops at the first character that it cannot use, so the end is compared
            // too: `12x` would otherwise pass as 12. Blanks, a leading plus and numbers beyond 64
            // bits are refused as well.
            if (error != std::errc() || end != text.data() + text.size()) throw invalid("an integer");
            return value;
        }
        case TFieldType::ftFloat: {
            double value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // `from_chars` also accepts `inf` and `nan`, which the last test keeps out.
            if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
                throw invalid("a number");
            }
            return value;
        }
        case TFieldType::ftBoolean:
            if (CompareText(text, "true") == 0) return true;
            if (CompareText(text, "false") == 0) return false;
            throw invalid("true or false");
        case TFieldType::ftDateTime: {
            const auto value = ReadDateTime(text);
            if (!value) throw invalid("a date");
            return *value;
        }
        case TFieldType::ftBlob: {
            // Two digits make one byte, so an odd number cannot be complete. `4a` gives 4 * 16 +
            // 10 = 74.
            if (text.size() % 2 != 0) throw invalid("hexadecimal bytes");
            std::string bytes(text.size() / 2, '\0');
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                const int high = HexDigit(text[2 * i]);
                const int low = HexDigit(text[2 * i + 1]);
                if (high < 0 || low < 0) throw invalid("hexadecimal bytes");
                bytes[i] = static_cast<char>(high * 16 + low);
            }
            return bytes;
        }
        case TFieldType::ftString:
            // The size counts bytes, so a character outside ASCII takes more than one of them in
            // UTF-8.
            if (std::ssize(text) > column.Size) throw invalid("a text short enough");
            return std::string(text);
        default: return std::string(text);
    }
}

std::string Quoted(std::string_view text) {
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"') cell += '"';
        cell += c;
    }
    return cell + '"';
}

// The form follows the type that the value holds. The column matters in two cases only: a `double`
// may be a date, and a string may be the bytes of a blob.
std::string WriteCell(const TFieldValue& value, const TCsvColumn& column) {
    if (IsNull(value)) return {};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value)) {
        if (column.Type == TFieldType::ftDateTime) return WriteDateTime(*number);
        char text[32];
        // Without a given precision, `to_chars` writes the shortest text that reads back as the
        // same `double`, whatever the locale.
        const auto [end, error] = std::to_chars(text, text + sizeof text, *number);
        return std::string(text, error == std::errc() ? end : text);
    }
    const std::string& text = std::get<std::string>(value);
    if (column.Type == TFieldType::ftBlob) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(text.size() * 2);
        for (const char c : text) {
            // The cast matters where `char` is signed: a byte above 127 would be negative and
            // index outside the table.
            hex += kHex[static_cast<unsigned char>(c) >> 4];
            hex += kHex[static_cast<unsigned char>(c) & 15];
        }
        // An empty blob is written as two quotes, as an empty cell would read back as a null.
        return hex.empty() ? "\"\"" : hex;
    }
    // An empty text needs quotes for the same reason. Otherwise they are added only where a comma,
    // a quote or a line break would upset the scanner.
    const bool plain = !text.empty() && text.find_first_of(",\"\r\n") == std::string::npos;
    return plain ? text : Quoted(text);
}

// Writes the type even for a plain string column. The name `a:b` becomes `a:b:String(255)`, and
// since `ReadColumn` splits at the last colon, it comes back whole.
std::string ColumnHeader(const TCsvColumn& column) {
    std::string name = column.Name;
    switch (column.Type) {
        case TFieldType::ftString:
            name += Format(":String(%d)", column.Size > 0 ? column.Size : kDefaultStringSize);
            break;
        case TFieldType::ftInteger: name += ":Integer"; break;
        case TFieldType::ftFloat: name += ":Float"; break;
        case TFieldType::ftBoolean: name += ":Boolean"; break;
        case TFieldType::ftDateTime: name += ":DateTime"; break;
        case TFieldType::ftMemo: name += ":Memo"; break;
        case TFieldType::ftBlob: name += ":Blob"; break;
        case TFieldType::ftUnknown: name += ":String"; break;
    }
    // The quotes go around name and type together, because the scanner removes them before
    // `ReadColumn` looks for the colon.
    return name.find_first_of(",\"\r\n") == std::string::npos ? name : Quoted(name);
}

}  // namespace

TCsvTable ReadCsvTable(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    TCsvScanner scanner(text);
    TCsvTable table;
    // Text that is empty, or that holds nothing but the byte-order mark, ends here.
    if (scanner.AtEnd()) throw TCsvScanner::Error(1, "the header row is missing");
    for (const TCell& cell : scanner.NextRow()) {
        TCsvColumn column = ReadColumn(cell, 1);
        for (const TCsvColumn& other : table.Columns) {
            // Names are compared with `CompareText`, the same function that matches the type
            // names.
            if (CompareText(other.Name, column.Name) == 0)
                throw TCsvScanner::Error(1, "two columns are named " + column.Name);
        }
        table.Columns.push_back(std::move(column));
    }
    while (!scanner.AtEnd()) {
        std::vector<TCell> cells = scanner.NextRow();
        // The scanner has already moved past the row, so its current line would be wrong for
        // errors in these cells.
        const int line = scanner.RowLine();
        // A blank line holds no record, unless the table has one column and it is a null.
        if (cells.size() == 1 && cells[0].Text.empty() && !cells[0].Quoted && table.Columns.size() > 1) continue;
        // Must come before the loop below, which uses the cell's index for both `Columns` and
        // `row`.
        if (cells.size() > table.Columns.size()) throw TCsvScanner::Error(line, "the row has more cells than columns");
        // Sized by the columns rather than the cells, so a row that ends early has nulls in the
        // columns that are left.
        std::vector<TFieldValue> row(table.Columns.size());
        for (std::size_t i = 0; i < cells.size(); ++i) row[i] = ReadValue(cells[i], table.Columns[i], line);
        table.Rows.push_back(std::move(row));
    }
    return table;
}

std::string WriteCsvTable(const TCsvTable& table) {
    // A reader drops one byte-order mark, so a name that begins with one keeps it behind another.
    std::string text;
    if (!table.Columns.empty() && table.Columns[0].Name.starts_with(kByteOrderMark)) text = kByteOrderMark;
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        if (i > 0) text += ',';
        text += ColumnHeader(table.Columns[i]);
    }
    text += "\r\n";
    for (const auto& row : table.Rows) {
        for (std::size_t i = 0; i < table.Columns.size(); ++i) {
            if (i > 0) text += ',';
            // A row that is too short still gets its commas, and the missing cells read back as
            // nulls. Values beyond the last column are not written.
            if (i < row.size()) text += WriteCell(row[i], table.Columns[i]);
        }
        // The last row ends with a break too. In a table of one column a null row is a blank line,
        // and this break is what makes it count as a row.
        text += "\r\n";
    }
    return text;
}

}  // namespace ryx
