/*
 * Runs one statement on a connection of its own, whose handles are released in reverse order of
 * declaration (statement, connection, environment), also when a check raises.
 */
#include <ryx/platform/data/odbc_statement.h>

#include <ryx/platform/data/odbc_handles.h>

#include <cstdint>

namespace ryx {

long long RunODBCStatement(const std::string& connectionString, const std::string& statement) {
    const TODBCHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    // The version has to be set before a connection can be allocated under the environment.
    environment.Check(SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION,
                                    reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(SQL_OV_ODBC3)), 0));
    TODBCHandle connection(SQL_HANDLE_DBC, environment.Get());
    std::string text = connectionString;
    SQLCHAR completed[1024] = {};
    SQLSMALLINT length = 0;
    // Without a prompt, a connection string that lacks something raises instead of opening a
    // dialog.
    connection.Check(SQLDriverConnect(connection.Get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                      static_cast<SQLSMALLINT>(text.size()), completed, sizeof completed, &length,
                                      SQL_DRIVER_NOPROMPT));
    // Marked after the check, so that a failed connect is not followed by a disconnect.
    connection.SetConnected();
    const TODBCHandle command(SQL_HANDLE_STMT, connection.Get());
    std::string sql = statement;
    const SQLRETURN result =
        SQLExecDirect(command.Get(), reinterpret_cast<SQLCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size()));
    // A statement that changes nothing, such as a DELETE of no row, is no failure.
    if (result == SQL_NO_DATA) return 0;
    command.Check(result);
    // The statement has already run here, so a failing row count gives -1 rather than an error.
    SQLLEN rows = -1;
    if (!Succeeded(SQLRowCount(command.Get(), &rows))) rows = -1;
    return rows;
}

}  // namespace ryx
