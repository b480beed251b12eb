#pragma once

#include <ryx/platform/ui/form.h>

#include "support/event_log.h"

#include <gtest/gtest.h>

#include <memory>

namespace ryx::test {

/// A test with an active form on the screen, whose client area is 400 by 300 pixels. The mouse starts off the form, and
/// timers are held (see `HoldTimers`).
class TFormTest : public testing::Test {
protected:
    TFormTest();
    ~TFormTest() override;

    TForm& Form() { return *form_; }

    /// Makes a component that the form owns; a control is also put on it.
    template <std::derived_from<TComponent> T>
    T& Make() {
        T& component = form_->Make<T>();
        if constexpr (std::derived_from<T, TControl>) component.SetParent(form_.get());
        return component;
    }

    template <std::derived_from<TControl> T>
    T& Make(const TRect& bounds) {
        return Make<T>(*form_, bounds);
    }

    template <std::derived_from<TControl> T>
    T& Make(TWinControl& parent, const TRect& bounds) {
        T& control = form_->Make<T>();
        control.SetParent(&parent);
        control.SetBoundsRect(bounds);
        return control;
    }

    TEventLog Log;

private:
    std::unique_ptr<TForm> form_;
};

}  // namespace ryx::test
