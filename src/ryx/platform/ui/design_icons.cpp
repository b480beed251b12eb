/*
 * Keeps one small child window for each component that `Shows` accepts, from `Open` until `Close`.
 * `icons_` pairs components with windows, oldest first, and `window_` tells whether there is a
 * window to put them in. `Added` and `Removed` follow single components, while `Sync` rebuilds the
 * list and the stacking order when parents have changed. Components are held by plain pointer, so
 * each has to leave through `Removed` before it is freed.
 */
#include <ryx/platform/ui/design_icons.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/control.h>
#include <ryx/platform/ui/cursor.h>

#include <algorithm>

namespace ryx {
namespace {

/// A raised square of the button face, as the designer's icons have.
LRESULT CALLBACK IconProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The class has no background brush, so the icon's whole look comes from this one message.
    if (msg != WM_PAINT) return DefWindowProcA(window, msg, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &area, EDGE_RAISED, BF_RECT);
    EndPaint(window, &paint);
    return 0;
}

void RegisterIconClass() {
    WNDCLASSA type{};
    type.lpfnWndProc = IconProcedure;
    type.hInstance = LibraryModule();
    type.hCursor = StandardCursor(crArrow);
    type.lpszClassName = kDesignIconClass;
    RegisterClassA(&type);  // fails harmlessly while another form shows icons
}

}  // namespace

TDesignIcons::~TDesignIcons() {
    Close();
}

void TDesignIcons::Open(HWND window) {
    Close();
    // Set before the first icon is made: `Make` needs it as the parent, and `Close` does nothing
    // without it, so icons made before an exception can still be destroyed.
    window_ = window;
    RegisterIconClass();
    for (const TComponent* component : form_.Components()) {
        if (Shows(*component)) Make(*component);
    }
}

void TDesignIcons::Close() {
    if (!window_) return;
    // The windows have to go first, since Windows does not unregister a class that still has
    // windows.
    while (!icons_.empty()) {
        Destroy(icons_.back().Window);
        icons_.pop_back();
    }
    window_ = nullptr;
    UnregisterClassA(kDesignIconClass, LibraryModule());  // succeeds for the last form
}

void TDesignIcons::Added(TComponent& component) {
    // The test with `IconOf` keeps a component that is reported twice from getting two icons.
    if (window_ && Shows(component) && !IconOf(component)) Make(component);
}

void TDesignIcons::Removed(const TComponent& component) {
    // Compares addresses only, so it works for a component that is already being destroyed.
    const auto found = std::ranges::find(icons_, &component, &TIcon::Component);
    if (found == icons_.end()) return;
    Destroy(found->Window);
    icons_.erase(found);
}

void TDesignIcons::Sync() {
    if (!window_) return;
    std::erase_if(icons_, [this](const TIcon& icon) {
        if (Shows(*icon.Component)) return false;
        Destroy(icon.Window);
        return true;
    });
    // The old icons move aside and come back in the order of the form's components, each raised to
    // the front in turn. If B lacks an icon between A and C, A is raised, B is made in front of
    // it, and C is raised above both.
    std::vector<TIcon> kept = std::exchange(icons_, {});
    // Room for one icon per component, so that adding a window to the list needs no memory after
    // the window has been made.
    icons_.reserve(form_.Components().size());
    const auto keep = [&](const TComponent& component) {
        const auto found = std::ranges::find(kept, &component, &TIcon::Component);
        if (found == kept.end()) return false;
        SetWindowPos(found->Window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        icons_.push_back(*found);
        kept.erase(found);
        return true;
    };
    // Destroys what was not taken back, also when `Make` throws halfway, so that no window stays
    // behind outside `icons_`.
    const TFinally dropRest([&kept] {
        for (const TIcon& icon : kept) Destroy(icon.Window);
    });
    for (const TComponent* component : form_.Components()) {
        if (Shows(*component) && !keep(*component)) Make(*component);
    }
}

HWND TDesignIcons::IconOf(const TComponent& component) const {
    const auto found = std::ranges::find(icons_, &component, &TIcon::Component);
    return found == icons_.end() ? nullptr : found->Window;
}

bool TDesignIcons::Shows(const TComponent& component) const {
    return component.Owner() == &form_ && !component.IsDestroying() && !component.InheritsFrom(TControl::Class()) &&
           !component.HasParent();
}

void TDesignIcons::Make(const TComponent& component) {
    const std::uint32_t info = component.DesignInfo();
    // Each half is a signed 16-bit number, so places left of or above the window survive:
    // 0x0020FFF8 gives x = -8 and y = 32.
    const int x = static_cast<std::int16_t>(info & 0xFFFF);
    const int y = static_cast<std::int16_t>(info >> 16);
    HWND icon = CreateWindowExA(0, kDesignIconClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, kDesignIconSize,
                                kDesignIconSize, window_, nullptr, LibraryModule(), nullptr);
    if (!icon) throw EOutOfResources(SOutOfResources);
    // Windows puts a new child window behind its siblings, so the newest icon has to be raised.
    SetWindowPos(icon, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    icons_.push_back({&component, icon});
}

void TDesignIcons::Destroy(HWND icon) {
    // The icon may already have gone together with its parent window.
    if (IsWindow(icon)) DestroyWindow(icon);
}

}  // namespace ryx
