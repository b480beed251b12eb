#pragma once

#include <ryx/platform/ui/menu.h>

#include <vector>

namespace ryx::test {

/// Notes where it is asked to open, and fires `WhileOpen` instead of opening.
class TNotingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;

    void Popup(int x, int y) override {
        Corners.emplace_back(x, y);
        WhileOpen(this);
    }

    std::vector<TPoint> Corners;
    TNotifyEvent WhileOpen;
};

}  // namespace ryx::test
