/*
 * Reads and writes component trees as form files, in text and in binary, and converts between the
 * two formats without making components. Most tests load a short form text into a root and compare
 * the objects, or the text written from them, with what is expected. Others look at the order in
 * which loading calls a component, at collections and their references, and at the message and
 * clean-up after a failed load. The sample classes are registered by the fixture's constructor,
 * since the reader finds classes by name.
 */
#include <ryx/platform/components/form_file.h>

#include <ryx/platform/runtime/exception.h>

#include "platform/components/sample_components.h"
#include "support/event_log.h"
#include "support/round_trip.h"

#include <gmock/gmock.h>

namespace ryx::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Spelled exactly as the writer would spell it, since one test compares the written text with this
// string. A new property has to stand in the writer's place and form, not just in one that can be
// read.
constexpr std::string_view kEveryKind = R"(object Main: TGadget
  Size = -70000
  Level = 200
  Mask = -1
  Lit = True
  Key = #200
  Side = sdRight
  Sides = [sdLeft, sdRight]
  Ratio = 0.1
  Text = 'It''s'#13#0'over'
  Look.Tint = tnSystem
  Look.Data = {00FF10}
  Link = Inner
  OnPing = PingTwice
  Left = -8
  Top = 300
  Lines = (
    'a'
    '')
  object Outer: TGadget
    Look.Tint = 7
    Link = Main
    object Inner: TGadget
      Link = Rack.Part
      OnPing = Ping
    end
  end
  object Rack: TRack
    Entries = <
      item
        Text = 'first'
        Link = Outer
        EntryId = 3
      end
      item
      end>
    object Part: TGadget
    end
    object TRack
      Entries = <>
    end
  end
end
)";

std::string Binary(TComponent& root) {
    TMemoryStream stream;
    WriteComponent(stream, root);
    return stream.Text();
}

// Returns the message of a stream error or "no error". Exceptions of other kinds pass through to
// the test.
std::string LoadError(std::string_view file, TComponent& root) {
    try {
        TViewStream stream(file);
        ReadComponent(stream, root);
    } catch (const EStreamError& error) {
        return error.Message();
    }
    return "no error";
}

/// Logs each step of its loading to the log of its root.
class TWitness : public TGadget {
    RYX_CLASS(TWitness, TGadget)
    static void Describe(TClassBuilder<TWitness>&);

public:
    using TGadget::TGadget;

    TEventLog Log;

    void SetName(const std::string& name) override {
        // The name is set first so that the note already carries it.
        Inherited::SetName(name);
        Note("named");
    }

    void SetParentComponent(TComponent* parent) override {
        Inherited::SetParentComponent(parent);
        Note("under " + parent->Name());
    }

protected:
    void ReadState(TReader& reader) override {
        Note("reading in " + (reader.Parent() ? reader.Parent()->Name() : "nothing") +
             (IsReading() ? "" : " unmarked"));
        TComponent* previous = reader.Owner();
        // Children read from here on belong to this component instead of the root. The previous
        // owner is put back afterwards, or the siblings that follow would end up here too.
        if (Name() == "Keeper") reader.SetOwner(this);
        Inherited::ReadState(reader);
        reader.SetOwner(previous);
    }

    void Loaded() override {
        // Noted before the inherited call, while the component should still count as loading. "too
        // early" would show that the file was still being read.
        Note("loaded" + (Link ? " with " + Link->Name() : "") + (IsReading() ? " too early" : ""));
        Inherited::Loaded();
        if (Text == "fail") throw EInvalidOperation("Refused");
    }

private:
    void Note(const std::string& step) {
        // Climbs the owners to the root, whose log collects the notes of the whole tree. The cast
        // needs that root to be a TWitness.
        TComponent* root = this;
        while (root->Owner()) root = root->Owner();
        static_cast<TWitness*>(root)->Log.Add(Name() + ":" + step + (IsLoading() ? "" : " while not loading"));
    }
};

void TWitness::Describe(TClassBuilder<TWitness>&) {}

class FormFile : public testing::Test {
protected:
    FormFile() {
        RegisterSampleClasses();
        RegisterClasses<TWitness>();
    }

    std::unique_ptr<TGadget> root_ = Create<TGadget>();
};

