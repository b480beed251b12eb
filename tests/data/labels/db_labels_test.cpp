/*
 * Binds six data-aware labels to one field of a people table and compares the text they show as
 * the data set moves, is edited, closed or freed. The fixture joins all six texts into one string,
 * so a single comparison covers the family after each step. Its tests take the kind of store as a
 * parameter, while the DBLabelsAlone tests build their own forms, mostly from form text, to check
 * published properties, events and captions at design time and at run time. The expected values
 * rest on the table's order: Ada 36, Blaise 39, Carl 77, Dora with no age, Emmy 53.
 */
#include <ryx/data/labels/db_labels.h>

#include <ryx/data/images/db_image.h>
#include <ryx/data/labels/db_shape.h>
#include <ryx/data/meters/db_progress.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/stream.h>

#include "support/people_store.h"
#include "support/test_bed.h"

#include <functional>

namespace ryx::test {
namespace {

/// Every data-aware label of the family, bound to the people's names, with what each shows.
class DBLabels : public TPeopleTest {
protected:
    // Text is a function because the shape keeps its text in a caption object, one call deeper
    // than the other labels, so no common getter serves all six.
    struct TShown {
        const char* Class;
        TControl* Control;
        std::function<std::string()> Text;
    };

    // The label references below have default initialisers, so the labels exist before this body
    // runs and Links() can take their addresses.
    DBLabels() {
        for (TRYXFieldLink* link : Links()) {
            link->SetDataSource(&Source());
            link->SetDataField("Name");
        }
        Form().Show();
        Pump();
    }

    // Keep this list and All() in step: a label missing here is never bound, and one missing there
    // is never compared. Each expected string has one entry for each label.
    std::vector<TRYXFieldLink*> Links() { return {&Simple, &Effect, &Filled, &Graphic, &LED, &Shape}; }

    // The lambdas read the label when called, not when the list is built, so an entry taken before
    // the data set moves still gives the current text.
    std::vector<TShown> All() {
        return {{"simple", &Simple, [this] { return Simple.Caption(); }},
                {"effect", &Effect, [this] { return Effect.Caption(); }},
                {"filled", &Filled, [this] { return Filled.Caption(); }},
                {"graphic", &Graphic, [this] { return Graphic.Caption(); }},
                {"LED", &LED, [this] { return LED.Caption(); }},
                {"shape", &Shape, [this] { return Shape.Caption().Caption(); }}};
    }

    /// What all of them show, one after the other.
    std::string Shown() {
        // Each text ends with a semicolon, even an empty one, so six empty labels give ";;;;;;"
        // and the count of labels stays visible in the result.
        std::string shown;
        for (const TShown& label : All()) shown += label.Text() + ";";
        return shown;
    }

