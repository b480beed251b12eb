/*
 * Checks a component that names one file, answers questions about it and changes its attributes
 * and time stamps, and that also copies, moves, renames and deletes files by given paths. Most
 * tests write a file into a temporary folder, let the control name it, and compare its answers
 * with what Windows itself says of the file. The operations on files take their paths directly,
 * and depend on options that are set first so that no dialog waits for a user. Tests that switch
 * the current folder put it back before they check anything.
 */
#include <ryx/forms/system/file_ctrl.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

#include <string>

namespace ryx::test {
namespace {

using enum TRYXFileCtrlAttribute;
using enum TRYXFileOpFlag;

class FileCtrl : public TFormTest {
protected:
    // The control is made by the base fixture's `Make` and only referred to here.
    FileCtrl() : files(Make<TRYXFileCtrl>()) {}

    /// A file of that name, which the control then names.
    std::string Named(const std::string& name, std::string_view bytes = "12345") {
        // The file has to be there first, since the control refuses the name of a missing one.
        const std::string path = Folder.Write(name, bytes);
        files.SetFileName(path);
        return path;
    }

    // For a missing file Windows returns a value with all bits set, in which any flag would seem
    // present. The tests ask only about files they have written.
    static DWORD AttributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }

    TTempFolder Folder;
    TRYXFileCtrl& files;
};

TEST_F(FileCtrl, TakesOnlyTheNameOfAFileThatExistsAndMakesItFull) {
    const std::string path = Named("one.txt");
    EXPECT_EQ(files.FileName(), path);
    files.SetFileName(Folder.Path("missing.txt"));
    // The refused name leaves the earlier one in place.
    EXPECT_EQ(files.FileName(), path);

    const std::string before = GetDir();
    SetCurrentDirectoryA(Folder.Path().c_str());
    // The short name is looked up in the current folder and has to come back as a full path.
    files.SetFileName("one.txt");
    SetCurrentDirectoryA(before.c_str());
    EXPECT_EQ(files.FileName(), path);
}

TEST_F(FileCtrl, WithoutAFileEveryQuestionHasAnEmptyAnswer) {
    EXPECT_EQ(files.GetAttributes(), TRYXFileCtrlAttributes{});
    EXPECT_EQ(files.GetFileBytes(), 0);
    EXPECT_EQ(files.GetFileTimeb(TRYXFileCtrl::WriteStamp), "");
    EXPECT_EQ(files.GetFileType(), "");
    EXPECT_EQ(files.GetExecuteable(), "");
    EXPECT_EQ(files.GetIconNum(), 0);
    EXPECT_EQ(files.GetShortAttrib(), "----");
    EXPECT_FALSE(files.GetFileExist());
    // With no file named, the setters do nothing. The text in the next line would raise
    // `EConvertError` if a file were there.
    files.SetAttributes({fcaReadonly});
    EXPECT_NO_THROW(files.SetFileTimeb(TRYXFileCtrl::WriteStamp, "not a date"));
}

TEST_F(FileCtrl, ReadsTheAttributesAndShortensThem) {
    const std::string path = Named("flags.txt");
    // Wine keeps the archive bit of every file, whatever it is told.
    const auto archived = [&] { return (AttributesOf(path) & FILE_ATTRIBUTE_ARCHIVE) != 0; };
    files.SetAttributes({fcaHidden, fcaReadonly});
    // The archive bit is masked out, so the comparison holds whether or not the system kept it.
    EXPECT_EQ(AttributesOf(path) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE},
              DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY});
    TRYXFileCtrlAttributes expected{fcaHidden, fcaReadonly};
    if (archived()) expected.Include(fcaArchive);
    EXPECT_EQ(files.GetAttributes(), expected);
    // Four places in fixed order: archive, hidden, read-only, system, with a dash for each one
    // missing. Here that makes "ahr-" or "-hr-".
    EXPECT_EQ(files.GetShortAttrib(), std::string(archived() ? "a" : "-") + "hr-");
    files.SetAttributes({fcaArchive, fcaSystem});
    // The new set replaces the old one: hidden and read-only are gone, not joined by the others.
    EXPECT_EQ(files.GetShortAttrib(), "a--s");

    // Compression is not switched through the attributes.
    files.SetAttributes({fcaArchive, fcaCompressed});
    EXPECT_EQ(AttributesOf(path), DWORD{FILE_ATTRIBUTE_ARCHIVE});
}

