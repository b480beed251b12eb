/*
 * Tests two components that paint a form's background, TRYXBack with a tiled list image and
 * TRYXFormFill with a gradient, brush, image or handler. The fixture gives the form a colour no
 * image contains, so a yellow pixel shows that the component passed the erasing on to the form.
 * Tests change a property, then read pixels from a snapshot or from a bitmap that the erase
 * message painted. On an MDI frame they check instead that the client window was marked for
 * repainting.
 */
#include <ryx/forms/extenders/form_fill.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/containers/image_list.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXPaintMode;

class FormFill : public TFormTest {
protected:
    // List is bound before this body runs, as members are initialized first. The bitmap's rows are
    // RGBB and GRBB: its left half is the check, RG over GR, and its right half the blue square.
    FormFill() {
        Form().SetColor(clYellow);
        // Two images of 2 by 2: a red and lime check, and a blue square.
        List.Items(List.Add()).ConvertBmpToIML(BitmapOf("RGBB GRBB"), 2, false);
    }

    template <class T>
    T& Start() {
        // Made in code, the component is not started by a form file, so Init is called here.
        // Properties set later take effect on a running component.
        T& fill = Make<T>();
        fill.Init();
        return fill;
    }

    /// Whether the form's own erasing reached the window: the hook lets it pass or answers it.
    LRESULT Erase(TBitmap& target) {
        // The bitmap is made as large as the client area, and its canvas goes along as the device
        // context to erase. Sending the message directly bypasses the window's update region, so
        // the painting happens on each call.
        target.SetSize({Form().ClientWidth(), Form().ClientHeight()});
        return SendMessageA(Form().Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Canvas().Handle()), 0);
    }

    TRYXImageList& List = Make<TRYXImageList>();
};

// Tiles are 2 by 2 from the corner, so a pixel's colour depends on whether its coordinates are
// odd: 101,51 falls on 1,1 of the image, red, and 101,50 on 1,0, lime.
TEST_F(FormFill, BackTilesAnImageAndLeavesAMissingOneToTheForm) {
    auto& back = Start<TRYXBack>();
    back.SetImageList(&List);
    TSnapshot shown(Form());
    EXPECT_EQ(shown.At(0, 0), clRed);
    EXPECT_EQ(shown.At(1, 0), clLime);
    EXPECT_EQ(shown.At(101, 51), clRed);
    EXPECT_EQ(shown.At(101, 50), clLime);

    back.SetImageIndex(1);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clBlue);
    // A negative index is ignored and the old one stays, whereas 5 is accepted though the list has
    // no such image, and the form's colour shows.
    back.SetImageIndex(-1);
    EXPECT_EQ(back.ImageIndex(), 1);
    back.SetImageIndex(5);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clYellow);
    back.SetImageIndex(0);
    back.SetPaintMode(pcNone);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clYellow);
    back.SetPaintMode(pcControl);
    back.SetEnabled(false);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clYellow);
    back.SetEnabled(true);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clRed);
    // Freeing the list must clear the component's pointer to it, or the next painting would use a
    // dead object.
    List.Free();
    EXPECT_EQ(back.ImageList(), nullptr);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clYellow);
}

TEST_F(FormFill, OwnerDrawnOnTheFormsColourOrNotAtAll) {
    for (const bool defaultFill : {true, false}) {
        auto& fill = Start<TRYXFormFill>();
        fill.SetPaintMode(pcOwnerDraw);
        TBitmap target;
        EXPECT_EQ(Erase(target), 1);
        EXPECT_EQ(TSnapshot(target).At(5, 5), clYellow) << "no handler: the form erases";

        fill.SetDefaultFill(defaultFill);
        TRect given;
        fill.OnPaint = [&](TObject*, TCanvas& canvas, const TRect& dest) {
            given = dest;
            canvas.Brush().SetColor(clNavy);
            canvas.FillRect(TRect(0, 0, 10, 10));
        };
        // Fuchsia marks what nobody painted. Outside the navy square it survives when DefaultFill
        // is off, and the form's yellow covers it when it is on.
        target.Canvas().Brush().SetColor(clFuchsia);
        target.Canvas().FillRect(TRect(0, 0, 400, 300));
        EXPECT_EQ(Erase(target), 1);
        EXPECT_EQ(given, TRect(0, 0, 400, 300));
        const TSnapshot painted(target);
        EXPECT_EQ(painted.At(5, 5), clNavy);
        EXPECT_EQ(painted.At(50, 50), defaultFill ? clYellow : clFuchsia);
        // Makes room for the next pass's component, and removes the handler before the local
        // rectangle it refers to goes out of scope.
        fill.Free();
    }
}