    TRYXDBSimpleLabel& Simple = Make<TRYXDBSimpleLabel>({10, 10, 110, 25});
    TRYXDBLabel& Effect = Make<TRYXDBLabel>({10, 30, 110, 45});
    TRYXDBLabelFill& Filled = Make<TRYXDBLabelFill>({10, 50, 110, 70});
    TRYXDBGraphicLabel& Graphic = Make<TRYXDBGraphicLabel>({10, 75, 110, 100});
    TRYXDBLEDLabel& LED = Make<TRYXDBLEDLabel>({10, 105, 110, 130});
    TRYXDBShapeControl& Shape = Make<TRYXDBShapeControl>({120, 10, 220, 60});
};

TEST_P(DBLabels, ShowTheirFieldAndFollowTheRecord) {
    EXPECT_EQ(Shown(), "Ada;Ada;Ada;Ada;Ada;Ada;");
    People().Next();
    EXPECT_EQ(Shown(), "Blaise;Blaise;Blaise;Blaise;Blaise;Blaise;");
    People().Last();
    EXPECT_EQ(Shown(), "Emmy;Emmy;Emmy;Emmy;Emmy;Emmy;");
    // The record stays on Emmy while the field changes, so 53 proves that a new field name alone
    // refreshes the labels.
    for (TRYXFieldLink* link : Links()) link->SetDataField("Age");
    EXPECT_EQ(Shown(), "53;53;53;53;53;53;");
    // One step back from Emmy is Dora, whose age is null; the labels must show an empty text and
    // not "0".
    People().Prior();
    EXPECT_EQ(Shown(), ";;;;;;") << "a null field";
    // A name that matches no field is accepted without an exception and leaves the labels empty.
    for (TRYXFieldLink* link : Links()) link->SetDataField("Nickname");
    EXPECT_EQ(Shown(), ";;;;;;") << "no field of that name";
}

// The labels follow the edit buffer: the new name appears before any Post, and Cancel brings back
// the stored one without the record being moved.
TEST_P(DBLabels, ShowAChangeOfTheRecordBeforeItIsPostedAndTheStoredValueAfterCancel) {
    People().Edit();
    Field("Name").SetAsString("Adele");
    EXPECT_EQ(Shown(), "Adele;Adele;Adele;Adele;Adele;Adele;");
    People().Cancel();
    EXPECT_EQ(Shown(), "Ada;Ada;Ada;Ada;Ada;Ada;");
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n") << "a label never writes";
}

// Takes the links apart from the far end: first the data set closes, then it is freed, then its
// source is deleted. After each step the labels must neither show old text nor hold on to what is
// gone.
TEST_P(DBLabels, AreEmptyWhileTheDataSetIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Shown(), ";;;;;;");
    People().Open();
    EXPECT_EQ(Shown(), "Ada;Ada;Ada;Ada;Ada;Ada;");
    FreePeople();
    EXPECT_EQ(Shown(), ";;;;;;");
    // Painting is a path of its own to the field, so it is run once with the data set gone and,
    // below, once more with the source gone.
    Form().Repaint();
    delete &Source();
    for (TRYXFieldLink* link : Links()) EXPECT_EQ(link->DataSource(), nullptr);
    Form().Repaint();
}

// In a paint copy a label draws the record that the fields show at that moment, not the text it
// holds itself. Pictures taken while Carl was current serve as the reference for copies painted
// while the label itself stands on Ada.
TEST_P(DBLabels, PaintACopyWithTheRecordThatTheFieldsShow) {
    // From Emmy, the fifth record, two steps back lead to Carl, the third, which is the record
    // peeked at later.
    People().Last();
    People().Prior();
    People().Prior();
    ASSERT_EQ(Field("Name").AsString(), "Carl");
    // A grid of controls gives each copy the same size.
    for (TRYXBaseLabel* label : std::initializer_list<TRYXBaseLabel*>{&Simple, &Effect, &Filled}) {
        // With automatic sizing, "Carl" and "Ada" would give labels of different widths, and the
        // pictures could differ for that reason alone.
        label->SetAutoSize(false);
        label->SetBounds(label->Left(), label->Top(), 100, 20);
    }
    // Filled in the order of All(), since the loop below pairs picture and label by index.
    std::vector<TSnapshot> carl;
    for (const TShown& label : All()) carl.emplace_back(*label.Control);
    People().First();

    for (std::size_t i = 0; i < All().size(); ++i) {
        // Copies the entry, because All() returns a temporary vector and a reference into it would
        // dangle after this statement.
        const TShown label = All()[i];
        SCOPED_TRACE(label.Class);
        EXPECT_TRUE(label.Control->ControlStyle().Contains(TControlStyleFlag::csReplicatable));
        label.Control->SetControlState(TControlStateFlag::csPaintCopy, true);
        {
            // Records count from 1 here, so 3 is Carl. The peek ends with the block, which must
            // enclose both the repaint and the snapshot.
            const TRecordPeek third(People(), 3);
            label.Control->Repaint();
            EXPECT_EQ(TSnapshot(*label.Control), carl[i]);
        }
        label.Control->SetControlState(TControlStateFlag::csPaintCopy, false);
        EXPECT_EQ(label.Text(), "Ada") << "its own state is left as it was";
        // The counterpart of the check above: painted normally, the label draws Ada and must
        // differ from Carl's picture. Without it, a label that draws nothing would pass.
        label.Control->Repaint();
        EXPECT_NE(TSnapshot(*label.Control), carl[i]);
    }
}

// Names from data may hold an ampersand that is meant literally. Each bound label is compared by
// picture with two unbound ones of the plain class, one with accelerator marks off and one with
// them on.
TEST_P(DBLabels, ShowAmpersandsAsTheyAre) {
    People().Edit();
    Field("Name").SetAsString("Salt & Pepper");
    // Plain labels of the same classes, with the same text: one shows the ampersand, the other underlines the P.
    auto& plainSimple = Make<TRYXSimpleLabel>({10, 140, 110, 155});
    auto& plainEffect = Make<TRYXLabel>({120, 140, 220, 155});
    auto& accelSimple = Make<TRYXSimpleLabel>({10, 160, 110, 175});
    auto& accelEffect = Make<TRYXLabel>({120, 160, 220, 175});
    const struct {
        const char* Class;
        TRYXBaseLabel& Shown;
        TRYXBaseLabel& Plain;
        TRYXBaseLabel& Accel;
    } cases[] = {{"simple", Simple, plainSimple, accelSimple}, {"effect", Effect, plainEffect, accelEffect}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Class);
        // Nothing in the fixture sets this, so it is the initial state of the data-aware classes
        // that is checked.
        EXPECT_FALSE(c.Shown.ShowAccelChar());
        EXPECT_EQ(c.Shown.GetLabelText(), "Salt & Pepper");
        c.Plain.SetShowAccelChar(false);
        c.Accel.SetShowAccelChar(true);
        for (TRYXBaseLabel* label : {&c.Shown, &c.Plain, &c.Accel}) {
            label->SetAutoSize(false);
            // All three get the same size, so that a difference between the pictures can come from
            // the text alone.
            label->SetBounds(label->Left(), label->Top(), 100, 15);
            // The bound label is left out because its text has to come from the field.
            if (label != &c.Shown) label->SetCaption("Salt & Pepper");
        }
        EXPECT_EQ(TSnapshot(c.Shown), TSnapshot(c.Plain));
        EXPECT_NE(TSnapshot(c.Shown), TSnapshot(c.Accel)) << "the same text with its P underlined";
    }
}

