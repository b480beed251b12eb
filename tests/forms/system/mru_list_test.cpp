#include <ryx/forms/system/mru_list.h>

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/menu.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXMRUListOption;
using enum TRYXMRUListStyle;
using testing::ElementsAre;

/// The captions of a menu's items, a disabled one in brackets.
std::vector<std::string> Captions(const TMenuItem& menu) {
    std::vector<std::string> captions;
    for (const TMenuItem* item : menu.Items()) {
        captions.push_back(item->Enabled() ? item->Caption() : "[" + item->Caption() + "]");
    }
    return captions;
}

/// Chooses an entry, as the menu's window does.
void Choose(TMenuItem& item) {
    const TPin chosen(&item);
    item.Click();
}

class MRUList : public TFormTest {
protected:
    MRUList() {
        Form().SetMenu(&menu);
        open.SetCaption("&Open");
        exit.SetCaption("E&xit");
        file.Append(open);
        file.Append(exit);
        list.OnClick = [this](TObject* sender, const std::string& value, bool& remove) {
            Log.Add((sender == &list ? "list " : "entry ") + value);
            remove = removeChosen;
        };
    }

    TMainMenu& menu = Form().Make<TMainMenu>();
    TMenuItem& file = menu.AddItem("&File");
    TMenuItem& open = Form().Make<TMenuItem>();
    TMenuItem& exit = Form().Make<TMenuItem>();
    TRYXMRUList& list = Form().Make<TRYXMRUList>();
    bool removeChosen = false;
};

TEST_F(MRUList, KeepsTheNewestOnTopAndNoneTwice) {
    for (const char* entry : {"a.txt", "b.txt", "", "A.TXT", "c.txt", "d.txt", "e.txt"}) list.Add(entry);
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"e.txt", "d.txt", "c.txt", "a.txt"}));
    list.SetMaxEntries(2);
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"e.txt", "d.txt"}));
    list.Remove("E.txt");
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"d.txt"}));
}

TEST_F(MRUList, ShortensLongEntriesByTheirFolders) {
    list.SetMaxEntries(12);
    list.Add("C:\\Programs\\Editor\\Files\\letter.txt");
    struct {
        std::uint8_t maxLength;
        TRYXMRUListOptions options;
        const char* caption;
    } const cases[] = {
        {255, {moShowAccel}, "&1 C:\\Programs\\Editor\\Files\\letter.txt"},
        {30, {}, "C:\\Programs\\Editor\\...\\letter.txt"},
        {12, {}, "letter.txt"},
        {255, {moFileNameOnly}, "letter.txt"},
        // Whole folders go, so the text may stay longer.
        {20, {}, "C:\\Programs\\...\\letter.txt"},
    };
    for (const auto& [maxLength, options, caption] : cases) {
        list.SetMaxLength(maxLength);
        list.SetOptions(options);
        EXPECT_EQ(list.EntryCaption(0), caption) << int(maxLength);
    }
    for (int i = 0; i < 10; ++i) list.Add("f" + std::to_string(i));
    list.SetOptions({moShowAccel});
    list.SetMaxLength(30);
    EXPECT_EQ(list.EntryCaption(8), "&9 f1");
    EXPECT_EQ(list.EntryCaption(9), "&A f0");
    EXPECT_EQ(list.EntryCaption(10), "&B C:\\Programs\\Editor\\...\\letter.txt");
}

TEST_F(MRUList, PutsItsEntriesAfterOrBeforeTheItem) {
    list.SetMenuItem(&open);
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "E&xit"));
    list.Add("a");
    list.Add("b");
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 b", "&2 a", "-", "E&xit"));

    list.SetMenuItem(&exit);
    list.SetStyle(msBeforeItem);
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 b", "&2 a", "-", "E&xit"));

    // A separator of the menu's own takes the place of one.
    auto& line = Form().Make<TMenuItem>();
    line.SetCaption("-");
    file.Insert(1, line);
    list.SetMenuItem(&line);
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 b", "&2 a", "-", "E&xit"));
    list.SetStyle(msAfterItem);
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 b", "&2 a", "-", "E&xit"));
}

TEST_F(MRUList, AChosenEntryGoesToTheTopOrOut) {
    list.SetMenuItem(&open);
    list.AddItems(TStringList({"a", "b", "c"}));
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 c", "&2 b", "&3 a", "-", "E&xit"));
    Choose(*file.Items()[4]);
    EXPECT_EQ(Log.Take(), "entry a");
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 a", "&2 c", "&3 b", "-", "E&xit"));
    removeChosen = true;
    Choose(*file.Items()[3]);
    EXPECT_EQ(Log.Take(), "entry c");
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"a", "b"}));

    list.SetShared(true);
    removeChosen = false;
    Choose(*file.Items()[3]);
    EXPECT_EQ(Log.Take(), "entry b");
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"a", "b"}));
    list.CheckSharedFile("z");
    EXPECT_EQ(Log.Take(), "list z");
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"z", "a", "b"}));
}

