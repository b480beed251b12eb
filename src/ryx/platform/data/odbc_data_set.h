#pragma once

#include <ryx/platform/components/strings.h>
#include <ryx/platform/data/data_set.h>
#include <ryx/platform/data/odbc_handles.h>
#include <ryx/platform/data/params.h>
#include <ryx/platform/data/sql_text.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ryx {

/// A data set over a database that the system's ODBC reaches: the rows of a SELECT, whose changes go back to one
/// table as UPDATE, INSERT and DELETE statements on its key.
///
/// Opening connects with `ConnectionString` (such as "Driver=SQLite3;Database=C:\data\people.db;"), runs `SQL` with
/// its `Params`, and reads every row; closing lets go of the connection. A statement that gives no result set raises,
/// and what it did is undone where the driver has transactions: the opening statement runs in one, so that a statement
/// that is no SELECT changes nothing. Every value, of the parameters and of the records, goes to the driver bound to a
/// marker, never written into the text of a statement; text goes as Unicode. What the driver reports comes back as an
/// `EODBCError`.
///
/// Changes go to `TableName`, or when that is empty to the table of a statement of the form "SELECT ... FROM name",
/// and only to the fields that are columns of that table. The record is found there by `KeyFields`, or when that is
/// empty by the table's primary key. Without a table or a key among the fields, or with `ReadOnly`, the records can't
/// be changed. An edited record is written only in the fields that changed, and only where its key still holds the
/// values that were read; if no row has them, someone else changed or deleted it, and the post raises (as it does when
/// the key finds several rows, changing nothing where the driver has transactions). A driver that can't tell how many
/// rows a statement changed is taken at its word. Fields of columns that are not the table's (an expression, a column
/// of another table) are read-only while there is a table, and those of columns that take no null are required, but
/// for a key that the database fills itself (SQLite's row id). A new record is written with the fields that have a
/// value, so that the table's defaults fill the others, and read back, with a key that the database gave it where the
/// driver can tell that (SQLite's row id); a post that the database takes without adding a row raises. Where the driver
/// can't tell whether the row was added, the post counts as done and the record stays as it was posted.
class RYX_API TODBCDataSet : public TDataSet {
    RYX_CLASS(TODBCDataSet, TDataSet)
    static void Describe(TClassBuilder<TODBCDataSet>&);

public:
    explicit TODBCDataSet(const TInit& init);

    /// Setting it closes the data set.
    const std::string& ConnectionString() const { return connectionString_; }
    void SetConnectionString(const std::string& text);

    /// A statement that gives rows. A change closes the data set and makes `Params` the names that it uses, keeping
    /// the values of those that were there.
    TStrings& SQL() { return sql_; }
    const TStrings& SQL() const { return sql_; }
    void SetSQL(const TStrings& sql) { sql_.Assign(sql); }

    TParams& Params() { return params_; }
    const TParams& Params() const { return params_; }
    void SetParams(const TParams& params) { params_.Assign(params); }
    /// As `Params().ParamByName`.
    TParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }
    const TParam& ParamByName(std::string_view name) const { return params_.ParamByName(name); }

    /// The table that changes go to. It counts from the next opening.
    const std::string& TableName() const { return tableName_; }
    void SetTableName(const std::string& name) { tableName_ = name; }

    /// The fields, separated by ";", that find a record in the table. It counts from the next opening.
    const std::string& KeyFields() const { return keyFields_; }
    void SetKeyFields(const std::string& names) { keyFields_ = names; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    bool CanModify() const override;

    /// The table that changes go to while the data set is open; empty when there is none.
    const std::string& UpdateTable() const { return table_; }

protected:
    std::vector<TRecord> OpenRecords() override;
    void CloseRecords() override;
    void PostRecord(const TRecord* original, TRecord& record) override;
    void DeleteRecord(const TRecord& record) override;
    std::vector<TRecord> RefreshRecords() override;

private:
    /// What the data set knows of a column of its rows.
    struct TColumn {
        std::string Name;
        SQLSMALLINT SqlType = SQL_UNKNOWN_TYPE;
        TFieldType Type = TFieldType::ftUnknown;
        std::string TypeName;   ///< As the table declares it.
        bool Writable = false;  ///< A column of the table that changes go to.
        bool NotNull = false;
        bool AutoIncrement = false;  ///< Filled by the database where a record is added without it.
    };
    struct TBindings;
    class TTransaction;

    void Connect();
    void Disconnect();
    std::string InfoText(SQLUSMALLINT what) const;
    TODBCHandle NewStatement() const;
    /// Prepares and runs a statement whose markers take `bindings`.
    TODBCHandle Execute(const std::string& text, TBindings& bindings) const;
    /// Runs `SQL` and reads its rows, and with `describe` makes the field definitions of its columns.
    std::vector<TRecord> Query(bool describe);
    std::vector<TRecord> FetchRows(const TODBCHandle& statement) const;
    /// Reads a value of the current row; text and bytes come through `piece`, which the values of one fetch share.
    TFieldValue FetchValue(const TODBCHandle& statement, SQLUSMALLINT number, const TColumn& column,
                           std::string& piece) const;
    void DescribeColumns(const TODBCHandle& statement);
    void FindTableAndKey();
    /// What the catalog tells of a column of the table.
    struct TTableColumn {
        std::string Name;
        std::string TypeName;
        bool NotNull = false;
        bool HasDefault = false;
    };
    std::vector<TTableColumn> CatalogColumns(bool keys) const;
    std::string Quoted(std::string_view name) const { return QuoteSqlName(name, quote_); }
    /// " WHERE key = ? AND ...", binding the values of `record`.
    std::string KeyCondition(const TRecord& record, TBindings& bindings) const;
    /// Runs an UPDATE or DELETE that must change exactly one row, and raises when it changes none or several.
    void ExecuteOnOneRow(const std::string& text, TBindings& bindings);
    /// Whether the column is a key that the database fills itself when a record comes without it.
    bool FilledByDatabase(const TColumn& column, const std::vector<TTableColumn>& primaryKey) const;
    void ReadBack(TRecord& record);
    void OnSqlChange();

    std::string connectionString_;
    TStringList sql_;
    TParams params_{this};
    std::string tableName_;
    std::string keyFields_;
    bool readOnly_ = false;

    TODBCHandle environment_;
    TODBCHandle connection_;
    std::string quote_;
    std::string dbms_;
    std::vector<TColumn> columns_;
    std::vector<std::size_t> keys_;  ///< The places of the key's columns.
    std::string table_;
};

}  // namespace ryx