// In the integer style the LED label pads the number with zeros to the set count of digits, so 36
// with three digits gives "036" and with four "0036". In the string style the count has no effect.
// A null or a text that is no number counts as 0 and gives "000".
TEST_P(DBLabels, TheLEDLabelShowsANumberInItsDigits) {
    LED.SetDataField("Age");
    EXPECT_EQ(LED.Caption(), "36");
    LED.SetDigits(3);
    EXPECT_EQ(LED.Caption(), "36") << "a text has no digits";
    LED.SetStyle(TRYXLEDStyle::lsInteger);
    EXPECT_EQ(LED.Caption(), "036") << "at once";
    LED.SetDigits(4);
    EXPECT_EQ(LED.Caption(), "0036");
    LED.SetDigits(3);
    People().Next();
    EXPECT_EQ(LED.Caption(), "039");
    // Last and Prior lead to Dora, whose age is null.
    People().Last();
    People().Prior();
    EXPECT_EQ(LED.Caption(), "000") << "null";
    LED.SetDataField("Name");
    EXPECT_EQ(LED.Caption(), "000") << "a name is no number";
    // Moves while the integer style is still on; the switch back to the string style then has to
    // fetch "Ada" from the field again, as the digits shown before hold no trace of it.
    People().First();
    LED.SetStyle(TRYXLEDStyle::lsString);
    EXPECT_EQ(LED.Caption(), "Ada");
}

