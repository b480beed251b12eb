#pragma once

#include <ryx/controls/graphic/buttons/mm_button.h>
#include <ryx/platform/ui/form.h>

#include <vector>

#include "page.h"

namespace ryx::gallery {

/// The gallery's window: a navigation bar, and one page at a time.
class TMainForm : public TForm {
    RYX_CLASS(TMainForm, TForm)
    static void Describe(TClassBuilder<TMainForm>&);

public:
    using TForm::TForm;

    /// Frees the page on show and makes that of `Pages()[index]`, so that only what can be seen is running.
    TPage& OpenPage(int index);

private:
    void Start(TObject* sender);
    void TurnPage(TObject* sender, WORD& key, TShiftState shift);
    void AddTab(int index);
    void SetUpTabScroll();
    void ScrollTabsTo(int position);
    void ShowTab(int index);
    bool MouseWheel(TShiftState shift, int notches, TPoint point) override;

    std::vector<TRYXMMButton*> tabs_;
    TWeakPtr<TPage> page_;
    int pageIndex_ = 0;
};

}  // namespace ryx::gallery
