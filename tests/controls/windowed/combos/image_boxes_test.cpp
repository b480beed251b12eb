#include <ryx/controls/windowed/combos/image_combo_box.h>
#include <ryx/controls/windowed/combos/image_list_box.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/controls/panel_fill.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXImageBoxOption;

/// Paints a copy of itself on demand, showing the item it is told.
class TCopyComboBox : public TRYXImageComboBox {
public:
    using TRYXImageComboBox::MeasureItem;
    using TRYXImageComboBox::TRYXImageComboBox;

    int Field = -1;

protected:
    int GetFieldValue() override { return Field; }
};

class RYXImageBoxesTest : public TFormTest {
protected:
    RYXImageBoxesTest() {
        for (const char* picture : {"RRRR RRRR RRRR RRRR", "BBBB BBBB BBBB BBBB", "YYYY YYYY YYYY YYYY"}) {
            Bitmaps.Items(Bitmaps.Add()).SetBitmap(BitmapOf(picture));
        }
        List.SetImageList(&Bitmaps);
        Combo.SetImageList(&Bitmaps);
    }

    TRYXBitmapList& Bitmaps = Make<TRYXBitmapList>();
    TRYXImageListBox& List = Make<TRYXImageListBox>(Bounds(10, 10, 150, 100));
    TCopyComboBox& Combo = Make<TCopyComboBox>(Bounds(10, 150, 150, 21));
};

TEST_F(RYXImageBoxesTest, ByDefaultAnItemShowsTheImageOfItsIndexAndItsTextPart) {
    List.Items().SetLines({"Open|2", "Save", "Close|x", "Quit"});
    EXPECT_EQ(List.GetImageIndex(0), 0);
    EXPECT_EQ(List.GetImageIndex(2), 2);
    EXPECT_EQ(List.GetImageIndex(3), -1) << "beyond the images";
    EXPECT_EQ(List.GetImageIndex(4), -1) << "beyond the items";
    EXPECT_EQ(List.GetStringValue(0), "Open");
    EXPECT_EQ(List.GetStringValue(1), "Save");
    EXPECT_EQ(List.GetStringValue(9), "");

    Pump();
    const TSnapshot shown(List);
    const int height = List.ItemHeight();
    EXPECT_GT(shown.Part(Bounds(0, 0, 40, height)).Count(clRed), 0);
    EXPECT_GT(shown.Part(Bounds(0, height, 40, height)).Count(clBlue), 0);
    EXPECT_EQ(shown.Part(Bounds(0, 3 * height, 40, height)).Count(clRed), 0);
}

TEST_F(RYXImageBoxesTest, WithoutListOrderTheNumberPartCounts) {
    Combo.SetOptions({lboCheckImageNr});
    Combo.SetDefaultItem(1);
    Combo.Items().SetLines({"a|2", "b", "c|x", "d|7", "e|"});
    struct TCase {
        int Index;
        int Image;
    };
    for (const TCase step : {TCase{0, 2}, {1, 1}, {2, -1}, {3, 7}, {4, -1}, {-1, -1}, {5, -1}}) {
        EXPECT_EQ(Combo.GetImageIndex(step.Index), step.Image) << step.Index;
    }
    Combo.SetImageList(nullptr);
    EXPECT_EQ(Combo.GetImageIndex(0), -1) << "no source";
}

TEST_F(RYXImageBoxesTest, AnImageListGivesTheImagesOfItsItemAtListIndex) {
    auto& images = Make<TRYXImageList>();
    images.Add();
    images.Items(images.Add()).ConvertBmpToIML(BitmapOf("RRBBYY RRBBYY"), 3, false);
    List.SetImageList(&images);
    List.Items().SetLines({"a", "b", "c", "d"});
    EXPECT_EQ(List.GetImageIndex(0), -1) << "item 0 holds no images";
    List.SetListIndex(1);
    EXPECT_EQ(List.GetImageIndex(2), 2);
    EXPECT_EQ(List.GetImageIndex(3), -1);
    List.SetListIndex(-1);
    EXPECT_EQ(List.ListIndex(), 1);
}

TEST_F(RYXImageBoxesTest, ImagesOnlyFillsOneEmptyItemPerImageAndStoresNone) {
    List.SetImagesOnly(true);
    EXPECT_EQ(List.Items().Lines(), (std::vector<std::string>{"", "", ""}));
    Bitmaps.Items(Bitmaps.Add()).SetBitmap(BitmapOf("GG GG"));
    EXPECT_EQ(List.Items().Count(), 4) << "a change of the source";
    List.SetImageList(nullptr);
    EXPECT_EQ(List.Items().Count(), 0);
    List.SetImageList(&Bitmaps);
    EXPECT_EQ(List.Items().Count(), 4);

    EXPECT_EQ(FormText(List).find("Items"), std::string::npos);
    List.SetImagesOnly(false);
    EXPECT_EQ(List.Items().Count(), 0);
}

TEST_F(RYXImageBoxesTest, SetImageIndexKeepsTheTextAndIgnoresAMissingItem) {
    List.Items().SetLines({"Open|2", "Save"});
    List.SetImageIndex(1, 5);
    List.SetImageIndex(2, 5);
    List.SetImageIndex(-1, 5);
    EXPECT_EQ(List.Items().Lines(), (std::vector<std::string>{"Open|2", "Save|5"}));
}

