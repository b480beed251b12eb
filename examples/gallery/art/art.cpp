/*
 * Fills the shared picture lists from bitmaps in the program's resources. `Fill` loads each one by
 * name through `Picture` and adds it as a new item to its list, so a second call would add them
 * all again.
 */
#include "art/art.h"

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/image_list.h>

namespace ryx::gallery {

void TArt::Describe(TClassBuilder<TArt>& art) {
    art.Method("Fill", &TArt::Fill);
}

void TArt::Fill(TObject*) {
    const auto addStrip = [this](const char* listName, const char* picture, int count, bool masked) {
        auto& list = Component<TRYXImageList>(listName);
        list.Items(list.Add()).ConvertBmpToIML(Picture(picture), count, masked);
    };
    // The counts must match the pictures and their users: `TMainForm` takes faces 1 and 2 of Tabs,
    // for example, so that strip needs at least three.
    addStrip("Symbols", "SYMBOLS", 11, true);
    addStrip("Tools", "TOOLS", 8, true);
    addStrip("LargeTools", "LARGE_TOOLS", 8, true);
    addStrip("Tabs", "TABS", 3, false);
    addStrip("Keys", "KEYS", 3, false);
    addStrip("Switches", "SWITCHES", 2, false);
    addStrip("Spinner", "SPINNER", 18, false);
    addStrip("Levels", "LEVELS", 10, false);

    const auto addBitmap = [this](const char* listName, const char* picture) {
        auto& list = Component<TRYXBitmapList>(listName);
        list.Items(list.Add()).SetBitmap(Picture(picture));
    };
    addBitmap("Logo", "LOGO");
    addBitmap("Landscape", "LANDSCAPE");
    addBitmap("Balloon", "BALLOON");
    addBitmap("Pattern", "PATTERN");
    addBitmap("Stripes", "STRIPES");
}

TBitmap Picture(const std::string& name) {
    TBitmap bitmap;
    // A null name gives the module of the running executable, so the bitmaps must be linked into
    // it.
    bitmap.LoadFromResourceName(GetModuleHandleA(nullptr), name);
    return bitmap;
}

}  // namespace ryx::gallery
