/*
 * Runs an SQL statement through ODBC, holds its rows as records in memory, and writes edits back
 * as single INSERT, UPDATE and DELETE statements. Opening connects, runs the query, and then asks
 * the driver's catalog for the table and its key; posting and deleting rest on the column list,
 * table name and key slots found there. Values travel as bound markers, so the bindings have to
 * outlive the execution of their statement. Queries, updates and deletes run inside a transaction
 * that rolls back unless committed, while an insert stands by itself. Closing, or a failed
 * opening, drops the connection and what was learned through it.
 */
#include <ryx/platform/data/odbc_data_set.h>

#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>

namespace ryx {
namespace {

/// Long values come in pieces of this many bytes.
constexpr SQLLEN kPieceSize = 8192;

/// A string column longer than this is a memo.
constexpr SQLULEN kLongestString = 8000;

// A driver may report dates by the ODBC 3 codes or by the older ODBC 2 ones, so both sets count.
bool IsDateTimeType(SQLSMALLINT type) {
    return type == SQL_TYPE_DATE || type == SQL_TYPE_TIME || type == SQL_TYPE_TIMESTAMP || type == SQL_DATE ||
           type == SQL_TIME || type == SQL_TIMESTAMP;
}

// Chooses the field type of a result column. The choice also decides later how `FetchValue` reads
// the column and how `Bind` sends its values, so a new case here needs a matching one in both.
TFieldType FieldTypeOf(SQLSMALLINT type, SQLULEN size, SQLSMALLINT digits) {
    switch (type) {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_WCHAR:
        // A size of 0 means that the driver gives no usable length, so the column becomes a memo.
        // A size of 8000 still gives a string, 8001 a memo.
        case SQL_WVARCHAR: return size > 0 && size <= kLongestString ? TFieldType::ftString : TFieldType::ftMemo;
        case SQL_LONGVARCHAR:
        case SQL_WLONGVARCHAR: return TFieldType::ftMemo;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY: return TFieldType::ftBlob;
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT: return TFieldType::ftInteger;
        case SQL_BIT: return TFieldType::ftBoolean;
        case SQL_NUMERIC:
        // Whole numbers of up to 18 digits fit a 64-bit integer, whose largest value has 19 digits
        // but does not reach all numbers of that length. DECIMAL(18,0) gives an integer;
        // DECIMAL(19,0) and DECIMAL(10,2) give a float.
        case SQL_DECIMAL: return digits == 0 && size > 0 && size <= 18 ? TFieldType::ftInteger : TFieldType::ftFloat;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE: return TFieldType::ftFloat;
        // Types that are not listed, such as a GUID, become memos and so are read as text, which
        // drivers can commonly convert to.
        default: return IsDateTimeType(type) ? TFieldType::ftDateTime : TFieldType::ftMemo;
    }
}

// The fraction counts billionths of a second: 123456789 / 1000000 gives 123 milliseconds, and the
// rest is lost. The cap of 999 keeps an oversized fraction from running into the next second.
TDateTime FromTimestamp(const SQL_TIMESTAMP_STRUCT& stamp) {
    // Year 0 stands for a value without a date: the day part is then 0 and `EncodeDate` is not
    // called with that year.
    const TDateTime date = stamp.year == 0 ? 0 : EncodeDate(stamp.year, stamp.month, stamp.day);
    const TDateTime time = EncodeTime(stamp.hour, stamp.minute, stamp.second,
                                      static_cast<int>(std::min<SQLUINTEGER>(stamp.fraction / 1000000, 999)));
    return CombineDateTime(date, time);
}

// The reverse of `FromTimestamp`: 250 milliseconds become a fraction of 250000000. `Bind` also
// takes the parts for plain dates and plain times from this result.
SQL_TIMESTAMP_STRUCT ToTimestamp(TDateTime value) {
    const TDateParts date = DecodeDate(value);
    const TTimeParts time = DecodeTime(value);
    SQL_TIMESTAMP_STRUCT stamp{};
    stamp.year = static_cast<SQLSMALLINT>(date.Year);
    stamp.month = static_cast<SQLUSMALLINT>(date.Month);
    stamp.day = static_cast<SQLUSMALLINT>(date.Day);
    stamp.hour = static_cast<SQLUSMALLINT>(time.Hour);
    stamp.minute = static_cast<SQLUSMALLINT>(time.Minute);
    stamp.second = static_cast<SQLUSMALLINT>(time.Second);
    stamp.fraction = static_cast<SQLUINTEGER>(time.Millisecond) * 1000000;
    return stamp;
}

// Text goes to the driver and comes from it as UTF-16, so that the database holds the characters themselves rather
// than bytes of this program's code page; a character that the code page lacks comes back as "?".
std::wstring Widened(const std::string& text) {
    // The conversion function treats a length of 0 as an error, so empty text returns early.
    // Otherwise the first call measures and the second fills. The length is passed explicitly, so
    // nulls inside the text survive and no terminator is added.
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// Takes the raw UTF-16 bytes gathered by `FetchValue`: 6 bytes are 3 code units. They are copied
// into a wide string first, because the bytes of a `std::string` can't simply be read as wide
// characters.
std::string Narrowed(const std::string& bytes) {
    const auto count = static_cast<int>(bytes.size() / sizeof(WCHAR));
    if (count == 0) return {};
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    std::memcpy(wide.data(), bytes.data(), static_cast<std::size_t>(count) * sizeof(WCHAR));
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), count, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), count, text.data(), length, nullptr, nullptr);
    return text;
}

