#pragma once

#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/input.h>

#include "page.h"

namespace ryx::gallery {

/// Shows what the system components read, and lets the tray icon, the hot key and the file drop be tried.
class TSystemPage : public TPage {
    RYX_CLASS(TSystemPage, TPage)
    static void Describe(TClassBuilder<TSystemPage>&);

public:
    using TPage::TPage;

private:
    void Start(TObject* sender);
    void ToggleTray(TObject* sender);
    void TrayClick(TObject* sender);
    void HotKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void FilesDropped(TObject* sender, int count, int x, int y, TStrings& names);

    void Say(std::string_view label, const std::string& text);
};

}  // namespace ryx::gallery
