/*
 * Drives real push buttons through mouse, keyboard and dialog messages, and compares what their
 * handlers log with what is expected. Log.Take hands over the entries gathered so far and empties
 * the log, so each check covers the steps since the one before. An owner-drawn subclass records
 * its default flag and its paint state, which the last test reads between press and release.
 */
#include <ryx/platform/ui/button.h>

#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class TPaintedButton : public TButton {
    RYX_CLASS(TPaintedButton, TButton)
    static void Describe(TClassBuilder<TPaintedButton>&);

public:
    using TButton::TButton;

    bool IsDefault = false;
    UINT LastState = 0;

protected:
    void CreateParams(TCreateParams& params) const override {
        Inherited::CreateParams(params);
        // The button type is a number in the low style bits, not a flag: OR-ing BS_OWNERDRAW
        // (0x0B) gives 0x0B over both BS_PUSHBUTTON (0) and BS_DEFPUSHBUTTON (1).
        params.Style |= BS_OWNERDRAW;
    }

    void SetButtonStyle(bool isDefault) override { IsDefault = isDefault; }

    void Dispatch(TMessage& message) override {
        if (message.Msg != CN_DRAWITEM) return Inherited::Dispatch(message);
        // Other state bits are masked off, as the test compares the whole value.
        LastState = FromParam<const DRAWITEMSTRUCT*>(message.LParam)->itemState & (ODS_SELECTED | ODS_FOCUS);
    }
};

void TPaintedButton::Describe(TClassBuilder<TPaintedButton>&) {}

class ButtonTest : public TFormTest {
protected:
    TButton& AddButton(const std::string& caption, int top) {
        auto& button = Make<TButton>(Bounds(10, top, 75, 25));
        button.SetCaption(caption);
        button.OnClick = Log.Handler(caption);
        return button;
    }

    static bool LooksDefault(TButton& button) {
        return (GetWindowLongA(button.Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }
};

TEST_F(ButtonTest, ClicksOnceByMouseSpaceAndAccelerator) {
    TButton& button = AddButton("&Go", 10);
    Click(button);
    EXPECT_EQ(Log.Take(), "&Go");
    TypeKey(VK_SPACE);
    EXPECT_EQ(Log.Take(), "&Go");
    TypeKeys({VK_MENU, 'G'});
    EXPECT_EQ(Log.Take(), "&Go");

    // The release at x = 200 lies outside the 75 pixel wide button, so the press is no click.
    Drag(button, {5, 5}, {200, 5});
    button.SetEnabled(false);
    Form().Perform(CM_DIALOGCHAR, 'g');
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(ButtonTest, EnterGoesToTheFocusedButtonElseTheDefaultOne) {
    auto& edit = Make<TEdit>(Bounds(100, 10, 80, 21));
    TButton& ok = AddButton("ok", 10);
    TButton& cancel = AddButton("cancel", 40);
    ok.SetDefault(true);
    cancel.SetCancel(true);

    edit.SetFocus();
    TypeKey(VK_RETURN);
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(Log.Take(), "ok, cancel");
    EXPECT_TRUE(LooksDefault(ok));

    cancel.SetFocus();
    TypeKey(VK_RETURN);
    EXPECT_EQ(Log.Take(), "cancel");
    EXPECT_FALSE(LooksDefault(ok));
    EXPECT_TRUE(LooksDefault(cancel));

    edit.SetFocus();
    ok.Hide();
    TypeKey(VK_RETURN);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(ButtonTest, ItsModalResultClosesTheModalFormAfterOnClickUnlessThatTakesItBack) {
    TForm& dialog = Form().Make<TForm>();
    auto& ok = dialog.Make<TButton>();
    ok.SetParent(&dialog);
    ok.SetModalResult(mrOk);
    int clicks = 0;
    // The result is already set when the handler runs, hence the 1 (mrOk) in the log. Taking it
    // back on the first click keeps the dialog open; the second click leaves it and so ends
    // ShowModal.
    ok.OnClick = [&] {
        Log.Add("click " + std::to_string(dialog.ModalResult()));
        if (++clicks == 1) dialog.SetModalResult(mrNone);
    };
    const TModalAnswer answer([&](HWND) {
        Click(ok);
        EXPECT_TRUE(dialog.Visible());
        Click(ok);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(Log.Take(), "click 1, click 1");
}

TEST_F(ButtonTest, MayFreeItselfWhenClicked) {
    // The weak pointer turns null when the button goes, and the mouse-up handler must not run
    // after that.
    const TWeakPtr<TButton> button = &AddButton("", 10);
    button->OnClick = [&] { button->Free(); };
    button->OnMouseUp = Log.Handler("up");
    Click(*button);
    EXPECT_FALSE(button);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(ButtonTest, ServesAsTheBaseOfAnOwnerDrawnOne) {
    auto& button = Make<TPaintedButton>(Bounds(10, 40, 75, 25));
    button.OnClick = Log.Handler("click");
    PressMouse(button);
    EXPECT_EQ(button.LastState, ODS_SELECTED | ODS_FOCUS);
    EXPECT_TRUE(button.IsDefault);
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "click");

    AddButton("other", 10).SetFocus();
    // Paint messages wait in the queue, so LastState is renewed only once they are pumped.
    Pump();
    EXPECT_EQ(button.LastState, 0U);
    EXPECT_FALSE(button.IsDefault);
}

}  // namespace
}  // namespace ryx::test