/// The kind that a value goes to the driver as: the declared one where the value is of that kind, else its own.
TFieldType TypeFor(TFieldType declared, const TFieldValue& value) {
    const auto is = [declared](auto... types) { return ((declared == types) || ...); };
    // A string put in a number field goes to the driver as a string, and the conversion is left to
    // the database. Memo and blob fields keep their declared kind, as their values are strings
    // too.
    if (std::holds_alternative<std::string>(value))
        return is(TFieldType::ftMemo, TFieldType::ftBlob) ? declared : TFieldType::ftString;
    if (std::holds_alternative<std::int64_t>(value)) return TFieldType::ftInteger;
    // Date and time values are held as doubles, so the declared type alone tells a moment from a
    // plain number.
    if (std::holds_alternative<double>(value)) return is(TFieldType::ftDateTime) ? declared : TFieldType::ftFloat;
    if (std::holds_alternative<bool>(value)) return TFieldType::ftBoolean;
    // What remains is a null, which has no kind of its own: it goes as the declared type, or as a
    // string where that is unknown.
    return is(TFieldType::ftUnknown) ? TFieldType::ftString : declared;
}

std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> split;
    // The loop has no step of its own: it relies on `ExtractFieldName` to move `position` past the
    // name that it returns. Empty names are dropped.
    for (std::size_t position = 0; position < names.size();) {
        std::string name = ExtractFieldName(names, position);
        if (!name.empty()) split.push_back(std::move(name));
    }
    return split;
}

}  // namespace

/// The values that the markers of one statement are bound to. They must stay where they are until it has run.
struct TODBCDataSet::TBindings {
    // The storage behind one marker. The member that matches the marker's type holds the value,
    // and `Length` tells the driver its size in bytes or, as SQL_NULL_DATA, that it is null.
    struct TBound {
        std::string Bytes;
        std::wstring Text;
        SQLBIGINT Integer = 0;
        double Float = 0;
        unsigned char Flag = 0;
        SQL_TIMESTAMP_STRUCT Stamp{};
        SQL_DATE_STRUCT Day{};
        SQL_TIME_STRUCT Clock{};
        SQLLEN Length = 0;
    };

    // Points at the caller's value without copying it, so that value has to live until `BindTo`
    // has run. `SqlType` matters for date and time values, where it picks a date, a time or a full
    // timestamp.
    struct TMarker {
        TFieldType Type;
        SQLSMALLINT SqlType;
        const TFieldValue* Value;
    };

    // The order of the calls is the order of the question marks in the statement: the first value
    // added goes to the first marker.
    void Add(TFieldType type, SQLSMALLINT sqlType, const TFieldValue& value) {
        Markers.push_back({type, sqlType, &value});
    }

    void BindTo(const TODBCHandle& statement) {
        // ODBC counts markers from 1, hence `i + 1`.
        for (std::size_t i = 0; i < Markers.size(); ++i) Bind(statement, static_cast<SQLUSMALLINT>(i + 1), Markers[i]);
    }

