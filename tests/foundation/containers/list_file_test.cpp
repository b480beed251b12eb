/*
 * Pins down the bytes in which lists of bitmaps, images, waves and strings are stored, and checks
 * that loading gives the same lists back and refuses damaged data. BmpFile and ListFile build
 * files by hand, Fill sets up a container through its methods, and ExpectedFiles spells out what
 * that container must look like on disk. The tests save, load, copy or cut these files and compare
 * bytes, so a change to Fill needs a matching change in ExpectedFiles.
 */
#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/storage/data_block.h>

#include "support/hex.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXListItemClassType;
using testing::Property;
using testing::Throws;

/// A .BMP file that is one pixel high.
std::string BmpFile(int width, int bits, const std::string& colors, const std::string& row) {
    // The file header takes 14 bytes and the info header 40. A table of two colours adds 8, so the
    // pixels of a monochrome file begin at 62. Callers pad the row to a multiple of four bytes.
    const auto offset = 54 + std::ssize(colors);
    return "BM" + Int32(offset + std::ssize(row)) + Int32(0) + Int32(offset) + Int32(40) + Int32(width) + Int32(1) +
           Int32(1 | bits << 16) + Int32(0) + Int32(std::ssize(row)) + std::string(16, '\0') + colors + row;
}

std::string RedBlueFile() {
    return BmpFile(2, 24, "", Hex("0000FF FF0000 0000"));
}

std::string MonoFile(int width, std::string_view bits) {
    // The leftmost pixel is the highest bit, and a set bit is white: A0 is 1010 0000, which reads
    // W#W at a width of three. The zero bytes fill the row up to four.
    return BmpFile(width, 1, Hex("00000000 FFFFFF00"), Hex(bits) + Hex("000000"));
}

/// The image that `Fill` gives an image list: its transparent pixel is black, and its mask has room for eight pixels.
std::string StripItem() {
    // After the flags come height, width, growth step, the masked byte and the image count, 17
    // bytes in all, and then picture and mask as sized blocks. In 7F just the first pixel is
    // opaque.
    return Hex("00") + Int32(1) + Int32(2) + Int32(4) + Hex("01") + Int32(1) +
           Sized(BmpFile(2, 24, "", Hex("0000FF 000000 0000"))) + Sized(MonoFile(8, "7F"));
}

std::string ListFile(const std::string& signature, const std::vector<std::string>& items) {
    std::string table;
    std::string contents;
    for (const std::string& item : items) {
        // Offsets count from the start of the file: one length byte, eight of signature and four
        // of count make 13, and the table adds four for each item.
        table += Int32(13 + 4 * std::ssize(items) + std::ssize(contents));
        contents += item;
    }
    return Hex("08") + signature + Int32(std::ssize(items)) + table + contents;
}

// Covers the optional parts of an item as well: empty items, an ident, a stored depth,
// compression, and a description of 300 characters, of which a list file keeps 255.
void Fill(TRYXContainer& lists) {
    TRYXBitmapList& bitmaps = lists.BitmapList();
    TRYXBitmapListItem& colored = bitmaps.Items(bitmaps.Add());
    colored.SetBitmap(BitmapOf("RB"));
    colored.SetDescription("two");
    colored.SetIdent(65535);
    bitmaps.Add();
    TRYXBitmapListItem& mono = bitmaps.Items(bitmaps.Add());
    mono.SetBitmap(BitmapOf("W#W"));
    mono.SetPixelFormat(TRYXSavePixelFormat::spfMono);

    TRYXImageList& images = lists.ImageList();
    TRYXImageListItem& strip = images.Items(images.Add());
    strip.SetWidth(2);
    strip.SetHeight(1);
    strip.SetMasked(true);
    strip.AddMasked(BitmapOf("RB"), clBlue);
    images.Add();

    TRYXWaveList& waves = lists.WaveList();
    waves.Add();
    TMemoryStream ding(WaveFile("ding"));
    waves.Items(waves.Add()).Wave().LoadFromStream(ding);

    TRYXStringList& texts = lists.StringList();
    texts.Items(texts.Add()).SetItems(TStringList{"a", "b"});
    TRYXStringListItem& packed = texts.Items(texts.Add());
    packed.SetItems(TStringList{std::string(20, 'A')});
    packed.SetCompressed(true);
    texts.Items(texts.Add()).SetDescription(std::string(300, 'd'));
}

