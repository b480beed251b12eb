#include "support/form_fixture.h"

#include "support/input.h"
#include "support/pump.h"
#include "support/runner/timers.h"

namespace ryx::test {

TFormTest::TFormTest() : form_(Create<TForm>()) {
    HoldTimers(true);
    ResetInput();
    form_->SetBounds(100, 100, 400, 300);
    form_->SetClientSize({400, 300});
    form_->Show();
    SetForegroundWindow(form_->Handle());
    Pump();
}

namespace {

/// Once the windows are gone, so are their carets and captures; so these are looked for while the form still stands.
void ExpectNothingHeld() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetCurrentThreadId(), &thread);
    // A control may show its caret in a child window of its own.
    const HWND focus = GetFocus();
    const bool focused = thread.hwndCaret == focus ||
                         (GetParent(thread.hwndCaret) == focus && (GetWindowLongA(focus, GWL_STYLE) & WS_CHILD));
    if (thread.hwndCaret && !focused) ADD_FAILURE() << "The test left a caret in a window that has lost the focus.";
    const bool pressed =
        GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0 || GetAsyncKeyState(VK_MBUTTON) < 0;
    if (GetCapture() && !pressed) ADD_FAILURE() << "The test left the mouse captured with no button down.";
}

}  // namespace

TFormTest::~TFormTest() {
    ExpectNothingHeld();
    // First, because its handlers may refer to variables of the test that has just ended.
    form_.reset();
    ResetInput();
}

}  // namespace ryx::test