    void Bind(const TODBCHandle& statement, SQLUSMALLINT place, const TMarker& marker) {
        // The driver keeps the addresses of this entry's members. A deque leaves its elements in
        // place when it grows at the end, whereas a vector could move them and leave the earlier
        // markers pointing at freed memory.
        TBound& bound = Values.emplace_back();
        const TFieldValue& value = *marker.Value;
        SQLSMALLINT cType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLPOINTER data = nullptr;
        SQLLEN capacity = 0;
        const TFieldType type = TypeFor(marker.Type, value);
        // For numbers, flags and dates the driver goes by the C type and needs no length, so 0
        // does for a value that is not null. Text and bytes set their real length further down.
        bound.Length = IsNull(value) ? SQL_NULL_DATA : 0;
        switch (type) {
            case TFieldType::ftInteger:
                cType = SQL_C_SBIGINT;
                sqlType = SQL_BIGINT;
                size = 19;
                if (const auto* number = std::get_if<std::int64_t>(&value)) bound.Integer = *number;
                data = &bound.Integer;
                break;
            case TFieldType::ftFloat:
                cType = SQL_C_DOUBLE;
                sqlType = SQL_DOUBLE;
                size = 15;
                if (const auto* number = std::get_if<double>(&value)) bound.Float = *number;
                data = &bound.Float;
                break;
            case TFieldType::ftBoolean:
                cType = SQL_C_BIT;
                sqlType = SQL_BIT;
                size = 1;
                if (const auto* flag = std::get_if<bool>(&value)) bound.Flag = *flag ? 1 : 0;
                data = &bound.Flag;
                break;
            case TFieldType::ftDateTime: {
                // A null moment is encoded as 0 to keep the code on one path; the driver
                // disregards it, since `Length` already says null.
                const TDateTime moment = std::holds_alternative<double>(value) ? std::get<double>(value) : 0;
                bound.Stamp = ToTimestamp(moment);
                // A date column gets a plain date and a time column a plain time. A statement
                // parameter comes with SQL_UNKNOWN_TYPE and so goes as a full timestamp.
                if (marker.SqlType == SQL_TYPE_DATE || marker.SqlType == SQL_DATE) {
                    bound.Day = {bound.Stamp.year, bound.Stamp.month, bound.Stamp.day};
                    cType = SQL_C_TYPE_DATE;
                    sqlType = SQL_TYPE_DATE;
                    size = 10;
                    data = &bound.Day;
                } else if (marker.SqlType == SQL_TYPE_TIME || marker.SqlType == SQL_TIME) {
                    bound.Clock = {bound.Stamp.hour, bound.Stamp.minute, bound.Stamp.second};
                    cType = SQL_C_TYPE_TIME;
                    sqlType = SQL_TYPE_TIME;
                    size = 8;
                    data = &bound.Clock;
                } else {
                    cType = SQL_C_TYPE_TIMESTAMP;
                    sqlType = SQL_TYPE_TIMESTAMP;
                    // The size is the length of the written form: "2024-05-06 07:08:09.123" has 23
                    // characters, 3 of them after the point. In the same way a date takes 10 and a
                    // time 8.
                    size = 23;
                    digits = 3;
                    data = &bound.Stamp;
                }
                break;
            }
            default: {
                const auto* text = std::get_if<std::string>(&value);
                if (type == TFieldType::ftBlob) {
                    if (text) bound.Bytes = *text;
                    cType = SQL_C_BINARY;
                    sqlType = SQL_LONGVARBINARY;
                    capacity = static_cast<SQLLEN>(bound.Bytes.size());
                    data = bound.Bytes.data();
                    // The column size is at least 1, because drivers may refuse a size of 0, which
                    // an empty value would otherwise give.
                    size = std::max<SQLULEN>(bound.Bytes.size(), 1);
                } else {
                    if (text) bound.Text = Widened(*text);
                    cType = SQL_C_WCHAR;
                    sqlType = type == TFieldType::ftMemo ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
                    // The capacity counts bytes and the size counts characters: "abc" has a
                    // capacity of 6 and a size of 3.
                    capacity = static_cast<SQLLEN>(bound.Text.size() * sizeof(WCHAR));
                    data = bound.Text.data();
                    size = std::max<SQLULEN>(bound.Text.size(), 1);
                }
                // An empty string gets a length of 0 and so stays an empty value; a null has no
                // text and keeps SQL_NULL_DATA.
                if (text) bound.Length = capacity;
            }
        }
        // This call records addresses; the driver reads the values when the statement executes.
        // The entry in `Values` therefore has to stay untouched until then.
        statement.Check(SQLBindParameter(statement.Get(), place, SQL_PARAM_INPUT, cType, sqlType, size, digits, data,
                                         capacity, &bound.Length));
    }

    std::vector<TMarker> Markers;
    std::deque<TBound> Values;
};