TEST_F(RYXImageBoxesTest, OwnHeightsFollowTheImageAndTheSelectedItemKeepsItsOwn) {
    Combo.Items().SetLines({"a", "b", "c"});
    Combo.SetOptions({lboImageListOrder, lboCheckImageNr, lboCalcHeight});
    EXPECT_EQ(Combo.Style(), TComboBoxStyle::csOwnerDrawVariable);
    int height = 5;
    Combo.MeasureItem(1, height);
    EXPECT_EQ(height, 4 + 14) << "the image's height and the margin";
    height = 30;
    Combo.MeasureItem(1, height);
    EXPECT_EQ(height, 30) << "never below the height handed in";

    Combo.SetItemIndex(1);
    height = 5;
    Combo.MeasureItem(1, height);
    EXPECT_EQ(height, 5);
    height = 5;
    Combo.MeasureItem(-1, height);
    EXPECT_EQ(height, 5);
}

TEST_F(RYXImageBoxesTest, APaintedCopyOfTheListShowsEachRowsOwnItem) {
    List.Items().SetLines({"a"});
    List.SetOptions({lboImageListOrder, lboCheckImageNr, lboCalcHeight});
    List.SetControlState(TControlStateFlag::csPaintCopy, true);
    List.Invalidate();
    Pump();
    EXPECT_GT(TSnapshot(List).Count(clRed), 0);
    List.SetControlState(TControlStateFlag::csPaintCopy, false);
}

TEST_F(RYXImageBoxesTest, APaintedCopyOfAnItemThatDoesNotExistIsEmpty) {
    Combo.Items().SetLines({"a", "b"});
    Combo.SetOptions({lboImageListOrder, lboCheckImageNr, lboCalcHeight});
    Combo.SetItemIndex(0);
    Pump();
    const TSnapshot normal(Combo);
    EXPECT_GT(normal.Count(clRed), 0);

    Combo.SetControlState(TControlStateFlag::csPaintCopy, true);
    for (const int field : {-1, 2, 1'000'000, -7}) {
        SCOPED_TRACE(field);
        Combo.Field = field;
        int height = 5;
        Combo.MeasureItem(1, height);
        EXPECT_EQ(height, 5);
        Combo.Invalidate();
        Pump();
        const TSnapshot copy(Combo);
        EXPECT_EQ(copy.Count(clRed) + copy.Count(clBlue), 0);
    }
    Combo.Field = 1;
    Combo.Invalidate();
    Pump();
    EXPECT_GT(TSnapshot(Combo).Count(clBlue), 0);
    Combo.SetControlState(TControlStateFlag::csPaintCopy, false);
}

TEST_F(RYXImageBoxesTest, ATransparentListOnAPlainFormPaintsAsAnOpaqueOne) {
    List.Items().SetLines({"a", "b"});
    Pump();
    const TSnapshot opaque(List);
    List.SetTransparent(true);
    EXPECT_FALSE(List.ControlStyle().Contains(TControlStyleFlag::csOpaque));
    Pump();
    EXPECT_EQ(TSnapshot(List), opaque);
}

TEST_F(RYXImageBoxesTest, ATransparentListOnAPanelShowsThePanelBelowItsItems) {
    auto& back = Make<TRYXPanelFill>(Bounds(200, 10, 180, 150));
    back.FillObject().Gradient().SetColorCount(100);
    back.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    auto& list = Make<TRYXImageListBox>(back, Bounds(20, 20, 120, 100));
    list.Items().SetLines({"a", "b"});
    list.SetTransparent(true);
    Pump();
    const int top = 2 * list.ItemHeight();
    const TRect below(0, top, list.ClientWidth(), list.ClientHeight());
    const TSnapshot with = TSnapshot::OfScreen(below.Moved(list.ClientOrigin()));
    const TRect behind = below.Moved(back.ScreenToClient(list.ClientOrigin()));
    list.Hide();
    Pump();
    const TSnapshot without = TSnapshot::OfScreen(behind.Moved(back.ClientOrigin()));
    EXPECT_EQ(with, without);
    EXPECT_EQ(with.Count(clWhite), 0) << "no window colour";
}

TEST_F(RYXImageBoxesTest, TheChosenItemComesBackThoughTheFormFileNamesItBeforeTheItems) {
    const auto combo = Create<TRYXImageComboBox>();
    combo->Items().SetLines({"a", "b", "c"});
    combo->SetItemIndex(2);
    const std::string text = FormText(*combo);
    ASSERT_LT(text.find("ItemIndex"), text.find("Items.Strings"));
    EXPECT_EQ(RoundTrip(*combo)->ItemIndex(), 2);
}

TEST_F(RYXImageBoxesTest, TheOwnedSettingsAndTheSourceTravelThroughAFormFile) {
    List.Items().SetLines({"a|1", "b"});
    List.SetOptions({lboCheckImageNr});
    List.SetDelimiter(';');
    List.SetDefaultItem(2);
    List.Layout().SetSpacing(7);
    Bitmaps.SetName("Bitmaps");
    List.SetName("List");
    const std::string text = FormText(Form());
    EXPECT_NE(text.find("ImageList = Bitmaps"), std::string::npos) << text;
    EXPECT_NE(text.find("Spacing = 7"), std::string::npos);
    EXPECT_NE(text.find("Delimiter = ';'"), std::string::npos) << text;
    EXPECT_NE(text.find("DefaultItem = 2"), std::string::npos);
}

}  // namespace
}  // namespace ryx::test
