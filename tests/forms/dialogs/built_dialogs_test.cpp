/*
 * Puts the dialogs that build their form in code through the same checks: an exception while
 * customizing, the component freed while its form is open, placement in the screen's corner, and
 * the opening effects. The test form owns the dialogs, and the tests share no state. Execute does
 * not return while its form is open, so a TModalAnswer made beforehand reads the form and types
 * into it, and the remaining checks follow the call.
 */
#include <ryx/forms/dialogs/about_dialog.h>
#include <ryx/forms/dialogs/calendar_dialog.h>
#include <ryx/forms/dialogs/directory_dialog.h>
#include <ryx/forms/dialogs/tip_dialog.h>
#include <ryx/forms/dialogs/window_list_dialog.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

#include "box.h"

namespace ryx::test {
namespace {

/// Each dialog that builds its form in code, ready to run.
std::vector<TRYXBaseDialog*> EveryDialog(TComponent& owner) {
    auto& tips = owner.Make<TRYXTipDlg>();
    tips.SetTips(TStringList{"One tip."});
    return {&owner.Make<TRYXAboutDlg>(), &owner.Make<TRYXDirDlg>(), &tips, &owner.Make<TRYXWindowListDlg>(),
            &owner.Make<TRYXCalendarDlg>()};
}

using BuiltDialogs = TFormTest;

TEST_F(BuiltDialogs, AnExceptionFromCustomizingPassesAndTheFormGoes) {
    // Taken before the first dialog runs, so a form left behind by the throw would make a later
    // count one higher.
    const std::size_t forms = Screen().Forms().size();
    for (TRYXBaseDialog* dialog : EveryDialog(Form())) {
        SCOPED_TRACE(dialog->ClassName());
        dialog->OnCustomize = [](TObject*) { throw EAbort("customizing failed"); };
        EXPECT_THROW(dialog->Execute(), EAbort);
        EXPECT_EQ(Screen().Forms().size(), forms);
    }
}

TEST_F(BuiltDialogs, FreedFromItsButtonWhileOpenADialogClosesHarmlessly) {
    // The loop holds plain pointers, and the click frees the component, so `dialog` must not be
    // touched once Execute returns.
    for (TRYXBaseDialog* dialog : EveryDialog(Form())) {
        SCOPED_TRACE(dialog->ClassName());
        dialog->SetCustomButton("&Free");
        dialog->OnCustomClick = [dialog](TObject*) { dialog->Free(); };
        const TModalAnswer answer([](HWND window) {
            Click(*Captioned(BoxOf(window), "&Free"));
            Pump();
            TypeKey(VK_ESCAPE);
        });
        dialog->Execute();
    }
    // Proves that the handler ran for each dialog, as one left alive would still be among the
    // form's components.
    EXPECT_TRUE(Form().Components().empty());
}

TEST_F(BuiltDialogs, EachIsPlacedWhereItsPositionSays) {
    for (TRYXBaseDialog* dialog : EveryDialog(Form())) {
        SCOPED_TRACE(dialog->ClassName());
        dialog->SetRelatePos(TRYXDlgPosRel::brScreen);
        dialog->SetPosition(TRYXDlgPosition::bpBottomRight);
        TRect box;
        const TModalAnswer answer([&](HWND window) {
            box = BoxOf(window).BoundsRect();
            TypeKey(VK_ESCAPE);
        });
        dialog->Execute();
        EXPECT_EQ(box.BottomRight(), TPoint(Screen().Width(), Screen().Height()));
    }
}

TEST_F(BuiltDialogs, AfterEachEffectTheFormShowsAndIsAnswered) {
    auto& dialog = Make<TRYXCalendarDlg>();
    for (const TRYXDlgEffect effect : {TRYXDlgEffect::deExplode, TRYXDlgEffect::deExplodeExt}) {
        dialog.SetEffect(effect);
        const TModalAnswer answer(mrOk);
        EXPECT_TRUE(dialog.Execute()) << Ord(effect);
    }
}

}  // namespace
}  // namespace ryx::test