/// A transaction on a connection, for a driver that has them: what was not committed is rolled back when it ends.
class TODBCDataSet::TTransaction {
public:
    // Where the driver refuses to turn autocommit off, `open_` is false: `Commit` and the
    // destructor then do nothing, and each statement takes effect by itself. `connection_` has to
    // be declared before `open_`, since `AutoCommit` already uses it here.
    explicit TTransaction(const TODBCHandle& connection) : connection_(connection), open_(AutoCommit(false)) {}
    ~TTransaction() {
        if (!open_) return;
        // The rollback has to come before autocommit is turned on, which would commit what is
        // still open. Results are not checked, as a destructor must not throw.
        SQLEndTran(SQL_HANDLE_DBC, connection_.Get(), SQL_ROLLBACK);
        AutoCommit(true);
    }

    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    void Commit() {
        // The flag is cleared first, so that the destructor does not roll back again, whether the
        // commit succeeds or throws.
        if (!std::exchange(open_, false)) return;
        const SQLRETURN result = SQLEndTran(SQL_HANDLE_DBC, connection_.Get(), SQL_COMMIT);
        if (Succeeded(result)) {
            AutoCommit(true);
            return;
        }
        // A failed commit may leave the transaction open, and turning autocommit back on would commit it: it is
        // rolled back first. The driver's report of the failure is taken before the rollback replaces it.
        try {
            connection_.Check(result);
        } catch (const EODBCError&) {
            SQLEndTran(SQL_HANDLE_DBC, connection_.Get(), SQL_ROLLBACK);
            AutoCommit(true);
            throw;
        }
    }

private:
    bool AutoCommit(bool on) const {
        // ODBC takes this attribute as a number carried in the pointer argument itself, not as the
        // address of one.
        const auto mode = static_cast<std::intptr_t>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
        return Succeeded(
            SQLSetConnectAttr(connection_.Get(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(mode), 0));
    }

    const TODBCHandle& connection_;
    bool open_;
};

void TODBCDataSet::Describe(TClassBuilder<TODBCDataSet>& set) {
    set.Publish("Active");
    set.Property("ConnectionString", &TODBCDataSet::ConnectionString, &TODBCDataSet::SetConnectionString);
    set.Property("SQL", &TODBCDataSet::SQL, &TODBCDataSet::SetSQL);
    set.Property("Params", &TODBCDataSet::Params, &TODBCDataSet::SetParams);
    set.Property("TableName", &TODBCDataSet::TableName, &TODBCDataSet::SetTableName);
    set.Property("KeyFields", &TODBCDataSet::KeyFields, &TODBCDataSet::SetKeyFields);
    set.Property("ReadOnly", &TODBCDataSet::ReadOnly, &TODBCDataSet::SetReadOnly).Default(false);
    set.Publish("Filtered");
}

TODBCDataSet::TODBCDataSet(const TInit& init) : TDataSet(init) {
    // Edits made directly in the statement's text reach `OnSqlChange` through this handler, so the
    // parameters follow the text however it is changed.
    sql_.OnChange = [this](TObject*) { OnSqlChange(); };
}

void TODBCDataSet::SetConnectionString(const std::string& text) {
    // Setting the same text again leaves an open data set open. A real change closes it, since the
    // records came through the old connection.
    if (text == connectionString_) return;
    if (!IsLoading()) Close();
    connectionString_ = text;
}

void TODBCDataSet::OnSqlChange() {
    if (!IsLoading()) Close();
    // The parameter list is rebuilt from the names in the new text even while loading, though the
    // data set is not closed then.
    params_.Rebuild(ParseSqlParams(sql_.Text()).Names);
}

void TODBCDataSet::SetReadOnly(bool readOnly) {
    // The check comes before the assignment, so if it raises, the flag keeps its old value.
    if (readOnly && Active()) CheckBrowseMode();
    readOnly_ = readOnly;
}

bool TODBCDataSet::CanModify() const {
    // `table_` and `keys_` are filled by `FindTableAndKey` and cleared by `Disconnect`. Without a
    // key no WHERE clause can single out a row, so the whole data set then refuses changes, new
    // records included.
    return Active() && !readOnly_ && !table_.empty() && !keys_.empty();
}

// ---- Connecting and reading

void TODBCDataSet::Connect() {
    // The order is fixed by ODBC: the environment comes first, its version is set next, and only
    // then can a connection be made from it.
    environment_ = TODBCHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    environment_.Check(SQLSetEnvAttr(environment_.Get(), SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(SQL_OV_ODBC3)), 0));
    connection_ = TODBCHandle(SQL_HANDLE_DBC, environment_.Get());
    // The driver call takes a pointer to non-const characters, so it gets a copy.
    // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a dialog.
    std::string text = connectionString_;
    SQLCHAR completed[1024] = {};
    SQLSMALLINT length = 0;
    connection_.Check(SQLDriverConnect(connection_.Get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                       static_cast<SQLSMALLINT>(text.size()), completed, sizeof completed, &length,
                                       SQL_DRIVER_NOPROMPT));
    connection_.SetConnected();
    quote_ = InfoText(SQL_IDENTIFIER_QUOTE_CHAR);
    dbms_ = InfoText(SQL_DBMS_NAME);
}

void TODBCDataSet::Disconnect() {
    // The connection goes first, because ODBC does not free an environment that still has one.
    // `OpenRecords` also comes here after a failure at any step, so this has to cope with a
    // half-made connection.
    connection_.Reset();
    environment_.Reset();
    columns_.clear();
    keys_.clear();
    table_.clear();
}

std::string TODBCDataSet::InfoText(SQLUSMALLINT what) const {
    char text[256] = {};
    SQLSMALLINT length = 0;
    if (!Succeeded(SQLGetInfo(connection_.Get(), what, text, sizeof text, &length))) return {};
    // When the text is cut to fit, the driver still reports its full length. A reported 300 is
    // clamped to 255, which keeps the read inside the buffer. A failed call gives an empty string.
    return std::string(text, std::clamp<SQLSMALLINT>(length, 0, sizeof text - 1));
}

TODBCHandle TODBCDataSet::NewStatement() const {
    return TODBCHandle(SQL_HANDLE_STMT, connection_.Get());
}

// Prepares, binds and runs one statement, and hands it back with its results still to be read. The
// caller owns it, and `bindings` has to hold one entry for each marker in `text`, in order.
TODBCHandle TODBCDataSet::Execute(const std::string& text, TBindings& bindings) const {
    TODBCHandle statement = NewStatement();
    std::string sql = text;
    statement.Check(
        SQLPrepare(statement.Get(), reinterpret_cast<SQLCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size())));
    bindings.BindTo(statement);
    const SQLRETURN result = SQLExecute(statement.Get());
    // An UPDATE or DELETE that touches no row can return SQL_NO_DATA. That is no driver error;
    // `ExecuteOnOneRow` judges it by the row count.
    if (result != SQL_NO_DATA) statement.Check(result);
    return statement;
}

