/*
 * Checks a section's index before touching the sections, and returns early on an equal width, so
 * an OnSectionResize handler that sets the same width again does not run endlessly.
 */
#include <ryx/controls/windowed/lists/header_control.h>

namespace ryx {

void TRYXHeaderControl::Describe(TClassBuilder<TRYXHeaderControl>&) {}

int TRYXHeaderControl::GetSectionWidth(int index) const {
    return index >= 0 && index < Sections().Count() ? Sections().Item(index).Width() : 0;
}

void TRYXHeaderControl::SetSectionWidth(int index, int width) {
    if (index < 0 || index >= Sections().Count()) return;
    THeaderSection& section = Sections().Item(index);
    if (section.Width() == width) return;
    section.SetWidth(width);
    Fire(OnSectionResize, this, section);
}

}  // namespace ryx
