#include <ryx/forms/system/global_hot_key.h>

#include <ryx/platform/ui/short_cut.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TShiftKey;

class GlobalHotKey : public TFormTest {
protected:
    TRYXGlobalHotKey& MakeHotKey(TShortCut key, const std::string& name) {
        auto& hotKey = Make<TRYXGlobalHotKey>();
        hotKey.SetHotKey(key);
        hotKey.OnKeyDown = [this, name](TObject*, WORD& pressed, TShiftState shift) {
            Log.Add(name + " " + ShortCutToText(ShortCut(pressed, shift)));
        };
        return hotKey;
    }

    /// The keys go to the system, which hands a registered combination to its window whichever window has the focus.
    std::string Press(std::initializer_list<int> keys) {
        TypeKeys(keys);
        Pump();
        return Log.Take();
    }
};

const TShortCut kCtrlF1 = ShortCut(VK_F1, {ssCtrl});
const TShortCut kCtrlF2 = ShortCut(VK_F2, {ssCtrl});

TEST_F(GlobalHotKey, ARealKeyPressFiresWithTheKeyOfHotKey) {
    MakeHotKey(ShortCut(VK_F9, {ssCtrl, ssAlt}), "first");
    EXPECT_EQ(Press({VK_CONTROL, VK_MENU, VK_F9}), "first Ctrl+Alt+F9");
    EXPECT_EQ(Press({VK_CONTROL, VK_F9}), "");
    EXPECT_EQ(Press({VK_F9}), "");
}

TEST_F(GlobalHotKey, AChangedKeyReplacesTheOldOne) {
    auto& hotKey = MakeHotKey(kCtrlF1, "hot");
    hotKey.SetHotKey(kCtrlF2);
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "");
    EXPECT_EQ(Press({VK_CONTROL, VK_F2}), "hot Ctrl+F2");
}

TEST_F(GlobalHotKey, SwitchedOffItLetsTheKeyGoAndTakesItBackWhenOn) {
    auto& hotKey = MakeHotKey(kCtrlF1, "hot");
    hotKey.SetEnabled(false);
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "");
    // Another may take the key meanwhile; that is how it is known to be free.
    auto& other = MakeHotKey(kCtrlF1, "other");
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "other Ctrl+F1");
    other.SetEnabled(false);

    hotKey.SetEnabled(true);
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "hot Ctrl+F1");
}

TEST_F(GlobalHotKey, TwoComponentsHaveTheirOwnIdentsAndKeys) {
    auto& first = MakeHotKey(kCtrlF1, "first");
    auto& second = MakeHotKey(kCtrlF2, "second");
    EXPECT_NE(first.Ident(), second.Ident());
    EXPECT_EQ(Press({VK_CONTROL, VK_F2}), "second Ctrl+F2");
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "first Ctrl+F1");
    first.Free();
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "");
    EXPECT_EQ(Press({VK_CONTROL, VK_F2}), "second Ctrl+F2");
}

TEST_F(GlobalHotKey, AKeyReadFromAFormFileIsRegisteredAtOnce) {
    ReadFormText("object Form: TForm\n object HotKey: TRYXGlobalHotKey\n HotKey = 16496\n end\nend", Form());
    auto& hotKey = Form().Component<TRYXGlobalHotKey>("HotKey");
    EXPECT_EQ(hotKey.HotKey(), kCtrlF1);
    hotKey.OnKeyDown = Log.Handler("key");
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "key");
}

TEST_F(GlobalHotKey, InADesignerNothingIsRegistered) {
    Form().SetDesigning(true);
    auto& hotKey = MakeHotKey(kCtrlF1, "designed");
    EXPECT_EQ(Press({VK_CONTROL, VK_F1}), "");
    EXPECT_TRUE(hotKey.Active());
}

TEST_F(GlobalHotKey, AnExceptionOfTheHandlerGoesToTheApplication) {
    auto& hotKey = MakeHotKey(kCtrlF1, "hot");
    hotKey.OnKeyDown = [](TObject*, WORD&, TShiftState) { throw Exception("refused"); };
    EXPECT_EQ(ReportedErrors([this] { Press({VK_CONTROL, VK_F1}); }), "refused");
}

}  // namespace
}  // namespace ryx::test