// Opening passes true and builds the columns and field definitions from the result. A refresh
// passes false and reads the rows by the columns found at opening.
std::vector<TRecord> TODBCDataSet::Query(bool describe) {
    const TParsedSql parsed = ParseSqlParams(sql_.Text());
    if (Trim(parsed.Text).empty()) throw EDatabaseError(SNoSQLStatement);
    TBindings bindings;
    // One binding is added for each entry of `Names`, so that list has to match the markers in
    // `parsed.Text` one for one.
    for (const std::string& name : parsed.Names) {
        const TParam& param = params_.ParamByName(name);
        bindings.Add(param.DataType(), SQL_UNKNOWN_TYPE, param.Value());
    }
    // In a transaction, so that a statement that gives no result set, and so is no SELECT, changes nothing: what it
    // did is undone as it raises.
    TTransaction transaction(connection_);
    std::vector<TRecord> records;
    {
        // The inner block frees the statement, and its cursor with it, before the commit. On an
        // exception it is likewise gone before the transaction rolls back, having been made later.
        const TODBCHandle statement = Execute(parsed.Text, bindings);
        SQLSMALLINT count = 0;
        statement.Check(SQLNumResultCols(statement.Get(), &count));
        if (count <= 0) throw EDatabaseError(SNoResultSet);
        if (describe) DescribeColumns(statement);
        records = FetchRows(statement);
    }
    transaction.Commit();
    return records;
}

std::vector<TRecord> TODBCDataSet::OpenRecords() {
    try {
        Connect();
        std::vector<TRecord> records = Query(true);
        // This needs both the live connection and the `columns_` that `Query(true)` has just
        // filled, so it comes last.
        FindTableAndKey();
        return records;
    } catch (...) {
        Disconnect();
        throw;
    }
}

void TODBCDataSet::CloseRecords() {
    Disconnect();
}

void TODBCDataSet::DescribeColumns(const TODBCHandle& statement) {
    SQLSMALLINT count = 0;
    statement.Check(SQLNumResultCols(statement.Get(), &count));
    // Keeps three numberings in step: entry `i` of `columns_` is field definition `i` and result
    // column `i + 1`. `FindTableAndKey`, `FetchRows` and the record slots all count on that.
    columns_.clear();
    FieldDefs().Batch([&] {
        FieldDefs().Clear();
        for (SQLUSMALLINT number = 1; number <= count; ++number) {
            SQLCHAR name[256] = {};
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            statement.Check(SQLDescribeCol(statement.Get(), number, name, sizeof name, &nameLength, &type, &size,
                                           &digits, &nullable));
            TColumn& column = columns_.emplace_back();
            column.Name.assign(reinterpret_cast<const char*>(name),
                               static_cast<std::size_t>(std::clamp<SQLSMALLINT>(nameLength, 0, sizeof name - 1)));
            column.SqlType = type;
            column.Type = FieldTypeOf(type, size, digits);
            // A driver that doesn't know whether the column takes nulls counts as saying that it
            // does.
            column.NotNull = nullable == SQL_NO_NULLS;
            // Not needed to read the rows: a driver that can't tell leaves it unknown.
            SQLLEN autoIncrement = SQL_FALSE;
            if (Succeeded(SQLColAttribute(statement.Get(), number, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr,
                                          &autoIncrement))) {
                column.AutoIncrement = autoIncrement == SQL_TRUE;
            }
            // Only strings have a size in their definition: VARCHAR(40) gives 40, an integer
            // column 0.
            FieldDefs().Add(column.Name, column.Type, column.Type == TFieldType::ftString ? static_cast<int>(size) : 0,
                            column.NotNull);
        }
    });
}

std::vector<TRecord> TODBCDataSet::FetchRows(const TODBCHandle& statement) const {
    std::vector<TRecord> records;
    std::string piece;
    for (;;) {
        const SQLRETURN result = SQLFetch(statement.Get());
        if (result == SQL_NO_DATA) break;
        statement.Check(result);
        TRecord& record = records.emplace_back();
        record.Values.reserve(columns_.size());
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // Columns are read from left to right, because many drivers let `SQLGetData` move only
            // forward within a row. `piece` is shared by all values, so its buffer is allocated
            // once and reused.
            record.Values.push_back(FetchValue(statement, static_cast<SQLUSMALLINT>(i + 1), columns_[i], piece));
        }
    }
    return records;
}

