#include <ryx/platform/ui/directory_list_box.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/drive_combo_box.h>

#include "support/temp_folder.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

class DirectoryListBoxTest : public TFormTest {
protected:
    DirectoryListBoxTest() {
        for (const char* name : {"a\\b\\file", "a\\c\\file", "a\\B2\\file", "a\\file"}) Folder.Write(name, "");
        List.OnChange = [this](TObject*) { Log.Add("change " + List.Directory()); };
    }

    /// The items that show `directory` open, from the root down, and then the names of the folders in it.
    static std::vector<std::string> Tree(const std::string& directory, std::vector<std::string> inside) {
        std::vector<std::string> items{directory.substr(0, 3)};
        for (std::size_t start = 3; start < directory.size();) {
            const std::size_t end = std::min(directory.find('\\', start), directory.size());
            items.push_back(directory.substr(start, end - start));
            start = end + 1;
        }
        items.insert(items.end(), inside.begin(), inside.end());
        return items;
    }

    const TTempFolder Folder;
    TDirectoryListBox& List = Make<TDirectoryListBox>(Bounds(10, 10, 200, 300));
};

TEST_F(DirectoryListBoxTest, ShowsTheWayDownToItsFolderAndWhatIsInIt) {
    EXPECT_EQ(List.Directory(), GetDir());
    List.SetDirectory(Folder.Path("a") + "\\");
    EXPECT_EQ(List.Directory(), Folder.Path("a"));
    EXPECT_EQ(Log.Take(), "change " + Folder.Path("a"));
    EXPECT_EQ(List.Items().Lines(), Tree(Folder.Path("a"), {"b", "B2", "c"}));

    const int open = List.Items().Count() - 4;
    EXPECT_EQ(List.ItemIndex(), open);
    EXPECT_EQ(List.ItemPath(open), Folder.Path("a"));
    EXPECT_EQ(List.ItemPath(open - 1), Folder.Path());
    EXPECT_EQ(List.ItemPath(0), Folder.Path().substr(0, 3));
    EXPECT_EQ(List.ItemPath(open + 2), Folder.Path("a\\B2"));
    EXPECT_THROW(List.ItemPath(open + 4), EListError);
    EXPECT_EQ(List.Drive(), UpperCase(Folder.Path()[0]));

    // A folder that is not there changes nothing; the same one again says nothing.
    EXPECT_THROW(List.SetDirectory(Folder.Path("none")), EInOutError);
    List.SetDirectory(Folder.Path("a"));
    EXPECT_EQ(List.Directory(), Folder.Path("a"));
    EXPECT_EQ(Log.Take(), "");

    // The empty text stands for the current folder.
    List.SetDirectory("");
    EXPECT_EQ(List.Directory(), GetDir());
    EXPECT_EQ(Log.Take(), "change " + GetDir());
}

TEST_F(DirectoryListBoxTest, ADoubleClickOrEnterOpensAnItem) {
    List.SetDirectory(Folder.Path("a"));
    Log.Take();
    // The program hears of the double click while the folder that it was on is still open.
    List.OnDblClick = [this](TObject*) { Log.Add("double click " + List.Directory()); };
    const int open = List.ItemIndex();
    DoubleClick(List, List.ItemRect(open + 3).Center());
    EXPECT_EQ(List.Directory(), Folder.Path("a\\c"));
    EXPECT_EQ(List.Items().Lines(), Tree(Folder.Path("a\\c"), {}));
    EXPECT_EQ(Log.Take(), "double click " + Folder.Path("a") + ", change " + Folder.Path("a\\c"));

    Click(List, List.ItemRect(open - 1).Center());
    EXPECT_EQ(List.Directory(), Folder.Path("a\\c"));
    TypeKey(VK_RETURN);
    EXPECT_EQ(List.Directory(), Folder.Path());
    EXPECT_EQ(Log.Take(), "change " + Folder.Path());
}

