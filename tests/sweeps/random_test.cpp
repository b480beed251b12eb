#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include "sweeps/stage.h"

#include <fstream>
#include <random>

namespace ryx::test {
namespace {

constexpr int kSteps = 500;

/// Does random things to a form that holds every component. Each step is written to "random-SEED.log" before it is
/// taken, so that the steps are there after a crash. RYX_SEED gives the first of the seeds.
class Random : public TFormTest, public testing::WithParamInterface<int> {
protected:
    Random() {
        stage_.Panel().SetAlign(TAlign::alClient);
        for (const TClass* type : RegisteredClasses()) {
            // These would take the mouse, or the form's own window, away from the rest.
            if (!IsOneOf(type, &TForm::Class(), FindClass("TRYXFormShape"))) cast_.push_back({type, nullptr});
        }
        for (TRole& role : cast_) Recast(role);
    }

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
        Tolerating([&action] {
            action();
            Pump();
        });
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
            case 1: return Do(Format("press at %d %d", point.X, point.Y), [&] { PressMouse(Form(), point); });
            case 2: return Do("release", [] { ReleaseMouse(); });
            default:
                const int key = std::array{VK_TAB, VK_SPACE, VK_RETURN, VK_DOWN, VK_ESCAPE}[Below(5)];
                return Do(Format("type key %d", key), [key] { TypeKey(key); });
        }
    }

    void Reparent(TControl& control) {
        auto* parent = dynamic_cast<TWinControl*>(cast_[Below(std::ssize(cast_))].Actor.Get());
        if (!parent || !parent->ControlStyle().Contains(TControlStyleFlag::csAcceptsControls)) parent = &stage_.Panel();
        if (Below(10) == 0) parent = nullptr;
        Do("put " + control.ClassName() + " on " + (parent ? parent->ClassName() : "nothing"),
           [&] { control.SetParent(parent); });
    }

    TTempFolder folder_;
    TStage stage_ = FullStage(Form(), folder_);
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    std::ofstream log_{LogName()};
    std::vector<TRole> cast_;
};

TEST_P(Random, NothingBreaks) {
    for (int step = 0; step < kSteps && !HasFailure(); ++step) Step();
    if (HasFailure()) FAIL() << "The steps of seed " << GetParam() << ":\n" << std::ifstream(LogName()).rdbuf();
}

int FirstSeed() {
    const char* seed = std::getenv("RYX_SEED");
    return seed ? StrToInt(seed) : 1;
}

INSTANTIATE_TEST_SUITE_P(Seed, Random, testing::Range(FirstSeed(), FirstSeed() + 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace ryx::test
