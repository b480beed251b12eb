#include <ryx/platform/system/window_hook.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/system/hidden_window.h>

#include <gtest/gtest.h>
#include <support/event_log.h>

#include <functional>
#include <map>
#include <optional>

namespace ryx {
namespace {

constexpr UINT kPing = WM_USER + 1;
constexpr LRESULT kAnswer = 42;

class WindowHook : public testing::Test {
public:
    WindowHook() { current = this; }

    /// Adds a hook that logs each ping, does `action`, and passes the ping on if it is still there.
    void Hook(
        char name, const std::function<void()>& action = [] {}, TComponent* receiver = nullptr) {
        const auto handler = [this, name, action](TMessage& message) {
            if (message.Msg == kPing) {
                log.Add({name});
                action();
            }
            if (hooks.contains(name)) hooks.at(name).CallNext(message);
        };
        hooks.try_emplace(name, window->Handle(), handler, receiver);
    }

    std::string Ping() {
        if (SendMessageA(window->Handle(), kPing, 0, 0) == kAnswer) log.Add("answered");
        return log.Take();
    }

    LONG_PTR Procedure() const { return GetWindowLongPtrA(window->Handle(), GWLP_WNDPROC); }

    void Subclass() {
        belowForeign = SetWindowLongPtrA(window->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Foreign));
    }
    void Unsubclass() { SetWindowLongPtrA(window->Handle(), GWLP_WNDPROC, belowForeign); }

    static LRESULT CALLBACK Foreign(HWND handle, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == kPing) current->log.Add("foreign");
        return CallWindowProcA(reinterpret_cast<WNDPROC>(current->belowForeign), handle, msg, wParam, lParam);
    }

    static inline WindowHook* current = nullptr;
    test::TEventLog log;
    LONG_PTR belowForeign = 0;
    std::map<char, TWindowHook> hooks;
    std::optional<THiddenWindow> window{std::in_place, [](TMessage& message) {
                                            if (message.Msg == kPing) message.Result = kAnswer;
                                        }};
};

TEST_F(WindowHook, RunsNewestFirstAndLeavesInAnyOrder) {
    const LONG_PTR own = Procedure();
    for (const char name : {'a', 'b', 'c'}) Hook(name);
    EXPECT_EQ(Ping(), "c, b, a, answered");
    hooks.erase('b');
    EXPECT_EQ(Ping(), "c, a, answered");
    hooks.erase('c');
    EXPECT_EQ(Ping(), "a, answered");
    hooks.erase('a');
    EXPECT_EQ(Procedure(), own);
}

TEST_F(WindowHook, ChainMayChangeWhileAMessagePasses) {
    Hook('a');
    Hook('b');
    Hook('c', [this] {
        hooks.erase('b');
        hooks.erase('d');
        Hook('e');
    });
    Hook('d');
    EXPECT_EQ(Ping(), "d, c, a, answered");

    Hook('f', [this] { hooks.clear(); });
    EXPECT_EQ(Ping(), "f");
    EXPECT_EQ(Ping(), "answered");
}

TEST_F(WindowHook, OutlivesItsWindow) {
    Hook('a');
    Hook('b', [this] { window.reset(); });
    EXPECT_EQ(Ping(), "b");
    EXPECT_EQ(hooks.at('a').Window(), nullptr);
    EXPECT_THROW(TWindowHook(nullptr, {}), EInvalidOperation);
}

TEST_F(WindowHook, StandsAForeignProcedureAbove) {
    Hook('a');
    Subclass();
    hooks.erase('a');
    EXPECT_EQ(Ping(), "foreign, answered");
    Hook('b');
    EXPECT_EQ(Ping(), "foreign, b, answered");
    Unsubclass();
    EXPECT_EQ(Ping(), "b, answered");
}

TEST_F(WindowHook, StandsAForeignProcedureBelow) {
    Subclass();
    Hook('a');
    EXPECT_EQ(Ping(), "a, foreign, answered");
    Unsubclass();
    Hook('b');
    EXPECT_EQ(Ping(), "b, a, answered");
}

TEST_F(WindowHook, PinsItsReceiverAndThenPassesItBy) {
    auto owned = Create<TComponent>();
    TComponent* receiver = owned.get();
    Hook(
        'a', [] {}, receiver);
    const auto free = [&] {
        owned.reset();
        log.Add(receiver->IsFreed() ? "freed" : "alive");
    };
    Hook('b', free, receiver);
    EXPECT_EQ(Ping(), "b, freed, answered");
    hooks.clear();
}

TEST_F(WindowHook, ExceptionsGoToTheReporter) {
    SetExceptionReporter([](TObject*) { current->log.Add("reported"); });
    Hook('a', Abort);
    Hook('b');
    EXPECT_EQ(Ping(), "b, a, reported");

    const THiddenWindow failing(Abort);
    SendMessageA(failing.Handle(), kPing, 0, 0);
    EXPECT_EQ(log.Take(), "reported");
    SetExceptionReporter(nullptr);
}

TEST(HiddenWindow, MayBeDestroyedByItsOwnHandler) {
    std::unique_ptr<THiddenWindow> window;
    window = std::make_unique<THiddenWindow>([&window](TMessage& message) {
        window.reset();
        message.Result = message.Point().X + message.Point().Y;
    });
    HWND handle = window->Handle();
    EXPECT_EQ(SendMessageA(handle, kPing, 0, MAKELPARAM(-5, -2)), -7);
    EXPECT_FALSE(IsWindow(handle));
}

}  // namespace
}  // namespace ryx
