/*
 * Builds the text of calendar cells from a mask and holds the stored settings for cells, header
 * and alarms. Each settings class describes its properties for the designer, and its property
 * setters go through helpers that compare before they store, so that an equal value is no change.
 * Related switches and offsets share one getter and one setter, told apart by an index that the
 * property description binds. The defaults named there repeat the fields' initial values, and the
 * two must be changed together.
 */
#include <ryx/controls/windowed/calendar/calendar_settings.h>

namespace ryx {

// Finds the position `i` that the value replaces, then joins what lies before it, the value and
// what lies after it. With the value "12", "(d)" gives "(12)", "abc" gives "ab12" and "/d" gives
// "/d12".
std::string RYXMaskedCellText(std::string_view mask, std::string_view value) {
    if (mask.empty()) mask = "d";
    // Counted from 1. A d right after a slash is an escaped letter, not the placeholder.
    const auto at = [mask](std::size_t i) { return i <= mask.size() ? mask[i - 1] : '\0'; };
    std::size_t i = 1;
    // Stopping at the last character makes it the one replaced when no placeholder turns up. The
    // bound is still needed, because the skip below can step past the end.
    while (i <= mask.size() && at(i) != 'd' && i != mask.size()) {
        ++i;
        // Skips the escaped d in the same step, before the loop's condition could take it for the
        // placeholder.
        if (at(i - 1) == '/' && at(i) == 'd') ++i;
    }
    std::string text(mask.substr(0, i - 1));
    text += value;
    // `i` counts from 1 and `substr` from 0, so this starts just after the replaced character. A
    // position at or past the end leaves nothing to add.
    if (i < mask.size()) text += mask.substr(i);
    return text;
}

// The cell

void TRYXCalendarCell::Describe(TClassBuilder<TRYXCalendarCell>& cell) {
    using T = TRYXCalendarCell;
    cell.Property("Font", &T::Font, &T::SetFont);
    cell.Property("Font3D", &T::Font3D, &T::SetFont3D);
    cell.Property("Bevel", &T::Bevel, &T::SetBevel);
    cell.Property("FillObject", &T::FillObject, &T::SetFillObject);
    cell.Property("Mask", &T::Mask, &T::SetMask);
    cell.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXAlignment::agCenter);
}

TRYXCalendarCell::TRYXCalendarCell() {
    // The setters of these four parts only assign to the part and announce nothing themselves, so
    // the cell relies on this to learn of their changes.
    Watch(font_, font3D_, bevel_, fillObject_);
}

void TRYXCalendarCell::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXCalendarCell*>(&source);
    // A source of another class is left to the base class.
    if (!other) return Inherited::Assign(source);
    font_.Assign(other->font_);
    font3D_.Assign(other->font3D_);
    bevel_.Assign(other->bevel_);
    fillObject_.Assign(other->fillObject_);
    mask_ = other->mask_;
}

// The header

void TRYXCalendarHeader::Describe(TClassBuilder<TRYXCalendarHeader>& header) {
    using T = TRYXCalendarHeader;
    // Getter and setter are bound separately, so each property below must pass the same index to
    // both.
    const auto boolean = [](int index) { return Indexed(&T::GetBoolean, index); };
    const auto setBoolean = [](int index) { return Indexed(&T::SetBoolean, index); };
    header.Property("Style", &T::Style, &T::SetStyle);
    header.Property("Elements", &T::Elements, &T::SetElements)
        .Default(TRYXHeaderElements{TRYXHeaderElement::heMonthName});
    header.Property("UseLongMonthNames", boolean(kUseLongMonthNames), setBoolean(kUseLongMonthNames)).Default(true);
    header.Property("ButtonsToText", boolean(kButtonsToText), setBoolean(kButtonsToText)).Default(false);
    header.Property("RepeatedBtnClick", boolean(kRepeatedBtnClick), setBoolean(kRepeatedBtnClick)).Default(true);
    header.Property("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval).Default(100);
    header.Property("ButtonStyle", &T::ButtonStyle, &T::SetBtnStyle).Default(TRYXUserButtonStyle::ubsAutoDetect);
    header.Property("MinHeight", &T::MinHeight, &T::SetMinHeight).Default(16);
}

TRYXCalendarHeader::TRYXCalendarHeader() {
    // `SetStyle` only assigns to the nested cell, so the header hears of a new look through this.
    Watch(style_);
}

void TRYXCalendarHeader::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXCalendarHeader*>(&source);
    if (!other) return Inherited::Assign(source);
    elements_ = other->elements_;
    style_.Assign(other->style_);
    useLongMonthNames_ = other->useLongMonthNames_;
    buttonsToText_ = other->buttonsToText_;
    repeatedBtnClick_ = other->repeatedBtnClick_;
    buttonStyle_ = other->buttonStyle_;
}

