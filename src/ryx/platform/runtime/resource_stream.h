#pragma once

#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/runtime/win32.h>

#include <string>

namespace ryx {

/// The module that holds the library and its resources: the DLL, or the program when the library is linked in.
RYX_API HMODULE LibraryModule();

/// Whether `module` has the resource. `type` is `RT_RCDATA`, `RT_BITMAP` and so on, or a name.
RYX_API bool ResourceExists(HMODULE module, const std::string& name, const char* type);

/// Reads a resource in place. A null module means the program. Throws `EResNotFound`.
class RYX_API TResourceStream : public TViewStream {
public:
    TResourceStream(HMODULE module, const std::string& name, const char* type);
    TResourceStream(HMODULE module, int id, const char* type);
};

}  // namespace ryx