TEST_F(FormFile, ReadsEveryKindOfProperty) {
    ReadFormText(kEveryKind, *root_);

    EXPECT_EQ(root_->Name(), "Main");
    EXPECT_EQ(root_->Size, -70000);
    EXPECT_EQ(root_->Level, 200);
    // The file says -1; a full unsigned mask is read from it and is written as -1 again.
    EXPECT_EQ(root_->Mask, 0xFFFFFFFF);
    EXPECT_TRUE(root_->Lit);
    EXPECT_EQ(root_->Key, '\xC8');
    EXPECT_EQ(root_->Side, TSide::sdRight);
    EXPECT_EQ(root_->Sides, (TSet{TSide::sdLeft, TSide::sdRight}));
    EXPECT_EQ(root_->Ratio, 0.1L);
    // The s suffix keeps the text going past the zero character in its middle.
    EXPECT_EQ(root_->Text, "It's\r\0over"s);
    EXPECT_EQ(root_->Look.Tint, TTint{INT32_MIN});
    EXPECT_THAT(root_->Look.Data, ElementsAre(0, 0xFF, 0x10));
    // Left and Top share one number: Top 300 is 0x012C in the high half, Left -8 is 0xFFF8 in the
    // low half.
    EXPECT_EQ(root_->DesignInfo(), 0x012CFFF8U);
    EXPECT_THAT(root_->Lines, ElementsAre("a", ""));

    auto& outer = root_->Component<TGadget>("Outer");
    auto& inner = root_->Component<TGadget>("Inner");
    auto& rack = root_->Component<TRack>("Rack");
    EXPECT_EQ(inner.ParentComponent(), &outer);
    EXPECT_EQ(root_->Link, &inner);
    EXPECT_EQ(outer.Link, root_.get());
    EXPECT_EQ(inner.Link, &rack.Component<TGadget>("Part"));
    ASSERT_EQ(rack.Entries.Count(), 2);
    EXPECT_EQ(rack.Entries[0].Link, &outer);
    EXPECT_EQ(rack.Entries[0].Id, 3);

    inner.OnPing(nullptr);
    root_->OnPing(nullptr);
    // One from Ping and two from PingTwice. Both handlers count on the root, although one of them
    // belongs to the innermost gadget.
    EXPECT_EQ(root_->Pings, 3);
}

TEST_F(FormFile, WritesWhatItHasReadInBothFormats) {
    ReadFormText(kEveryKind, *root_);
    EXPECT_EQ(FormText(*root_), kEveryKind);
    EXPECT_EQ(FormText(*RoundTrip(*root_)), kEveryKind);
}

TEST_F(FormFile, BinaryLayout) {
    root_->SetName("G");
    // 300 is 0x012C and does not fit in one byte, so the layout below has it in two, the low byte
    // first.
    root_->Size = 300;
    root_->Sides = {TSide::sdTop};
    root_->Ratio = 1.5;
    root_->Look.Data = {9};
    root_->Make<TRack>().Entries.Add().Text = "x";

    EXPECT_EQ(Binary(*root_),
              "TPF0\7TGadget\1G"
              "\4Size\3\x2C\1"
              "\5Sides\13\5sdTop\0"
              "\5Ratio\5\0\0\0\0\0\0\0\xC0\xFF\x3F"
              "\11Look.Data\12\1\0\0\0\11\0"
              "\5TRack\0\7Entries\16\1\4Text\6\1x\0\0\0\0"
              "\0"s);
}

// A lambda has no published name and the inner gadget has no component name, so the root writes
// neither of its two properties. The inner gadget can write both of its own: the root is "Owner",
// and PingTwice is a published method.
TEST_F(FormFile, WritesOnlyHandlersAndComponentsThatCanBeNamed) {
    root_->OnPing = [] {};
    root_->Link = &root_->Make<TGadget>();
    root_->Link->Link = root_.get();
    root_->Link->OnPing = {root_.get(), &TGadget::PingTwice};

    EXPECT_EQ(FormText(*root_),
              "object TGadget\n  object TGadget\n    Link = Owner\n    OnPing = PingTwice\n  end\nend\n");
    const auto copy = RoundTrip(*root_);
    EXPECT_EQ(static_cast<TGadget*>(copy->Components().at(0))->Link, copy.get());
}

