#include <ryx/foundation/core/placement.h>

#include <ryx/foundation/core/show_modal.h>
#include <ryx/platform/system/window_rect.h>
#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXDlgPosition;

class Placement : public TFormTest {
protected:
    Placement() { Child->SetBounds(0, 0, 200, 100); }

    TPoint Corner() const {
        const TRect rect = WindowRect(Child->Handle());
        EXPECT_EQ(rect.Size(), (TSize{200, 100}));
        return rect.TopLeft();
    }

    std::unique_ptr<TForm> Child = Create<TForm>();
};

TEST_F(Placement, ReachesEachPlaceOfTheTarget) {
    const TPoint corners[] = {{100, 50},  {100, 50},  {300, 50},  {500, 50},  {100, 200},
                              {300, 200}, {500, 200}, {100, 350}, {300, 350}, {500, 350}};
    for (const TRYXDlgPosition position : EnumValues<TRYXDlgPosition>()) {
        RYXPositionWindow(Child->Handle(), {100, 50, 700, 450}, position);
        EXPECT_EQ(Corner(), corners[Ord(position)]) << EnumName(position);
    }
}

TEST_F(Placement, TurnsBackAtTheScreensEdges) {
    RYXPositionWindow(Child->Handle(), {1200, 1000, 1250, 1010}, bpTopLeft);
    EXPECT_EQ(Corner(), TPoint(1050, 910));
    RYXPositionWindow(Child->Handle(), {0, 0, 50, 50}, bpCenter);
    EXPECT_EQ(Corner(), TPoint(0, 0));
}

TEST_F(Placement, GoesPastTheScreensEdgesWhenAsked) {
    RYXPositionWindow(Child->Handle(), {1200, 1000, 1250, 1010}, bpTopLeft, false);
    EXPECT_EQ(Corner(), TPoint(1200, 1000));
    RYXPositionWindow(Child->Handle(), {0, 0, 50, 50}, bpCenter, false);
    EXPECT_EQ(Corner(), TPoint(-75, -25));
}

TEST_F(Placement, CentresOnTheScreen) {
    RYXCenterForm(nullptr);
    RYXCenterForm(Child.get());
    EXPECT_EQ(Corner(), TPoint(540, 462));
    RYXCenterWindow(Child->Handle(), true);
    EXPECT_EQ(Corner(), TPoint(540, 308));
}

TEST_F(Placement, CentresOverAParent) {
    Form().SetBounds(100, 100, 400, 300);
    const TModalAnswer answer([this](HWND) {
        EXPECT_EQ(Corner(), TPoint(200, 200));
        Child->SetModalResult(mrYes);
    });
    EXPECT_EQ(RYXCenterChild(nullptr, Child.get(), true), mrNone);
    EXPECT_EQ(RYXCenterChild(&Form(), Child.get(), true), mrYes);

    Form().SetBounds(1200, 100, 400, 300);
    RYXCenterChildWindow(Form().Handle(), Child->Handle());
    EXPECT_EQ(Corner(), TPoint(1080, 200));
}

TEST_F(Placement, FindsItsTargets) {
    using enum TRYXDlgPosRel;
    EXPECT_EQ(RYXDlgGetTargetRect(brActiveWindow), Form().BoundsRect());
    Application().SetMainForm(nullptr);
    EXPECT_EQ(RYXDlgGetTargetRect(brMainForm), TRect(0, 0, 1280, 1024));
    Application().SetMainForm(Child.get());
    EXPECT_EQ(RYXDlgGetTargetRect(brMainForm), TRect(0, 0, 200, 100));
}

TEST(ShowModalByClass, FreesTheFormAfterwards) {
    const auto owner = Create<TComponent>();
    const TModalAnswer answer(mrNo);
    EXPECT_EQ(RYXShowModal(TForm::Class(), owner.get()), mrNo);
    EXPECT_THROW(RYXShowModal(TComponent::Class(), owner.get()), EComponentError);
    EXPECT_TRUE(owner->Components().empty());
}

TEST(ShowModalByClass, SurvivesItsOwnerBeingFreed) {
    auto owner = Create<TComponent>();
    const TModalAnswer answer([&owner](HWND) { owner.reset(); });
    EXPECT_EQ(RYXShowModal(TForm::Class(), owner.get()), mrCancel);
}

}  // namespace
}  // namespace ryx::test
