/*
 * Checks a search that walks through folders, picks entries by mask, attributes, size, date and
 * content, and gathers one delimited line for each hit. The fixture runs the search inside `Grep`,
 * so the results can be read as soon as it returns; tests with a thread pump messages until the
 * search is over. A log shows how a search ended: finished, cancelled, or silent when it failed or
 * its component was freed. The last tests try the content matcher, the splitting of lists and the
 * date format without the component.
 */
#include <ryx/forms/system/file_grep.h>
#include <ryx/forms/system/grep_text.h>

#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/runtime/win32.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFileGrepAttribute;
using enum TRYXLookFor;
using enum TRYXReturnValue;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A copy that the matchers can take, and that stays as it is when the next search changes the
// list.
std::vector<std::string> Lines(const TStrings& lines) {
    std::vector<std::string> result;
    for (int i = 0; i < lines.Count(); ++i) result.push_back(lines[i]);
    return result;
}

// Noon on the given local day, as universal time. An hour's shift for daylight saving cannot move
// noon to another date. The weekday is left at 0, since the conversion ignores it.
FILETIME UniversalFileTime(int year, int month, int day) {
    const SYSTEMTIME local{static_cast<WORD>(year), static_cast<WORD>(month), 0, static_cast<WORD>(day), 12, 0, 0, 0};
    FILETIME localTime{};
    FILETIME universal{};
    SystemTimeToFileTime(&local, &localTime);
    LocalFileTimeToFileTime(&localTime, &universal);
    return universal;
}

