/*
 * Reads SQL just closely enough to find parameters and the table of a simple SELECT, without a
 * full parser. Both readers step through the text with `SkipToken`, which takes a quoted text, a
 * comment or a name as one piece, so that a colon or keyword inside quotes or comments is not
 * mistaken for a real one. `ParseSqlParams` copies the pieces and swaps parameters for markers;
 * `TableOfSelect` works on the list from `Tokens` and gives an empty name when in doubt.
 * `QuoteSqlName` goes the other way and makes a name fit for a statement.
 */
#include <ryx/platform/data/sql_text.h>

#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

// Bytes from 0x80 count as letters, which keeps multi-byte characters whole. The cast matters
// because a signed char would make them negative.
bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u >= 0x80;
}

/// The end of the quoted text, comment or name that begins at `at`, or `at + 1` for any other character.
std::size_t SkipToken(std::string_view sql, std::size_t at) {
    // `at` must lie inside the text. The result is always beyond `at`, which is what lets the
    // callers' loops end; anything left unclosed runs to the end of the text.
    const char c = sql[at];
    if (c == '-' && at + 1 < sql.size() && sql[at + 1] == '-') {
        const std::size_t end = sql.find('\n', at);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (c == '/' && at + 1 < sql.size() && sql[at + 1] == '*') {
        const std::size_t end = sql.find("*/", at + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
        const char close = c == '[' ? ']' : c;
        std::size_t end = at + 1;
        while (end < sql.size()) {
            if (sql[end++] != close) continue;
            // A bracketed name ends at its first "]". For the other quotes a doubled one goes on:
            // in 'a''b' the quote at 2 is followed by another, so the end is 6, not 3.
            if (close == ']' || end >= sql.size() || sql[end] != close) break;
            ++end;  // A doubled quote stands for one.
        }
        return end;
    }
    if (IsNameChar(c)) {
        std::size_t end = at;
        while (end < sql.size() && IsNameChar(sql[end])) ++end;
        return end;
    }
    return at + 1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

/// The tokens of a statement, without blanks and comments.
std::vector<std::string_view> Tokens(std::string_view sql) {
    std::vector<std::string_view> tokens;
    for (std::size_t at = 0; at < sql.size();) {
        const std::size_t end = SkipToken(sql, at);
        const std::string_view token = sql.substr(at, end - at);
        const bool comment = token.starts_with("--") || token.starts_with("/*");
        if (!comment && !IsBlank(token.front())) tokens.push_back(token);
        at = end;
    }
    return tokens;
}

bool Is(std::string_view token, std::string_view word) {
    return CompareText(token, word) == 0;
}

/// A name as it stands, or the inside of a quoted one; empty for anything else.
std::string NameOf(std::string_view token) {
    if (token.empty()) return {};
    const char first = token.front();
    if (IsNameChar(first)) return std::string(token);
    if (first != '"' && first != '`' && first != '[') return {};
    const char close = first == '[' ? ']' : first;
    // Refuses an unclosed name and an empty one, whose two quotes alone make a size of 2.
    if (token.size() < 3 || token.back() != close) return {};
    std::string name;
    const std::string_view inside = token.substr(1, token.size() - 2);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        name += inside[i];
        // Skips the second of a doubled quote, so "a""b" gives a"b.
        if (inside[i] == close && close != ']') ++i;
    }
    return name;
}

}  // namespace

TParsedSql ParseSqlParams(std::string_view sql) {
    TParsedSql parsed;
    for (std::size_t at = 0; at < sql.size();) {
        // Checked before parameters, or the second colon of a cast such as x::int would begin a
        // parameter named "int".
        if (sql[at] == ':' && at + 1 < sql.size() && sql[at + 1] == ':') {
            parsed.Text += "::";
            at += 2;
            continue;
        }
        if (sql[at] == ':' && at + 1 < sql.size() && IsNameChar(sql[at + 1])) {
            std::size_t end = at + 1;
            while (end < sql.size() && IsNameChar(sql[end])) ++end;
            // A name is added for every marker, repeats included, so the names match the question
            // marks by position: "a = :x OR b = :x" gives x twice.
            parsed.Names.emplace_back(sql.substr(at + 1, end - at - 1));
            parsed.Text += '?';
            at = end;
            continue;
        }
        const std::size_t end = SkipToken(sql, at);
        parsed.Text += sql.substr(at, end - at);
        at = end;
    }
    return parsed;
}

std::string TableOfSelect(std::string_view sql) {
    std::vector<std::string_view> tokens = Tokens(sql);
    if (!tokens.empty() && tokens.back() == ";") tokens.pop_back();
    if (tokens.empty() || !Is(tokens[0], "SELECT")) return {};
    // 0 can stand for "not found" because token 0 is the SELECT itself.
    std::size_t from = 0;
    int depth = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string_view token = tokens[i];
        if (token == "(") ++depth;
        if (token == ")") --depth;
        // Words in parentheses are passed over, so the FROM of a subquery in the column list is
        // not taken for the statement's own.
        if (depth != 0) continue;
        if (Is(token, "DISTINCT") || Is(token, "SELECT") || Is(token, "UNION") || Is(token, "INTERSECT") ||
            Is(token, "EXCEPT") || Is(token, "GROUP") || Is(token, "HAVING") || token == ";")
            return {};
        if (Is(token, "FROM") && from == 0) from = i;
    }
    if (from == 0 || from + 1 >= tokens.size()) return {};
    std::string table = NameOf(tokens[from + 1]);
    if (table.empty()) return {};
    if (from + 2 < tokens.size()) {
        const std::string_view next = tokens[from + 2];
        // Anything else after the name, such as a comma, a JOIN, an alias or the dot of "main.t",
        // means that it is not plainly one table, and the result is empty.
        if (!Is(next, "WHERE") && !Is(next, "ORDER") && !Is(next, "LIMIT")) return {};
    }
    return table;
}

std::string QuoteSqlName(std::string_view name, std::string_view quote) {
    // ODBC drivers report a blank as the quote when they can't quote names; the name then goes as
    // it stands.
    if (quote.empty() || quote == " ") return std::string(name);
    std::string quoted(quote);
    for (std::size_t at = 0; at < name.size(); ++at) {
        // A quote inside the name is doubled so that it doesn't end the name early: a"b becomes
        // "a""b". The quote may be longer than one character, hence the jump over the rest of it.
        if (name.substr(at).starts_with(quote)) {
            quoted += quote;
            quoted += quote;
            at += quote.size() - 1;
        } else {
            quoted += name[at];
        }
    }
    return quoted += quote;
}

}  // namespace ryx