/// What the lists of `Fill` must store, in the order of `TRYXContainer::Lists`.
std::array<std::string, 4> ExpectedFiles() {
    // An item starts with a byte of flags: 01 compressed, 02 description, 04 ident, 08 contents,
    // 10 black and white. The first bitmap has 02, 04 and 08, hence 0E. A strip leaves 08 out and
    // writes its sizes even when it is empty.
    return {
        ListFile("RYXBML30", {Hex("0E 03") + "two" + Hex("FFFF0000") + Sized(RedBlueFile()), Hex("00"),
                              Hex("18") + Sized(MonoFile(3, "A0"))}),
        ListFile("RYXIML30", {StripItem(), Hex("00") + Int32(16) + Int32(16) + Int32(4) + Hex("00") + Int32(0)}),
        ListFile("RYXWVL30", {Hex("00"), Hex("08") + Sized(WaveFile("ding"))}),
        ListFile("RYXSLL30", {Hex("08") + Sized("a\r\nb\r\n"), Hex("09") + Sized(Sized(Hex("40 8000 00000441 0D0A"))),
                              Hex("02 FF") + std::string(255, 'd')}),
    };
}

class ListFiles : public testing::Test {
protected:
    std::string Saved(const TRYXCustomContainer& list) {
        list.SaveToFile(Folder.Path("saved"));
        return Folder.Read("saved");
    }

    TTempFolder Folder;
    std::unique_ptr<TRYXContainer> Set = Create<TRYXContainer>();
};

TEST_F(ListFiles, EveryKindIsSavedByteForByte) {
    EXPECT_EQ(Saved(Set->ImageList()), Hex("08") + "RYXIML30" + Int32(0));
    Fill(*Set);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Saved(*Set->Lists()[i]), ExpectedFiles()[i]);
}

TEST_F(ListFiles, EveryKindIsLoadedServedAndSavedUnchanged) {
    for (std::size_t i = 0; i < 4; ++i) {
        TRYXCustomContainer& list = *Set->Lists()[i];
        // This item must be gone afterwards, since loading replaces the contents and does not
        // append to them.
        list.Add();
        list.LoadFromFile(Folder.Write("list", ExpectedFiles()[i]));
        EXPECT_EQ(Saved(list), ExpectedFiles()[i]);
    }
    EXPECT_TRUE(LooksLike(Set->BitmapList().GetBitmapItem(0, 0), "RB"));
    EXPECT_EQ(Set->BitmapList().Items(0).Ident(), 65535);
    TBitmap target = BitmapOf("YYY");
    Set->ImageList().Draw(target.Canvas(), 1, 0, 0, 0);
    EXPECT_TRUE(LooksLike(target, "YRY"));
    EXPECT_EQ(Set->WaveList().Items(1).Wave().SampleRate(), 8000);
    EXPECT_EQ(Set->StringList().Items(1).Items().Get(0), std::string(20, 'A'));
}

TEST_F(ListFiles, CompressedItemsComeBackTheSame) {
    Fill(*Set);
    for (TRYXCustomContainer* list : Set->Lists()) {
        const auto compress = [list](bool compressed) {
            for (int i = 0; i < list->Count(); ++i) list->Items(i).SetCompressed(compressed);
        };
        // Fill compresses one of the string items, so all are set to plain before the reference is
        // saved.
        compress(false);
        const std::string plain = Saved(*list);
        compress(true);
        TMemoryStream stream;
        list->SaveToStream(stream);
        list->Clear();
        stream.SetPosition(0);
        list->LoadFromStream(stream);
        EXPECT_TRUE(list->Items(0).Compressed());
        compress(false);
        EXPECT_EQ(Saved(*list), plain);
    }
}

