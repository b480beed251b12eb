// The library's message box, opened and closed 100 times, against Windows' own message box with the same text, icon
// and button. Each is answered the same way: as the box gives its button the focus, an Enter is posted to the button.

#include "cases.h"

#include <ryx/forms/dialogs/message_box.h>
#include <ryx/platform/ui/application.h>

#include <functional>
#include <stdexcept>

namespace ryx::bench {
namespace {

constexpr int kBoxes = 100;
constexpr const char* kText = "The file \"notes.txt\" has changed.\nSave the changes?";
constexpr const char* kCaption = "Editor";
constexpr UINT kFlags = MB_OK | MB_ICONEXCLAMATION;

/// Presses Enter in the next box that opens.
class TEnterAnswer {
public:
    TEnterAnswer() : hook_(SetWindowsHookExA(WH_CBT, &TEnterAnswer::Watch, nullptr, GetCurrentThreadId())) {}
    ~TEnterAnswer() { UnhookWindowsHookEx(hook_); }

    TEnterAnswer(const TEnterAnswer&) = delete;
    TEnterAnswer& operator=(const TEnterAnswer&) = delete;

    static void Arm() { armed = true; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_SETFOCUS && armed && wParam) {
            armed = false;
            const auto focus = reinterpret_cast<HWND>(wParam);
            PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 1);
            PostMessageA(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline bool armed = false;
    HHOOK hook_;
};

}  // namespace

TFigures OpenAndCloseMessageBox() {
    const TEnterAnswer answer;
    const auto box = Create<TRYXMessageBoxDlg>();
    const auto openAndClose = [](std::function<int()> show) -> TRun {
        return [show = std::move(show)] {
            return Time([&] {
                for (int i = 0; i < kBoxes; ++i) {
                    TEnterAnswer::Arm();
                    if (show() != IDOK) throw std::runtime_error("a message box was not answered by its OK button");
                }
            });
        };
    };
    return Compare(openAndClose([&] { return box->MessageBox(kText, kCaption, kFlags); }),
                   openAndClose([] { return MessageBoxA(Application().Handle(), kText, kCaption, kFlags); }));
}

}  // namespace ryx::bench