void SetWriteTime(const std::string& path, int year, int month, int day) {
    // The right to write attributes is enough to set times, and Windows grants it even for a
    // read-only file. The backup flag would let a folder be opened as well.
    const TKernelHandle file = AdoptKernelHandle(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const FILETIME time = UniversalFileTime(year, month, day);
    // The two nulls leave the creation and access times as they are.
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
}

class FileGrep : public TFormTest {
protected:
    FileGrep() {
        // Turned off so that `Found` can rely on the search being over when `Grep` returns.
        grep.SetThreadedSearch(false);
        grep.SetDirs(folder.Path());
        grep.OnFinished = Log.Handler("finished");
        grep.OnCancel = Log.Handler("cancel");
    }

    /// The folder with a closing backslash, as result lines give it.
    std::string Dir(const std::string& sub = "") const { return folder.Path(sub) + (sub.empty() ? "" : "\\"); }

    // Only of use without a thread, since it reads the results right after the call.
    std::vector<std::string> Found() {
        grep.Grep();
        return Lines(grep.Results());
    }

    const TTempFolder folder;
    // Only a reference: some tests free the component through it and must not use it afterwards.
    TRYXFileGrep& grep = Form().Make<TRYXFileGrep>();
};

TEST_F(FileGrep, FindsByMasksThroughTheSubfolders) {
    folder.Write("a.txt", "a");
    folder.Write("b.doc", "b");
    folder.Write("c.bin", "c");
    folder.Write("sub\\d.txt", "d");
    const std::string top = folder.Path() + "\\";
    grep.SetFileMasks("*.txt;*.doc");

    grep.SetRecurseSubDirs(false);
    // By default a line holds the folder and the name, each followed by a semicolon.
    EXPECT_THAT(Found(), ElementsAre(top + ";a.txt;", top + ";b.doc;"));
    EXPECT_EQ(Log.Take(), "finished");

    grep.SetRecurseSubDirs(true);
    // The entries of a folder come before those of its subfolders.
    EXPECT_THAT(Found(), ElementsAre(top + ";a.txt;", top + ";b.doc;", Dir("sub") + ";d.txt;"));

    // Every entry, folders among them.
    grep.SetFileMasks("*.*");
    grep.SetRecurseSubDirs(false);
    // As usual in Windows, this mask also takes names without a dot, such as sub.
    EXPECT_THAT(Found(), UnorderedElementsAre(top + ";a.txt;", top + ";b.doc;", top + ";c.bin;", top + ";sub;"));
}

TEST_F(FileGrep, AFileOfSeveralMasksIsFoundForEach) {
    folder.Write("a.txt", "a");
    // The empty masks at the end count for nothing, but the file fits both real ones and is listed
    // twice.
    grep.SetFileMasks("*.txt;a.*;;");
    grep.SetReturnValues({rvFilename});
    EXPECT_THAT(Found(), ElementsAre("a.txt;", "a.txt;"));
}

TEST_F(FileGrep, AListOfManyMasksIsUsedWhole) {
    folder.Write("late.txt", "x");
    std::string masks;
    // The 300 masks that find nothing take 10 × 5 + 90 × 6 + 200 × 7 = 1990 characters, so a list
    // cut short before that would lose the one that matters.
    for (int i = 0; i < 300; ++i) masks += "*.x" + std::to_string(i) + ";";
    grep.SetFileMasks(masks + "*.txt");
    grep.SetReturnValues({rvFilename});
    EXPECT_THAT(Found(), ElementsAre("late.txt;"));
}

TEST_F(FileGrep, GivesTheFieldsAskedForInTheirOrder) {
    // The name holds what a format function would take for placeholders; it has to reach the
    // result unchanged.
    const std::string path = folder.Write("100%s %d.txt", "0123456789");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    SetWriteTime(path, 2003, 4, 5);
    grep.SetFileMasks("*.txt");
    grep.SetReturnValues({rvFilename, rvAttr, rvSize, rvLastModifiedDate});
    grep.SetReturnDelimiter('|');
    FormatSettings().LongDateFormat = "yyyy-mm-dd";
    // The fields keep their own order, whatever the order in the set: name, size, date,
    // attributes. The attributes come last, with no delimiter after them.
    EXPECT_THAT(Found(), ElementsAre("100%s %d.txt|10|2003-04-05|ra"));
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The date format is shared by the whole program, so it is put back for the tests that follow.
    ResetFormatSettings();
}

TEST_F(FileGrep, HiddenAndSystemFilesAndFoldersComeOnlyWhenAskedFor) {
    folder.Write("plain", "p");
    const std::string hidden = folder.Write("hidden", "h");
    const std::string system = folder.Write("system", "s");
    folder.Write("sub\\inner", "i");
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_SYSTEM);
    grep.SetFileMasks("*");
    grep.SetRecurseSubDirs(false);
    grep.SetReturnValues({rvFilename});
    // The flags let special entries in; they do not demand the flag, which is why plain comes in
    // every row. The file hidden also has its archive bit set, yet `fmArchive` alone does not
    // bring it. `fmAnyfile` opens everything only when it stands alone: next to `fmHidden` it
    // brings neither system nor sub.
    struct {
        TRYXFileGrepAttributes attributes;
        std::vector<std::string> found;
    } const cases[] = {
        {{fmAnyfile}, {"plain;", "hidden;", "system;", "sub;"}},
        {{fmArchive}, {"plain;"}},
        {{fmHidden}, {"plain;", "hidden;"}},
        {{fmSystem, fmReadOnly}, {"plain;", "system;"}},
        {{fmAnyfile, fmHidden}, {"plain;", "hidden;"}},
    };
    for (const auto& [attributes, found] : cases) {
        grep.SetAttributes(attributes);
        EXPECT_THAT(Found(), testing::UnorderedElementsAreArray(found)) << attributes.Bits();
    }
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileGrep, KeepsToTheSizes) {
    folder.Write("nine", std::string(9, 'x'));
    folder.Write("ten", std::string(10, 'x'));
    grep.SetFileMasks("*");
    grep.SetReturnValues({rvFilename});
    // Both limits include their own value: 10 bytes pass a minimum of 10, and 9 pass a maximum of
    // 9. A limit of 0 is no limit, and a minimum above the maximum finds nothing.
    struct {
        int min, max;
        std::vector<std::string> found;
    } const cases[] = {{0, 0, {"nine;", "ten;"}}, {10, 0, {"ten;"}}, {0, 9, {"nine;"}}, {10, 9, {}}};
    for (const auto& [min, max, found] : cases) {
        // Both limits are set for every row, because the component keeps those of the row before.
        grep.SetMinSize(min);
        grep.SetMaxSize(max);
        EXPECT_THAT(Found(), testing::UnorderedElementsAreArray(found)) << min << ", " << max;
    }
}

