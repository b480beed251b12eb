#include <ryx/forms/system/date_time_value.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

using T = TRYXDateTime;

void TRYXDateTime::Describe(TClassBuilder<TRYXDateTime>& value) {
    value.Property("Day", &T::Day, &T::SetDay).Default(std::uint8_t{1});
    value.Property("Month", &T::Month, &T::SetMonth).Default(std::uint8_t{1});
    value.Property("Year", &T::Year, &T::SetYear).Default(1990);
    value.Property("Hour", &T::Hour, &T::SetHour).Default(std::uint8_t{0});
    value.Property("Minute", &T::Minute, &T::SetMinute).Default(std::uint8_t{0});
    value.Property("Second", &T::Second, &T::SetSecond).Default(std::uint8_t{0});
}

void TRYXDateTime::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXDateTime*>(&source);
    if (!other) return Inherited::Assign(source);
    if (other == this) return;
    pending_.reset();
    SetDateTime(other->value_);
}

void TRYXDateTime::SetDateTime(TDateTime value) {
    pending_.reset();
    ChangeTo(value_, value);
}

void TRYXDateTime::Settle() const {
    if (!pending_ || (holder_ && holder_->HolderLoading())) return;
    try {
        // The parts read stand for the value; making it from them changes what the object is, not what it says.
        const_cast<TRYXDateTime*>(this)->EncodeLoadedParts();
    } catch (const EConvertError&) {
    }
}

TRYXDateTime::TParts TRYXDateTime::Parts() const {
    Settle();
    if (pending_) return *pending_;
    const TDateParts date = DecodeDate(value_);
    const TTimeParts time = DecodeTime(value_);
    return {date.Year,
            static_cast<std::uint8_t>(date.Month),
            static_cast<std::uint8_t>(date.Day),
            static_cast<std::uint8_t>(time.Hour),
            static_cast<std::uint8_t>(time.Minute),
            static_cast<std::uint8_t>(time.Second)};
}

TRYXDateTime::TParts* TRYXDateTime::Pending() {
    if (!holder_ || !holder_->HolderLoading()) return nullptr;
    if (!pending_) pending_ = Parts();
    return &*pending_;
}

// A new date drops the milliseconds; a new time of day keeps them.

void TRYXDateTime::SetDate(TParts parts) {
    const TDateTime date = EncodeDate(parts.year, parts.month, parts.day);
    const TDateTime time = EncodeTime(parts.hour, parts.minute, parts.second);
    SetDateTime(CombineDateTime(date, time));
}

void TRYXDateTime::SetTimeOfDay(TParts parts) {
    const int milliseconds = DecodeTime(value_).Millisecond;
    const TDateTime time = EncodeTime(parts.hour, parts.minute, parts.second, milliseconds);
    SetDateTime(CombineDateTime(value_, time));
}

void TRYXDateTime::EncodeLoadedParts() {
    if (!pending_) return;
    const TParts parts = *pending_;
    SetDate(parts);
    pending_.reset();
}

template <class Part>
void TRYXDateTime::SetPart(Part TParts::*field, Part value, void (TRYXDateTime::*apply)(TParts)) {
    if (TParts* parts = Pending()) {
        parts->*field = value;
        return;
    }
    TParts parts = Parts();
    if (parts.*field == value) return;
    parts.*field = value;
    // Parts read that made no date are mended by a whole new date only.
    if (pending_) apply = &T::SetDate;
    (this->*apply)(parts);
}

void TRYXDateTime::SetDay(std::uint8_t day) {
    SetPart(&TParts::day, day, &T::SetDate);
}
void TRYXDateTime::SetMonth(std::uint8_t month) {
    SetPart(&TParts::month, month, &T::SetDate);
}
void TRYXDateTime::SetYear(int year) {
    SetPart(&TParts::year, year, &T::SetDate);
}
void TRYXDateTime::SetHour(std::uint8_t hour) {
    SetPart(&TParts::hour, hour, &T::SetTimeOfDay);
}
void TRYXDateTime::SetMinute(std::uint8_t minute) {
    SetPart(&TParts::minute, minute, &T::SetTimeOfDay);
}
void TRYXDateTime::SetSecond(std::uint8_t second) {
    SetPart(&TParts::second, second, &T::SetTimeOfDay);
}

}  // namespace ryx