TFieldValue TODBCDataSet::FetchValue(const TODBCHandle& statement, SQLUSMALLINT number, const TColumn& column,
                                     std::string& piece) const {
    SQLLEN indicator = 0;
    // Reads a value of fixed size in one call and returns false for a null, which the cases below
    // turn into an empty field value.
    const auto get = [&](SQLSMALLINT type, SQLPOINTER target, SQLLEN size) {
        statement.Check(SQLGetData(statement.Get(), number, type, target, size, &indicator));
        return indicator != SQL_NULL_DATA;
    };
    switch (column.Type) {
        case TFieldType::ftInteger: {
            SQLBIGINT value = 0;
            if (get(SQL_C_SBIGINT, &value, sizeof value)) return std::int64_t{value};
            return {};
        }
        case TFieldType::ftFloat: {
            double value = 0;
            if (get(SQL_C_DOUBLE, &value, sizeof value)) return value;
            return {};
        }
        case TFieldType::ftBoolean: {
            unsigned char value = 0;
            if (get(SQL_C_BIT, &value, sizeof value)) return value != 0;
            return {};
        }
        case TFieldType::ftDateTime: {
            // A time column has no date, so it is read as a time of day. Plain dates take the
            // timestamp path, where the driver sets the time to zero.
            if (column.SqlType == SQL_TYPE_TIME || column.SqlType == SQL_TIME) {
                SQL_TIME_STRUCT time{};
                if (!get(SQL_C_TYPE_TIME, &time, sizeof time)) return {};
                return EncodeTime(time.hour, time.minute, time.second);
            }
            SQL_TIMESTAMP_STRUCT stamp{};
            if (get(SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp)) return FromTimestamp(stamp);
            return {};
        }
        default: break;
    }
    // Text and bytes of any length, in pieces. A piece of text ends in a null, which is not part of the value.
    const bool binary = column.Type == TFieldType::ftBlob;
    const SQLLEN terminator = binary ? 0 : sizeof(WCHAR);
    std::string value;
    piece.resize(static_cast<std::size_t>(kPieceSize));
    for (;;) {
        const SQLRETURN result = SQLGetData(statement.Get(), number, binary ? SQL_C_BINARY : SQL_C_WCHAR, piece.data(),
                                            kPieceSize, &indicator);
        if (result == SQL_NO_DATA) break;
        statement.Check(result);
        if (indicator == SQL_NULL_DATA) return {};
        const SQLLEN room = kPieceSize - terminator;
        // The indicator tells how many bytes were left before this call, not how many were copied.
        // For 20000 bytes of text, with room for 8190 a piece, the calls report 20000, 11810 and
        // 3620, and 8190, 8190 and 3620 bytes are appended.
        const SQLLEN got = indicator == SQL_NO_TOTAL || indicator > room ? room : indicator;
        value.append(piece.data(), static_cast<std::size_t>(std::max<SQLLEN>(got, 0)));
        if (result == SQL_SUCCESS) break;
    }
    // Text is converted only once all pieces are joined, so a character made of two code units is
    // not torn apart at the edge of a piece.
    return binary ? value : Narrowed(value);
}

/// The table's columns, or its primary key in the key's order. A driver that can't tell gives none.
std::vector<TODBCDataSet::TTableColumn> TODBCDataSet::CatalogColumns(bool keys) const {
    std::vector<std::pair<int, TTableColumn>> found;
    try {
        TODBCHandle statement = NewStatement();
        std::string table = table_;
        auto* name = reinterpret_cast<SQLCHAR*>(table.data());
        const auto length = static_cast<SQLSMALLINT>(table.size());
        statement.Check(keys ? SQLPrimaryKeys(statement.Get(), nullptr, 0, nullptr, 0, name, length)
                             : SQLColumns(statement.Get(), nullptr, 0, nullptr, 0, name, length, nullptr, 0));
        // Both give the table's name third and the column's fourth; the key gives the column's place in the key
        // fifth, the columns their declared type sixth, whether they take a null 11th, their default 13th and their
        // own place at 17. The
        // name of the columns' table is a pattern, which may match others.
        TColumn text;
        // These two made-up columns let `FetchValue` read the catalog's own rows, which `columns_`
        // does not describe.
        text.SqlType = SQL_VARCHAR;
        text.Type = TFieldType::ftString;
        TColumn number;
        number.SqlType = SQL_INTEGER;
        number.Type = TFieldType::ftInteger;
        std::string piece;
        while (Succeeded(SQLFetch(statement.Get()))) {
            // The catalog columns are read in rising order, 3, 4, 6, 11, 13 and 17, for drivers
            // that can't go back within a row. A new one has to be put at its place in that order.
            const TFieldValue owner = FetchValue(statement, 3, text, piece);
            const auto* ownerName = std::get_if<std::string>(&owner);
            // In a pattern "_" matches any character, so asking for A_B can also bring the columns
            // of AXB; those are skipped. A row without a table name is kept.
            if (ownerName && CompareText(*ownerName, table_) != 0) continue;
            const TFieldValue column = FetchValue(statement, 4, text, piece);
            if (!std::holds_alternative<std::string>(column)) continue;
            TTableColumn entry;
            entry.Name = std::get<std::string>(column);
            if (!keys) {
                const TFieldValue typeName = FetchValue(statement, 6, text, piece);
                if (const auto* declared = std::get_if<std::string>(&typeName)) entry.TypeName = *declared;
                const TFieldValue nullable = FetchValue(statement, 11, number, piece);
                const auto* flag = std::get_if<std::int64_t>(&nullable);
                entry.NotNull = flag && *flag == SQL_NO_NULLS;
                // A column with a default of its own is filled by the table when a new record leaves it out.
                // (A driver may give the text NULL, or nothing, for a column without one.)
                const TFieldValue initial = FetchValue(statement, 13, text, piece);
                const auto* given = std::get_if<std::string>(&initial);
                const std::string value = given ? Trim(*given) : std::string();
                entry.HasDefault = !value.empty() && CompareText(value, "NULL") != 0;
            }
            const TFieldValue order = FetchValue(statement, keys ? 5 : 17, number, piece);
            const auto* place = std::get_if<std::int64_t>(&order);
            // A row without a place counts as 0. The stable sort below leaves rows of equal place
            // in the order in which the driver gave them.
            found.emplace_back(place ? static_cast<int>(*place) : 0, std::move(entry));
        }
    } catch (const EODBCError&) {
        // With an empty list no column becomes writable and no key is found, so the data set still
        // opens and can be read, but `CanModify` is false.
        return {};
    }
    std::ranges::stable_sort(found, {}, &std::pair<int, TTableColumn>::first);
    std::vector<TTableColumn> columns;
    for (auto& [order, column] : found) columns.push_back(std::move(column));
    return columns;
}

