#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

namespace ryx {

/// Connects with `connectionString` (as `TODBCDataSet` takes it), runs one statement that gives no rows, such as a
/// CREATE TABLE or an INSERT ... SELECT, and disconnects: what a program needs to make its database before a data set
/// opens it. The statement goes as it stands, in the ANSI code page, and each change is committed as it is made (the
/// driver's default). Gives the number of rows that it changed, or -1 where the driver can't tell. What the driver
/// reports comes back as an `EODBCError`.
RYX_API long long RunODBCStatement(const std::string& connectionString, const std::string& statement);

}  // namespace ryx
