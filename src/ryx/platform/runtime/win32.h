#pragma once

// The one way in which the library includes Windows.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <mmsystem.h>

// These macros would rename members of ours, and differently under UNICODE. Call the functions by their full names.
#undef AddForm
#undef DrawText
#undef MessageBox
#undef PlaySound
#undef SetPrinter
#undef TextOut
