/*
 * Finds what lies behind a transparent control: a form shape among the parent's components goes
 * before the parent itself, and null comes back unless the one chosen has a background to give.
 */
#include <ryx/foundation/controls/background_source.h>

#include <ryx/platform/ui/form.h>

namespace ryx {

HPALETTE TRYXBackgroundSource::BackBitmapPalette() {
    const TBitmap* bitmap = BackBitmap();
    return bitmap ? bitmap->Palette() : nullptr;
}

int RYXCheckForFormShape(const TControl& control) {
    const auto* form = dynamic_cast<const TForm*>(control.Parent());
    if (!form) return -1;
    const auto& components = form->Components();
    // The search runs from the end, so an empty list starts at -1, already the answer for none.
    int index = static_cast<int>(components.size()) - 1;
    while (index >= 0 && components[index]->ClassType().Name() != "TRYXFormShape") --index;
    return index;
}

TRYXBackgroundSource* RYXBackgroundBehind(const TControl& control) {
    TWinControl* parent = control.Parent();
    if (!parent || !parent->HandleAllocated()) return nullptr;
    const int shape = RYXCheckForFormShape(control);
    auto* source = dynamic_cast<TRYXBackgroundSource*>(shape >= 0 ? parent->Components()[shape] : parent);
    return source && source->BackBitmapCheck() ? source : nullptr;
}

}  // namespace ryx