/// The bit count and the offset of the pixels, of the .BMP file that the next data block of `stream` holds.
std::string DepthOfNextBlock(TStream& stream, bool compressed) {
    const TBytes block = ReadDataBlock(stream, compressed);
    const std::string file(AsText(block));
    return file.substr(28, 2) + file.substr(10, 4);
}

TEST_F(ListFiles, PicturesKeepTheirStoredDepthInBothForms) {
    using enum TRYXSavePixelFormat;
    // The pixels start behind 54 bytes of headers and four bytes for each colour: 54 + 2 * 4 = 62,
    // 54 + 16 * 4 = 118 and 54 + 256 * 4 = 1078.
    const std::string mono = Hex("0100") + Int32(62);
    const std::tuple<TRYXSavePixelFormat, std::uint8_t, std::string> cases[] = {
        {spfMono, 0x10, mono}, {spf4bit, 0x20, Hex("0400") + Int32(118)}, {spf8bit, 0x40, Hex("0800") + Int32(1078)}};
    for (const bool compressed : {false, true}) {
        for (const auto& [format, flag, depth] : cases) {
            const auto bitmap = Create<TRYXBitmapListItem>();
            bitmap->SetBitmap(BitmapOf("RGB"));
            const auto strip = Create<TRYXImageListItem>(1, 1);
            strip->SetMasked(true);
            strip->AddMasked(BitmapOf("R"), clBlue);
            bitmap->SetPixelFormat(format);
            strip->SetPixelFormat(format);
            bitmap->SetCompressed(compressed);
            strip->SetCompressed(compressed);
            const int compressedFlag = compressed ? 0x01 : 0x00;

            TMemoryStream stream;
            bitmap->SaveToStream(stream);
            stream.SetPosition(0);
            EXPECT_EQ(stream.ReadValue<std::uint8_t>(), flag | 0x08 | compressedFlag);
            EXPECT_EQ(DepthOfNextBlock(stream, compressed), depth);

            stream.SetSize(0);
            strip->SaveToStream(stream);
            stream.SetPosition(0);
            EXPECT_EQ(stream.ReadValue<std::uint8_t>(), flag | compressedFlag);
            // Skips height, width, step, masked byte and count to reach the picture. The mask
            // behind it stays at one bit, whatever the format of the picture.
            stream.SetPosition(stream.Position() + 17);
            EXPECT_EQ(DepthOfNextBlock(stream, compressed), depth);
            EXPECT_EQ(DepthOfNextBlock(stream, compressed), mono);
            EXPECT_EQ(stream.Remaining(), 0);
        }
    }
    // Of the flags of depth, the lowest counts.
    TMemoryStream header(Hex("50"));
    // 0x50 joins the flags of one bit and of eight bits. It lacks 0x08, so this single byte is a
    // whole item and no picture has to follow.
    const auto item = Create<TRYXBitmapListItem>();
    item->LoadFromStream(header);
    EXPECT_EQ(item->PixelFormat(), spfMono);
}

TEST_F(ListFiles, EveryKindSurvivesAFormFile) {
    const auto root = Create<TForm>();
    Fill(*Set);
    root->Make<TRYXBitmapList>().Assign(Set->BitmapList());
    root->Make<TRYXImageList>().Assign(Set->ImageList());
    root->Make<TRYXWaveList>().Assign(Set->WaveList());
    root->Make<TRYXStringList>().Assign(Set->StringList());
    static_cast<TRYXStringList*>(root->Components()[3])->Items(2).SetDescription(std::string(255, 'd'));

    const auto copy = RoundTrip(*root);
    // The mask file put in below is as long as the one it replaces, so the sizes and offsets in
    // the list stay right. The first two pixels of 7F are 01, which gives 40 once the other bits
    // are cleared.
    auto expected = ExpectedFiles();
    // A copied strip has no room to spare.
    expected[1].replace(expected[1].find(MonoFile(8, "7F")), MonoFile(8, "7F").size(), MonoFile(2, "40"));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Saved(dynamic_cast<TRYXCustomContainer&>(*copy->Components().at(i))), expected[i]);
}

