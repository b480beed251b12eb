#include <ryx/data/values/db_calendar.h>
#include <ryx/data/values/db_color_combo_box.h>
#include <ryx/data/values/db_image_boxes.h>
#include <ryx/data/values/db_spin_edit.h>
#include <ryx/data/values/db_track_bar.h>

#include <ryx/platform/runtime/date_time.h>

#include "data/values/bound_controls.h"

#include <functional>

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// What the rules of every editing control ask of each, one control made anew for each row: the spin edit, the track
/// bar and the image boxes bound to the people's ages, the colour combo box to their colours, the calendar to their
/// birthdays. Each row reads the value that its control shows as a text.
class ValueControls : public TBoundTest {
protected:
    struct TRow {
        const char* Name;
        std::function<TWinControl&()> Make;
        std::function<std::string(TWinControl&)> Shown;
    };

    /// Everything that the store holds, to see that nothing reached it.
    std::string Everything() { return Stored({"Name", "Age", "Color", "Born"}); }

    template <class T>
    T& Bind(T& control, const char* field) {
        control.SetDataSource(&Source());
        control.SetDataField(field);
        Pump();
        return control;
    }

    TRYXDBSpinEdit& SpinEdit() { return Bind(Make<TRYXDBSpinEdit>({10, 10, 110, 31}), "Age"); }

    TRYXDBTrackBar& TrackBar() {
        auto& bar = Make<TRYXDBTrackBar>({10, 10, 230, 45});
        bar.SetMaxValue(100);
        return Bind(bar, "Age");
    }

    TRYXDBColorComboBox& ColorComboBox() {
        auto& combo = Make<TRYXDBColorComboBox>({10, 10, 160, 31});
        combo.SetOptions({TRYXColorCBOption::coDefaultColors});
        return Bind(combo, "Color");
    }

    /// Sixty items, so that the ages of Ada (36) and Blaise (39) name items.
    template <class T>
    T& ImageBox(const TRect& bounds) {
        auto& box = Make<T>(bounds);
        for (int i = 0; i < 60; ++i) box.Items().Add("Item " + std::to_string(i));
        return Bind(box, "Age");
    }

    TRYXDBImageComboBox& ImageComboBox() { return ImageBox<TRYXDBImageComboBox>({10, 10, 160, 31}); }
    TRYXDBImageListBox& ImageListBox() { return ImageBox<TRYXDBImageListBox>({10, 10, 160, 200}); }

    TRYXDBCalendar& Calendar() { return Bind(Make<TRYXDBCalendar>({10, 10, 240, 190}), "Born"); }

    static TRYXFieldLink& LinkOf(TWinControl& control) { return dynamic_cast<TRYXFieldLink&>(control); }
};

template <class T, class Value>
std::function<std::string(TWinControl&)> Reading(Value (T::*read)()) {
    return [read](TWinControl& control) { return std::to_string((dynamic_cast<T&>(control).*read)()); };
}

template <class T, class Value>
std::function<std::string(TWinControl&)> Reading(Value (T::*read)() const) {
    return [read](TWinControl& control) { return std::to_string((dynamic_cast<T&>(control).*read)()); };
}

std::string DayShown(TWinControl& control) {
    return std::to_string(DecodeDate(dynamic_cast<TRYXDBCalendar&>(control).GetDate()).Day);
}

std::string ColorShown(TWinControl& control) {
    return std::to_string(static_cast<int>(dynamic_cast<TRYXDBColorComboBox&>(control).SelectedColor()));
}

