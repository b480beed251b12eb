#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/base/ryx_object.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class TShade : public TRYXObject {
public:
    void SetDepth(int depth) { ChangeTo(depth_, depth); }

private:
    int depth_ = 0;
};

template <class Base>
class TShaded : public Base {
public:
    template <class... Args>
    explicit TShaded(const Args&... args) : Base(args...) {
        this->Watch(Shade);
    }

    void Change() override {
        Log.Add("override");
        Base::Change();
    }

    TShade Shade;
    TEventLog Log;
};

template <class Base>
class ChangeProtocol : public testing::Test {
protected:
    static auto Make() {
        if constexpr (std::derived_from<Base, TComponent>) {
            return Create<TShaded<Base>>();
        } else {
            return std::make_unique<TShaded<Base>>();
        }
    }
};

using TBases = testing::Types<TRYXObject, TRYXComponent>;
TYPED_TEST_SUITE(ChangeProtocol, TBases);

TYPED_TEST(ChangeProtocol, ARealChangeOfAPartClimbsToItsOwner) {
    const auto owner = this->Make();
    owner->OnChange = [&](TObject* sender) { owner->Log.Add(sender == owner.get() ? "event" : "wrong sender"); };

    owner->Shade.SetDepth(2);
    owner->Shade.SetDepth(2);
    EXPECT_EQ(owner->Log.Take(), "override, event");
}

TYPED_TEST(ChangeProtocol, UpdatesNeitherNestNorRemember) {
    const auto owner = this->Make();
    owner->OnChange = owner->Log.Handler("event");

    owner->BeginUpdate();
    owner->BeginUpdate();
    owner->Change();
    owner->Endupdate(false);
    EXPECT_EQ(owner->Log.Take(), "override");

    owner->Change();
    EXPECT_EQ(owner->Log.Take(), "override, event");

    owner->BeginUpdate();
    owner->Endupdate(true);
    EXPECT_EQ(owner->Log.Take(), "override, event");
}

TEST(RYXComponent, AboutHoldsTenCharacters) {
    const auto component = Create<TRYXComponent>();
    component->SetAbout("0123456789AB");
    EXPECT_EQ(component->About(), "0123456789");
}

}  // namespace
}  // namespace ryx::test