TEST_F(ListFiles, OneItemIsReadWithoutTheOthers) {
    const std::string bitmaps = Folder.Write("a.bml", ExpectedFiles()[0]);
    const TRYXListFileInfo info = RYXListGetFileType(bitmaps);
    EXPECT_EQ(info.Kind, icBitmap);
    // Header and table end at 25. The first item takes 2 + 3 + 4 bytes and a block of 66, which is
    // 75 together, so the second lies at 100. That one is a single byte, and the third follows at
    // 101.
    EXPECT_EQ(info.Offsets, (TRYXItemOffsets{25, 100, 101}));
    EXPECT_TRUE(LooksLike(RYXBMLGetItem(bitmaps, 2), "W#W"));
    EXPECT_THROW(RYXBMLGetItem(bitmaps, 3), EListError);

    TRYXWave wave;
    RYXWVLGetItem(Folder.Write("a.wvl", ExpectedFiles()[2]), 1, wave);
    EXPECT_EQ(wave.Size(), 48);
    EXPECT_THAT([&] { RYXWVLGetItem(bitmaps, 0, wave); },
                Throws<Exception>(Property(&Exception::Message, "Cannot open file %s: " + bitmaps)));

    const auto strip = Create<TRYXImageListItem>();
    strip->LoadFromFile(Folder.Write("a.iml", ExpectedFiles()[1]));
    strip->SaveToFile(Folder.Path("b.iml"));
    EXPECT_EQ(Folder.Read("b.iml"), ListFile("RYXIML30", {StripItem()}));
    RYXIMLGetItem(Folder.Path("a.iml"), 1, *strip);
    EXPECT_TRUE(strip->Empty());

    EXPECT_EQ(RYXListGetFileType(Folder.Write("a.rtl", ListFile("RYXRTL30", {}))).Kind, icRTF);
    EXPECT_EQ(RYXListGetFileType(Folder.Write("short", "x")).Kind, icInvalid);
    EXPECT_EQ(RYXICGetSuffix(icWave, true) + RYXICGetItemSuffix(icWave, false) + RYXICGetSuffix(icInvalid, true),
              ".wvlwav");
}

TEST_F(ListFiles, AWrongKindOrAFalseCountChangesNothing) {
    Fill(*Set);
    TRYXImageList& images = Set->ImageList();
    for (const std::string& file : {ExpectedFiles()[0], Hex("08") + "RYXIML3"}) {
        EXPECT_THAT([&] { images.LoadFromFile(Folder.Write("bad", file)); },
                    Throws<Exception>(Property(&Exception::Message, "Cannot open file %s: TRYXImageList")));
    }
    // The file has room for a single offset, 17, which is also where it ends. A negative count, a
    // count of two and one that would ask for a huge table must be refused before the list
    // changes.
    for (const int count : {-1, 2, INT_MAX}) {
        const std::string path = Folder.Write("bad", Hex("08") + "RYXIML30" + Int32(count) + Int32(17));
        EXPECT_THROW(images.LoadFromFile(path), EReadError);
        EXPECT_THROW(RYXListGetFileType(path), EReadError);
    }
    // A single item refuses a list without entries, a negative offset, and an offset at the end of
    // the file, where there is no flag byte to read.
    for (const std::string& table : {Int32(0), Int32(1) + Int32(-1), Int32(1) + Int32(17)})
        EXPECT_THROW(images.Items(0).LoadFromFile(Folder.Write("bad", Hex("08") + "RYXIML30" + table)), EReadError);
    EXPECT_EQ(Saved(images), ExpectedFiles()[1]);
}

