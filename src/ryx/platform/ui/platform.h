#pragma once

namespace ryx {

/// Makes `Screen`, `Mouse` and `Application`, and registers the stock classes.
void StartPlatform();

/// Between `StartPlatform` and `StopPlatform`.
bool IsPlatformRunning();

/// Frees what the application owns, newest first, and retires the forms and data modules that the program still holds.
/// They go before the layers that they use are stopped.
void FreeApplicationComponents();

/// Frees all that the class library holds.
void StopPlatform();

}  // namespace ryx
