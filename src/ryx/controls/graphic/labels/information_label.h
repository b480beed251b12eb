#pragma once

#include <ryx/controls/graphic/labels/base_label.h>
#include <ryx/foundation/controls/bevel_part.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/system/system_info.h>

#include <cstdint>

namespace ryx {

/// A label that shows a fact about the system: a caption, tabs, and the value. It keeps the lock keys and the time up
/// to date by itself, and holds a timer of the pool for that.
class RYX_API TRYXInformationLabel : public TRYXBaseLabel, public TRYXBevelPart<TRYXInformationLabel> {
    RYX_CLASS(TRYXInformationLabel, TRYXBaseLabel)
    static void Describe(TClassBuilder<TRYXInformationLabel>&);

public:
    explicit TRYXInformationLabel(const TInit& init);

    TRYXInfoType Info() const { return info_; }
    void SetInfo(TRYXInfoType info);

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// Whether the item's own name stands in place of `Caption`.
    bool UseStandardCaption() const { return useStandardCaption_; }
    void SetUseStandardCaption(bool use) { ChangeTo(useStandardCaption_, use); }

    /// The number of tabs before the value. It counts as unsigned, so -1 is 255.
    std::int8_t InsertTabs() const { return insertTabs_; }
    void SetInsertTabs(std::int8_t count) { ChangeTo(insertTabs_, count); }

    /// After how many of the tabs a colon stands; -1 for none.
    std::int8_t InsertColon() const { return insertColon_; }
    void SetInsertColon(std::int8_t place) { ChangeTo(insertColon_, place); }

    /// What a number is divided by, unless it is 0.
    int DividerValue() const { return divider_; }
    void SetDividerValue(int divider) { ChangeTo(divider_, divider); }

    /// The pattern for `itCurrentDateTime`.
    const std::string& DateTimeFormat() const { return dateTimeFormat_; }
    void SetDateTimeFormat(const std::string& format);

    /// A mask for numbers, applied from the right: "0" takes a digit or fills one in, and any other character is
    /// inserted. "0,000,000" shows 1234567 as "1,234,567".
    const std::string& NumberFormat() const { return numberFormat_; }
    void SetNumberFormat(const std::string& format);

    /// The whole text, with the value of this moment.
    std::string ReturnCaption() const;

    void GetChange(TObject* sender) override;

protected:
    std::optional<TSize> WantedSize() override;
    void AfterConstruction() override;
    void Paint() override;

private:
    std::string Heading() const;
    std::string Value() const;
    void GetTimer(TObject* sender);

    TRYX3DCaption font3D_;
    std::string dateTimeFormat_;
    std::string numberFormat_;
    std::string valueAtLastTick_;
    TRYXPoolTimer timer_{*this, {this, &TRYXInformationLabel::GetTimer}};
    int divider_ = 0;
    TRYXInfoType info_ = TRYXInfoType::itUser;
    std::int8_t insertTabs_ = 1;
    std::int8_t insertColon_ = -1;
    bool useStandardCaption_ = true;
};

}  // namespace ryx
