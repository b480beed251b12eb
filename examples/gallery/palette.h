#pragma once

#include <ryx/platform/graphics/pixels.h>

// The colours that code uses. Form files give the same ones in Windows' order, as $00BBGGRR.

namespace ryx::gallery {

inline constexpr TColor kInk = ToColor(0x1E293B);
inline constexpr TColor kSlate = ToColor(0x64748B);
inline constexpr TColor kHairline = ToColor(0xDCE3EC);
inline constexpr TColor kBlue = ToColor(0x2563EB);
inline constexpr TColor kSky = ToColor(0x38BDF8);
inline constexpr TColor kMint = ToColor(0x2DD4BF);
inline constexpr TColor kTeal = ToColor(0x0D9488);
inline constexpr TColor kAmber = ToColor(0xF59E0B);
inline constexpr TColor kRust = ToColor(0xB45309);
inline constexpr TColor kRed = ToColor(0xE11D48);

}  // namespace ryx::gallery
