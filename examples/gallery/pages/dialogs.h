#pragma once

#include "page.h"

namespace ryx::gallery {

/// The dialogs that build their form each time they open, and the edits whose button opens one.
class TDialogsPage : public TPage {
    RYX_CLASS(TDialogsPage, TPage)
    static void Describe(TClassBuilder<TDialogsPage>&);

public:
    using TPage::TPage;

private:
    void OpenAbout(TObject* sender);
    void OpenDirectory(TObject* sender);
    void OpenTips(TObject* sender);
    void OpenWindowList(TObject* sender);
    void OpenCalendar(TObject* sender);
    void ShowLicence(TObject* sender);

    void Say(std::string_view label, const std::string& text);
};

}  // namespace ryx::gallery
