// What every extended dialog shares: its placeholder, which keeps the size of its system dialog and shows a sketch of
// it in a designer, and the scaling of the form to the screen's dialog base units.

#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>
#include <ryx/forms/common_dialogs/form_file_dialogs.h>
#include <ryx/forms/common_dialogs/form_folder_dialog.h>
#include <ryx/forms/common_dialogs/form_ole_dialogs.h>
#include <ryx/forms/common_dialogs/form_print_dialogs.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/button.h>

#include "support/round_trip.h"
#include "support/test_bed.h"

#include <algorithm>

namespace ryx::test {
namespace {

using FormCommonDialogTest = TFormTest;

/// A dialog whose sketch is missing.
class TUnsketchedDialog : public TRYXFormColorDialog {
    RYX_CLASS(TUnsketchedDialog, TRYXFormColorDialog)
    static void Describe(TClassBuilder<TUnsketchedDialog>&) {}

public:
    explicit TUnsketchedDialog(const TInit& init) : TRYXFormColorDialog(init) {
        // Set after the base constructor has run, so these values replace the sketch and text of
        // the colour dialog. The size stays that of the colour dialog, 447 by 299.
        DesignBitmapName = "NO.SUCH.BITMAP";
        DesignText = "Colours";
    }
};

TEST_F(FormCommonDialogTest, EachDialogHasItsSketchAndItsSize) {
    const struct {
        const TClass& Class;
        const char* Sketch;
        int Width, Height;
    } cases[] = {
        {TRYXFormOpenDialog::Class(), "TRYXFORMCOMMONDIALOG.DESIGN.BITMAP", 410, 280},
        {TRYXFormSaveDialog::Class(), "TRYXFORMCOMMONDIALOG.DESIGN.BITMAP", 410, 280},
        {TRYXFormFontDialog::Class(), "TRYXFORMFONTDIALOG.DESIGN.BITMAP", 395, 319},
        {TRYXFormColorDialog::Class(), "TRYXFORMCOLORDIALOG.DESIGN.BITMAP", 447, 299},
        {TRYXFormPrintCommDialog::Class(), "TRYXFORMPrintCommDialog.DESIGN.BITMAP", 432, 302},
        {TRYXFormPrinterSetupDialog::Class(), "TRYXFORMPRINTERSETUPDIALOG.DESIGN.BITMAP", 432, 289},
        {TRYXFormPageSetupDialog::Class(), "TRYXFORMPAGESETUPDIALOG.DESIGN.BITMAP", 360, 390},
        {TRYXFormFolderDialog::Class(), "TRYXFORMFOLDERDIALOG.DESIGN.BITMAP", 318, 306},
        {TRYXFormChangeIconDialog::Class(), "TRYXFORMChangeIconDialog.DESIGN.BITMAP", 386, 249},
        {TRYXFormInsertObjectDialog::Class(), "TRYXFORMInsertObjectDialog.DESIGN.BITMAP", 440, 244},
    };
    // The test screen's dialog base units are 8 by 16: the sizes stand as they are.
    ASSERT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
    // Each class is made through its class object, as a designer would do it by name, and measured
    // before anything has been shown or painted.
    for (const auto& row : cases) {
        EXPECT_TRUE(ResourceExists(LibraryModule(), row.Sketch, RT_BITMAP)) << row.Sketch;
        // The cast is to a reference, so a class that is no common dialog throws std::bad_cast
        // here instead of giving a null pointer.
        auto& dialog = dynamic_cast<TRYXFormCommonDialog&>(Form().Make(row.Class));
        EXPECT_EQ(dialog.Width(), row.Width) << row.Class.Name();
        EXPECT_EQ(dialog.Height(), row.Height) << row.Class.Name();
        EXPECT_FALSE(dialog.Visible());
    }
}

TEST(FormDialogSize, FollowsTheBaseUnitsWithATenthMoreOrLessAcross) {
    const struct {
        int UnitsX, UnitsY;
        TSize Size;
    } cases[] = {
        {8, 16, {400, 300}},  {16, 32, {872, 600}},  // 400 * 2 * 1.09
        {4, 8, {182, 150}},                          // 400 * 0.5 * 0.91
        {10, 16, {545, 300}},                        // 400 * 1.25 * 1.09
        {8, 20, {400, 375}},                         // Downwards only the units count.
    };
    for (const auto& row : cases) {
        // The units are packed as GetDialogBaseUnits returns them, across in the low word and down
        // in the high one. Sizes are measured against 8 by 16: for 10 by 16 the width is 400 * 10
        // / 8 = 500, then 545 with the extra 1.09, while the height stays 300. At exactly 8 across
        // the extra factor is left out, so 400 remains 400.
        EXPECT_EQ(RYXDialogSizeForUnits(MAKELONG(row.UnitsX, row.UnitsY), 400, 300), row.Size)
            << row.UnitsX << "x" << row.UnitsY;
    }
}

TEST_F(FormCommonDialogTest, APlaceholderSnapsBackToItsSizeWhenItIsPainted) {
    auto form = Create<TForm>();
    // Design mode is set before the dialog is made and shown, as the placeholder is only drawn for
    // a designer.
    form->SetDesigning(true);
    auto& dialog = form->Make<TRYXFormColorDialog>();
    dialog.SetParent(form.get());
    // Both the place and the size are wrong on purpose: painting must bring back 0, 0 as well as
    // 447 by 299.
    dialog.SetBounds(30, 40, 100, 60);
    form->SetClientSize({500, 340});
    form->Show();
    // The bounds are corrected during painting, so the waiting paint messages have to be handled
    // before they are checked.
    Pump();
    EXPECT_EQ(dialog.BoundsRect(), TRect(0, 0, 447, 299));
    // The sketch is drawn, not the dark grey box that stands in for a missing one.
    const TSnapshot shot(*form);
    // The snapshot is of the form, but the placeholder now stands at 0, 0, so these points are
    // also points of the sketch.
    EXPECT_EQ(shot.At(260, 210), clWhite);  // The sample of the chosen colour.
    EXPECT_EQ(shot.At(2, 2), clSilver);
}

TEST_F(FormCommonDialogTest, ValuesWithoutADeclaredDefaultAreAlwaysStored) {
    auto form = Create<TForm>();
    form->SetName("Host");
    form->Make<TRYXFormFontDialog>().SetName("Font");
    form->Make<TRYXFormChangeIconDialog>().SetName("Icon");
    form->Make<TRYXFormInsertObjectDialog>().SetName("Insert");
    const std::string text = FormText(*form);
    // These are the values of freshly made components, which a writer that leaves out defaults
    // might drop. The line end belongs to the sought text, so a value that merely begins the same
    // way does not match.
    for (const char* line : {"MinFontSize = 0\n", "MaxFontSize = 0\n", "Selection = cisCurrent\n", "ShowHelp = True\n",
                             "Options = [iofShowHelp, iofVerifyServerExists, iofShowInsertControl]\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
}

TEST_F(FormCommonDialogTest, WithoutItsSketchAPlaceholderShowsAGreyBoxAndItsText) {
    auto form = Create<TForm>();
    form->SetDesigning(true);
    auto& dialog = form->Make<TUnsketchedDialog>();
    dialog.SetParent(form.get());
    form->SetClientSize({500, 340});
    form->Show();
    Pump();
    // Taken of the dialog itself, so the points below count from the placeholder's own corner.
    const TSnapshot shot(dialog);
    EXPECT_EQ(shot.At(200, 50), TColor(0x808080));
    EXPECT_EQ(shot.At(0, 0), clWhite);
    // The last pixel of the 447 by 299 box: its edge is light at the top left and dark at the
    // bottom right.
    EXPECT_EQ(shot.At(446, 298), clBlack);
    // The text starts 80 pixels in and 100 down.
    int left = shot.Width();
    int top = shot.Height();
    // Finds the leftmost and topmost pixel in the text's colour. Both bounds start at the far
    // edge, so if no text is drawn, left stays 447 and the check against 86 fails.
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            if (shot.At(x, y) != clLime) continue;
            left = std::min(left, x);
            top = std::min(top, y);
        }
    }
    EXPECT_GE(left, 80);
    // A few pixels are allowed because a glyph need not touch the left or top edge of its cell.
    EXPECT_LT(left, 86);
    EXPECT_GE(top, 100);
    EXPECT_LT(top, 110);
}

TEST_F(FormCommonDialogTest, AFormDesignedWithOtherBaseUnitsIsScaledOnce) {
    auto form = Create<TForm>();
    form->SetClientSize({400, 300});
    auto& button = form->Make<TButton>();
    button.SetParent(form.get());
    button.SetBounds(100, 50, 80, 20);
    auto& dialog = form->Make<TRYXFormFolderDialog>();
    dialog.SetParent(form.get());
    dialog.SetDlgBaseUnits(MAKELONG(6, 16));  // Narrower than the screen's: a tenth wider here.
    dialog.SetHostedForm(form.get());
    dialog.RescaleParent();
    // Only the tenth is applied to a form left at its default scaling: 100 becomes 110 and the
    // width of 80 becomes 88, so the right edge is 198. The ratio 8 / 6 is not used, and with 16
    // on both sides the vertical values stay.
    EXPECT_EQ(button.BoundsRect(), TRect(110, 50, 198, 70));
    // A second call must change nothing; scaling again would move the button's left edge from 110
    // to 121. Rescaled() tells that the work is done.
    dialog.RescaleParent();
    EXPECT_TRUE(dialog.Rescaled());
    EXPECT_EQ(button.BoundsRect(), TRect(110, 50, 198, 70));
}

TEST_F(FormCommonDialogTest, AnUnscaledFormFollowsTheUnitsBothWays) {
    auto form = Create<TForm>();
    // With Scaled off the ratio of the units is applied as well, which the test above shows is not
    // done otherwise.
    form->SetScaled(false);
    auto& button = form->Make<TButton>();
    button.SetParent(form.get());
    button.SetBounds(60, 48, 120, 24);
    auto& dialog = form->Make<TRYXFormFolderDialog>();
    dialog.SetParent(form.get());
    dialog.SetDlgBaseUnits(MAKELONG(6, 12));  // The screen's are 8 by 16.
    dialog.SetHostedForm(form.get());
    dialog.RescaleParent();
    // Across a tenth more, times 8 / 6; down 16 / 12.
    EXPECT_EQ(button.BoundsRect(), TRect(88, 64, 88 + 176, 64 + 32));
}

}  // namespace
}  // namespace ryx::test