TEST_F(FileGrep, KeepsToTheDatesAskedFor) {
    SetWriteTime(folder.Write("old", "o"), 2001, 1, 1);
    SetWriteTime(folder.Write("new", "n"), 2021, 1, 1);
    grep.SetFileMasks("*");
    grep.SetReturnValues({rvFilename});
    // One date serves as both bounds, with one file years before it and the other years after.
    grep.ModifiedAfter().SetDateTime(EncodeDate(2010, 6, 1));
    grep.ModifiedBefore().SetDateTime(EncodeDate(2010, 6, 1));

    grep.SetLookForDates({lfModifiedAfter});
    EXPECT_THAT(Found(), ElementsAre("new;"));
    grep.SetLookForDates({lfModifiedBefore});
    EXPECT_THAT(Found(), ElementsAre("old;"));
    // The dates stay set, but without their flags they are not applied.
    grep.SetLookForDates({});
    EXPECT_THAT(Found(), UnorderedElementsAre("old;", "new;"));
    // An upper bound on the first day bounds nothing.
    grep.ModifiedBefore().SetDateTime(0);
    grep.SetLookForDates({lfModifiedBefore});
    EXPECT_THAT(Found(), UnorderedElementsAre("old;", "new;"));
    // Nothing was created after the year 9000.
    grep.CreatedAfter().SetDateTime(EncodeDate(9000, 1, 1));
    grep.SetLookForDates({lfCreateAfter});
    EXPECT_THAT(Found(), ElementsAre());
}

