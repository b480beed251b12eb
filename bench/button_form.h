#pragma once

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/form.h>

namespace ryx::bench {

inline constexpr int kButtonCount = 1000;
inline constexpr int kButtonColumns = 25;
inline constexpr int kGlyphSide = 16;
inline constexpr TSize kButtonSize{48, 22};
inline constexpr TSize kButtonArea{kButtonColumns * kButtonSize.Width,
                                   kButtonCount / kButtonColumns* kButtonSize.Height};

TRect ButtonBounds(int index);

/// A hidden form with named speed buttons in rows, each with `glyph` and its number as a caption.
std::unique_ptr<TForm> CreateButtonForm(const TBitmap& glyph, int count = kButtonCount);

/// The binary form file of such a form, and the way back.
TBytes ButtonFormFile(const TBitmap& glyph);
std::unique_ptr<TForm> ReadButtonForm(const TBytes& file);

void ShowAndPaint(TForm& form);

}  // namespace ryx::bench
