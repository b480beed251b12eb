#pragma once

#include <ryx/platform/data/record.h>
#include <ryx/platform/runtime/win32.h>

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace ryx {

/// What an ODBC driver reported: its five-character state (such as "23000" or "HY000"), its own error number and its
/// message.
class RYX_API EODBCError : public EDatabaseError {
public:
    EODBCError(std::string message, std::string state, int nativeError);

    const std::string& State() const noexcept { return state_; }
    int NativeError() const noexcept { return nativeError_; }

    std::string_view ClassName() const noexcept override { return "EODBCError"; }

private:
    std::string state_;
    int nativeError_ = 0;
};

/// Owns one ODBC handle of the environment, a connection or a statement, and frees it with `SQLFreeHandle`. A
/// connection that is still connected is disconnected first.
class RYX_API TODBCHandle {
public:
    TODBCHandle() = default;
    /// Allocates a handle of `type` under `parent` (none for an environment); raises `EODBCError` when it can't.
    TODBCHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~TODBCHandle() { Reset(); }

    TODBCHandle(TODBCHandle&& other) noexcept { *this = std::move(other); }
    TODBCHandle& operator=(TODBCHandle&& other) noexcept;
    TODBCHandle(const TODBCHandle&) = delete;
    TODBCHandle& operator=(const TODBCHandle&) = delete;

    SQLHANDLE Get() const { return handle_; }
    SQLSMALLINT Type() const { return type_; }
    explicit operator bool() const { return handle_ != SQL_NULL_HANDLE; }

    /// Marks a connection as connected, so that freeing it disconnects it.
    void SetConnected() { connected_ = true; }

    void Reset() noexcept;

    /// Raises `EODBCError` with the handle's diagnostics unless `result` is a success.
    void Check(SQLRETURN result) const;

private:
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
    SQLSMALLINT type_ = 0;
    bool connected_ = false;
};

/// Whether an ODBC function succeeded, perhaps with information.
inline bool Succeeded(SQLRETURN result) {
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

/// Throws an `EODBCError` built from the diagnostic records of `handle`; with none, from `fallback`.
[[noreturn]] RYX_API void RaiseODBCError(SQLSMALLINT type, SQLHANDLE handle, std::string_view fallback);

}  // namespace ryx
