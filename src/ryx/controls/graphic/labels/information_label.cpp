/*
 * Shows a system fact as a heading and a value, both built afresh each time the label is measured
 * or painted. `SetInfo` picks the item and starts or stops the timer, and `GetTimer` resizes and
 * repaints only when the value has changed since the last tick.
 */
#include <ryx/controls/graphic/labels/information_label.h>

#include <ryx/platform/runtime/format_settings.h>

#include <ranges>

namespace ryx {

using enum TRYXInfoType;

namespace {

// The lock keys are polled four times as often as the clock, so a key press shows sooner.
constexpr int kLockKeyInterval = 250;
constexpr int kClockInterval = 1000;

// Decides which items `NumberFormat` applies to. An item not listed is shown as it comes, and a
// new format does not repaint it.
bool IsNumeric(TRYXInfoType item) {
    return IsOneOf(item, itCurrentDiskFree32, itCurrentDiskSize32, itVersion, itColorDepth, itScreenSaverDelay,
                   itMemSize, itFreeSysRes, itFreeGDIRes, itFreeUserRes, itMajorVerNr32, itBuildNr32, itMemLoaded32,
                   itMemFree32, itMemPageFree32, itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32, itPlatformID32,
                   itProcessorCont32, itDOSVersion);
}

// Walks the mask from its right end, with `remaining` counting the digits not yet passed. "1234"
// with "0,000" passes three digits, inserts the comma at 1 and passes the last, giving "1,234";
// "7" with "000" gives "007". Digits beyond the mask stay, so an empty mask changes nothing.
std::string Masked(std::string digits, std::string_view mask) {
    std::size_t remaining = digits.size();
    for (const char c : mask | std::views::reverse) {
        if (c == '0' && remaining > 0) {
            --remaining;
        } else {
            // Inserting here moves only characters already dealt with, so `remaining` stays valid.
            digits.insert(remaining, 1, c);
        }
    }
    return digits;
}

}  // namespace

void TRYXInformationLabel::Describe(TClassBuilder<TRYXInformationLabel>& label) {
    using T = TRYXInformationLabel;
    label.Publish("About", "Align");
    label.Property("Info", &T::Info, &T::SetInfo);
    label.Publish("AutoSize");
    label.Property("Font3D", &T::Font3D, &T::SetFont3D);
    label.Publish("Font");
    label.Property("InsertTabs", &T::InsertTabs, &T::SetInsertTabs).Default(1);
    label.Property("DividerValue", &T::DividerValue, &T::SetDividerValue).Default(0);
    label.Property("UseStandardCaption", &T::UseStandardCaption, &T::SetUseStandardCaption).Default(true);
    label.Property("InsertColon", &T::InsertColon, &T::SetInsertColon).Default(-1);
    label.Property("Bevel", &T::Bevel, &T::SetBevel);
    // The initial value is read from the format settings at run time, so there is no fixed default
    // to declare.
    label.Property("DateTimeFormat", &T::DateTimeFormat, &T::SetDateTimeFormat).NoDefault();
    label.Property("NumberFormat", &T::NumberFormat, &T::SetNumberFormat);
    label.Publish("Alignment", "Caption", "Color", "Enabled", "Transparent", "ParentFont", "ParentColor", "ShowHint",
                  "ParentShowHint", "ShowAccelChar", "Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseEnter",
                  "OnMouseExit", "OnMouseMove", "OnMouseUp");
}

TRYXInformationLabel::TRYXInformationLabel(const TInit& init)
    : TRYXBaseLabel(init), dateTimeFormat_(FormatSettings().ShortDateFormat) {
    font3D_.OnChange = {this, &TRYXInformationLabel::FontChange};
    Watch(Bevel());
}

void TRYXInformationLabel::AfterConstruction() {
    Inherited::AfterConstruction();
    timer_.Acquire(kClockInterval);
    CorrectBounds();
}

void TRYXInformationLabel::SetInfo(TRYXInfoType info) {
    if (!SetField(info_, info)) return;
    if (IsOneOf(info, itNumLock, itCapsLock, itScroll)) {
        timer_.Start(kLockKeyInterval);
    } else if (info == itCurrentDateTime) {
        timer_.Start(kClockInterval);
    } else {
        timer_.Stop();
    }
    // A value kept from the previous item must not be compared with the new item's at the next
    // tick.
    valueAtLastTick_.clear();
    GetChange(nullptr);
}

void TRYXInformationLabel::SetDateTimeFormat(const std::string& format) {
    // The format is stored in any case, but only the date and time item has to be shown again.
    if (SetField(dateTimeFormat_, format) && info_ == itCurrentDateTime) GetChange(nullptr);
}

void TRYXInformationLabel::SetNumberFormat(const std::string& format) {
    if (SetField(numberFormat_, format) && IsNumeric(info_)) GetChange(nullptr);
}

std::string TRYXInformationLabel::ReturnCaption() const {
    return Heading() + Value();
}

std::string TRYXInformationLabel::Heading() const {
    std::string heading = useStandardCaption_ ? RYXSIInfoToString(info_) : Caption();
    const int tabs = static_cast<std::uint8_t>(insertTabs_);
    // Runs once more than there are tabs, so that a colon can also stand before the first. With
    // one tab, place 0 gives ":" and then the tab, place 1 the tab and then ":"; a place beyond
    // the tabs adds no colon.
    for (int tab = 0; tab <= tabs; ++tab) {
        if (tab > 0) heading += '\t';
        if (tab == insertColon_) heading += ':';
    }
    if (tabs == 0 && !Caption().empty()) heading += ' ';
    return heading;
}

std::string TRYXInformationLabel::Value() const {
    const std::string value = GetSystemInfoString(info_, divider_, dateTimeFormat_);
    return IsNumeric(info_) ? Masked(value, numberFormat_) : value;
}

void TRYXInformationLabel::GetTimer(TObject*) {
    if (SetField(valueAtLastTick_, Value())) GetChange(nullptr);
}

void TRYXInformationLabel::GetChange(TObject*) {
    CorrectBounds();
    Invalidate();
}

std::optional<TSize> TRYXInformationLabel::WantedSize() {
    if (!AutoSize() || IsReading()) return std::nullopt;
    const TSize size = MeasureText(ReturnCaption(), font3D_, BevelExt(), GetOptionsFlag());
    return TSize{size.Width + ControlGap(), size.Height};
}

void TRYXInformationLabel::Paint() {
    // `PaintGround` is evaluated as an argument, so the ground and bevel are finished before the
    // text is drawn over them.
    if (!IsLoading()) DrawLabelText(ReturnCaption(), font3D_, PaintGround(Bevel(), FrameRect()));
}

}  // namespace ryx
