/*
 * Checks where an image control draws its picture, how it sizes itself to it, and how the picture
 * is kept in a form file. Bitmaps are written as letters, one word for each row, and painted
 * results are compared with the same notation. The storage tests go through the form reader and
 * writer, once with a whole form and once with the text of a single image.
 */
#include <ryx/platform/ui/image.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using ImageTest = TFormTest;

TEST_F(ImageTest, PlacesItsPictureAtTheCornerInTheMiddleOrOverAll) {
    struct TCase {
        bool Center;
        bool Stretch;
        std::string_view Picture;
    };
    // A 2 by 1 picture in a 4 by 3 control: centred, it starts at (4 - 2) / 2 = 1 across and (3 -
    // 1) / 2 = 1 down. Stretched, each pixel covers two columns and all three rows, which leaves
    // nothing for centring to move.
    const TCase cases[] = {
        {false, false, "RB.. .... ...."},
        {true, false, ".... .RB. ...."},
        {false, true, "RRBB RRBB RRBB"},
        {true, true, "RRBB RRBB RRBB"},
    };
    for (const TCase& c : cases) {
        // Numbers the failing case from 0 to 3; centred without stretching is 2.
        SCOPED_TRACE(c.Center * 2 + c.Stretch);
        auto& image = Make<TImage>(Bounds(10, 10, 4, 3));
        image.Picture().Bitmap() = BitmapOf("RB");
        image.SetCenter(c.Center);
        image.SetStretch(c.Stretch);
        EXPECT_TRUE(LooksLike(image, c.Picture));
        image.Free();
    }
}

TEST_F(ImageTest, TakesTheSizeOfEachNewPictureWhenAutoSized) {
    auto& image = Make<TImage>(Bounds(10, 10, 50, 50));
    image.Picture().Bitmap() = BitmapOf("RB RB RB");
    EXPECT_EQ(image.BoundsRect().Size(), TSize(50, 50));
    image.SetAutoSize(true);
    // The corner stays at (10, 10), and the 2 by 3 bitmap puts the other one at (12, 13).
    EXPECT_EQ(image.BoundsRect(), TRect(10, 10, 12, 13));
    // Drawing on the picture that it holds changes its size too.
    image.Picture().Bitmap().SetSize({5, 1});
    EXPECT_EQ(image.BoundsRect().Size(), TSize(5, 1));
    // An empty picture leaves the size as it was.
    image.Picture().SetGraphic(nullptr);
    EXPECT_EQ(image.BoundsRect().Size(), TSize(5, 1));
    // The five dots are one row of background, the 5 by 1 size that was left.
    EXPECT_TRUE(LooksLike(image, "....."));
}

TEST_F(ImageTest, KeepsItsPictureInAFormFile) {
    auto& image = Make<TImage>(Bounds(10, 10, 4, 2));
    image.SetName("Picture");
    image.SetStretch(true);
    image.Picture().Bitmap() = BitmapOf("RB");
    auto& empty = Make<TImage>(Bounds(20, 10, 4, 2));
    empty.SetName("Empty");
    auto& icon = Make<TImage>(Bounds(30, 10, 32, 32));
    icon.SetName("Icon");
    // A null instance asks Windows for one of its stock icons, so no resource is needed.
    icon.Picture().Icon().SetHandle(LoadIconA(nullptr, IDI_APPLICATION));
    auto& drawing = Make<TImage>(Bounds(70, 10, 4, 2));
    drawing.SetName("Drawing");
    // The recorder takes this frame in hundredths of a millimetre, so it is 1 mm square, while
    // FillRect reads the same numbers as drawing units.
    const RECT frame{0, 0, 100, 100};
    HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    FillRect(recorder, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Closing ends the recording and turns the device context into the metafile handle, so the
    // recorder cannot be used after this.
    drawing.Picture().Metafile().SetHandle(CloseEnhMetaFile(recorder));

    const auto copy = RoundTrip(Form());
    auto& copied = copy->Component<TImage>("Picture");
    EXPECT_TRUE(copied.Stretch());
    // An assertion that stops the test, because the lines after it use the bitmap.
    ASSERT_NE(dynamic_cast<TBitmap*>(copied.Picture().Graphic()), nullptr);
    EXPECT_TRUE(LooksLike(copied.Picture().Bitmap(), "RB"));
    EXPECT_EQ(copy->Component<TImage>("Empty").Picture().Graphic(), nullptr);

    // Each kind comes back as itself, with what it holds.
    auto saved = [](const TGraphic& graphic) {
        // Two graphics count as equal when they save the same bytes; their handles differ even if
        // the contents do not.
        TMemoryStream stream;
        graphic.SaveToStream(stream);
        return stream.Bytes();
    };
    const TPicture& copiedIcon = copy->Component<TImage>("Icon").Picture();
    ASSERT_NE(dynamic_cast<TIcon*>(copiedIcon.Graphic()), nullptr);
    EXPECT_EQ(saved(*copiedIcon.Graphic()), saved(icon.Picture().Icon()));
    const TPicture& copiedDrawing = copy->Component<TImage>("Drawing").Picture();
    ASSERT_NE(dynamic_cast<TMetafile*>(copiedDrawing.Graphic()), nullptr);
    EXPECT_EQ(saved(*copiedDrawing.Graphic()), saved(drawing.Picture().Metafile()));
}

TEST_F(ImageTest, StoresABitmapAsTheBitmapsOwnDataBehindItsClassName) {
    // One red pixel: the class name after its length, the length of the file (58), and the file: its header, the
    // 40-byte header of the image, and one row of blue, green, red and a byte that pads it to four.
    const std::string data =
        "07544269746D6170"
        "3A000000"
        "424D3A0000000000000036000000"
        "28000000010000000100000001001800000000000400000000000000000000000000000000000000"
        "0000FF00";
    auto& image = Make<TImage>(Bounds(10, 10, 4, 2));
    // The image has no graphic yet, so the class name inside the data has to decide which kind is
    // made.
    ReadFormText("object TImage\n  Picture.Data = {" + data + "}\nend", image);
    ASSERT_NE(dynamic_cast<TBitmap*>(image.Picture().Graphic()), nullptr);
    EXPECT_TRUE(LooksLike(image.Picture().Bitmap(), "R"));

    std::string written = FormText(image);
    // The writer may break and indent the data, so blanks and line ends go before the search,
    // those around the equals sign included.
    std::erase_if(written, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    EXPECT_NE(written.find("Picture.Data={" + data + "}"), std::string::npos) << written;
}

}  // namespace
}  // namespace ryx::test
