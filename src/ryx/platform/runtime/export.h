#pragma once

/// Marks what the DLL exports. `RYX_STATIC` is defined where the library is linked in; `RYX_BUILDING` while the DLL
/// itself is compiled.
#if defined(RYX_STATIC) || !defined(_WIN32)
#define RYX_API
#elif defined(RYX_BUILDING)
#define RYX_API __declspec(dllexport)
#else
#define RYX_API __declspec(dllimport)
#endif