// Font and alignment of the shape's caption belong to the user and stay as set, but its text
// belongs to the field: typing over it leaves "Ada".
TEST_P(DBLabels, TheShapeKeepsTheFieldWhenItsCaptionIsChanged) {
    Shape.Caption().Font().SetSize(14);
    Shape.Caption().SetAlignment(TRYXAlignment::agTopLeft);
    Shape.Caption().SetCaption("Typed over");
    EXPECT_EQ(Shape.Caption().Caption(), "Ada");
    EXPECT_EQ(Shape.Caption().Font().Size(), 14);

    // The mode is read straight after creation, so this checks the starting value of the class.
    auto& filled = Make<TRYXDBShapeLabel>({230, 10, 330, 60});
    EXPECT_EQ(filled.Mode(), TRYXShapeControlMode::scmShapeFill);
}

// Supplies the store parameter; the TEST_P bodies above run only for the values given here.
RYX_BOTH_STORES(DBLabels);

TEST(DBLabelsAlone, AllPublishDataSourceBeforeDataField) {
    for (const TClass* type :
         {&TRYXDBSimpleLabel::Class(), &TRYXDBLabel::Class(), &TRYXDBLabelFill::Class(), &TRYXDBGraphicLabel::Class(),
          &TRYXDBLEDLabel::Class(), &TRYXDBShapeControl::Class(), &TRYXDBShapeLabel::Class(), &TRYXDBProgress::Class(),
          &TRYXDBProgressFill::Class(), &TRYXDBNImage::Class()}) {
        // Collects the two names in the order in which the class lists its properties, so a
        // missing, doubled or swapped one makes the comparison fail.
        std::vector<std::string_view> names;
        for (const TPropertyInfo& property : type->Properties()) {
            if (property.Name == "DataSource" || property.Name == "DataField") names.push_back(property.Name);
        }
        EXPECT_EQ(names, (std::vector<std::string_view>{"DataSource", "DataField"})) << type->Name();
    }
}

/// A form whose handler notes who sent each data change.
class TWatchingForm : public TForm {
    // Describe registers the handler under the name "Changed", which is how "OnDataChange =
    // Changed" in a form text finds this private method.
    RYX_CLASS(TWatchingForm, TForm)
    static void Describe(TClassBuilder<TWatchingForm>& form) { form.Method("Changed", &TWatchingForm::Changed); }

public:
    using TForm::TForm;

    // Holds the senders in the order of the events, so a test can check both how often the event
    // fired and for whom.
    std::vector<TObject*> Senders;

private:
    void Changed(TObject* sender) { Senders.push_back(sender); }
};

// The sender depends on the cause. When a designing form is loaded, the event fires once with the
// component itself as sender; at run time it comes from the data link, with the link object as
// sender.
TEST(DBLabelsAlone, FireOnDataChangeWithTheLinkAndWithThemselvesWhenTheDesignerLoadsThem) {
    const struct {
        const char* Class;
    } cases[] = {{"TRYXDBSimpleLabel"},  {"TRYXDBLabel"},    {"TRYXDBGraphicLabel"},
                 {"TRYXDBShapeControl"}, {"TRYXDBProgress"}, {"TRYXDBProgressFill"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Class);
        const std::string text =
            std::string("object Form: TWatchingForm object Shown: ") + c.Class + " OnDataChange = Changed end end";
        auto designed = Create<TWatchingForm>();
        // Has to come before the text is read, because the state is looked at while the components
        // load.
        designed->SetDesigning(true);
        ReadFormText(text, *designed);
        auto& shown = designed->Component<TComponent>("Shown");
        EXPECT_EQ(designed->Senders, std::vector<TObject*>{&shown}) << "from Loaded";

        auto running = Create<TWatchingForm>();
        ReadFormText(text, *running);
        EXPECT_TRUE(running->Senders.empty()) << "nothing to show yet";
        auto& people = running->Make<TMemoryDataSet>();
        TMemoryStream table(kPeopleTable);
        people.LoadFromStream(table);
        auto& source = running->Make<TDataSource>();
        source.SetDataSet(&people);
        // The component is found by name as a plain TComponent, so the cross-cast is needed to
        // reach its field link side; a reference cast throws if the class has none.
        auto& link = dynamic_cast<TRYXFieldLink&>(running->Component<TComponent>("Shown"));
        link.SetDataSource(&source);
        link.SetDataField("Age");
        // Setting the source and the field may each fire, so only the last sender is checked here.
        // After the list is cleared, one move of the record must give exactly one event.
        ASSERT_FALSE(running->Senders.empty());
        EXPECT_EQ(running->Senders.back(), &link.Link());
        running->Senders.clear();
        people.Next();
        EXPECT_EQ(running->Senders, std::vector<TObject*>{&link.Link()});
    }
}

