#include <ryx/platform/runtime/resource_stream.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>

namespace ryx {
namespace {

TByteView ResourceBytes(HMODULE module, const std::string& name, const char* type) {
    HRSRC resource = FindResourceA(module, name.c_str(), type);
    HGLOBAL data = resource ? LoadResource(module, resource) : nullptr;
    if (!data) throw EResNotFound(Format(SResNotFound, name));
    return {static_cast<const std::uint8_t*>(LockResource(data)), SizeofResource(module, resource)};
}

}  // namespace

HMODULE LibraryModule() {
    static const char marker = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &marker,
                       &module);
    return module;
}

bool ResourceExists(HMODULE module, const std::string& name, const char* type) {
    return FindResourceA(module, name.c_str(), type) != nullptr;
}

TResourceStream::TResourceStream(HMODULE module, const std::string& name, const char* type)
    : TViewStream(ResourceBytes(module, name, type)) {}

TResourceStream::TResourceStream(HMODULE module, int id, const char* type)
    : TResourceStream(module, Format("#%d", id), type) {}

}  // namespace ryx
