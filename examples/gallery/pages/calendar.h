#pragma once

#include <ryx/controls/windowed/calendar/custom_calendar.h>

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all: the dates are fixed, so that the pictures stay the same from day to day.
class TCalendarPage : public TPage {
    RYX_CLASS(TCalendarPage, TPage)
    static void Describe(TClassBuilder<TCalendarPage>&);

public:
    using TPage::TPage;
};

inline void TCalendarPage::Describe(TClassBuilder<TCalendarPage>&) {}

}  // namespace ryx::gallery
