/*
 * Tests an image that shows the picture held in a blob field of the current record. The fixture
 * adds a Picture column in the way each store needs, fills it for three people, returns to Ada and
 * binds the image; the tests then compare the size and first pixel of what is shown. A field of
 * another kind, bytes that are no picture, null and a missing data set all show nothing.
 */
#include <ryx/data/images/db_image.h>

#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/data/odbc_data_set.h>
#include <ryx/platform/runtime/stream.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// The people with a Picture column: Ada's red, Blaise's blue, Carl's bytes that are no picture, and none for Dora
/// and Emmy. The image shows it.
class DBNImage : public TPeopleTest {
protected:
    DBNImage() {
        if (GetParam() == TStore::Memory) {
            // Loading replaces the columns and rows of the memory table, so only Name and Picture
            // remain there, with no pictures yet.
            TMemoryStream table(
                std::string_view("Name:String(20),Picture:Blob\r\nAda,\r\nBlaise,\r\nCarl,\r\nDora,\r\nEmmy,\r\n"));
            static_cast<TMemoryDataSet&>(People()).LoadFromStream(table);
        } else {
            Sql("ALTER TABLE people ADD COLUMN Picture BLOB;");
            auto& people = static_cast<TODBCDataSet&>(People());
            // The open query has no Picture field, so it is closed, given a new text that names
            // the column, and opened again.
            people.Close();
            people.SQL().SetText("SELECT Name, Picture, id FROM people ORDER BY id");
            people.Open();
        }
        // Two letters in each of three lines make a bitmap 2 wide and 3 high, which Shown reports
        // as 2x3 red.
        Store(BitmapOf("rr\nrr\nrr", {{'r', clRed}}));
        People().Next();
        Store(BitmapOf("bbb\nbbb", {{'b', clBlue}}));
        People().Next();
        People().Edit();
        // The bytes begin with BM, the mark of a Windows bitmap file, so looking at these two
        // alone would take them for a picture.
        Field("Picture").SetAsString("BM, but not a picture");
        People().Post();
        People().First();

        Image.SetDataSource(&Source());
        Image.SetDataField("Picture");
        Form().Show();
        Pump();
    }

    void Store(const TBitmap& picture) {
        People().Edit();
        Field("Picture").Assign(picture);
        People().Post();
    }

    /// The shown bitmap's size and its first pixel, or "none".
    std::string Shown() {
        const TBitmap& bitmap = Image.Bitmap();
        // An empty bitmap has no pixel at 0, 0, so it is answered before the pixel is read.
        if (bitmap.Empty()) return "none";
        const TColor first = bitmap.Canvas().Pixel(0, 0);
        return std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height()) +
               (first == clRed    ? " red"
                : first == clBlue ? " blue"
                                  : " other");
    }

    TRYXDBNImage& Image = Make<TRYXDBNImage>({10, 10, 60, 60});
};

TEST_P(DBNImage, ShowsThePictureOfTheRecordAndNothingForABlobThatHoldsNone) {
    EXPECT_EQ(Shown(), "2x3 red");
    People().Next();
    EXPECT_EQ(Shown(), "3x2 blue");
    People().Next();
    EXPECT_EQ(Shown(), "none") << "bytes that are no picture";
    People().Next();
    EXPECT_EQ(Shown(), "none") << "null";
    // Drawing with no picture has to pass without an error too.
    Form().Repaint();
}

TEST_P(DBNImage, ShowsNothingForAFieldOfAnotherKindOrAClosedOrFreedDataSet) {
    Image.SetDataField("Name");
    EXPECT_EQ(Shown(), "none");
    Image.SetDataField("Picture");
    EXPECT_EQ(Shown(), "2x3 red");
    People().Close();
    EXPECT_EQ(Shown(), "none");
    People().Open();
    EXPECT_EQ(Shown(), "2x3 red");
    FreePeople();
    EXPECT_EQ(Shown(), "none");
    // Painting after the data set is freed must not reach for the old field.
    Form().Repaint();
}

TEST_P(DBNImage, PaintsACopyWithTheRecordThatTheFieldsShow) {
    People().Next();
    const TSnapshot blaise(Image);
    People().First();
    EXPECT_NE(TSnapshot(Image), blaise);
    EXPECT_TRUE(Image.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
    Image.SetControlState(TControlStateFlag::csPaintCopy, true);
    {
        // The fields show Blaise's record inside this block only; afterwards the image still holds
        // Ada's red bitmap.
        const TRecordPeek second(People(), 2);
        Image.Repaint();
        EXPECT_EQ(TSnapshot(Image), blaise);
    }
    Image.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(Shown(), "2x3 red");
}

RYX_BOTH_STORES(DBNImage);

}  // namespace
}  // namespace ryx::test
