/*
 * Keeps the texts of a trip wizard in step with its calendar and track bar. The handlers read the
 * controls afresh through `Plan` and `ShowPlan`, and the form stores nothing but whether the trip
 * was booked.
 */
#include "trip_form.h"

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/controls/windowed/status/status_bar.h>
#include <ryx/controls/windowed/track/track_bar.h>
#include <ryx/controls/windowed/wizard/wizard.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/format.h>

using namespace ryx;

// The form file refers to the handlers by these strings, so a name changed here must change there
// as well.
void TTripForm::Describe(TClassBuilder<TTripForm>& form) {
    form.Method("Start", &TTripForm::Start);
    form.Method("ShowPlan", &TTripForm::ShowPlan);
    form.Method("DaySelected", &TTripForm::DaySelected);
    form.Method("Book", &TTripForm::Book);
}

std::string TTripForm::Plan() const {
    const int nights = Component<TRYXTrackBar>("Nights").Position();
    const TDateTime day = Component<TRYXCalendar>("Calendar").GetDate();
    // The plural hangs on exactly 1: 1 gives "1 night", while 0 and 3 give "0 nights" and "3
    // nights".
    return Format("%s, %d night%s", FormatDateTime("dddd d mmmm yyyy", day), nights, nights == 1 ? "" : "s");
}

void TTripForm::Start(TObject* sender) {
    ShowPlan(sender);
}

/// Every page, day and number of nights comes here, so that the labels and the status bar never lag behind.
void TTripForm::ShowPlan(TObject*) {
    const auto& wizard = Component<TRYXAssist>("Wizard");
    const int nights = Component<TRYXTrackBar>("Nights").Position();
    Component<TControl>("NightsText").SetCaption(Format("%d night%s", nights, nights == 1 ? "" : "s"));
    Component<TControl>("Summary").SetCaption(Plan());

    TRYXStatusPanels& panels = Component<TRYXStatusBar>("Status").Panels();
    // Page indexes count from 0 and steps from 1, so page 2 is step 3. With no active page the
    // step is 0.
    const int step = wizard.ActivePage() ? wizard.ActivePage()->GetPageIndex() + 1 : 0;
    panels.Item(0).SetText(Format("Step %d of %d", step, wizard.GetCount()));
    panels.Item(1).SetText(Plan());
}

// Ignores the date it is given, as `Plan` asks the calendar itself.
void TTripForm::DaySelected(TObject* sender, TDateTime) {
    ShowPlan(sender);
}

void TTripForm::Book(TObject*, bool&) {
    // Set before `Close`, so that code that runs during the closing already finds `Booked` true.
    booked_ = true;
    Component<TRYXStatusBar>("Status").Panels().Item(0).SetText("Booked");
    Close();
}