TEST_F(DirectoryListBoxTest, ReadsTheDiskAgainWhenAsked) {
    List.SetDirectory(Folder.Path("a\\b"));
    Folder.Write("a\\b\\new\\file", "");
    EXPECT_EQ(List.Items().Lines(), Tree(Folder.Path("a\\b"), {}));
    List.Rescan();
    EXPECT_EQ(List.Items().Lines(), Tree(Folder.Path("a\\b"), {"new"}));
    Log.Take();

    // A folder that has gone gives way to the nearest one that is still there.
    RemoveFile(Folder.Path("a\\b\\new\\file"));
    RemoveDirectoryA(Folder.Path("a\\b\\new").c_str());
    RemoveFile(Folder.Path("a\\b\\file"));
    RemoveDirectoryA(Folder.Path("a\\b").c_str());
    List.Rescan();
    EXPECT_EQ(List.Directory(), Folder.Path("a"));
    EXPECT_EQ(Log.Take(), "change " + Folder.Path("a"));
}

TEST_F(DirectoryListBoxTest, ItsLabelShowsTheFolderShortenedToFit) {
    auto& label = Make<TLabel>(Bounds(10, 320, 10, 13));
    label.SetAutoSize(false);
    label.SetWidth(1000);
    List.SetDirLabel(&label);
    List.SetDirectory(Folder.Path("a\\b"));
    EXPECT_EQ(label.Caption(), Folder.Path("a\\b"));

    // Folders from the middle give way until it fits; the drive and the last name stay.
    label.Canvas().Font().Assign(label.Font());
    const std::string shortest = Folder.Path().substr(0, 3) + "...\\b";
    label.SetWidth(label.Canvas().TextWidth(shortest) + 1);
    List.SetDirectory(Folder.Path("a"));
    List.SetDirectory(Folder.Path("a\\b"));
    EXPECT_EQ(label.Caption(), shortest);
    label.SetWidth(label.Canvas().TextWidth(Folder.Path().substr(0, 3) + "...\\a\\b"));
    List.SetDirectory(Folder.Path("a"));
    List.SetDirectory(Folder.Path("a\\b"));
    EXPECT_EQ(label.Caption(), Folder.Path().substr(0, 3) + "...\\a\\b");

    // One that sizes itself is shortened to fit the list, as the list's width changes too.
    label.SetAutoSize(true);
    List.SetWidth(label.Canvas().TextWidth(shortest) + 1);
    EXPECT_EQ(label.Caption(), shortest);
    List.SetWidth(1000);
    EXPECT_EQ(label.Caption(), Folder.Path("a\\b"));
    List.SetDirectory(Folder.Path("a"));
    EXPECT_EQ(label.Caption(), Folder.Path("a"));
    label.Free();
    List.SetDirectory(Folder.Path("a\\b"));
    EXPECT_EQ(List.DirLabel(), nullptr);
}