TEST_F(FormFill, KeepsAGradientUntilTheFillOrTheSizeChanges) {
    auto& fill = Start<TRYXFormFill>();
    TRYXGradient& gradient = fill.FillObject().Gradient();
    gradient.SetColor(clRed);
    gradient.SetEndColor(clBlue);
    gradient.SetStyle(TRYXGradientStyle::gstHorizontal);
    fill.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    TSnapshot first(Form());
    EXPECT_EQ(first.At(0, 100), clRed);
    EXPECT_EQ(first.At(399, 100), clBlue);
    // Comparing this handle after a repaint shows whether the picture was reused. Changing the
    // width or a colour must make a new one: at 300 wide the end colour has to reach column 299.
    const HBITMAP kept = fill.GradientPicture().Handle();
    EXPECT_EQ(fill.GradientPicture().Width(), 400);

    Form().Invalidate();
    TSnapshot again(Form());
    EXPECT_EQ(fill.GradientPicture().Handle(), kept) << "the same picture, not made anew";
    EXPECT_EQ(again.At(399, 100), clBlue);

    Form().SetClientWidth(300);
    EXPECT_EQ(TSnapshot(Form()).At(299, 100), clBlue);
    EXPECT_EQ(fill.GradientPicture().Width(), 300);

    gradient.SetEndColor(clLime);
    EXPECT_EQ(TSnapshot(Form()).At(299, 100), clLime);

    fill.FillObject().Brush().SetColor(clAqua);
    fill.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    // With a plain brush the picture is not needed, so it is dropped rather than kept.
    EXPECT_TRUE(fill.GradientPicture().Empty());
    EXPECT_EQ(TSnapshot(Form()).At(299, 100), clAqua);
}

TEST_F(FormFill, FillsWithAnImageOfTheList) {
    auto& fill = Start<TRYXFormFill>();
    fill.FillObject().SetStyle(TRYXFillStyle::sfBitmapList);
    fill.FillObject().SetTileMode(TRYXTileMode::tmTile);
    fill.SetImageList(&List);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clRed);
    fill.SetImageIndex(1);
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clBlue);
    fill.SetImageIndex(7);
    EXPECT_TRUE(fill.FillObject().ListBitmap().Empty());
    EXPECT_EQ(TSnapshot(Form()).At(101, 51), clYellow);
}

TEST_F(FormFill, OfAnMDIFrameRepaintsTheClientWindow) {
    const auto frame = Create<TForm>();
    frame->SetFormStyle(TFormStyle::fsMDIForm);
    frame->SetBounds(0, 0, 300, 200);
    frame->Show();
    auto& fill = frame->Make<TRYXFormFill>();
    HWND client = frame->ClientHandle();
    // Reports whether an update is pending and then clears it, so each check below sees just the
    // change made right before it.
    const auto invalidated = [client] {
        const bool dirty = GetUpdateRect(client, nullptr, FALSE) != 0;
        ValidateRect(client, nullptr);
        return dirty;
    };
    // Showing the frame left its own update behind, which would make the first check pass without
    // Init.
    ValidateRect(client, nullptr);
    fill.Init();
    EXPECT_TRUE(invalidated()) << "enabled";
    fill.SetPaintMode(pcOwnerDraw);
    EXPECT_TRUE(invalidated()) << "paint mode";
    fill.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    EXPECT_TRUE(invalidated()) << "fill";
    fill.SetImageList(&List);
    EXPECT_TRUE(invalidated()) << "image list";
    SendMessageA(client, WM_PALETTECHANGED, 0, 0);
    EXPECT_TRUE(invalidated()) << "palette";
    fill.SetEnabled(false);
    EXPECT_TRUE(invalidated()) << "disabled";
    // Detaches the fixture's list from the fill before the frame is destroyed.
    fill.SetImageList(nullptr);
}

TEST(FormFillInDesigner, IsTheOnlyOneOnItsFormThoughBacksMayBeMore) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    form->Make<TRYXFormFill>();
    EXPECT_THROW(form->Make<TRYXFormFill>(), RYXEOneInstError);
    form->Make<TRYXBack>();
    EXPECT_NO_THROW(form->Make<TRYXBack>());
    // One fill and two backs; the refused second fill is not among them.
    EXPECT_EQ(form->Components().size(), 3U);
}

}  // namespace
}  // namespace ryx::test
