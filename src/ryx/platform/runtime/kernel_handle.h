#pragma once

#include <ryx/platform/runtime/win32.h>

#include <memory>

namespace ryx {

/// The deleter of a kernel handle.
struct TKernelHandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};

/// Owns a file, event, thread or whatever else `CloseHandle` closes.
using TKernelHandle = std::unique_ptr<void, TKernelHandleCloser>;

/// Takes over what a `Create...` or `Open...` function returned. Both ways of failing give an empty handle.
inline TKernelHandle AdoptKernelHandle(HANDLE handle) noexcept {
    return TKernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace ryx
