#include <ryx/platform/ui/combo_box.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/list_box.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class TStockForm : public TForm {
    RYX_CLASS(TStockForm, TForm)
    static void Describe(TClassBuilder<TStockForm>&);

public:
    using TForm::TForm;
};

void TStockForm::Describe(TClassBuilder<TStockForm>&) {}

class StockFocusTest : public TFormTest {
protected:
    StockFocusTest() {
        for (TWinControl* control : std::initializer_list<TWinControl*>{&Name, &Choices, &Kind}) {
            control->OnEnter = Log.Handler("enter " + control->Name());
            control->OnExit = Log.Handler("exit " + control->Name());
        }
        Stock->Show();
        Pump();
        Log.Take();
    }

    std::unique_ptr<TStockForm> Stock = Create<TStockForm>();
    TEdit& Name = Stock->Component<TEdit>("Name");
    TListBox& Choices = Stock->Component<TListBox>("Choices");
    TComboBox& Kind = Stock->Component<TComboBox>("Kind");
};

TEST_F(StockFocusTest, TabWalksThroughTheStockControls) {
    ASSERT_EQ(GetFocus(), Name.Handle());
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Name, enter Choices");
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Choices, enter Kind");
    EXPECT_EQ(GetFocus(), Kind.EditHandle()) << "the combo box hands the focus to its edit field";
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit Kind, enter Name");
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "exit Name, enter Kind");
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
    Click(Name);
    EXPECT_EQ(Log.Take(), "exit Kind, enter Name");

    Kind.SetStyle(TComboBoxStyle::csDropDownList);
    Click(Kind);
    Click(Kind);
    EXPECT_EQ(Log.Take(), "exit Name, enter Kind");
    EXPECT_EQ(GetFocus(), Kind.Handle());
    Click(Choices);
    EXPECT_EQ(Log.Take(), "exit Kind, enter Choices");
}

}  // namespace
}  // namespace ryx::test
