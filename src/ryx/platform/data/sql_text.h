#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>
#include <vector>

// What a data set over a database reads from and writes into the text of a statement. Quotes, quoted names and
// comments are passed over as they stand.

namespace ryx {

/// A statement with its parameters made into the markers "?" that a driver binds, and their names in the order of the
/// markers; a name that is used twice is listed twice.
struct TParsedSql {
    std::string Text;
    std::vector<std::string> Names;
};

/// Finds the parameters, written ":Name" with letters, digits and "_" (a colon before or after another is no
/// parameter).
RYX_API TParsedSql ParseSqlParams(std::string_view sql);

/// The table of a statement of the form "SELECT ... FROM name", perhaps followed by WHERE, ORDER BY or LIMIT; empty
/// for any other statement, such as one with a join, several tables, DISTINCT, GROUP BY or UNION.
RYX_API std::string TableOfSelect(std::string_view sql);

/// `name` between two `quote`s, with a quote inside doubled; as it stands when the driver has no quote (empty or " ").
RYX_API std::string QuoteSqlName(std::string_view name, std::string_view quote);

}  // namespace ryx
