#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ryx {

/// Where an open or save dialog lays out its own controls, in pixels, and the dialog base units that turn pixels into
/// dialog units.
struct TRYXFileDialogLayout {
    int BaseUnitX = 8;
    int BaseUnitY = 16;
    /// The outer size of the dialog that holds the form: its client size with the frame and the caption.
    int Width = 0;
    int Height = 0;
    /// The placeholder's bounds on the form.
    int ItemLeft = 0;
    int ItemTop = 0;
    int ItemWidth = 0;
    int ItemHeight = 0;
};

/// The size of the template that `RYXFileDialogTemplate` makes.
inline constexpr std::size_t kRYXFileDialogTemplateSize = 52;
/// The control in whose place an explorer-style file dialog lays out its own controls.
inline constexpr std::uint16_t kRYXFileDialogStaticId = 1119;

/// Pixels as dialog units: `pixels * unitsPerBase / baseUnit` to the nearest integer, kept within 16 bits. A base unit
/// below 1 counts as 1.
RYX_API std::int16_t RYXPixelsToDialogUnits(int pixels, int unitsPerBase, int baseUnit);

/// A child dialog's template in memory, with a single hidden static control of id 1119 at the placeholder's place, all
/// fields little-endian: the dialog's own controls go where the placeholder stands, and the rest of the form shows
/// round them.
RYX_API std::vector<std::uint8_t> RYXFileDialogTemplate(const TRYXFileDialogLayout& layout);

}  // namespace ryx