TEST_F(DirectoryListBoxTest, FollowsTheDriveThatIsChosenInADriveBox) {
    auto& drives = Make<TDriveComboBox>(Bounds(220, 10, 145, 24));
    EXPECT_EQ(drives.Drive(), UpperCase(GetDir()[0]));
    drives.OnChange = [this, &drives](TObject*) { Log.Add(std::string("drive ") + drives.Drive()); };
    List.SetDirectory(Folder.Path("a"));
    const char home = UpperCase(Folder.Path()[0]);
    const char other = home == 'Z' ? 'C' : 'Z';
    drives.SetDrive(home);
    Log.Take();

    // Without a link the list stays where it is.
    drives.SetDrive(LowerCase(other));
    EXPECT_EQ(drives.Drive(), other);
    EXPECT_EQ(drives.Text().substr(0, 2), (std::string{LowerCase(other), ':'}));
    EXPECT_EQ(List.Directory(), Folder.Path("a"));
    EXPECT_EQ(Log.Take(), std::string("drive ") + other);

    // With one, the list opens the current folder of each other drive that is chosen, by the program or the keys.
    drives.SetDirList(&List);
    drives.SetFocus();
    TypeKey(home);
    EXPECT_EQ(List.Directory(), Folder.Path("a"));
    EXPECT_EQ(Log.Take(), std::string("drive ") + home);
    drives.SetDrive(other);
    EXPECT_EQ(List.Drive(), other);
    EXPECT_EQ(List.Directory(), GetDir(other - 'A' + 1));
    EXPECT_EQ(Log.Take(), "change " + List.Directory() + ", drive " + other);
    TypeKey(home);
    EXPECT_EQ(drives.Drive(), home);
    EXPECT_EQ(List.Directory(), GetDir(home - 'A' + 1));
    EXPECT_EQ(Log.Take(), "change " + List.Directory() + ", drive " + home);

    // A drive that is not there changes nothing.
    const DWORD present = GetLogicalDrives();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (present & (1U << (letter - 'A'))) continue;
        drives.SetDrive(letter);
        EXPECT_EQ(drives.Drive(), home);
        break;
    }
    EXPECT_EQ(Log.Take(), "");

    // The list takes the box along to the drive of a folder that it opens.
    List.SetDirectory(GetDir(other - 'A' + 1));
    EXPECT_EQ(drives.Drive(), other);
    EXPECT_EQ(drives.Text().substr(0, 2), (std::string{LowerCase(other), ':'}));
    EXPECT_EQ(Log.Take(), std::string("drive ") + other + ", change " + List.Directory());
    List.SetDirectory(Folder.Path("a"));
    EXPECT_EQ(drives.Drive(), home);
    Log.Take();

    // A list that the box no longer names leaves the box alone.
    auto& second = Make<TDirectoryListBox>(Bounds(10, 320, 200, 100));
    drives.SetDirList(&second);
    List.SetDirectory(GetDir(other - 'A' + 1));
    EXPECT_EQ(drives.Drive(), home);
    second.Free();
}

/// A drive letter that stands for a folder which is not there, for as long as it lives.
class TMissingDrive {
public:
    explicit TMissingDrive(const std::string& target) {
        const DWORD present = GetLogicalDrives();
        for (char letter = 'Z'; letter >= 'D' && !Letter; --letter) {
            if (!(present & (1U << (letter - 'A')))) Letter = letter;
        }
        if (Letter && !DefineDosDeviceA(0, Device().c_str(), target.c_str())) Letter = '\0';
    }
    ~TMissingDrive() {
        if (Letter) DefineDosDeviceA(DDD_REMOVE_DEFINITION, Device().c_str(), nullptr);
    }
    TMissingDrive(const TMissingDrive&) = delete;
    TMissingDrive& operator=(const TMissingDrive&) = delete;

    std::string Device() const { return {Letter, ':'}; }

    char Letter = '\0';
};

TEST_F(DirectoryListBoxTest, ADriveWhoseFolderCannotBeOpenedLeavesTheBoxAsItWas) {
    auto& drives = Make<TDriveComboBox>(Bounds(220, 10, 145, 24));
    List.SetDirectory(Folder.Path("a"));
    const char home = UpperCase(Folder.Path()[0]);
    drives.SetDrive(home);
    drives.SetDirList(&List);
    const TMissingDrive missing(Folder.Path("gone"));
    ASSERT_NE(missing.Letter, '\0');
    drives.Rescan();
    const int homeIndex = drives.ItemIndex();
    ASSERT_GE(homeIndex, 0);
    Log.Take();

    // Each try raises again, since the box never moved to it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THROW(drives.SetDrive(missing.Letter), EInOutError);
        EXPECT_EQ(drives.Drive(), home);
        EXPECT_EQ(drives.ItemIndex(), homeIndex);
        EXPECT_EQ(List.Directory(), Folder.Path("a"));
    }

    // So does a handler of the box's that raises.
    const char other = home == 'Z' ? 'C' : 'Z';
    drives.SetDirList(nullptr);
    drives.OnChange = [](TObject*) { throw EInvalidOperation("No"); };
    EXPECT_THROW(drives.SetDrive(other), EInvalidOperation);
    EXPECT_EQ(drives.Drive(), home);
    EXPECT_EQ(drives.ItemIndex(), homeIndex);
    EXPECT_EQ(Log.Take(), "");
}

}  // namespace
}  // namespace ryx::test
