#pragma once

namespace ryx {

/// Makes `Screen`, `Mouse` and `Application`, and registers the stock classes.
void StartPlatform();

/// Frees the forms and whatever else the application owns. They go before the layers that they use are stopped.
void FreeApplicationComponents();

/// Frees all that the class library holds.
void StopPlatform();

}  // namespace ryx