TEST_P(ValueControls, AValueThatTheProgramChangesIsNoneOfTheUsers) {
    struct TCase {
        const char* Name;
        std::function<TWinControl&()> Make;
        /// Changes the value once more for each `round`.
        std::function<void(TWinControl&, int round)> Change;
    };
    const TCase cases[] = {
        {"spin edit", [this]() -> TWinControl& { return SpinEdit(); },
         [](TWinControl& c, int round) { dynamic_cast<TRYXDBSpinEdit&>(c).SetMaxValue(30 - 10 * round); }},
        {"track bar", [this]() -> TWinControl& { return TrackBar(); },
         [](TWinControl& c, int round) { dynamic_cast<TRYXDBTrackBar&>(c).SetMaxValue(30 - 10 * round); }},
        {"colour combo box", [this]() -> TWinControl& { return ColorComboBox(); },
         [](TWinControl& c, int round) {
             using enum TRYXColorCBOption;
             dynamic_cast<TRYXDBColorComboBox&>(c).SetOptions(
                 round == 0 ? TRYXColorCBOptions{coDefaultColors, coSystemColors} : TRYXColorCBOptions{coSystemColors});
         }},
    };
    const std::string stored = Everything();
    for (const auto& [name, make, change] : cases) {
        TWinControl& control = make();
        change(control, 0);
        EXPECT_FALSE(LinkOf(control).Link().IsModified()) << name;
        control.SetFocus();
        Pump();
        EXPECT_EQ(Leave(), "") << name << ", in browse mode";
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << name;

        People().Edit();
        change(control, 1);
        EXPECT_EQ(Leave(), "") << name << ", in edit mode";
        People().Post();
        EXPECT_EQ(Everything(), stored) << name;
        delete &control;
    }
}

TEST_P(ValueControls, EscapeGivesBackTheStoredValue) {
    const TRow rows[] = {
        {"spin edit", [this]() -> TWinControl& { return SpinEdit(); }, Reading(&TRYXDBSpinEdit::GetValue)},
        {"track bar", [this]() -> TWinControl& { return TrackBar(); }, Reading(&TRYXDBTrackBar::Position)},
        {"colour combo box", [this]() -> TWinControl& { return ColorComboBox(); }, ColorShown},
        {"image combo box", [this]() -> TWinControl& { return ImageComboBox(); },
         Reading(&TRYXDBImageComboBox::ItemIndex)},
        {"image list box", [this]() -> TWinControl& { return ImageListBox(); },
         Reading(&TRYXDBImageListBox::ItemIndex)},
        {"calendar", [this]() -> TWinControl& { return Calendar(); }, DayShown},
    };
    const std::string stored = Everything();
    for (const auto& [name, make, shown] : rows) {
        TWinControl& control = make();
        const std::string before = shown(control);
        control.SetFocus();
        Pump();
        Key(VK_DOWN);
        EXPECT_NE(shown(control), before) << name;
        EXPECT_EQ(People().State(), TDataSetState::dsEdit) << name;
        Key(VK_ESCAPE);
        EXPECT_EQ(shown(control), before) << name;
        EXPECT_FALSE(LinkOf(control).Link().IsModified()) << name;
        EXPECT_EQ(Leave(), "") << name;
        People().Post();
        EXPECT_EQ(Everything(), stored) << name;
        delete &control;
    }
}

TEST_P(ValueControls, AValueTheFieldRefusesOnLeavingKeepsTheFocus) {
    const TRow rows[] = {
        {"track bar", [this]() -> TWinControl& { return TrackBar(); }, Reading(&TRYXDBTrackBar::Position)},
        {"image combo box", [this]() -> TWinControl& { return ImageComboBox(); },
         Reading(&TRYXDBImageComboBox::ItemIndex)},
        {"image list box", [this]() -> TWinControl& { return ImageListBox(); },
         Reading(&TRYXDBImageListBox::ItemIndex)},
    };
    Field("Age").OnValidate = [](TField* field) {
        if (field->AsInteger() == 37) throw EDatabaseError("unlucky");
    };
    for (const auto& [name, make, shown] : rows) {
        TWinControl& control = make();
        control.SetFocus();
        Pump();
        // Down lowers the bar's position and raises the boxes' item, so that both reach 37 from Ada's 36.
        Key(dynamic_cast<TRYXDBTrackBar*>(&control) ? VK_UP : VK_DOWN);
        EXPECT_EQ(shown(control), "37") << name;
        EXPECT_THAT(Leave(), HasSubstr("unlucky")) << name;
        EXPECT_TRUE(control.Focused()) << name;
        EXPECT_EQ(shown(control), "37") << name << ": the user's choice stays, to be mended";
        Key(VK_DOWN);
        EXPECT_EQ(Leave(), "") << name;
        EXPECT_EQ(Field("Age").AsInteger(), dynamic_cast<TRYXDBTrackBar*>(&control) ? 36 : 38) << name;
        People().Cancel();
        delete &control;
    }
}

RYX_BOTH_STORES(ValueControls);

}  // namespace
}  // namespace ryx::test
