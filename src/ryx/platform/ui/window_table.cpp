#include <ryx/platform/ui/window_table.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/graphics/dc_lease.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {

TWindowTable::~TWindowTable() {
    for (const TWindowClass& windowClass : classes_) UnregisterClassA(windowClass.Name.c_str(), LibraryModule());
}

const TWindowTable::TWindowClass& TWindowTable::ClassFor(const std::string& controlClass, const TCreateParams& params) {
    const std::string systemClass = params.SystemClass ? params.SystemClass : "";
    std::string name = controlClass;
    for (const TWindowClass& known : classes_) {
        if (known.ControlClass != controlClass) continue;
        if (known.Style == params.ClassStyle && known.SystemClass == systemClass) return known;
        name += '+';
    }

    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hCursor = StandardCursor(crArrow);
    if (params.SystemClass && !GetClassInfoA(nullptr, params.SystemClass, &description)) {
        throw EOutOfResources("Windows has no class " + systemClass);
    }
    const WNDPROC defaultProc = std::exchange(description.lpfnWndProc, WindowProc);
    description.style =
        (description.style & ~(CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS)) | params.ClassStyle;
    description.hInstance = LibraryModule();
    description.lpszClassName = name.c_str();
    RegisterClassA(&description);
    return classes_.emplace_back(TWindowClass{name, controlClass, systemClass, params.ClassStyle, defaultProc});
}

void TWindowTable::Open(TWinControl& control, const TCreateParams& params, HWND parent) {
    const TWindowClass windowClass = ClassFor(control.ClassName(), params);
    control.defWndProc_ = windowClass.DefaultProc;
    const TScopedValue opening(opening_, &control);
    HWND window =
        CreateWindowExA(params.ExStyle, windowClass.Name.c_str(), control.Text().c_str(), params.Style, params.X,
                        params.Y, params.Width, params.Height, parent, nullptr, LibraryModule(), nullptr);
    if (!window && !control.IsDestroying())
        throw EOutOfResources("Cannot create the window of a " + control.ClassName());
}

void TWindowTable::CloseAll() {
    while (!controls_.empty()) {
        HWND window = controls_.begin()->first;
        DestroyWindow(window);
        Forget(window);
    }
}

TWinControl* TWindowTable::Find(HWND window) const {
    const auto found = controls_.find(window);
    return found == controls_.end() ? nullptr : found->second;
}

LRESULT CALLBACK TWindowTable::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    TWindowTable& table = WindowTable();
    TWinControl* control = table.Find(window);
    if (!control) {
        control = std::exchange(table.opening_, nullptr);
        if (!control) return DefWindowProcA(window, msg, wParam, lParam);
        control->handle_ = window;
        table.controls_[window] = control;
        // Some messages to the parent name a child only by its identifier.
        const bool child = GetWindowLongA(window, GWL_STYLE) & WS_CHILD;
        const bool numberedByWindows = GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_MDICHILD;
        if (child && !numberedByWindows) SetWindowLongPtrA(window, GWLP_ID, ToParam(window));
    }

    const TPin pin(control);
    const TDCLeaseScope leases;
    TMessage message{msg, wParam, lParam};
    Guarded(control, [&] { control->Perform(message); });
    if (msg == WM_NCDESTROY) {
        table.Forget(window);
        if (control->handle_ == window) control->WindowDestroyed();
    }
    return message.Result;
}

TWinControl* FindControl(HWND window) {
    return window ? WindowTable().Find(window) : nullptr;
}

TWinControl* FindOwningControl(HWND window) {
    for (; window; window = GetAncestor(window, GA_PARENT)) {
        if (TWinControl* control = FindControl(window)) return control;
    }
    return nullptr;
}

}  // namespace ryx
