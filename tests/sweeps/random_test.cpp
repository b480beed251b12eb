#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include "support/runner/crash_report.h"
#include "sweeps/stage.h"

#include <array>
#include <fstream>
#include <random>

namespace ryx::test {
namespace {

constexpr int kSteps = 500;

/// Does random things to a form that holds every component. Each step is written to "random-SEED.log" before it is
/// taken, and the steps are printed after a failure, a crash or a hang. RYX_SEED gives the first of the seeds.
class Random : public TFormTest, public testing::WithParamInterface<int> {
protected:
    Random() {
        stage_.Panel().SetAlign(TAlign::alClient);
        for (const TClass* type : RegisteredClasses()) {
            // These would take the mouse, or the form's own window, away from the rest.
            if (!IsOneOf(type, &TForm::Class(), FindClass("TRYXFormShape"))) cast_.push_back({type, nullptr});
        }
        for (TRole& role : cast_) Recast(role);
        logPath_.fill('\0');
        std::ranges::copy(LogName().substr(0, logPath_.size() - 1), logPath_.begin());
        BeforeDying(PrintLog);
    }
    ~Random() override { BeforeDying(nullptr); }

    static std::string LogName() { return Format("random-%d.log", GetParam()); }

    void Step() {
        TRole& role = cast_[Below(std::ssize(cast_))];
        if (!role.Actor) Recast(role);
        auto* control = dynamic_cast<TControl*>(role.Actor.Get());
        const int choice = Below(100);
        if (choice < 60) return ChangeProperties(*role.Actor);
        if (choice < 80) return GiveInput();
        if (choice < 88) return Do("let time pass", [this] { AdvanceTime(Below(300)); });
        if (choice < 96 && control) return Reparent(*control);
        if (choice >= 96) Do("free " + role.Actor->ClassName(), [&] { role.Actor->Free(); });
    }

private:
    struct TRole {
        const TClass* Type;
        TWeakPtr<TComponent> Actor;
    };

    int Below(std::ptrdiff_t limit) { return static_cast<int>(random_() % limit); }

    void Do(const std::string& what, const std::function<void()>& action) {
        log_ << what << std::endl;
        try {
            Tolerating([&action] {
                action();
                Pump();
            });
        } catch (const std::exception& error) {
            ADD_FAILURE() << "The standard library's \"" << error.what() << "\" came from: " << what;
        }
    }

    /// Copies the log to the error stream after a crash or a hang, without the heap, which may be in any state.
    static void PrintLog() {
        HANDLE log = CreateFileA(logPath_.data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
        if (log == INVALID_HANDLE_VALUE) return;
        HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
        constexpr std::string_view kHeading = "The steps that it took:\n";
        DWORD done = 0;
        WriteFile(errors, kHeading.data(), kHeading.size(), &done, nullptr);
        std::array<char, 4096> buffer;
        while (ReadFile(log, buffer.data(), buffer.size(), &done, nullptr) && done > 0)
            WriteFile(errors, buffer.data(), done, &done, nullptr);
        CloseHandle(log);
    }

    void Recast(TRole& role) {
        role.Actor = &stage_.Enter(*role.Type, Bounds(Below(340), Below(260), Below(120), Below(80)));
    }

    TValue AnyValue(const TTypeInfo& type) {
        if (type.Kind == TTypeKind::Component && Below(2)) return static_cast<TPersistent*>(stage_.Props().For(type));
        if (type.Kind == TTypeKind::Set) return std::int64_t{Below(type.Max + 1)};
        if (type.Kind == TTypeKind::Integer && Below(8)) return std::int64_t{Below(Below(2) ? 12 : 200)};
        const std::vector<TValue> extremes = ExtremesOf(type);
        return extremes[Below(std::ssize(extremes))];
    }

    void ChangeProperties(TComponent& component) {
        for (int count = 0; count < 4; ++count) {
            const std::vector<TLeaf> leaves = LeavesOf(component);
            const TLeaf& leaf = leaves[Below(std::ssize(leaves))];
            // One aligned control would hide all the others.
            if (leaf.Type().Kind == TTypeKind::Event || leaf.Path == "Align") continue;
            const TValue value = AnyValue(leaf.Type());
            Do(component.ClassName() + "." + leaf.Path + " = " + Show(value), [&] { leaf.TrySet(value); });
        }
    }

    void GiveInput() {
        const TPoint point(Below(400), Below(300));
        switch (Below(4)) {
            case 0: return Do(Format("move to %d %d", point.X, point.Y), [&] { MoveMouse(Form(), point); });
            case 1: return Do(Format("press at %d %d", point.X, point.Y), [&] { Press(point); });
            case 2: return Do("release", [] { ReleaseMouse(); });
            default:
                const int key = std::array{VK_TAB, VK_SPACE, VK_RETURN, VK_DOWN, VK_ESCAPE}[Below(5)];
                return Do(Format("type key %d", key), [key] { TypeKey(key); });
        }
    }

    /// A press on a part that the system follows in a loop of its own, such as a window's scroll bar or a sizing
    /// grip, is released at once: the loop must find the release waiting, or it would wait for ever.
    void Press(TPoint point) {
        const TPoint onScreen = Form().ClientToScreen(point);
        HWND window = WindowFromPoint(onScreen);
        const LRESULT part = window ? SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(onScreen.X, onScreen.Y)) : 0;
        const bool sizes = part == HTGROWBOX || (part >= HTSIZEFIRST && part <= HTSIZELAST);  // a status bar's grip
        if (!sizes && !IsOneOf(part, LRESULT{HTHSCROLL}, LRESULT{HTVSCROLL}, LRESULT{HTCAPTION}, LRESULT{HTSYSMENU}))
            return PressMouse(Form(), point);
        {
            const TPumpPause pause;
            PressMouse(Form(), point);
            ReleaseMouse();
        }
        Pump();
    }

    void Reparent(TControl& control) {
        auto* parent = dynamic_cast<TWinControl*>(cast_[Below(std::ssize(cast_))].Actor.Get());
        if (!parent || !parent->ControlStyle().Contains(TControlStyleFlag::csAcceptsControls)) parent = &stage_.Panel();
        if (Below(10) == 0) parent = nullptr;
        Do("put " + control.ClassName() + " on " + (parent ? parent->ClassName() : "nothing"),
           [&] { control.SetParent(parent); });
    }

    /// For `PrintLog`.
    static inline std::array<char, MAX_PATH> logPath_{};

    /// Some components change the user's settings, such as the formats of dates.
    TThrowAwayProfile profile_;
    /// A click may open a dialog, which must not wait for ever.
    TModalCloser closer_;
    TTempFolder folder_;
    TStage stage_ = FullStage(Form(), folder_);
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    std::ofstream log_{LogName()};
    std::vector<TRole> cast_;
};

TEST_P(Random, NothingBreaks) {
    for (int step = 0; step < kSteps && !HasFailure(); ++step) Step();
    // A combo box's list that the last press opened holds the mouse, as it should, until it closes.
    TypeKey(VK_ESCAPE);
    if (HasFailure()) FAIL() << "The steps of seed " << GetParam() << ":\n" << std::ifstream(LogName()).rdbuf();
}

int FirstSeed() {
    const char* seed = std::getenv("RYX_SEED");
    return seed ? StrToInt(seed) : 1;
}

INSTANTIATE_TEST_SUITE_P(Seed, Random, testing::Range(FirstSeed(), FirstSeed() + 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace ryx::test
