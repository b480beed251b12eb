#pragma once

#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/ui/form.h>

#include <string>

/// Plans a trip in three steps: the day of leaving, the number of nights, and a last look before booking.
class TTripForm : public ryx::TForm {
    RYX_CLASS(TTripForm, ryx::TForm)
    static void Describe(ryx::TClassBuilder<TTripForm>&);

public:
    using TForm::TForm;

    /// "Monday 4 January 2027, 3 nights": what the last page and the status bar show.
    std::string Plan() const;

    /// Whether the wizard was finished; the form closes then.
    bool Booked() const { return booked_; }

private:
    void Start(ryx::TObject* sender);
    void ShowPlan(ryx::TObject* sender);
    void DaySelected(ryx::TObject* sender, ryx::TDateTime date);
    void Book(ryx::TObject* sender, bool& cancel);

    bool booked_ = false;
};