void TODBCDataSet::FindTableAndKey() {
    // A table name that was set wins over the one taken from the statement. If neither gives a
    // name, the definitions stay as the query described them and there is no key.
    table_ = tableName_.empty() ? TableOfSelect(sql_.Text()) : tableName_;
    keys_.clear();
    if (table_.empty()) return;
    const std::vector<TTableColumn> tableColumns = CatalogColumns(false);
    const std::vector<TTableColumn> primaryKey = CatalogColumns(true);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        TColumn& column = columns_[i];
        const auto found = std::ranges::find(tableColumns, column.Name, &TTableColumn::Name);
        column.Writable = found != tableColumns.end();
        if (column.Writable) {
            column.TypeName = found->TypeName;
            // A column declared NOT NULL DEFAULT 0 ends up with `NotNull` false: an insert leaves
            // the empty value out and the table fills it in.
            column.NotNull = (column.NotNull || found->NotNull) && !found->HasDefault;
        }
        // The fields are made from the definitions after this: they take edits only where a post writes them, and
        // need a value only where the table takes no null and does not fill it in itself.
        TFieldDef& def = FieldDefs()[static_cast<int>(i)];
        def.SetReadOnly(!column.Writable);
        def.SetRequired(column.NotNull && !(column.Writable && FilledByDatabase(column, primaryKey)));
    }
    std::vector<std::string> keyNames;
    if (keyFields_.empty()) {
        for (const TTableColumn& key : primaryKey) keyNames.push_back(key.Name);
    } else {
        keyNames = SplitNames(keyFields_);
    }
    for (const std::string& name : keyNames) {
        const auto found =
            std::ranges::find_if(columns_, [&](const TColumn& column) { return CompareText(column.Name, name) == 0; });
        if (found == columns_.end() || !found->Writable) {
            // The key is taken whole or not at all. If it consists of two columns and the query
            // returns just one, a condition on that one could match several rows, so the data set
            // gets no key and refuses changes.
            keys_.clear();
            return;
        }
        // The slot serves both `columns_` and the values of a record, as the two run in parallel.
        keys_.push_back(static_cast<std::size_t>(found - columns_.begin()));
    }
}

bool TODBCDataSet::FilledByDatabase(const TColumn& column, const std::vector<TTableColumn>& primaryKey) const {
    if (column.AutoIncrement) return true;
    // SQLite gives a row id to a record that comes without one, and a table's only key column declared INTEGER is
    // that row id under another name.
    return CompareText(dbms_, "SQLite") == 0 && primaryKey.size() == 1 && primaryKey[0].Name == column.Name &&
           CompareText(column.TypeName, "INTEGER") == 0;
}

std::vector<TRecord> TODBCDataSet::RefreshRecords() {
    std::vector<TRecord> records = Query(false);
    if (keys_.empty()) return records;
    // A record whose key is still there stays the same record, for its bookmarks and the current place.
    std::map<std::vector<TFieldValue>, std::uint64_t> ids;
    const auto keyOf = [this](const TRecord& record) {
        std::vector<TFieldValue> key;
        // A slot beyond the end of a record's values counts as null, so a record with fewer values
        // can still be compared.
        for (const std::size_t slot : keys_)
            key.push_back(slot < record.Values.size() ? record.Values[slot] : TFieldValue());
        return key;
    };
    for (const TRecord& record : Records()) ids.emplace(keyOf(record), record.Id);
    for (TRecord& record : records) {
        const auto found = ids.find(keyOf(record));
        if (found == ids.end()) continue;
        record.Id = found->second;
        // Each old id is handed out once. If a key occurs twice, `emplace` keeps the id of the
        // first old record, the first new record takes it, and the second keeps the id that it
        // came with.
        ids.erase(found);
    }
    return records;
}

// ---- Writing

std::string TODBCDataSet::KeyCondition(const TRecord& record, TBindings& bindings) const {
    // Builds a condition such as " WHERE A = ? AND B IS NULL" and adds its values to `bindings`.
    // Values for markers earlier in the statement have to be added before this is called. `keys_`
    // must not be empty, or the clause has no condition.
    std::string condition = " WHERE ";
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const TColumn& column = columns_[keys_[i]];
        const TFieldValue& value = record.Values[keys_[i]];
        if (i > 0) condition += " AND ";
        condition += Quoted(column.Name);
        if (IsNull(value)) {
            // In SQL a comparison with null is never true, so a null key value needs IS NULL,
            // which takes no marker and no binding.
            condition += " IS NULL";
        } else {
            condition += " = ?";
            bindings.Add(column.Type, column.SqlType, value);
        }
    }
    return condition;
}

