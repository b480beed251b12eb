#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/date_time.h>

#include <cstdint>
#include <optional>

namespace ryx {

/// One date and time, published as its six parts so that it can be set in a designer and kept in a form file. At first
/// it is 1 January 1990, 00:00:00.
///
/// A part that would make a date or a time that does not exist raises `EConvertError` and leaves the value as it was.
/// While the component that holds it is being read from a form file, the parts are only kept, and the value is made
/// from all six of them once the component is loaded: a stored 29 February then meets its own year.
class RYX_API TRYXDateTime : public TRYXObject {
    RYX_CLASS(TRYXDateTime, TRYXObject)
    static void Describe(TClassBuilder<TRYXDateTime>&);

public:
    TRYXDateTime() = default;
    /// One that a component holds, and that hears when its holder is loaded.
    explicit TRYXDateTime(TComponent& holder) { holder_.emplace(*this, holder); }

    void Assign(const TPersistent& source) override;

    TDateTime DateTime() const {
        Settle();
        return value_;
    }
    /// Stores a value that differs.
    void SetDateTime(TDateTime value);

    std::uint8_t Day() const { return Parts().day; }
    void SetDay(std::uint8_t day);
    std::uint8_t Month() const { return Parts().month; }
    void SetMonth(std::uint8_t month);
    int Year() const { return Parts().year; }
    void SetYear(int year);
    std::uint8_t Hour() const { return Parts().hour; }
    void SetHour(std::uint8_t hour);
    std::uint8_t Minute() const { return Parts().minute; }
    void SetMinute(std::uint8_t minute);
    std::uint8_t Second() const { return Parts().second; }
    void SetSecond(std::uint8_t second);

private:
    struct TParts {
        int year = 1990;
        std::uint8_t month = 1;
        std::uint8_t day = 1;
        std::uint8_t hour = 0;
        std::uint8_t minute = 0;
        std::uint8_t second = 0;
    };

    class THolderLink final : public TComponentPart {
    public:
        THolderLink(TRYXDateTime& value, TComponent& holder) : TComponentPart(holder), value_(value) {}
        bool HolderLoading() const { return Holder().IsLoading(); }

    private:
        void HolderLoaded() override { value_.EncodeLoadedParts(); }
        TRYXDateTime& value_;
    };

    TParts Parts() const;
    /// The parts read so far, while the holder is being loaded; otherwise empty.
    TParts* Pending();
    void SetDate(TParts parts);
    void SetTimeOfDay(TParts parts);
    void EncodeLoadedParts();
    /// Makes the value from the parts read once the holder has stopped loading, which its own `Loaded` already sees.
    /// Parts that make no date stay for the end of loading to refuse.
    void Settle() const;
    template <class Part>
    void SetPart(Part TParts::*field, Part value, void (TRYXDateTime::*apply)(TParts));

    TDateTime value_ = EncodeDate(1990, 1, 1);
    std::optional<TParts> pending_;
    std::optional<THolderLink> holder_;
};

}  // namespace ryx
