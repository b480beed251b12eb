#pragma once

#include <ryx/platform/runtime/export.h>

namespace ryx {

extern "C" {
/// Starts the library. Calls nest: only the first does the work. When it fails, it stops again, says why on standard
/// error and in a message box, and throws.
RYX_API void Initialize();

/// Stops the library when the last `Initialize` has been matched, and frees all that it holds.
RYX_API void Finalize();
}

/// Keeps the library running for as long as it lives. Make one at the top of `WinMain`. Its constructor throws what
/// `Initialize` throws, once the user has been told.
class TLibrary {
public:
    TLibrary() { Initialize(); }
    ~TLibrary() { Finalize(); }

    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;
};

}  // namespace ryx
