/*
 * Checks TStringList on its own and as the published property of a small component. The cases
 * cover text and binary form streams, line ends in files, index checks, name and value lookup,
 * sorting, change reports and the objects kept beside the lines. Most cases run one list through a
 * chain of calls, so an expectation often depends on all the steps before it.
 */
#include <ryx/platform/components/strings.h>

#include <ryx/platform/components/form_file.h>
#include <ryx/platform/runtime/exception.h>

#include <gtest/gtest.h>
#include <support/event_log.h>
#include <support/temp_folder.h>

namespace ryx {
namespace {

using TLines = std::vector<std::string>;

class TNotepad : public TComponent {
    RYX_CLASS(TNotepad, TComponent)
    static void Describe(TClassBuilder<TNotepad>&);

public:
    using TComponent::TComponent;

    TStrings& Notes() { return notes_; }
    // Copies the lines into the component's own list, so the caller keeps its list and Notes()
    // goes on returning the same object.
    void SetNotes(const TStrings& notes) { notes_.Assign(notes); }

private:
    // Both notepads start with this line, so a read that added to the list instead of replacing it
    // would show up in the comparison.
    TStringList notes_{"preset"};
};

void TNotepad::Describe(TClassBuilder<TNotepad>& notepad) {
    notepad.Property("Notes", &TNotepad::Notes, &TNotepad::SetNotes);
}

TEST(StringList, IsStoredInFormFiles) {
    const auto first = Create<TNotepad>();
    // The last item is a single string with a carriage return inside. It must come back as one
    // line and not be split in two.
    TViewStream text("object Pad: TNotepad Notes.Strings = ('one' '' 'a'#13'b') end");
    ReadComponent(text, *first);

    TMemoryStream binary;
    WriteComponent(binary, *first);
    // Writing leaves the position at the end, so the stream is rewound before the second notepad
    // reads it.
    binary.SetPosition(0);
    const auto second = Create<TNotepad>();
    ReadComponent(binary, *second);
    EXPECT_EQ(second->Notes().Lines(), (TLines{"one", "", "a\rb"}));
}

TEST(StringList, BreaksTextAtAnyLineEndAndSavesWithCrLf) {
    const test::TTempFolder folder;
    TStringList list{"gone"};
    list.LoadFromFile(folder.Write("in.txt", "a\r\nb\n\nc\rd"));
    // CR LF counts as one break, two LFs in a row leave an empty line, and a lone CR breaks too.
    // Saving then ends every line with CR LF, the last one included.
    EXPECT_EQ(list.Lines(), (TLines{"a", "b", "", "c", "d"}));
    list.SaveToFile(folder.Path("out.txt"));
    EXPECT_EQ(folder.Read("out.txt"), "a\r\nb\r\n\r\nc\r\nd\r\n");
}

TEST(StringList, MovesLinesAndChecksIndexes) {
    TStringList list{"a", "b", "c"};
    // The target index counts after the line is taken out: without "a" the list is b, c, and index
    // 2 is its end.
    list.Move(0, 2);
    EXPECT_EQ(list.Lines(), (TLines{"b", "c", "a"}));
    list.Move(1, 0);
    list.Exchange(1, 2);
    // Adding a list to itself must stop at the lines it had at the start, here c, a, b, which then
    // stand there twice.
    list.AddStrings(list);
    EXPECT_EQ(list.Lines(), (TLines{"c", "a", "b", "c", "a", "b"}));

    EXPECT_THROW(list.Get(6), EListError);
    EXPECT_THROW(list.Insert(7, ""), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_THROW(list.Move(0, 6), EListError);
    EXPECT_EQ(list.Count(), 6);
}

TEST(StringList, FindsValuesByTheFirstMatchingName) {
    TStringList list{"Color", "Colors=2", "color=a=b", "COLOR=c"};
    // "Color" has no equals sign and so no name, which makes "color=a=b" the first match. Case is
    // ignored, and the value starts after the first equals sign.
    EXPECT_EQ(list.Values("Color"), "a=b");
    EXPECT_EQ(list.Values("Col"), "");
    EXPECT_EQ(list.Names(0), "");
    EXPECT_EQ(list.Names(2), "color");

    // An empty value deletes the first matching line, so "COLOR=c" survives. The next two calls
    // replace a line in place and append a new one.
    list.SetValues("Color", "");
    list.SetValues("Colors", "3");
    list.SetValues("New", "1");
    EXPECT_EQ(list.Lines(), (TLines{"Color", "Colors=3", "COLOR=c", "New=1"}));
    EXPECT_EQ(list.IndexOf("colors=3"), 1);
    EXPECT_EQ(list.IndexOf("color=C"), 2);
    EXPECT_EQ(list.IndexOf("Colors"), -1);
}

TEST(StringList, StaysSorted) {
    TStringList list{"c", "A"};
    list.SetSorted(true);
    EXPECT_EQ(list.Add("b"), 1);
    // No duplicate mode is set yet, so "C" meets the default: it is dropped, and the index of the
    // "c" already there is returned.
    EXPECT_EQ(list.Add("C"), 2);
    EXPECT_EQ(list.IndexOf("a"), 0);
    EXPECT_EQ(list.IndexOf("bb"), -1);
    EXPECT_THROW(list.Move(0, 1), EListError);
    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(list.Add("B"), EListError);
    list.SetDuplicates(TDuplicates::dupAccept);
    list.Add("B");
    EXPECT_EQ(list.Lines(), (TLines{"A", "b", "B", "c"}));
}

TEST(StringList, AnIgnoredDuplicateLeavesTheObjectOfTheLineThatWasThere) {
    TStringList list;
    list.SetSorted(true);
    EXPECT_EQ(list.AddObject("a", 1), 0);
    EXPECT_EQ(list.AddObject("A", 2), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Objects(0).Number(), 1);
}

TEST(StringList, ReportsAnUpdateOnce) {
    test::TEventLog log;
    TStringList list;
    list.OnChange = [&] { log.Add(std::to_string(list.Count())); };

    list.Assign(TStringList{"a", "b", "c"});
    // Assigning the list to itself reports nothing, so the log holds 3 from the first Assign and 2
    // from Delete.
    list.Assign(list);
    list.Delete(0);
    EXPECT_EQ(log.Take(), "3, 2");

    // Clear succeeds and Delete then throws on the empty list, which ends the update halfway.
    const auto failMidway = [&] {
        list.Clear();
        list.Delete(0);
    };
    EXPECT_THROW(list.Update(failMidway), EListError);
    // The broken update still reported once, with 0 lines. The 1 from this Add shows that reports
    // are not left held back.
    list.Add("d");
    EXPECT_EQ(log.Take(), "0, 1");
}

TEST(StringList, KeepsEachLinesObjectWithIt) {
    TStringList owner;  // Any object will do.
    TStringList list;
    list.AddObject("b", &owner);
    list.AddObject("c", 7);
    list.InsertObject(0, "a", -1);
    list.Add("d");
    // The list is a, b, c, d here. The move makes it d, a, b, c, and exchanging 1 and 3 gives d,
    // c, b, a.
    list.Move(3, 0);
    list.Exchange(1, 3);
    EXPECT_EQ(list.Lines(), (TLines{"d", "c", "b", "a"}));
    EXPECT_TRUE(list.Objects(0).Empty());
    EXPECT_EQ(list.Objects(1).Number(), 7);
    EXPECT_EQ(list.Objects(2).As<TStringList>(), &owner);
    EXPECT_EQ(list.Objects(3).Number(), -1);
    EXPECT_EQ(list.IndexOfObject(&owner), 2);
    // The number 0 is no object at all, so it finds the line that has none.
    EXPECT_EQ(TLineObject(0), TLineObject());
    EXPECT_EQ(list.IndexOfObject(0), 0);
    EXPECT_EQ(list.IndexOfObject(nullptr), 0);
    EXPECT_THROW(list.Objects(4), EListError);

    list.SetSorted(true);
    EXPECT_EQ(list.Lines(), (TLines{"a", "b", "c", "d"}));
    // Sorting carries the objects along: "c" was at index 1 with its 7 and is now at 2.
    EXPECT_EQ(list.Objects(2).Number(), 7);

    TStringList copy{"gone"};
    copy.Assign(list);
    EXPECT_EQ(copy.Objects(1).Object(), &owner);
    // Put changes the text of the line and leaves its object alone.
    copy.Put(1, "B");
    EXPECT_EQ(copy.IndexOfObject(&owner), 1);
}

}  // namespace
}  // namespace ryx