TEST_F(FileCtrl, SetsTheAttributesWheneverTheFileDiffers) {
    const std::string first = Named("first.txt");
    files.SetAttributes({fcaReadonly});
    const std::string second = Named("second.txt");
    // The same set as before, but for another file. A control that compared it with the last set
    // given, and not with the file, would skip this call.
    files.SetAttributes({fcaReadonly});
    EXPECT_EQ(AttributesOf(second) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});

    // Someone else changes them back.
    SetFileAttributesA(second.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    files.SetAttributes({fcaReadonly});
    EXPECT_EQ(AttributesOf(second) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    // The changes to the second file have not touched the first.
    EXPECT_EQ(AttributesOf(first) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    // Windows does not delete read-only files, so the flag is taken off before the folder is
    // cleared.
    for (const auto& path : {first, second}) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileCtrl, ReadsTheSizeAndTimesOfAFileThatAnotherHoldsOpen) {
    const std::string path = Named("open.txt", std::string(1234, 'x'));
    // The writer lets others read and write. Whoever opens the file to read its data must allow
    // writing in turn, or Windows refuses with a sharing violation.
    const TKernelHandle writer = AdoptKernelHandle(CreateFileA(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    // Without the open handle the checks below would prove nothing.
    ASSERT_TRUE(writer);
    EXPECT_EQ(files.GetFileBytes(), 1234);
    EXPECT_NE(files.GetFileTimeb(TRYXFileCtrl::CreateStamp), "");
    EXPECT_NE(files.GetFileTimeb(TRYXFileCtrl::AccessStamp), "");
    EXPECT_NE(files.GetFileTimeb(TRYXFileCtrl::WriteStamp), "");
}

// Wine keeps no creation time of its own, so only the other two can be seen to change.
TEST_F(FileCtrl, WritesTheTimeStampsInLocalTime) {
    Named("times.txt");
    files.SetFileTimeb(TRYXFileCtrl::AccessStamp, "3/1/2005 11:00:00 PM");
    files.SetFileTimeb(TRYXFileCtrl::WriteStamp, "2/29/2004 1:05:07 PM");
    // Both stamps are read after both are written, so setting one is seen to leave the other
    // alone.
    EXPECT_EQ(files.GetFileTimeb(TRYXFileCtrl::AccessStamp), "3/1/2005 11:00:00 PM");
    EXPECT_EQ(files.GetFileTimeb(TRYXFileCtrl::WriteStamp), "2/29/2004 1:05:07 PM");
    // A date without a time means midnight, and midnight is left out again when the stamp is read.
    files.SetFileTimeb(TRYXFileCtrl::WriteStamp, "12/31/1999");
    EXPECT_EQ(files.GetFileTimeb(TRYXFileCtrl::WriteStamp), "12/31/1999");
    EXPECT_EQ(files.GetFileTimeb(TRYXFileCtrl::AccessStamp), "3/1/2005 11:00:00 PM");
}

TEST_F(FileCtrl, AStampThatIsNoDateRaisesAndLeavesTheFileFree) {
    const std::string path = Named("free.txt");
    const std::string before = files.GetFileTimeb(TRYXFileCtrl::WriteStamp);
    // The second text has the form of a date, but February has no 30th day.
    for (const char* text : {"not a date", "2/30/2003", ""}) {
        EXPECT_THROW(files.SetFileTimeb(TRYXFileCtrl::WriteStamp, text), EConvertError) << text;
    }
    EXPECT_EQ(files.GetFileTimeb(TRYXFileCtrl::WriteStamp), before);
    // Opening with no sharing succeeds only if no one else has the file open for reading or
    // writing, so a handle left behind by the failed calls would show here.
    const TKernelHandle alone =
        AdoptKernelHandle(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(alone);
}

TEST_F(FileCtrl, NamesTheKindOfAFileAsTheShellDoes) {
    // A kind of file of the test's own, known to the shell while the test runs.
    const TFinally forget([] {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, ".ryxprobe");
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "RyxProbe.File");
    });
    // The extension names a class, and the default value of the class's key is the text the shell
    // shows for such files.
    RegSetValueA(HKEY_CLASSES_ROOT, ".ryxprobe", REG_SZ, "RyxProbe.File", 0);
    RegSetValueA(HKEY_CLASSES_ROOT, "RyxProbe.File", REG_SZ, "Probe of the kit", 0);
    Named("data.ryxprobe");
    EXPECT_EQ(files.GetFileType(), "Probe of the kit");
    EXPECT_EQ(files.GetFileExtension(), ".ryxprobe");
}

TEST_F(FileCtrl, GivesTheNameWithoutFolderUpToItsFirstDot) {
    // The first dot counts, not the last: "archive.tar.gz" gives "archive", and ".hidden" has
    // nothing before its dot. The percent sign has to come through as plain text.
    for (const auto& [name, only] : {std::pair{"archive.tar.gz", "archive"}, std::pair{"plain", "plain"},
                                     std::pair{".hidden", ""}, std::pair{"100% done.txt", "100% done"}}) {
        const std::string path = Named(name);
        EXPECT_EQ(files.GetFileNameOnly(), only) << name;
        EXPECT_EQ(files.GetFilePath(), Folder.Path() + "\\") << name;
        EXPECT_TRUE(files.GetFileExist());
    }
}

TEST_F(FileCtrl, CopiesMovesRenamesAndDeletesAsTheShellDoes) {
    // Questions, error boxes and progress are all turned off, because nobody is there to answer
    // them.
    files.SetOptions({ffFilesOnly, ffNoActionConfirm, ffShowNoErrors, ffShowNoProgress});
    const std::string source = Folder.Write("a.txt", "a");
    // Made beforehand, so that the copy lands inside it as sub\a.txt.
    CreateDirectoryA(Folder.Path("sub").c_str(), nullptr);

    EXPECT_TRUE(files.CopyFiles(source, Folder.Path("sub")));
    EXPECT_EQ(Folder.Read("sub\\a.txt"), "a");
    EXPECT_TRUE(files.RenameFiles(Folder.Path("sub\\a.txt"), Folder.Path("sub\\b.txt")));
    EXPECT_TRUE(FileExists(Folder.Path("sub\\b.txt")));
    // The target is a full file name, so the move also renames: sub\b.txt becomes c.txt one folder
    // up.
    EXPECT_TRUE(files.MoveFiles(Folder.Path("sub\\b.txt"), Folder.Path("c.txt")));
    EXPECT_FALSE(FileExists(Folder.Path("sub\\b.txt")));
    EXPECT_EQ(Folder.Read("c.txt"), "a");
    EXPECT_TRUE(files.DeleteFiles(Folder.Path("c.txt")));
    EXPECT_FALSE(FileExists(Folder.Path("c.txt")));

    // An empty name and a missing file give false and raise nothing.
    EXPECT_FALSE(files.CopyFiles("", Folder.Path("sub")));
    EXPECT_FALSE(files.CopyFiles(Folder.Path("missing.txt"), Folder.Path("sub")));
}

TEST_F(FileCtrl, AListOfNamesIsTakenAsItStands) {
    files.SetOptions({ffNoActionConfirm, ffShowNoErrors, ffShowNoProgress});
    Folder.Write("x.txt", "x");
    Folder.Write("y.txt", "y");
    CreateDirectoryA(Folder.Path("to").c_str(), nullptr);
    const std::string before = GetDir();
    SetCurrentDirectoryA(Folder.Path().c_str());
    // The length is given because the text holds null characters: 6 for each name with its null
    // makes 12. Without it the string would end after "x.txt".
    const bool copied = files.CopyFiles(std::string("x.txt\0y.txt\0", 12), "to");
    SetCurrentDirectoryA(before.c_str());
    EXPECT_TRUE(copied);
    EXPECT_EQ(Folder.Read("to\\x.txt"), "x");
    EXPECT_EQ(Folder.Read("to\\y.txt"), "y");
}

TEST_F(FileCtrl, AnOperationThatTheUserDeclinesIsNoSuccess) {
    // Confirmation stays on here, so the shell asks before it overwrites the file already in sub.
    files.SetOptions({ffFilesOnly, ffShowNoProgress});
    const std::string source = Folder.Write("kept.txt", "k");
    CreateDirectoryA(Folder.Path("sub").c_str(), nullptr);
    Folder.Write("sub\\kept.txt", "old");
    // Starts as true, so that the false checked below can only come from the call.
    bool copied = true;
    {
        // Answers No to the question while this block lasts.
        const TModalAnswer answer(IDNO);
        copied = files.CopyFiles(source, Folder.Path("sub"));
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(Folder.Read("sub\\kept.txt"), "old");
}

TEST_F(FileCtrl, GivesTheIconsThatAFileHolds) {
    {
        TBitmap image(TSize{32, 32});
        image.Canvas().Brush().Set(clRed);
        image.Canvas().FillRect({0, 0, 32, 32});
        HBITMAP mask = CreateBitmap(32, 32, 1, 1, nullptr);
        ICONINFO parts{.fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask, .hbmColor = image.Handle()};
        HICON handle = CreateIconIndirect(&parts);
        // `CreateIconIndirect` makes its own copies of the bitmaps, so the mask can go at once.
        DeleteObject(mask);
        TIcon icon;
        icon.SetHandle(handle);
        DestroyIcon(handle);
        // The stream closes at the end of this block, before the control opens the file by its
        // name.
        TFileStream file(Folder.Path("red.ico"), TFileMode::fmCreate);
        icon.SaveToStream(file);
    }
    files.SetFileName(Folder.Path("red.ico"));
    const int count = files.GetIconNum();
    // Ends the test if it fails, because `count - 1` is used as an index below.
    ASSERT_EQ(count, 1);
    auto& list = Make<TImageList>();
    files.ExtractIconsFromFile(list, true);
    EXPECT_EQ(list.Count(), count);

    TIcon icon;
    files.GetSmallIconFromFile(0, icon);
    EXPECT_EQ(icon.Size(), TSize(16, 16));
    files.GetLargeIconFromFile(count - 1, icon);
    EXPECT_EQ(icon.Size(), TSize(32, 32));
    TIcon none;
    // One past the last icon: nothing is raised and the icon stays empty.
    files.GetLargeIconFromFile(count, none);
    EXPECT_EQ(none.Handle(), nullptr);

    TIcon shown;
    files.GetSmallFileIcon(shown);
    EXPECT_NE(shown.Handle(), nullptr);
}

}  // namespace
}  // namespace ryx::test
