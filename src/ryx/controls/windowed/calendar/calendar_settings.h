#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/drawing/alignment.h>
#include <ryx/foundation/drawing/button_drawing.h>
#include <ryx/foundation/styles/bevel.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/fill_object.h>
#include <ryx/platform/graphics/font.h>

#include <string>
#include <string_view>

// The looks and settings of a month calendar that the designer edits and form files store.

namespace ryx {

/// What the header line of a calendar shows.
RYX_ENUM(TRYXHeaderElement, heMonthName, heMonthBtns, heYear, heYearBtns);
using TRYXHeaderElements = TSet<TRYXHeaderElement>;

/// Whether an alarm rings before, on or after its day.
RYX_ENUM(TRYXAlarmMode, amBefore, amOn, amAfter);

/// The text of a cell: `value` put in place of the mask's placeholder, the first lower-case d that does not follow a
/// slash. An empty mask is "d". A mask without a placeholder gives its last character up to the value, and one whose
/// scan runs past its end gets the value appended.
RYX_API std::string RYXMaskedCellText(std::string_view mask, std::string_view value);

/// The look of one kind of calendar cell, with the mask for its text.
class RYX_API TRYXCalendarCell : public TRYXObject {
    RYX_CLASS(TRYXCalendarCell, TRYXObject)
    static void Describe(TClassBuilder<TRYXCalendarCell>&);

public:
    TRYXCalendarCell();

    /// Copies font, 3D font, bevel, fill and mask; the alignment stays.
    void Assign(const TPersistent& source) override;

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& caption) { font3D_.Assign(caption); }

    TRYXBevel& Bevel() { return bevel_; }
    const TRYXBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXBevel& bevel) { bevel_.Assign(bevel); }

    TRYXFillObject& FillObject() { return fillObject_; }
    const TRYXFillObject& FillObject() const { return fillObject_; }
    void SetFillObject(const TRYXFillObject& fill) { fillObject_.Assign(fill); }

    /// See `RYXMaskedCellText`.
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask) { ChangeTo(mask_, mask); }

    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment) { ChangeTo(alignment_, alignment); }

private:
    TFont font_;
    TRYX3DCaption font3D_;
    TRYXBevel bevel_;
    TRYXFillObject fillObject_;
    std::string mask_;
    TRYXAlignment alignment_ = TRYXAlignment::agCenter;
};

/// The header line of a calendar: its look, what it shows, and how its four buttons behave.
class RYX_API TRYXCalendarHeader : public TRYXObject {
    RYX_CLASS(TRYXCalendarHeader, TRYXObject)
    static void Describe(TClassBuilder<TRYXCalendarHeader>&);

public:
    static constexpr int kUseLongMonthNames = 0;
    static constexpr int kButtonsToText = 1;
    static constexpr int kRepeatedBtnClick = 2;
    /// `MinHeight` refuses less.
    static constexpr int kLeastHeight = 8;

    TRYXCalendarHeader();

    /// Copies all but `RepeatingInterval` and `MinHeight`.
    void Assign(const TPersistent& source) override;

    TRYXCalendarCell& Style() { return style_; }
    const TRYXCalendarCell& Style() const { return style_; }
    void SetStyle(const TRYXCalendarCell& style) { style_.Assign(style); }

    TRYXHeaderElements Elements() const { return elements_; }
    void SetElements(TRYXHeaderElements elements) { ChangeTo(elements_, elements); }

    /// The three switches, by the indices above.
    bool GetBoolean(int index) const;
    void SetBoolean(int index, bool value);

    bool UseLongMonthNames() const { return useLongMonthNames_; }
    /// The buttons stand beside the title instead of at the edges.
    bool ButtonsToText() const { return buttonsToText_; }
    /// Whether a held button repeats its click.
    bool RepeatedBtnClick() const { return repeatedBtnClick_; }

    /// Milliseconds between repeats. Changing it announces nothing: the next paint hands it to the buttons.
    int RepeatingInterval() const { return repeatingInterval_; }
    void SetRepeatingInterval(int interval) { repeatingInterval_ = interval; }

    /// Announced only while the month buttons show.
    TRYXUserButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetBtnStyle(TRYXUserButtonStyle style);

    /// At least `kLeastHeight`; a smaller height is ignored.
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int height);

private:
    TRYXCalendarCell style_;
    TRYXHeaderElements elements_{TRYXHeaderElement::heMonthName};
    int repeatingInterval_ = 100;
    int minHeight_ = 16;
    TRYXUserButtonStyle buttonStyle_ = TRYXUserButtonStyle::ubsAutoDetect;
    bool useLongMonthNames_ = true;
    bool buttonsToText_ = false;
    bool repeatedBtnClick_ = true;
};

/// When the alarm of a special-date group would ring. The calendar keeps these settings and acts on none of them.
class RYX_API TRYXAlarmObject : public TRYXObject {
    RYX_CLASS(TRYXAlarmObject, TRYXObject)
    static void Describe(TClassBuilder<TRYXAlarmObject>&);

public:
    static constexpr int kEnabled = 0;
    static constexpr int kRegardHours = 1;
    static constexpr int kRegardMinutes = 2;

    static constexpr int kOffsetDays = 0;
    static constexpr int kOffsetMonths = 1;
    static constexpr int kOffsetHours = 2;
    static constexpr int kOffsetMinutes = 3;

    void Assign(const TPersistent& source) override;

    bool GetBoolean(int index) const;
    void SetBoolean(int index, bool value);

    TRYXAlarmMode Alarm() const { return alarm_; }
    void SetAlarm(TRYXAlarmMode alarm) { ChangeTo(alarm_, alarm); }

    int GetOffset(int index) const;
    void SetOffset(int index, int value);

private:
    bool* Boolean(int index);
    int* Offset(int index);

    int offsets_[4] = {};
    TRYXAlarmMode alarm_ = TRYXAlarmMode::amOn;
    bool enabled_ = false;
    bool regardHours_ = true;
    bool regardMinutes_ = false;
};

}  // namespace ryx