bool TRYXCalendarHeader::GetBoolean(int index) const {
    switch (index) {
        case kUseLongMonthNames: return useLongMonthNames_;
        case kButtonsToText: return buttonsToText_;
        case kRepeatedBtnClick: return repeatedBtnClick_;
        // An unknown index reads as false, and `SetBoolean` ignores it.
        default: return false;
    }
}

void TRYXCalendarHeader::SetBoolean(int index, bool value) {
    switch (index) {
        case kUseLongMonthNames: return ChangeTo(useLongMonthNames_, value);
        case kButtonsToText: return ChangeTo(buttonsToText_, value);
        case kRepeatedBtnClick: return ChangeTo(repeatedBtnClick_, value);
        default: return;
    }
}

void TRYXCalendarHeader::SetBtnStyle(TRYXUserButtonStyle style) {
    // `SetField` stands first so that the style is stored even while the month buttons are hidden;
    // with the tests swapped, the short circuit would drop it.
    if (SetField(buttonStyle_, style) && elements_.Contains(TRYXHeaderElement::heMonthBtns)) Change();
}

void TRYXCalendarHeader::SetMinHeight(int height) {
    // A low value is not raised to the limit: setting 5 on a height of 16 leaves 16.
    if (height >= kLeastHeight) ChangeTo(minHeight_, height);
}

// The alarm

void TRYXAlarmObject::Describe(TClassBuilder<TRYXAlarmObject>& alarm) {
    using T = TRYXAlarmObject;
    const auto boolean = [](int index) { return Indexed(&T::GetBoolean, index); };
    const auto setBoolean = [](int index) { return Indexed(&T::SetBoolean, index); };
    // Switches and offsets are numbered separately, both from 0: `kEnabled` and `kOffsetDays` are
    // the same number, so an index means something only with its own pair of accessors.
    const auto offset = [](int index) { return Indexed(&T::GetOffset, index); };
    const auto setOffset = [](int index) { return Indexed(&T::SetOffset, index); };
    alarm.Property("Enabled", boolean(kEnabled), setBoolean(kEnabled)).Default(false);
    alarm.Property("RegardHours", boolean(kRegardHours), setBoolean(kRegardHours)).Default(true);
    alarm.Property("RegardMinutes", boolean(kRegardMinutes), setBoolean(kRegardMinutes)).Default(false);
    alarm.Property("Alarm", &T::Alarm, &T::SetAlarm).Default(TRYXAlarmMode::amOn);
    alarm.Property("OffsetDays", offset(kOffsetDays), setOffset(kOffsetDays)).Default(0);
    alarm.Property("OffsetMonths", offset(kOffsetMonths), setOffset(kOffsetMonths)).Default(0);
    alarm.Property("OffsetHours", offset(kOffsetHours), setOffset(kOffsetHours)).Default(0);
    alarm.Property("OffsetMinutes", offset(kOffsetMinutes), setOffset(kOffsetMinutes)).Default(0);
}

void TRYXAlarmObject::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXAlarmObject*>(&source);
    if (!other) return Inherited::Assign(source);
    enabled_ = other->enabled_;
    regardHours_ = other->regardHours_;
    regardMinutes_ = other->regardMinutes_;
    alarm_ = other->alarm_;
    // The count has to match the size of `offsets_` and the bound in `Offset`.
    for (int i = 0; i < 4; ++i) offsets_[i] = other->offsets_[i];
}

// Maps an index to its field, or to null for an unknown one, so that reading and writing share a
// single table.
bool* TRYXAlarmObject::Boolean(int index) {
    switch (index) {
        case kEnabled: return &enabled_;
        case kRegardHours: return &regardHours_;
        case kRegardMinutes: return &regardMinutes_;
        default: return nullptr;
    }
}

int* TRYXAlarmObject::Offset(int index) {
    // The index is the position in the array, so the `kOffset` constants must stay within 0 to 3.
    return index >= 0 && index < 4 ? &offsets_[index] : nullptr;
}

bool TRYXAlarmObject::GetBoolean(int index) const {
    // The cast only lets the const getter use the shared lookup; nothing is written through the
    // pointer.
    const bool* value = const_cast<TRYXAlarmObject*>(this)->Boolean(index);
    return value && *value;
}

void TRYXAlarmObject::SetBoolean(int index, bool value) {
    if (bool* field = Boolean(index)) ChangeTo(*field, value);
}

int TRYXAlarmObject::GetOffset(int index) const {
    const int* value = const_cast<TRYXAlarmObject*>(this)->Offset(index);
    // An unknown index gives 0, the same as an offset that was not set.
    return value ? *value : 0;
}

void TRYXAlarmObject::SetOffset(int index, int value) {
    // `ChangeTo` works on the field itself through the pointer, and an unknown index changes
    // nothing.
    if (int* field = Offset(index)) ChangeTo(*field, value);
}

}  // namespace ryx
