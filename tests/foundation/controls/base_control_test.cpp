/*
 * Checks what a graphic control does by itself: reporting bounds changes, hearing the pointer,
 * deciding when to repaint, outlining itself in a designer and holding an image list. The controls
 * sit on the fixture's form, and queued paints arrive only when Pump runs, so a paint counted
 * without a Pump happened inside the setter. Two small classes publish image list properties, one
 * for a control and one for a non-visual component, so that the last test can send both through
 * form text and back.
 */
#include <ryx/foundation/controls/ryx_graphic_control.h>

#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/controls/container_component.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Counts its paints, so a test can tell a repaint at once from a queued one or from none.
class TPicture : public TRYXGraphicControl {
    RYX_CLASS(TPicture, TRYXGraphicControl)
    static void Describe(TClassBuilder<TPicture>&);

public:
    using TRYXGraphicControl::TRYXGraphicControl;

    // Tests set this back to 0 after a Pump, so that the first paint of a new control isn't
    // counted.
    int Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        Inherited::Paint();
    }
};

void TPicture::Describe(TClassBuilder<TPicture>& picture) {
    // Only published properties reach the form text, so the round trip at the end depends on these
    // names.
    picture.Publish("ImageList", "ImageIndex", "ListIndex");
}

class TDialog : public TRYXContainerComponent {
    RYX_CLASS(TDialog, TRYXContainerComponent)
    static void Describe(TClassBuilder<TDialog>&);

public:
    using TRYXContainerComponent::TRYXContainerComponent;
};

void TDialog::Describe(TClassBuilder<TDialog>& dialog) {
    dialog.Publish("ImageList", "ImageIndex");
}

using BaseControlTest = TFormTest;

TEST_F(BaseControlTest, TellsHowItsBoundsChanged) {
    using enum TRYXBoundsChangeState;
    auto& picture = Make<TPicture>();
    std::vector<TRYXBoundsChangeStates> changes;
    picture.OnBoundsChange = [&](TObject*, TRYXBoundsChangeStates state) { changes.push_back(state); };
    picture.SetWidth(31);
    picture.SetWidth(31);
    picture.SetTop(5);
    picture.SetBounds(1, 1, 1, 1);
    // Three entries for four calls: the second SetWidth(31) changes nothing and stays silent, and
    // SetBounds reports size and position together in one event.
    EXPECT_EQ(changes, (std::vector<TRYXBoundsChangeStates>{{bcSize}, {bcPos}, {bcSize, bcPos}}));
}

TEST_F(BaseControlTest, HearsThePointerComeAndGo) {
    auto& picture = Make<TPicture>();
    picture.OnMouseEnter = Log.Handler("enter");
    picture.OnMouseExit = Log.Handler("exit");
    MoveMouse(picture);
    MoveMouse(Form());
    EXPECT_EQ(Log.Take(), "enter, exit");
}

TEST_F(BaseControlTest, AnOpaqueControlShowsAChangeAtOnceUnlessItIsHidden) {
    auto& picture = Make<TPicture>();
    Pump();
    picture.Paints = 0;
    picture.Bevel().SetBorderWidth(1);
    // Still transparent, so the new border isn't painted inside the setter. A Pump before this
    // check would let a queued paint in and spoil it.
    EXPECT_EQ(picture.Paints, 0);

    picture.SetTransparent(false);
    picture.Bevel().SetBorderWidth(2);
    // Two changes, two paints and no Pump: the switch to opaque shows at once, and so does the new
    // border width.
    EXPECT_EQ(picture.Paints, 2);

    picture.Hide();
    picture.Bevel().SetBorderWidth(3);
    // Without a parent there is nothing to paint on, so the next border change must neither paint
    // nor fail.
    picture.SetParent(nullptr);
    picture.Bevel().SetBorderWidth(4);
    EXPECT_EQ(picture.Paints, 2);
}

TEST_F(BaseControlTest, ShowsAnOutlineInADesignerOnlyWhileItHasNoBevel) {
    auto& picture = Make<TPicture>();
    EXPECT_EQ(TSnapshot(picture).Count(clBlack), 0);
    picture.SetDesigning(true);
    picture.Invalidate();
    // The black pixels reach all four edges of the client area. Invalidate comes first because the
    // snapshot must show the control as painted in its new state.
    EXPECT_EQ(TSnapshot(picture).BoundsOf(clBlack), picture.ClientRect());

    picture.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    EXPECT_EQ(TSnapshot(picture).Count(clBlack), 0);
    EXPECT_EQ(TSnapshot(picture).At(0, 0), clWhite);
    // A one pixel bevel takes a pixel from each side of the 30 by 30 control, which leaves 1 to
    // 29.
    EXPECT_EQ(picture.BeveledRect(), TRect(1, 1, 29, 29));
}

TEST_F(BaseControlTest, IsOptimizedOnlyWhenTransparentOnAParentWithABackground) {
    auto& panel = Make<TRYXPanelFill>();
    auto& picture = Make<TPicture>(panel, Bounds(0, 0, 9, 9));
    // The control is transparent, but the panel has no fill yet and so no background to offer.
    EXPECT_FALSE(picture.CheckOptimized());
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    EXPECT_TRUE(picture.CheckOptimized());
    picture.SetTransparent(false);
    EXPECT_FALSE(picture.CheckOptimized());
    picture.SetTransparent(true);
    // A plain TPanel offers no background of this kind, so being transparent isn't enough.
    picture.SetParent(&Make<TPanel>(panel, {}));
    EXPECT_FALSE(picture.CheckOptimized());
}

TEST_F(BaseControlTest, RepaintsWhenItsListChangesAndDropsOneThatIsFreed) {
    auto& list = Make<TRYXBitmapList>();
    auto& picture = Make<TPicture>();
    picture.SetImageList(&list);
    Pump();
    picture.Paints = 0;
    list.Add();
    Pump();
    // Adding an item queues a single repaint, which the Pump delivers.
    EXPECT_EQ(picture.Paints, 1);
    list.Free();
    // The control must drop its pointer when the list dies, or its next paint would use a freed
    // list.
    EXPECT_EQ(picture.ImageList(), nullptr);
}

TEST_F(BaseControlTest, StoresAListOfTheGlobalContainerAsInternal) {
    auto& picture = Make<TPicture>();
    auto& dialog = Make<TDialog>();
    picture.SetName("Picture");
    dialog.SetName("Dialog");
    // The two components take different lists of the global container, so the copy has to restore
    // which list it was and not merely that it was a global one.
    picture.SetImageList(&RYXContainer().ImageList());
    dialog.SetImageList(&RYXContainer().BitmapList());
    // These lists don't belong to the form, so the text holds an Internal value in place of a
    // reference by name.
    EXPECT_THAT(FormText(Form()), AllOf(HasSubstr("Internal = "), Not(HasSubstr("ImageList = "))));

    const auto copy = RoundTrip(Form());
    EXPECT_EQ(copy->Component<TPicture>("Picture").ImageList(), &RYXContainer().ImageList());
    EXPECT_EQ(copy->Component<TDialog>("Dialog").ImageList(), &RYXContainer().BitmapList());
}

}  // namespace
}  // namespace ryx::test