TEST_F(FormFile, MakesTheRootAndStopsAtTheEndOfABinaryFile) {
    root_->Size = 5;
    TMemoryStream stream;
    WriteComponent(stream, *root_);
    // Follows the binary form directly in the same stream. Reading the first must stop right at
    // its end, or the second is not found.
    WriteComponent(stream, *Create<TRack>(), TFormFormat::Text);
    stream.SetPosition(0);

    EXPECT_EQ(dynamic_cast<TGadget&>(*ReadComponent(stream)).Size, 5);
    EXPECT_EQ(ReadComponent(stream)->ClassName(), "TRack");
}

TEST_F(FormFile, AFileWhoseRootCannotBeMadeSaysWhereAndWhy) {
    RegisterClasses<TEntry>();
    const std::pair<std::string, std::string> cases[] = {
        {"\n\nobject Main: TOdd end", "Line 3: Error reading Main: Class TOdd not found"},
        {"TPF0\4TOdd\0\0\0"s, "Error reading TOdd: Class TOdd not found"},
        {"object E: TEntry end", "Line 1: Error reading E: TEntry is not a component"},
    };
    for (const auto& [file, message] : cases) {
        TViewStream stream(file);
        try {
            ReadComponent(stream);
            // Without this a load that throws nothing would pass unnoticed.
            ADD_FAILURE() << message;
        } catch (const EStreamError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

TEST_F(FormFile, OrderOfLoading) {
    const auto root = Create<TWitness>();
    ReadFormText("object R: TWitness Link = B object A: TWitness object B: TWitness Link = A end end end", *root);

    // The first note of a child has no name because it is put under its parent before its name is
    // set. All "loaded" notes come after the whole file is read, so R already has its link to B,
    // which the text mentions before B exists.
    EXPECT_EQ(root->Log.Take(),
              "R:named, R:reading in nothing, :under R, A:named, A:reading in R, :under A, B:named, B:reading in A, "
              "R:loaded with B, B:loaded with A, A:loaded");
    EXPECT_FALSE(root->IsLoading());
}

TEST_F(FormFile, ReadStateCanChooseTheOwnerOfItsChildren) {
    const auto root = Create<TWitness>();
    ReadFormText("object TWitness object Keeper: TWitness object A: TGadget end end object B: TGadget end end", *root);

    EXPECT_TRUE(root->Component<TWitness>("Keeper").FindComponent("A"));
    // B comes after Keeper and must belong to the root again.
    EXPECT_TRUE(root->FindComponent("B"));
}

TEST_F(FormFile, DefinedPropertiesReadRawBytesOrAreSkipped) {
    EXPECT_EQ(LoadError("TPF0\7TGadget\0\3Lit\1\4Size\2\7\0\0"s, *root_), "no error");
    EXPECT_TRUE(root_->Lit);
    // Size comes right after the defined property, so it is read properly only if the reader
    // stopped exactly where that property's data ended.
    EXPECT_EQ(root_->Size, 7);

    // "Obsolete" is passed over whole, with its nested list, binary data and items; Size behind it
    // shows that reading goes on at the right place.
    ReadFormText("object TGadget Obsolete = (1 300 70000 1.5 'a' b [c] {00} <item D = nil end>) Size = 8 end", *root_);
    EXPECT_EQ(root_->Size, 8);
}

/// Its collection's setter refuses, as one that only assigns from outside may: a form file reads into the collection.
class TShelf : public TRack {
    RYX_CLASS(TShelf, TRack)
    static void Describe(TClassBuilder<TShelf>&);

public:
    using TRack::TRack;

protected:
    /// The newest first.
    std::vector<TComponent*> GetChildren(const TComponent&) const override {
        // Turns the order of creation round, so the order in the file can be told from the order
        // in Components().
        return {Components().rbegin(), Components().rend()};
    }
};

void TShelf::Describe(TClassBuilder<TShelf>& shelf) {
    // Replaces the inherited property of the same name. Its setter throws, so a reader that
    // assigned a finished collection would fail at once.
    shelf.Property(
        "Entries", [](TShelf& self) -> TCollection& { return self.Entries; },
        [](TShelf&, const TCollection&) { throw EInvalidOperation("Entries are read in place"); });
}

/// An item that holds a collection of its own.
class TFolder : public TCollectionItem {
    RYX_CLASS(TFolder, TCollectionItem)
    static void Describe(TClassBuilder<TFolder>&);

public:
    // The item is the owner of its inner collection, which the nesting test checks with GetOwner.
    TCollectionOf<TEntry> Entries{this};
};

void TFolder::Describe(TClassBuilder<TFolder>& folder) {
    folder.Property("Entries", [](TFolder& self) -> TCollection& { return self.Entries; });
}

class TCabinet : public TComponent {
    RYX_CLASS(TCabinet, TComponent)
    static void Describe(TClassBuilder<TCabinet>&);

public:
    using TComponent::TComponent;

    TCollectionOf<TFolder> Folders{this};
};

void TCabinet::Describe(TClassBuilder<TCabinet>& cabinet) {
    cabinet.Property("Folders", [](TCabinet& self) -> TCollection& { return self.Folders; });
}

TEST_F(FormFile, CollectionsNestInItems) {
    constexpr std::string_view file = R"(object TCabinet
  Folders = <
    item
      Entries = <
        item
          Text = 'a'
          EntryId = 2
        end
        item
        end>
    end
    item
      Entries = <>
    end>
end
)";
    const auto cabinet = Create<TCabinet>();
    ReadFormText(file, *cabinet);
    ASSERT_EQ(cabinet->Folders.Count(), 2);
    ASSERT_EQ(cabinet->Folders[0].Entries.Count(), 2);
    EXPECT_EQ(cabinet->Folders[0].Entries[0].Id, 2);
    EXPECT_EQ(cabinet->Folders[0].Entries.GetOwner(), &cabinet->Folders[0]);
    EXPECT_EQ(FormText(*cabinet), file);
    EXPECT_EQ(FormText(*RoundTrip(*cabinet)), file);
}

TEST_F(FormFile, CollectionIsReadInPlace) {
    const auto shelf = Create<TShelf>();
    ReadFormText("object TShelf Entries = <item Text = 'a' end item Text = 'b' end> end", *shelf);
    ASSERT_EQ(shelf->Entries.Count(), 2);
    EXPECT_EQ(shelf->Entries[1].Text, "b");
    // Assigning from outside does go through the setter, which shows that reading the file above
    // went round it.
    EXPECT_THROW(shelf->SetPropertyValue("Entries", static_cast<TPersistent*>(&shelf->Entries)), EInvalidOperation);
}

TEST_F(FormFile, ChildrenAreWrittenInTheOrderThatTheirParentGives) {
    const auto shelf = Create<TShelf>();
    shelf->Make<TGadget>().SetName("Older");
    shelf->Make<TGadget>().SetName("Newer");
    EXPECT_EQ(FormText(*shelf),
              "object TShelf\n  Entries = <>\n  object Newer: TGadget\n  end\n  object Older: TGadget\n  end\nend\n");
}

TEST_F(FormFile, ANamelessRootWithAnOwnerIsWrittenAndReadAgain) {
    // As a carrier component that its holder owns while it streams the holder's collection.
    const auto holder = Create<TGadget>();
    auto& carrier = holder->Make<TRack>();
    carrier.Entries.Add().Text = "a";
    TMemoryStream stream;
    WriteComponent(stream, carrier);
    EXPECT_EQ(stream.Text(), "TPF0\5TRack\0\7Entries\16\1\4Text\6\1a\0\0\0\0"s);

    // A second nameless component under the same owner. Its old entry must be replaced, not added
    // to, and neither component may get a name or change its place.
    auto& copy = holder->Make<TRack>();
    copy.Entries.Add().Text = "old";
    stream.SetPosition(0);
    ReadComponent(stream, copy);
    EXPECT_EQ(copy.Name(), "");
    ASSERT_EQ(copy.Entries.Count(), 1);
    EXPECT_EQ(copy.Entries[0].Text, "a");
    EXPECT_THAT(holder->Components(), ElementsAre(&carrier, &copy));
    EXPECT_FALSE(copy.IsLoading());
}

class TSheet : public TGadget {
    RYX_CLASS(TSheet, TGadget)
    static void Describe(TClassBuilder<TSheet>&);

public:
    using TGadget::TGadget;
};

void TSheet::Describe(TClassBuilder<TSheet>&) {}

/// Registers the class of its children, which nothing else registers.
class TBinder : public TRack {
    RYX_CLASS(TBinder, TRack)
    static void Describe(TClassBuilder<TBinder>&);

public:
    // Runs for each instance, so it relies on repeated registration leaving a single entry.
    explicit TBinder(const TInit& init) : TRack(init) { RegisterClasses<TSheet>(); }
};

void TBinder::Describe(TClassBuilder<TBinder>&) {}

TEST_F(FormFile, AConstructorRegistersTheClassesThatItsInstancesStream) {
    constexpr std::string_view file = "object TBinder object Page: TSheet end end";
    // The second round shows that the class comes back after the registry was emptied, which a
    // registration done once per program would not manage.
    for (int run = 0; run < 2; ++run) {
        UnregisterAllClasses();  // As `Finalize` does before the library is used again.
        const auto binder = Create<TBinder>();
        const auto other = Create<TBinder>();
        EXPECT_EQ(std::ranges::count(RegisteredClasses(), &TSheet::Class()), 1);
        ReadFormText(file, *binder);
        EXPECT_EQ(binder->Component<TSheet>("Page").ClassName(), "TSheet");
    }
}

TEST_F(FormFile, ReadsWhatOlderFilesHold) {
    ReadFormText("object TGadget Ratio = 2 Look.Sections = (#0'100'#0'Name' '' 'Plain') end", *root_);
    EXPECT_EQ(root_->Ratio, 2.0L);
    EXPECT_THAT(root_->Look.Sections, ElementsAre("\0"
                                                  "100\0Name"s,
                                                  "", "Plain"));
    // The whole number 2 is accepted for Ratio and written as 2.0. Look.Sections can be read but
    // is not written back.
    EXPECT_EQ(FormText(*root_), "object TGadget\n  Ratio = 2.0\nend\n");
}

TEST_F(FormFile, CollectionIsReplacedAndReferencesOfDroppedItemsAreForgotten) {
    const auto rack = Create<TRack>();
    rack->Entries.Add();
    // The first list leaves a reference to R waiting for an item that the second list destroys.
    // Filling it in at the end would write into freed memory, so it has to be dropped with its
    // item.
    ReadFormText("object R: TRack Entries = <item Link = R end> Entries = <item Text = 'b' end> end", *rack);

    ASSERT_EQ(rack->Entries.Count(), 1);
    EXPECT_EQ(rack->Entries[0].Text, "b");
    EXPECT_EQ(rack->Entries[0].Link, nullptr);
}

TEST_F(FormFile, ErrorsNameThePlaceAndLeaveNothingBehind) {
    // Each text goes inside gadget B, beside a TRack named A. That is why "object a" clashes with
    // an existing name and why "Link = A" finds a component of the wrong class.
    const std::pair<std::string, std::string> cases[] = {
        {"Colour = 1", "Line 4: Error reading B.Colour: Property does not exist"},
        {"Look.Shade = 1", "Line 4: Error reading B.Look.Shade: Property does not exist"},
        {"Size.Big = 1", "Line 4: Error reading B.Size.Big: Invalid property path"},
        {"Size = 'one'", "Line 4: Error reading B.Size: Invalid property value"},
        {"Level = 256", "Line 4: Error reading B.Level: Invalid property value"},
        {"Key = 'ab'", "Line 4: Error reading B.Key: Invalid property value"},
        {"Look = <>", "Line 4: Error reading B.Look: Invalid property value"},
        {"Sides = [sdUp]", "Line 4: Error reading B.Sides: Invalid property value sdUp"},
        {"Pings = 1", "Line 4: Error reading B.Pings: Property is read-only"},
        {"OnPing = Pong", "Line 4: Error reading B.OnPing: There is no published method named Pong"},
        {"OnPing = Resize", "Line 4: Error reading B.OnPing: Invalid property value"},
        {"Link = Nobody", "Line 4: Error reading B.Link: There is no component named Nobody"},
        {"Link = A", "Line 4: Error reading B.Link: Invalid property value"},
        {"object C: TOdd end", "Line 4: Error reading C: Class TOdd not found"},
        {"object a: TGadget end", "Line 4: Error reading a: A component named a already exists"},
        {"object C: TRack Entries = <item end\nitem Text = 1 end> end",
         "Line 5: Error reading C.Entries[1].Text: Invalid property value"},
        {"Text = 'open", "Line 4: Error reading B.Text: The string is not closed"},
        {"Text = #256", "Line 4: Error reading B.Text: A character code from 0 to 255 expected"},
        {"Size = 4294967296", "Line 4: Error reading B.Size: '4294967296' is not an integer of 32 bits"},
        {"Size 1", "Line 4: Error reading B.Size: \"=\" expected"},
        {"Look.Data = {00\n1}", "Line 5: Error reading B.Look.Data: Two hexadecimal digits or \"}\" expected"},
        {"end Size = 1", "Line 4: Error reading R: Properties must come before nested objects"},
        {"end", "Line 6: Error reading R: Text follows the last \"end\""},
    };
    // Was there before the loads, so it must survive them all, while everything a failed load
    // added is removed.
    const TComponent& older = root_->Make<TGadget>();
    for (const auto& [line, message] : cases) {
        // Puts the tested text on the fourth line, which the messages count from. With "end"
        // alone, B closes on that line and R on the fifth, so the last "end" is left over on the
        // sixth.
        const auto text = "object R: TGadget\nobject A: TRack end\nobject B: TGadget\n" + line + "\nend\nend\n";
        EXPECT_EQ(LoadError(text, *root_), message);
        EXPECT_THAT(root_->Components(), ElementsAre(&older)) << line;
        EXPECT_FALSE(root_->IsLoading() || root_->IsReading()) << line;
    }
}

TEST_F(FormFile, FailureInLoadedUndoesTheLoad) {
    const auto root = Create<TWitness>();
    // The exception from Loaded keeps its own type instead of becoming a stream error. A was read
    // without trouble and is removed all the same.
    EXPECT_THROW(ReadFormText("object TWitness object A: TRack end object B: TWitness Text = 'fail' end end", *root),
                 EInvalidOperation);
    EXPECT_TRUE(root->Components().empty());
}

TEST_F(FormFile, EveryCutFileIsRefused) {
    ReadFormText(kEveryKind, *root_);
    // The text loses its final newline first: without it the form is still complete, so that cut
    // would not be refused.
    for (const std::string& file : {Binary(*root_), std::string(kEveryKind.substr(0, kEveryKind.size() - 1))}) {
        // Starts at 0, so an empty file is refused too, and a fresh root for each length shows
        // that nothing stays behind.
        for (std::size_t size = 0; size < file.size(); ++size) {
            const auto root = Create<TGadget>();
            ASSERT_THAT(LoadError(file.substr(0, size), *root), HasSubstr("Error reading")) << size;
            ASSERT_TRUE(root->Components().empty()) << size;
        }
    }
}

TEST_F(FormFile, HostileLengthsAndDepthsAreRefused) {
    const auto repeated = [](std::string start, const std::string& part) {
        // Far more levels than a real form has. Reading must give up with an error before the
        // recursion runs out of stack.
        for (int i = 0; i < 20000; ++i) start += part;
        return start;
    };
    const std::string head = "TPF0\7TGadget\0"s;
    // The first two claim far more data than the file holds, the others nest objects, lists or
    // items without end, in binary and in text.
    const std::pair<std::string, std::string> cases[] = {
        {head + "\4Text\14\xFF\xFF\xFF\x7F", SReadError},
        {head + "\11Look.Data\12\xFF\xFF\xFF\xFF", SReadError},
        {repeated(head, "\0\7TGadget\0"s), "too deep"},
        {repeated(head + "\10Obsolete", "\1"), "too deep"},
        {repeated(head + "\10Obsolete", "\16\1\1A"), "too deep"},
        {repeated("", "object TGadget "), "too deep"},
        {repeated("object TGadget A = ", "("), "too deep"},
        {repeated("object TGadget A = ", "<item A = "), "too deep"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT(LoadError(file, *root_), HasSubstr(message));
        TViewStream input(file);
        TMemoryStream output;
        // Converting makes no components, so it has to keep the same limits by itself.
        EXPECT_THROW(ConvertFormFile(input, output, TFormFormat::Text), EReadError);
    }
}

std::string Converted(std::string_view file, TFormFormat format) {
    TViewStream input(file);
    TMemoryStream output;
    ConvertFormFile(input, output, format);
    return output.Text();
}

std::string BinaryWith(const std::string& value) {
    // Wraps one value as the property P of a nameless object of class T; the zeros after the value
    // close the properties and the children.
    return "TPF0\1T\0\1P"s + value + "\0\0"s;
}

TEST(FormConversion, EveryTagSurvivesInBothDirections) {
    // Where the plain spelling would lead back to another tag, the text names the tag. A 5 stored
    // in two bytes becomes Int16(5), since a plain 5 is stored in one, and the identifier true
    // becomes Ident('true') to keep it from being read as a Boolean.
    const std::pair<std::string, std::string> cases[] = {
        {"\2\x80", "-128"},
        {"\3\x80\0"s, "128"},
        {"\4\0\0\0\x80"s, "-2147483648"},
        {"\3\5\0"s, "Int16(5)"},
        {"\4\xFF\xFF\xFF\xFF", "Int32(-1)"},
        {"\5\0\0\0\0\0\0\0\x80\0\x40"s, "2.0"},
        {"\5\1\0\0\0\0\0\0\x80\xFF\x3F"s, "1.0000000000000000001"},
        {"\5\0\0\0\0\0\0\0\x80\xFF\x7F"s, "Extended({0000000000000080FF7F})"},
        {"\6\3'\n'", "''''#10''''"},
        {"\14\1\0\0\0a"s, "LString('a')"},
        {"\6\101" + std::string(65, 'x'), "'" + std::string(64, 'x') + "' +\r\n    'x'"},
        {"\7\3end", "end"},
        {"\7\4true", "Ident('true')"},
        {"\7\3a b", "Ident('a b')"},
        {"\10", "False"},
        {"\15", "nil"},
        {"\12\0\0\0\0"s, "{}"},
        {"\13\1a\1?\0"s, "[a, '?']"},
        {"\1\7\1a\1\0\0"s, "(\r\n    a\r\n    ())"},
        {"\16\1\3end\11\0\0"s, "<\r\n    item\r\n      end = True\r\n    end>"},
    };
    for (const auto& [bytes, spelling] : cases) {
        const std::string text = "object T\r\n  P = " + spelling + "\r\nend\r\n";
        EXPECT_EQ(Converted(BinaryWith(bytes), TFormFormat::Text), text);
        // The way back must give the same bytes, not just an equal value.
        EXPECT_EQ(Converted(text, TFormFormat::Binary), BinaryWith(bytes));
    }
}

// The example of docs/formats.md, which tools/check-documents finds here.
constexpr std::string_view kDocumentedForm = R"(object MainForm: TMainForm
  Caption = 'It''s two'#13#10'lines'
  Font.Color = clRed
  Font.Style = [fsBold, fsItalic]
  object OkButton: TButton
    Default = True
    OnClick = OkClick
  end
end
)";

TEST(FormConversion, TheDocumentedFormComesBackAsItWasWritten) {
    const std::string binary = Converted(kDocumentedForm, TFormFormat::Binary);
    // The text is 15 characters with its line break, hence the length byte 0x0F, and the doubled
    // quote of the text form is a single one here.
    EXPECT_THAT(binary, HasSubstr("\x06\x0FIt's two\r\nlines"));
    std::string text = Converted(binary, TFormFormat::Text);
    // The converter ends its lines with a carriage return and a line feed, while the string above
    // has line feeds only.
    std::erase(text, '\r');
    EXPECT_EQ(text, kDocumentedForm);
}

TEST(FormConversion, TakesWhatPeopleWriteByHand) {
    // Spellings the writer would not choose. $FFFFFFFF is taken as a 32-bit -1 and fits in one
    // byte, 15e-1 is 1.5, and a string of 256 characters is one too long for a length of one byte.
    const std::pair<std::string, std::string> cases[] = {
        {"$1E", "\2\x1E"},
        {"$FFFFFFFF", "\2\xFF"},
        {"TRUE", "\11"},
        {"15e-1", "\5\0\0\0\0\0\0\0\xC0\xFF\x3F"s},
        {"'\xE4' + #65", "\6\2\xE4\x41"},
        {"{ 0a\n0B }", "\12\2\0\0\0\12\13"s},
        {"'" + std::string(256, 'x') + "'", "\14\0\1\0\0"s + std::string(256, 'x')},
    };
    for (const auto& [spelling, bytes] : cases) {
        // Also puts a UTF-8 byte order mark in front, writes the keywords in other cases and keeps
        // everything on one line; none of this may change the result.
        EXPECT_EQ(Converted("\xEF\xBB\xBF OBJECT T P=" + spelling + " End", TFormFormat::Binary), BinaryWith(bytes));
    }
}

}  // namespace
}  // namespace ryx::test