TEST_F(MRUList, ASubmenuShowsNoneWhenEmptyAndCanBeCleared) {
    auto& recent = file.AddItem("&Recent");
    list.SetMenuItem(&recent);
    list.SetStyle(msCreateSubMenu);
    list.UpdateMenu();
    EXPECT_THAT(Captions(recent), ElementsAre("[(None)]"));
    list.SetOptions({moShowAccel, moSubIfEmpty, moSubClearOption});
    list.Add("a");
    EXPECT_THAT(Captions(recent), ElementsAre("&1 a", "-", "Clear List..."));
    EXPECT_EQ(recent.Items()[2]->Hint(), "Clear recent files list");
    list.OnClearListClick = Log.Handler("clear");

    {
        const TModalAnswer no(IDNO);
        Choose(*recent.Items()[2]);
    }
    EXPECT_EQ(Log.Take(), "clear");
    EXPECT_THAT(Captions(recent), ElementsAre("&1 a", "-", "Clear List..."));
    {
        const TModalAnswer yes(IDYES);
        Choose(*recent.Items()[2]);
    }
    EXPECT_THAT(Captions(recent), ElementsAre("[(None)]"));
    EXPECT_TRUE(recent.Enabled());

    list.SetOptions({});
    list.UpdateMenu();
    EXPECT_THAT(Captions(recent), ElementsAre());
    EXPECT_FALSE(recent.Enabled());
}

TEST_F(MRUList, ASharedListIsClearedByTheProgramAlone) {
    auto& recent = file.AddItem("&Recent");
    list.SetMenuItem(&recent);
    list.SetStyle(msCreateSubMenu);
    list.SetOptions({moSubClearOption});
    list.SetShared(true);
    list.Add("a");
    list.OnClearListClick = Log.Handler("clear");
    Choose(*recent.Items()[2]);
    EXPECT_EQ(Log.Take(), "clear");
    EXPECT_EQ(list.Entries().Count(), 1);
}

TEST_F(MRUList, FillsTheButtonsMenu) {
    auto& button = Make<TRYXSpeedButton>(Bounds(10, 10, 60, 24));
    list.SetButton(&button);
    list.SetOptions({moShowAccel, moSubClearOption});
    ASSERT_NE(button.DropDownMenu(), nullptr);
    EXPECT_THAT(Captions(button.DropDownMenu()->Root()), ElementsAre("[(None)]"));
    list.Add("a");
    EXPECT_THAT(Captions(button.DropDownMenu()->Root()), ElementsAre("&1 a", "-", "Clear List..."));
    Choose(*button.DropDownMenu()->Root().Items()[0]);
    EXPECT_EQ(Log.Take(), "entry a");

    // With both, OnChange tells of each rebuilding; an empty list then stops before the button.
    list.OnChange = Log.Handler("change");
    list.SetMenuItem(&open);
    EXPECT_EQ(Log.Take(), "change");
    list.RemoveAll();
    list.UpdateMenu();
    EXPECT_EQ(Log.Take(), "");
    EXPECT_THAT(Captions(button.DropDownMenu()->Root()), ElementsAre());

    list.SetButton(nullptr);
    EXPECT_EQ(button.DropDownMenu(), nullptr);
}

TEST_F(MRUList, KeepsItsEntriesInTheSettings) {
    const TTempFolder folder;
    auto& store = Form().Make<TRYXIniCtrl>();
    store.SetTarget(TRYXIniTarget::itIniFile);
    store.SetIniPrefix(TRYXPathPrefix::ppFixed);
    store.SetIniFile(folder.Path("recent.ini"));
    list.SetIniLink(&store);
    list.SetIniUse(TRYXIniUse::ioUseLink);
    Form().SetName("EditorForm");
    list.SetSection(" ");
    EXPECT_EQ(list.Section(), "MRUList.EditorForm");

    list.AddItems(TStringList({"one", "two", "three"}));
    list.WriteData();
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, folder.Path("recent.ini").c_str());
    EXPECT_THAT(folder.Read("recent.ini"), testing::HasSubstr("H0=three"));

    list.RemoveAll();
    list.SetMaxEntries(2);
    list.ReadData();
    EXPECT_EQ(list.Entries().Lines(), (std::vector<std::string>{"three", "two"}));
}

TEST_F(MRUList, FreedItTakesItsEntriesAlongAndLeavesOthers) {
    list.SetMenuItem(&open);
    list.Add("mine");
    auto& other = Form().Make<TRYXMRUList>();
    other.SetMenuItem(&exit);
    other.SetStyle(msBeforeItem);
    other.Add("theirs");
    list.Add("again");
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "-", "&1 again", "&2 mine", "-", "&1 theirs", "-", "E&xit"));
    list.Free();
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "&1 theirs", "-", "E&xit"));
    other.SetMenuItem(nullptr);
    EXPECT_THAT(Captions(file), ElementsAre("&Open", "E&xit"));
}

}  // namespace
}  // namespace ryx::test
