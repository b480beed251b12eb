/*
 * Walks the import table of the running program's own image and overwrites the address slot of the
 * first import with the given name. Calls through that slot then reach the replacement, and the
 * old address goes back to the caller.
 */
#include "support/runner/import_table.h"

#include <ryx/platform/runtime/win32.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace ryx::test {
namespace {

template <typename T>
T* InProgram(ULONGLONG offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&__ImageBase) + offset);
}

}  // namespace

// The linker does not align the import tables.
[[gnu::no_sanitize("alignment")]] void* RedirectImport(std::string_view name, void* replacement) {
    const auto& directories = InProgram<IMAGE_NT_HEADERS>(__ImageBase.e_lfanew)->OptionalHeader.DataDirectory;
    auto* dll = InProgram<IMAGE_IMPORT_DESCRIPTOR>(directories[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    for (; dll->Name; ++dll) {
        auto* slot = InProgram<void*>(dll->FirstThunk);
        // Names and slots are parallel arrays, so both pointers advance together, also past an
        // import by ordinal, which has no name. A name follows a two-byte hint.
        for (auto* entry = InProgram<ULONGLONG>(dll->OriginalFirstThunk); *entry; ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*entry) || name != InProgram<char>(*entry + sizeof(WORD))) continue;
            DWORD protection = 0;
            VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
            void* function = *slot;
            *slot = replacement;
            return function;
        }
    }
    return nullptr;
}

}  // namespace ryx::test
