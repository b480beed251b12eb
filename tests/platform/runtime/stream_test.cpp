/*
 * Checks reading, writing, copying and opening for memory, file, view and resource streams, and
 * the saving of a file through a callback. One routine puts memory and file streams through the
 * same steps, so both must keep the same rules at their ends.
 */
#include <ryx/platform/runtime/stream.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/resource_stream.h>

#include <gtest/gtest.h>
#include <support/temp_folder.h>

#include <filesystem>

namespace ryx {
namespace {

// Expects an empty stream and leaves it with 8 bytes and its position at 100.
void CheckWritableStream(TStream& stream) {
    // Writing beyond the end fills the gap with zeros, which show as bytes 2 and 3 below.
    stream.SetPosition(4);
    stream.WriteText("data");
    stream.SetPosition(0);
    stream.WriteValue(std::uint16_t{0x0102});
    stream.SetPosition(0);
    EXPECT_EQ(stream.ReadBytes(6), (TBytes{2, 1, 0, 0, 'd', 'a'}));

    EXPECT_THROW(stream.ReadBytes(3), EReadError);
    EXPECT_THROW(stream.ReadText(-1), EReadError);
    // A huge length must fail as a read error, not as a failed allocation.
    EXPECT_THROW(stream.ReadBytes(std::int64_t{1} << 40), EReadError);
    EXPECT_THROW(stream.SetPosition(-1), EStreamError);

    char rest[8];
    // The refused reads have not moved the position: it is still 6 of 8.
    EXPECT_EQ(stream.Read(rest, sizeof rest), 2U);
    EXPECT_THROW(stream.ReadValue<char>(), EReadError);
    stream.SetPosition(100);
    EXPECT_EQ(stream.Read(rest, sizeof rest), 0U);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(stream.Size(), 8);
}

TEST(Stream, InMemory) {
    TMemoryStream stream;
    CheckWritableStream(stream);
    // Shrinking pulls the position back from 100 to 1, so x lands right after the remaining byte.
    stream.SetSize(1);
    stream.WriteText("x");
    EXPECT_EQ(stream.Text(), "\2x");
}

TEST(Stream, InAFile) {
    const test::TTempFolder folder;
    TFileStream stream(folder.Path("a.bin"), TFileMode::fmCreate);
    CheckWritableStream(stream);
}

TEST(Stream, CopiesAPartOrTheWhole) {
    const std::string text = "ab" + std::string(40000, 'c') + "d";
    TViewStream source(text);
    TMemoryStream target;
    target.CopyFrom(source, 0);
    // A count of 0 copies nothing, and 1 copies just "a". Without a count the whole source is
    // copied from its start, wherever it stood.
    target.CopyFrom(source, 1);
    target.CopyFrom(source);
    EXPECT_EQ(target.Text(), "a" + text);
    EXPECT_THROW(target.CopyFrom(source, 1), EReadError);
    EXPECT_THROW(source.WriteText("x"), EWriteError);
}

TEST(Stream, ReportsWhatCannotBeOpened) {
    const test::TTempFolder folder;
    EXPECT_THROW(ReadFileBytes(folder.Path("missing")), EFOpenError);
    EXPECT_THROW(TFileStream(folder.Path("no\\such"), TFileMode::fmCreate), EFCreateError);
    EXPECT_THROW(TResourceStream(LibraryModule(), "MISSING", RT_RCDATA), EResNotFound);

    const std::string path = folder.Write("a", "1");
    TFileStream reading(path, TFileMode::fmOpenRead, TFileShare::fmShareDenyRead);
    EXPECT_THROW(reading.WriteText("2"), EWriteError);
    EXPECT_THROW(ReadFileBytes(path), EFOpenError);
}

TEST(SaveFileSafely, ReplacesTheFileOnlyWhenAllWentWell) {
    const test::TTempFolder folder;
    const std::string path = folder.Path("a.txt");
    const auto fail = [](TStream& file) {
        file.WriteText("half");
        Abort();
    };

    SaveFileSafely(path, [](TStream& file) { file.WriteText("old text"); });
    EXPECT_THROW(SaveFileSafely(path, fail), EAbort);
    EXPECT_EQ(folder.Read("a.txt"), "old text");
    {
        const TFileStream lock(path, TFileMode::fmOpenRead);
        EXPECT_THROW(SaveFileSafely(path, [](TStream&) {}), EFCreateError);
    }
    // The callback can read the old content because the file is replaced only after it returns:
    // "old text" from offset 4 is "text".
    SaveFileSafely(path, [&](TStream& file) { file.WriteText(AsText(ReadFileBytes(path)).substr(4)); });
    EXPECT_EQ(folder.Read("a.txt"), "text");

    EXPECT_TRUE(RemoveFile(path));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "a draft was left behind";
}

}  // namespace
}  // namespace ryx