void TODBCDataSet::ExecuteOnOneRow(const std::string& text, TBindings& bindings) {
    // In a transaction, so that a key that is not unique changes nothing where the driver has them. A driver that
    // can't count the rows (-1) is taken to have changed the one.
    TTransaction transaction(connection_);
    SQLLEN rows = -1;
    {
        const TODBCHandle statement = Execute(text, bindings);
        statement.Check(SQLRowCount(statement.Get(), &rows));
    }
    // With 0 rows the record is gone or its key has changed; with 2 the key is not unique. Both
    // raise, and the transaction rolls back as it is destroyed.
    if (rows != 1 && rows != -1) throw EDatabaseError(SRecordChanged);
    transaction.Commit();
}

// With an original this is an update that sends just the writable columns whose values differ;
// without one it is an insert. If nothing differs, no statement runs.
void TODBCDataSet::PostRecord(const TRecord* original, TRecord& record) {
    TBindings bindings;
    if (original) {
        std::string assignments;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (!columns_[i].Writable || record.Values[i] == original->Values[i]) continue;
            if (!assignments.empty()) assignments += ", ";
            assignments += Quoted(columns_[i].Name) + " = ?";
            bindings.Add(columns_[i].Type, columns_[i].SqlType, record.Values[i]);
        }
        if (assignments.empty()) return;
        // The key comes from the original, so an edit of the key itself still finds the row under
        // its old value. The call has to follow the loop above, because the SET markers stand
        // before those of the WHERE clause.
        const std::string condition = KeyCondition(*original, bindings);
        ExecuteOnOneRow("UPDATE " + Quoted(table_) + " SET " + assignments + condition, bindings);
        return;
    }
    std::string names;
    std::string markers;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // Nulls are left out of an insert rather than sent, so that the table's defaults and
        // generated keys can apply.
        if (!columns_[i].Writable || IsNull(record.Values[i])) continue;
        if (!names.empty()) names += ", ", markers += ", ";
        names += Quoted(columns_[i].Name);
        markers += '?';
        bindings.Add(columns_[i].Type, columns_[i].SqlType, record.Values[i]);
    }
    // A record with no values at all uses DEFAULT VALUES, since an empty column list is not valid
    // SQL.
    const std::string values = names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + markers + ")";
    SQLLEN rows = -1;
    {
        // No transaction is opened here, so under autocommit the new row stands as soon as this
        // succeeds. The block frees the statement before `ReadBack` runs its own.
        const TODBCHandle statement = Execute("INSERT INTO " + Quoted(table_) + values, bindings);
        statement.Check(SQLRowCount(statement.Get(), &rows));
    }
    // A trigger may have the database take the statement and add nothing; then there is nothing to read back either.
    // A driver that can't tell (-1) is taken at its word, and the record stays as it was posted.
    if (rows == -1) return;
    if (rows != 1) throw EDatabaseError(SRecordNotAdded);
    try {
        ReadBack(record);
    } catch (const EODBCError&) {
        // The record is in the table, so the post stands; it shows what was posted.
    }
}

/// Gives a new record the key that the database made for it, and the values that the table gave it: through SQLite's
/// row id where that is the database, else through the key that the record was posted with.
void TODBCDataSet::ReadBack(TRecord& record) {
    std::string names;
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!columns_[i].Writable) continue;
        if (!names.empty()) names += ", ";
        names += Quoted(columns_[i].Name);
        // Maps the result back to the record: with columns 0 and 2 writable, `slots` is {0, 2} and
        // the second result column goes to slot 2.
        slots.push_back(i);
    }
    const std::string select = "SELECT " + names + " FROM " + Quoted(table_);
    const auto read = [&](const std::string& text, TBindings& bindings) {
        const TODBCHandle statement = Execute(text, bindings);
        if (!Succeeded(SQLFetch(statement.Get()))) return false;
        std::vector<TFieldValue> values;
        std::string piece;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            values.push_back(FetchValue(statement, static_cast<SQLUSMALLINT>(i + 1), columns_[slots[i]], piece));
        }
        // The record is changed only after all values have been fetched, so an error halfway
        // leaves it as it was posted.
        for (std::size_t i = 0; i < slots.size(); ++i) record.Values[slots[i]] = std::move(values[i]);
        return true;
    };
    if (CompareText(dbms_, "SQLite") == 0) {
        try {
            TBindings none;
            // SQLite keeps the last row id for each connection, so inserts made through others
            // don't disturb it. This has to run on the connection that did the insert, before it
            // adds another row.
            if (read(select + " WHERE rowid = last_insert_rowid()", none)) return;
        } catch (const EODBCError&) {
            // A table without row ids; its key must do.
        }
    }
    // A null in the key means that the database may have made the value itself, and the row can't
    // be looked up by it. The record then keeps what was posted.
    if (std::ranges::any_of(keys_, [&](std::size_t slot) { return IsNull(record.Values[slot]); })) return;
    TBindings bindings;
    const std::string condition = KeyCondition(record, bindings);
    read(select + condition, bindings);
}

void TODBCDataSet::DeleteRecord(const TRecord& record) {
    TBindings bindings;
    const std::string condition = KeyCondition(record, bindings);
    // The condition uses the key values of the record passed in, and a count other than one row
    // raises and undoes the deletion where the driver has transactions.
    ExecuteOnOneRow("DELETE FROM " + Quoted(table_) + condition, bindings);
}

}  // namespace ryx
