#pragma once

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/win_control.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace ryx::test {

/// What the characters of a text picture stand for. These need no entry, but may be given another meaning:
///
///     #  black       .  button face (silver)     R  red      Y  yellow      N  navy (highlight)
///     W  white       s  button shadow (grey)     G  lime     M  fuchsia     ?  any colour
///                    l  button light             B  blue     C  aqua
using TLegend = std::map<char, TColor>;

/// The pixels of a bitmap, a control or a part of the screen, at one moment.
class TSnapshot {
public:
    TSnapshot(TPixels pixels) : pixels_(std::move(pixels)) {}
    TSnapshot(const TBitmap& bitmap) : pixels_(bitmap.Pixels()) {}
    TSnapshot(HDC source, const TRect& area);

    /// What the control shows once all that is due has been painted; of a form, the client area.
    TSnapshot(TControl& control);

    /// The whole window of a control, its frame and scroll bars included, once all that is due has been painted.
    static TSnapshot OfFrame(TWinControl& control);

    /// What the user sees there, other windows and the desktop included.
    static TSnapshot OfScreen(const TRect& area);

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    TSize Size() const { return pixels_.Size(); }

    /// Never a system colour: a button's face is `clSilver`.
    TColor At(int x, int y) const;
    TSnapshot Part(const TRect& area) const;

    int Count(TColor color) const;

    /// The smallest rectangle around the pixels of that colour, as of a caption; all zero if there is none.
    TRect BoundsOf(TColor color) const;

    /// The pixels as a text picture, followed by the colours that the legend lacks.
    std::string Text(const TLegend& legend = {}) const;

    /// Writes a PNG file, each pixel as a square of `zoom`. A relative path starts in build/checked.
    void SavePng(const std::string& path, int zoom = 1) const;

    friend bool operator==(const TSnapshot&, const TSnapshot&) = default;

private:
    TPixels pixels_;
};

/// Compares pixels with a picture whose rows are separated by white space. On failure it shows both.
testing::AssertionResult LooksLike(const TSnapshot& found, std::string_view picture, const TLegend& legend = {});

/// The bitmap that such a picture shows.
TBitmap BitmapOf(std::string_view picture, const TLegend& legend = {});

void PrintTo(const TSnapshot& snapshot, std::ostream* out);

}  // namespace ryx::test
