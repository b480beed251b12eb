/*
 * Checks how the focus moves between stock controls and one control of our own, by Tab and by
 * mouse. The fixture creates a form, finds its controls by name and makes them log when they are
 * entered and left, so a test reads a move as an exit followed by an enter. Reading the log
 * empties it, and each check covers just what happened since the one before.
 */
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/combo_box.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/list_box.h>
#include <ryx/platform/ui/tab_control.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

// Declares no controls of its own; the fixture looks them up by name once the form has been
// created.
class TStockForm : public TForm {
    RYX_CLASS(TStockForm, TForm)
    static void Describe(TClassBuilder<TStockForm>&);

public:
    using TForm::TForm;
};

void TStockForm::Describe(TClassBuilder<TStockForm>&) {}

/// A control of our own that a click focuses, as the self-drawn editors are.
class TFocusPad : public TCustomControl {
    RYX_CLASS(TFocusPad, TCustomControl)
    static void Describe(TClassBuilder<TFocusPad>&);

public:
    using TCustomControl::TCustomControl;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        // Focusing a control that cannot take the focus raises an error, so it is asked first.
        if (CanFocus()) SetFocus();
        Inherited::MouseDown(button, shift, x, y);
    }
};

void TFocusPad::Describe(TClassBuilder<TFocusPad>& pad) {
    // Makes the two properties of the base class available to form files under these names.
    pad.Publish("TabStop", "TabOrder");
}

class StockFocusTest : public TFormTest {
protected:
    StockFocusTest() {
        // The element type is written out because pointers to different control classes give a
        // braced list no common type to deduce.
        for (TWinControl* control : std::initializer_list<TWinControl*>{&Name, &Choices, &Kind, &Pages, &Pad}) {
            control->OnEnter = Log.Handler("enter " + control->Name());
            control->OnExit = Log.Handler("exit " + control->Name());
        }
        // Showing the form moves the focus into Name, which may log events; they are dropped so
        // that a test starts with an empty log.
        Stock->Show();
        Pump();
        Log.Take();
    }

    // Members are initialised in the order they are declared, so the comma expression registers
    // the pad's class before the next line creates the form that holds one.
    const bool registered_ = (RegisterClasses<TFocusPad>(), true);
    std::unique_ptr<TStockForm> Stock = Create<TStockForm>();
    TEdit& Name = Stock->Component<TEdit>("Name");
    TListBox& Choices = Stock->Component<TListBox>("Choices");
    TComboBox& Kind = Stock->Component<TComboBox>("Kind");
    TTabControl& Pages = Stock->Component<TTabControl>("Pages");
    TFocusPad& Pad = Stock->Component<TFocusPad>("Pad");
};

TEST_F(StockFocusTest, TabWalksThroughTheStockControls) {
    ASSERT_EQ(GetFocus(), Name.Handle());
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Name, enter Choices");
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Choices, enter Kind");
    EXPECT_EQ(GetFocus(), Kind.EditHandle()) << "the combo box hands the focus to its edit field";
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Kind, enter Pages");
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Pages, enter Pad");
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Pad, enter Name");
    // Backwards from Name the walk wraps round to the last control, Pad.
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "exit Name, enter Pad");
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "exit Pad, enter Pages");
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "exit Pages, enter Kind");
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "exit Kind, enter Choices");
    EXPECT_EQ(Stock->ActiveControl(), &Choices);
}

TEST_F(StockFocusTest, ClicksMoveTheFocusThroughTheStockControls) {
    Click(Choices);
    EXPECT_EQ(Log.Take(), "exit Name, enter Choices");
    Click(Kind, TPoint(10, Kind.Height() / 2));
    EXPECT_EQ(Log.Take(), "exit Choices, enter Kind");
    EXPECT_EQ(GetFocus(), Kind.EditHandle());
    Click(Pages, TPoint(20, 10));
    EXPECT_EQ(Log.Take(), "exit Kind, enter Pages");
    Click(Pad);
    EXPECT_EQ(Log.Take(), "exit Pages, enter Pad");
    Click(Name);
    EXPECT_EQ(Log.Take(), "exit Pad, enter Name");

    // A drop-down list has no edit field, so the focus stays on the combo box's own window. The
    // second click logs nothing because the box is already entered.
    Kind.SetStyle(TComboBoxStyle::csDropDownList);
    Click(Kind);
    Click(Kind);
    EXPECT_EQ(Log.Take(), "exit Name, enter Kind");
    EXPECT_EQ(GetFocus(), Kind.Handle());
    Click(Choices);
    EXPECT_EQ(Log.Take(), "exit Kind, enter Choices");
}

TEST_F(StockFocusTest, AControlThatTakesTheFocusBackAsItIsLeftIsNotEnteredAgain) {
    // The handler takes the focus back and then raises, so the exit does not count as done: Name
    // is not entered a second time, and Choices is not entered at all.
    Name.OnExit = [this](TObject*) {
        Log.Add("exit Name");
        Name.SetFocus();
        throw Exception("refused");
    };
    EXPECT_EQ(ReportedErrors([this] { Click(Choices); }), "refused");
    EXPECT_EQ(Log.Take(), "exit Name");
    EXPECT_EQ(GetFocus(), Name.Handle());
    EXPECT_EQ(Stock->ActiveControl(), &Name);

    Name.OnExit = Log.Handler("exit Name");
    Click(Choices);
    EXPECT_EQ(Log.Take(), "exit Name, enter Choices") << "and it is left as usual once it lets go";
}

TEST_F(StockFocusTest, AControlThatTakesTheFocusBackAsItIsLeftIsEnteredAgainOnceItsExitEndsWell) {
    // Without an exception the exit is complete, so taking the focus back enters Name afresh.
    Name.OnExit = [this](TObject*) {
        Log.Add("exit Name");
        Name.SetFocus();
    };
    Click(Choices);
    EXPECT_EQ(Log.Take(), "exit Name, enter Name");
    EXPECT_EQ(GetFocus(), Name.Handle());
}

TEST_F(StockFocusTest, AKeyChangedInKeyDownReachesTheWindowChanged) {
    Name.SetText("abc");
    Name.Select(0, 0);
    Name.OnKeyDown = [](TObject*, WORD& key, TShiftState) {
        // The changed key moves the caret from 0 to 1; End itself would have moved it to 3, behind
        // the text.
        if (key == VK_END) key = VK_RIGHT;
    };
    TypeKey(VK_END);
    EXPECT_EQ(Name.SelStart(), 1);
}

}  // namespace
}  // namespace ryx::test