/// The caption of a new label of that class once it is given a name, and a new one, as a program or a designer does.
template <class T>
std::string CaptionOnceNamed(TForm& form) {
    auto& label = form.Make<T>();
    // Names the label twice, because a caption that follows the name must also follow a later
    // change, not just the first one.
    label.SetName("First");
    label.SetName("Named");
    std::string caption;
    // The branch has to be chosen at compile time, as Caption() returns a caption object for the
    // shape and a string for the other labels.
    if constexpr (std::derived_from<T, TRYXDBShapeControl>) {
        caption = label.Caption().Caption();
    } else {
        caption = label.Caption();
    }
    // The text was copied above, so the label can go, and the next call on the same form finds no
    // component named "Named".
    label.Free();
    return caption + ";";
}

std::string CaptionsOnceNamed(TForm& form) {
    // The calls may run in any order, but the texts are joined as written. The order of the calls
    // does not matter, since each one frees its label before it returns.
    return CaptionOnceNamed<TRYXDBSimpleLabel>(form) + CaptionOnceNamed<TRYXDBLabel>(form) +
           CaptionOnceNamed<TRYXDBLabelFill>(form) + CaptionOnceNamed<TRYXDBGraphicLabel>(form) +
           CaptionOnceNamed<TRYXDBLEDLabel>(form) + CaptionOnceNamed<TRYXDBShapeControl>(form) +
           CaptionOnceNamed<TRYXDBShapeLabel>(form);
}

TEST(DBLabelsAlone, ShowTheirNamesInTheDesignerAndNothingAtRunTime) {
    // The object names double as the expected captions at design time; no object sets a caption of
    // its own.
    const std::string_view text =
        "object Form: TForm"
        " object Simple: TRYXDBSimpleLabel end object Effect: TRYXDBLabel end object Filled: TRYXDBLabelFill end"
        " object Graphic: TRYXDBGraphicLabel end object LED: TRYXDBLEDLabel end object Shape: TRYXDBShapeControl end"
        " end";
    auto designed = Create<TForm>();
    designed->SetDesigning(true);
    ReadFormText(text, *designed);
    auto running = Create<TForm>();
    ReadFormText(text, *running);
    for (const char* name : {"Simple", "Effect", "Filled", "Graphic", "LED"}) {
        EXPECT_EQ(designed->Component<TControl>(name).Caption(), name);
        EXPECT_EQ(running->Component<TControl>(name).Caption(), "") << name;
    }
    // The shape stands apart from the loop because its text lies in its caption object.
    EXPECT_EQ(designed->Component<TRYXDBShapeControl>("Shape").Caption().Caption(), "Shape");
    EXPECT_EQ(running->Component<TRYXDBShapeControl>("Shape").Caption().Caption(), "");

    EXPECT_EQ(CaptionsOnceNamed(*designed), "Named;Named;Named;Named;Named;Named;Named;") << "placed and named there";
    EXPECT_EQ(CaptionsOnceNamed(*running), ";;;;;;;") << "named in code";
}

}  // namespace
}  // namespace ryx::test
