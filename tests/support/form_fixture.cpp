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

TFormTest::~TFormTest() {
    // First, because its handlers may refer to variables of the test that has just ended.
    form_.reset();
    ResetInput();
}

}  // namespace ryx::test