TEST_F(ListFiles, DataThatIsCutShortAnywhereRaises) {
    Fill(*Set);
    for (TRYXCustomContainer* list : Set->Lists()) {
        TMemoryStream whole;
        list->SaveToStream(whole);
        // Each length from zero to one byte short is tried, and a failure must not leave the list
        // in its updating state, because the same list goes on to the next round.
        for (std::size_t length = 0; length < whole.Bytes().size(); ++length) {
            TViewStream part(TByteView(whole.Bytes()).first(length));
            EXPECT_THROW(list->LoadFromStream(part), EReadError) << list->ClassName() << ' ' << length;
            EXPECT_FALSE(list->IsUpdating());
        }
    }
}

TEST_F(ListFiles, AStripMustHoldTheImagesThatItClaims) {
    const auto item = [](int height, int width, int count, int maskWidth) {
        return Hex("00") + Int32(height) + Int32(width) + Int32(4) + Hex("01") + Int32(count) + Sized(RedBlueFile()) +
               Sized(MonoFile(maskWidth, "00"));
    };
    const auto strip = Create<TRYXImageListItem>();
    // The picture is two pixels by one in each case. Refused are a zero height or width, a height
    // of two, a negative count, three images of one pixel, and a mask one pixel wide. In 32 bits
    // 65536 * 65536 comes to 0, so the product of width and count must not be trusted to fit.
    for (const std::string& bytes : {item(0, 1, 2, 2), item(1, 0, 2, 2), item(2, 1, 2, 2), item(1, 1, -1, 2),
                                     item(1, 1, 3, 8), item(1, 65536, 65536, 2), item(1, 1, 2, 1)}) {
        TMemoryStream stream(bytes);
        EXPECT_THROW(strip->LoadFromStream(stream), EReadError);
        EXPECT_TRUE(strip->Empty());
    }
    TMemoryStream sound(item(1, 1, 2, 2));
    strip->LoadFromStream(sound);
    EXPECT_TRUE(LooksLike(strip->GetBitmap(1), "B"));
}

TEST_F(ListFiles, AnOldFormFileHoldsTheImagesAsBitmap) {
    std::string digits;
    // The property holds an image count and a sized .BMP file as two hex digits a byte, the high
    // half first. Two images of width 1 split the picture into red at index 0 and blue at index 1.
    for (const unsigned char byte : Int32(2) + Sized(RedBlueFile()))
        digits += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
    ReadFormText("object TRYXImageList object TRYXImageListItem Height = 1 Width = 1 Bitmap = {" + digits + "} end end",
                 Set->ImageList());
    EXPECT_TRUE(LooksLike(Set->ImageList().GetBitmapItem(0, 1), "B"));
    EXPECT_THROW(ReadFormText("object TRYXImageList object TRYXWaveListItem end end", Set->ImageList()), Exception);
    EXPECT_EQ(Set->ImageList().Count(), 1);
}

// Its contents cannot be written, so a list that holds it fails in the middle of a save.
class TFailingItem : public TRYXStringListItem {
public:
    using TRYXStringListItem::TRYXStringListItem;

protected:
    void WriteData(TStream&) override { throw EWriteError(SWriteError); }
};

TEST_F(ListFiles, ASaveThatFailsLeavesTheOldFile) {
    TRYXStringList& texts = Set->StringList();
    texts.Add();
    texts.Add(Set->Make<TFailingItem>());
    // The item before the failing one can be written, so the error comes when the save is already
    // under way. The file under the target name must keep its contents until the save has
    // succeeded.
    EXPECT_THROW(texts.SaveToFile(Folder.Write("list", "old")), EWriteError);
    EXPECT_EQ(Folder.Read("list"), "old");
}

}  // namespace
}  // namespace ryx::test