TEST_F(FileGrep, FindsAContentWithinALine) {
    // The match starts at the second a of "aaab", so a search that simply starts over at the third
    // a would miss it.
    folder.Write("partial", "xx\r\naaab\r\n");
    // The bytes are there, but a line break parts them.
    folder.Write("split", "aa\nb");
    folder.Write("other", "aaa");
    // The match sits at the very end of a long file with no line break, behind 100,000 other
    // characters.
    folder.Write("last", std::string(100'000, 'q') + "aab");
    folder.Write("sub\\inner", "aab");
    grep.SetFileMasks("*");
    grep.SetRecurseSubDirs(false);
    grep.SetReturnValues({rvFilename});
    grep.SetContent("aab");
    // The folder is no text file, and fails the test without being read.
    EXPECT_THAT(Found(), UnorderedElementsAre("partial;", "last;"));
    EXPECT_EQ(Log.Take(), "finished");
    // The file split does hold these bytes, but a text that itself contains a line break is not
    // found.
    grep.SetContent("a\nb");
    EXPECT_THAT(Found(), ElementsAre());
}

TEST_F(FileGrep, AFileThatCannotBeReadEndsTheSearch) {
    const std::string path = folder.Write("locked.txt", "text");
    grep.SetFileMasks("*.txt");
    grep.SetContent("text");
    {
        // Opened without sharing, so the search cannot open the file while this handle lives.
        const TKernelHandle lock =
            AdoptKernelHandle(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        // Without a thread the error reaches the caller, and the component must not be left in its
        // searching state.
        EXPECT_THROW(grep.Grep(), EInOutError);
        EXPECT_FALSE(grep.Searching());

        grep.SetThreadedSearch(true);
        // With a thread `Grep` has already returned, so the error cannot reach its caller and is
        // looked for among the reported ones instead.
        EXPECT_THAT(ReportedErrors([&] {
                        grep.Grep();
                        EXPECT_TRUE(PumpUntil([&] { return !grep.Searching(); }));
                        // The thread reports what ended it once it has ended.
                        for (int i = 0; i < 20; ++i) {
                            Sleep(10);
                            Pump();
                        }
                    }),
                    testing::HasSubstr("locked.txt"));
    }
    // Neither of the two failed searches has announced an end.
    EXPECT_EQ(Log.Take(), "");
    // The next search starts afresh.
    grep.SetThreadedSearch(false);
    EXPECT_THAT(Found(), ElementsAre(folder.Path() + "\\;locked.txt;"));
    EXPECT_EQ(Log.Take(), "finished");
}

TEST_F(FileGrep, TellsOfEachFolderAndEntry) {
    folder.Write("sub\\a", "a");
    grep.SetFileMasks("*");
    std::vector<std::string> folders;
    std::vector<std::string> entries;
    grep.OnDirChange = [&](TObject* sender, const std::string& name) {
        if (sender == &grep) folders.push_back(name);
    };
    grep.OnFileChange = [&](TObject*, const std::string& name) { entries.push_back(name); };
    Found();
    EXPECT_THAT(folders, ElementsAre(folder.Path() + "\\", Dir("sub")));
    // The dot entries of both folders are announced here, though they do not turn up among the
    // results.
    EXPECT_THAT(entries, UnorderedElementsAre(".", "..", "sub", ".", "..", "a"));
}

TEST_F(FileGrep, ACancelEndsTheSearchAndIsForgottenThen) {
    for (const char* name : {"a", "b", "c"}) folder.Write(name, "x");
    grep.SetFileMasks("*");
    // Called from within the search, on the first hit. That hit stays in the results, and nothing
    // is added after it.
    grep.OnFound = [&](TObject*, const std::string&) { grep.Cancel(); };
    EXPECT_EQ(Found().size(), 1u);
    // The cancel event comes in place of the finished one, not in addition to it.
    EXPECT_EQ(Log.Take(), "cancel");

    // One that comes while no search runs does not reach the next.
    grep.OnFound = nullptr;
    grep.Cancel();
    EXPECT_EQ(Found().size(), 3u);
    EXPECT_EQ(Log.Take(), "finished");
}

TEST_F(FileGrep, AThreadedSearchRunsAfterGrepReturns) {
    folder.Write("a.txt", "a");
    grep.SetFileMasks("*.txt");
    grep.SetThreadedSearch(true);
    grep.SetThreadPriority(TThreadPriority::tpLower);
    auto& list = Make<TRYXListBox>(Bounds(0, 0, 200, 100));
    grep.SetOutStringList(&list);
    grep.Grep();
    // The search counts as running as soon as `Grep` returns, before any message has been pumped.
    EXPECT_TRUE(grep.Searching());
    grep.Grep();  // Refused while one is on its way.
    EXPECT_TRUE(PumpUntil([&] { return !grep.Searching(); }));
    // Just one end is logged, so the second call has not started a search of its own.
    EXPECT_EQ(Log.Take(), "finished");
    EXPECT_THAT(Lines(grep.Results()), ElementsAre(folder.Path() + "\\;a.txt;"));
    EXPECT_THAT(Lines(list.Items()), ElementsAre(folder.Path() + "\\;a.txt;"));
    list.Free();
    // The component lets go of a list box that is freed, so no dead pointer is left behind.
    EXPECT_EQ(grep.OutStringList(), nullptr);
}

TEST_F(FileGrep, ACancelledThreadedSearchEndsWithOnCancel) {
    folder.Write("sub\\a", "a");
    grep.SetFileMasks("*");
    grep.SetThreadedSearch(true);
    // The first folder is announced before its entries are looked at, so the results stay empty.
    grep.OnDirChange = [&](TObject*, const std::string&) { grep.Cancel(); };
    grep.Grep();
    EXPECT_TRUE(PumpUntil([&] { return !grep.Searching(); }));
    EXPECT_EQ(Log.Take(), "cancel");
    EXPECT_EQ(grep.Results().Count(), 0);
}

TEST_F(FileGrep, FreedDuringASearchItGoesNoFurther) {
    for (const char* name : {"a", "b", "sub\\c"}) folder.Write(name, "x");
    grep.SetFileMasks("*");
    int found = 0;
    grep.OnFound = [&](TObject*, const std::string&) {
        ++found;
        // The component is freed inside its own event. From here on the test looks only at its own
        // counter and the log.
        grep.Free();
    };
    grep.Grep();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(FileGrep, FreedInAThreadedSearchOrBeforeItBeginsItGoesNoFurther) {
    folder.Write("a", "x");
    grep.SetFileMasks("*");
    grep.SetThreadedSearch(true);
    // One component is freed in the middle of its search, the other right after its thread is
    // started and before any message is pumped.
    auto& other = Form().Make<TRYXFileGrep>();
    other.SetDirs(folder.Path());
    other.SetFileMasks("*");
    other.OnFound = Log.Handler("found");
    grep.OnDirChange = [&](TObject*, const std::string&) { grep.Free(); };
    grep.Grep();
    other.Grep();
    other.Free();
    // Both threads hand their searches over and end.
    for (int i = 0; i < 20; ++i) {
        // With both components gone there is no `Searching` left to ask, so the test waits a fixed
        // 20 × 10 milliseconds and pumps in between.
        Sleep(10);
        Pump();
    }
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(FileGrep, FoldersThatAreNotThereOrTooLongGiveNothing) {
    folder.Write("a", "x");
    grep.SetFileMasks("*");
    // First a missing folder, then a name of 300 characters, more than the usual Windows path
    // limit of 260. Neither may stop the search from reaching the real folder behind them.
    grep.SetDirs(folder.Path("missing") + ";" + folder.Path() + "\\" + std::string(300, 'n') + ";" + folder.Path());
    EXPECT_THAT(Found(), ElementsAre(folder.Path() + "\\;a;"));
    EXPECT_EQ(Log.Take(), "finished");
}

TEST_F(FileGrep, AFolderThatVanishesOnTheWayIsPassedOver) {
    folder.Write("one\\a", "x");
    folder.Write("two\\b", "x");
    grep.SetFileMasks("*");
    grep.SetReturnValues({rvFilename});
    grep.OnDirChange = [&](TObject*, const std::string& name) {
        // Acts only when the top folder is announced, while the subfolders are still ahead of the
        // search.
        if (name != folder.Path() + "\\") return;
        // The files go first, since `RemoveDirectoryA` takes only empty folders.
        for (const char* path : {"one\\a", "two\\b"}) DeleteFileA(folder.Path(path).c_str());
        for (const char* path : {"one", "two"}) RemoveDirectoryA(folder.Path(path).c_str());
    };
    EXPECT_THAT(Found(), ElementsAre());
    EXPECT_EQ(Log.Take(), "finished");
}

TEST(FileGrepContent, FindsATextThatSpansThePiecesItIsReadIn) {
    struct {
        const char* text;
        const char* bytes;
        bool found;
    } const cases[] = {{"aab", "aaab", true},     {"abc", "xxabxcabc", true}, {"abc", "ab\nc", false},
                       {"b\nc", "ab\nc", false},  {"", "anything", false},    {"abcd", "abc", false},
                       {"xyz", "xxyxyyxyz", true}};
    for (const auto& [text, bytes, found] : cases) {
        // Pieces of 1 to 5 bytes put the cuts at different places, so a match has to be carried
        // over from one piece to the next. With "aab" in "aaab", two letters still match after the
        // third a, and the b completes them.
        for (std::size_t piece = 1; piece <= 5; ++piece) {
            // A new search for each size, because it remembers what it has been fed.
            TRYXContentSearch search(text);
            const std::string_view all(bytes);
            // The last piece may be shorter; `substr` stops at the end by itself.
            for (std::size_t at = 0; at < all.size(); at += piece) search.Feed(all.substr(at, piece));
            EXPECT_EQ(search.Found(), found) << text << " in " << bytes << " by " << piece;
        }
    }
    // Leading, doubled and closing semicolons yield no entries, while a blank inside an entry is
    // kept.
    EXPECT_THAT(RYXSplitGrepList(";a;;b c;"), ElementsAre("a", "b c"));
}

TEST(FileGrepDates, FormatAFileTimeLikeADate) {
    // The third field is the weekday, which the conversion ignores; the Sunday expected below is
    // worked out from the date.
    const SYSTEMTIME system{2004, 2, 0, 29, 13, 5, 9, 42};
    FILETIME time{};
    SystemTimeToFileTime(&system, &time);
    // The hour comes back as 13, so the time is written as it stands and not shifted to the local
    // zone.
    EXPECT_EQ(RYXDateTimeToString("yyyy-mm-dd hh:nn:ss.zzz dddd", time), "2004-02-29 13:05:09.042 Sunday");
    EXPECT_EQ(RYXDateTimeToString("", time), "2/29/2004 1:05:09 PM");
    // The result stops at 256 characters, however long the format is.
    EXPECT_EQ(RYXDateTimeToString(std::string(300, 'x'), time).size(), 256u);
}

}  // namespace
}  // namespace ryx::test
