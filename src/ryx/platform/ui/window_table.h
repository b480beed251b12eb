#pragma once

#include <ryx/platform/ui/win_control.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace ryx {

/// Leads the messages of each window to its control.
class TWindowTable {
public:
    TWindowTable() = default;
    TWindowTable(const TWindowTable&) = delete;
    TWindowTable& operator=(const TWindowTable&) = delete;
    ~TWindowTable();

    /// Makes the control's window. Its class has the name of the control's own.
    void Open(TWinControl& control, const TCreateParams& params, HWND parent);

    /// Destroys the windows of the controls that outlive the library.
    void CloseAll();

    /// Stops leading messages to the control.
    void Forget(HWND window) { controls_.erase(window); }

    TWinControl* Find(HWND window) const;

private:
    struct TWindowClass {
        std::string Name;
        std::string ControlClass;
        std::string SystemClass;
        UINT Style = 0;
        WNDPROC DefaultProc = nullptr;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    const TWindowClass& ClassFor(const std::string& controlClass, const TCreateParams& params);

    std::unordered_map<HWND, TWinControl*> controls_;
    std::vector<TWindowClass> classes_;
    TWinControl* opening_ = nullptr;  ///< Waits for the first message of its new window.
};

TWindowTable& WindowTable();

}  // namespace ryx
