/*
 * Checks the label that joins a caption to a live value such as the Caps Lock state, including its
 * masks, width and timer. A fake GetKeyState passes the fixture's CapsLock field to the label, and
 * AdvanceTime lets the label's timer look at it again. Tests therefore change the field, let time
 * pass, and then read the text, the width or the count of repaint requests. That count is reset
 * after setters that may ask for a repaint themselves.
 */
#include <ryx/controls/graphic/labels/information_label.h>

#include <ryx/foundation/core/ryx_application.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXInfoType;

class TCountingLabel : public TRYXInformationLabel {
public:
    using TRYXInformationLabel::TRYXInformationLabel;

    void Invalidate() override {
        ++Invalidations;
        TRYXInformationLabel::Invalidate();
    }

    int Invalidations = 0;
};

class InformationLabel : public TFormTest {
protected:
    InformationLabel() { Label.SetInfo(itCapsLock); }

    SHORT CapsLock = 0;
    // The lambda reads CapsLock at each call, so a test presses the key by assigning the field.
    // Keys is declared before Label, so the fake is in place when the label is made.
    TFakeCall<decltype(GetKeyState)> Keys{"GetKeyState", [this](int key) { return key == VK_CAPITAL ? CapsLock : 0; }};
    TCountingLabel& Label = Make<TCountingLabel>();
};

TEST_F(InformationLabel, JoinsCaptionTabsColonAndValue) {
    EXPECT_EQ(Label.ReturnCaption(), RYXSIInfoToString(itCapsLock) + "\tOff");

    const struct {
        std::string Caption;
        // Colon is the number of tabs that come before the colon: 1 of 2 gives "Caps\t:\tOff",
        // while 3 lies past the last tab and drops it. Without tabs a space follows the colon. The
        // bits of Tabs count as unsigned, so -1 stands for 255 tabs.
        std::int8_t Tabs, Colon;
        std::string Text;
    } cases[] = {
        {"Caps", 2, 0, "Caps:\t\tOff"},
        {"Caps", 2, 1, "Caps\t:\tOff"},
        {"Caps", 2, 3, "Caps\t\tOff"},
        {"Caps", 0, 0, "Caps: Off"},
        {"", 0, -1, "Off"},
        {"", -1, -1, std::string(255, '\t') + "Off"},
    };
    Label.SetUseStandardCaption(false);
    for (const auto& [caption, tabs, colon, text] : cases) {
        Label.SetCaption(caption);
        Label.SetInsertTabs(tabs);
        Label.SetInsertColon(colon);
        EXPECT_EQ(Label.ReturnCaption(), text);
    }
}

TEST_F(InformationLabel, MasksOnlyNumbers) {
    const TFakeCall<decltype(GlobalMemoryStatusEx)> memory("GlobalMemoryStatusEx", [](MEMORYSTATUSEX* status) {
        status->ullTotalPhys = 1234567;
        return TRUE;
    });
    Label.SetUseStandardCaption(false);
    Label.SetInsertTabs(0);
    Label.Invalidations = 0;
    Label.SetNumberFormat("0,000");
    EXPECT_EQ(Label.ReturnCaption(), "Off");
    EXPECT_EQ(Label.Invalidations, 0);

    // A divider of 0 leaves the value whole, and any other drops the remainder: 1234567 / 1000
    // gives 1234, not 1235. The mask pads with zeros, so 12 becomes 0,012, and digits beyond it go
    // in front without more separators.
    const struct {
        int Divider;
        std::string Mask, Text;
    } cases[] = {
        {0, "0,000,000", "1,234,567"},
        {0, "0,000", "1234,567"},
        {100000, "0,000", "0,012"},
        {1000, "0 KB", "1234 KB"},
    };
    Label.SetInfo(itMemSize);
    for (const auto& [divider, mask, text] : cases) {
        Label.SetDividerValue(divider);
        Label.SetNumberFormat(mask);
        EXPECT_EQ(Label.ReturnCaption(), text);
    }
}

TEST_F(InformationLabel, RepaintsOnlyWhenALockKeyHasChanged) {
    AdvanceTime(250);
    const TSnapshot off(Label);
    Label.Invalidations = 0;
    AdvanceTime(1000);
    EXPECT_EQ(Label.Invalidations, 0);

    CapsLock = 1;
    AdvanceTime(250);
    EXPECT_GT(Label.Invalidations, 0);
    EXPECT_NE(TSnapshot(Label), off);
}

TEST_F(InformationLabel, TicksOnlyForWhatChangesAndLeavesNoTimer) {
    Label.SetInfo(itWinDir);
    Label.Invalidations = 0;
    AdvanceTime(2000);
    EXPECT_EQ(Label.Invalidations, 0);

    Label.SetInfo(itCurrentDateTime);
    Label.Invalidations = 0;
    AdvanceTime(1000);
    EXPECT_GT(Label.Invalidations, 0);

    Label.Free();
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(InformationLabel, CannotBeMadeUntilATimerIsFree) {
    while (RYXApplication().AddTimerExt(50, TRYXTimerItem::kNoLimit, false, nullptr) != 0) continue;
    // The loop ended because AddTimerExt returned 0, so no timer is left for a new label. Freeing
    // the fixture's label gives one back.
    EXPECT_THROW(Make<TRYXInformationLabel>(), EOutOfResources);
    Label.Free();
    EXPECT_NO_THROW(Make<TRYXInformationLabel>());
}

TEST_F(InformationLabel, ComesFromAFormFileSizedAndTicking) {
    Label.Free();
    ReadFormText(R"(object Form: TForm
        object Label: TRYXInformationLabel
          Info = itCapsLock
          InsertTabs = 0
          UseStandardCaption = False
        end
      end)",
                 Form());
    auto& label = Form().Component<TRYXInformationLabel>("Label");
    EXPECT_EQ(label.Width(), Form().Canvas().TextWidth("Off") + 2);
    CapsLock = 1;
    AdvanceTime(250);
    EXPECT_EQ(label.Width(), Form().Canvas().TextWidth("On") + 2);
}

}  // namespace
}  // namespace ryx::test
