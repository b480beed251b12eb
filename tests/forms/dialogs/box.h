#pragma once

#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/form.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ryx::test {

/// The form of a dialog that is open, as `TModalAnswer` hands its window over.
inline TForm& BoxOf(HWND window) {
    return dynamic_cast<TForm&>(*FindControl(window));
}

/// The controls of a kind on the form, at any depth, in the order in which they were made.
template <class T>
std::vector<T*> ControlsOf(const TComponent& form) {
    std::vector<T*> found;
    for (TComponent* each : form.Components()) {
        if (auto* control = dynamic_cast<T*>(each)) found.push_back(control);
    }
    return found;
}

/// The control of a kind whose caption is `caption`; null, and the test fails, when there is none.
template <class T = TButton>
T* Captioned(const TComponent& form, const std::string& caption) {
    for (T* control : ControlsOf<T>(form)) {
        if (control->Caption() == caption) return control;
    }
    ADD_FAILURE() << "Nothing captioned " << caption;
    return nullptr;
}

}  // namespace ryx::test
