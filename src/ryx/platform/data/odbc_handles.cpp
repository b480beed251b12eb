/*
 * Ties the lifetime of an ODBC handle to an object and turns failed calls into exceptions. A
 * failed allocation or a failed `Check` ends in `RaiseODBCError`, which reads the driver's
 * diagnostics from a handle that still exists. Moving hands over both the handle and its connected
 * mark, so one object disconnects and frees it.
 */
#include <ryx/platform/data/odbc_handles.h>

#include <utility>

namespace ryx {

EODBCError::EODBCError(std::string message, std::string state, int nativeError)
    : EDatabaseError(std::move(message)), state_(std::move(state)), nativeError_(nativeError) {}

TODBCHandle::TODBCHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    const SQLRETURN result = SQLAllocHandle(type, parent, &handle_);
    if (Succeeded(result)) return;
    handle_ = SQL_NULL_HANDLE;
    if (type == SQL_HANDLE_ENV) RaiseODBCError(0, SQL_NULL_HANDLE, "The ODBC environment cannot be made");
    // A handle that was not made has no diagnostics, so they are read from its parent: the
    // environment for a connection, the connection for a statement.
    RaiseODBCError(type == SQL_HANDLE_DBC ? SQL_HANDLE_ENV : SQL_HANDLE_DBC, parent, "An ODBC handle cannot be made");
}

TODBCHandle& TODBCHandle::operator=(TODBCHandle&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    handle_ = std::exchange(other.handle_, nullptr);
    type_ = other.type_;
    connected_ = std::exchange(other.connected_, false);
    return *this;
}

void TODBCHandle::Reset() noexcept {
    if (handle_ == SQL_NULL_HANDLE) return;
    // The disconnect comes first because ODBC refuses to free a connection that is still open.
    if (std::exchange(connected_, false)) SQLDisconnect(handle_);
    SQLFreeHandle(type_, std::exchange(handle_, nullptr));
}

void TODBCHandle::Check(SQLRETURN result) const {
    if (!Succeeded(result)) RaiseODBCError(type_, handle_, "The ODBC driver reported a failure");
}

void RaiseODBCError(SQLSMALLINT type, SQLHANDLE handle, std::string_view fallback) {
    std::string message;
    std::string firstState;
    SQLINTEGER firstNative = 0;
    // Records count from 1 until the driver has no more; a null handle skips the loop and leaves
    // the fallback.
    for (SQLSMALLINT record = 1; handle != SQL_NULL_HANDLE; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::string text(SQL_MAX_MESSAGE_LENGTH, '\0');
        SQLRETURN result = SQLGetDiagRec(type, handle, record, state, &native, reinterpret_cast<SQLCHAR*>(text.data()),
                                         static_cast<SQLSMALLINT>(text.size()), &length);
        // `length` is the full length without the terminator, so a length equal to the buffer's
        // already means a cut text. It is read again with one byte more.
        if (result == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(text.size())) {
            text.assign(static_cast<std::size_t>(length) + 1, '\0');
            result = SQLGetDiagRec(type, handle, record, state, &native, reinterpret_cast<SQLCHAR*>(text.data()),
                                   static_cast<SQLSMALLINT>(text.size()), &length);
        }
        if (!Succeeded(result)) break;
        text.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max<SQLSMALLINT>(length, 0)), text.size()));
        if (record == 1) {
            firstState = reinterpret_cast<const char*>(state);
            firstNative = native;
        } else {
            message += "\r\n";
        }
        message += text;
    }
    if (message.empty()) message = fallback;
    throw EODBCError(std::move(message), std::move(firstState), static_cast<int>(firstNative));
}

}  // namespace ryx
