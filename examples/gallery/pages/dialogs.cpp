/*
 * Opens the page's dialog components on request, with the page passed to each, and shows what was
 * chosen. The handlers work alone and share only `Say`, which writes a result into a named
 * control.
 */
#include "pages/dialogs.h"

#include <ryx/forms/dialogs/about_dialog.h>
#include <ryx/forms/dialogs/calendar_dialog.h>
#include <ryx/forms/dialogs/directory_dialog.h>
#include <ryx/forms/dialogs/tip_dialog.h>
#include <ryx/forms/dialogs/window_list_dialog.h>
#include <ryx/platform/ui/message_dialog.h>

namespace ryx::gallery {

void TDialogsPage::Describe(TClassBuilder<TDialogsPage>& page) {
    using T = TDialogsPage;
    page.Method("OpenAbout", &T::OpenAbout);
    page.Method("OpenDirectory", &T::OpenDirectory);
    page.Method("OpenTips", &T::OpenTips);
    page.Method("OpenWindowList", &T::OpenWindowList);
    page.Method("OpenCalendar", &T::OpenCalendar);
    page.Method("ShowLicence", &T::ShowLicence);
}

void TDialogsPage::OpenAbout(TObject*) {
    Component<TRYXAboutDlg>("About").ExecuteEnh(this);
}

void TDialogsPage::ShowLicence(TObject*) {
    ShowMessage("The gallery may be copied freely.");
}

void TDialogsPage::OpenDirectory(TObject*) {
    auto& dialog = Component<TRYXDirDlg>("Directory");
    // The path is read only after a true result, so a cancelled dialog leaves the earlier choice
    // on show. The window list and the calendar follow the same rule.
    if (dialog.ExecuteEnh(this)) Say("DirectoryChosen", dialog.Path());
}

void TDialogsPage::OpenTips(TObject*) {
    auto& tips = Component<TRYXTipDlg>("Tips");
    tips.ExecuteEnh(this, TRYXTipsDialogMode::moNormal);
    // Written however the dialog was closed, because the label tells of a setting and not of a
    // choice that could be cancelled.
    Say("TipsAtStart", tips.ShowAtStart() ? "Shown at every start" : "Not shown at start");
}

void TDialogsPage::OpenWindowList(TObject*) {
    auto& list = Component<TRYXWindowListDlg>("WindowList");
    if (list.ExecuteEnh(this)) Say("WindowPicked", list.SelectedForm()->Caption());
}

void TDialogsPage::OpenCalendar(TObject*) {
    auto& calendar = Component<TRYXCalendarDlg>("Calendar");
    if (calendar.ExecuteEnh(this)) Say("DatePicked", calendar.Date());
}

void TDialogsPage::Say(std::string_view label, const std::string& text) {
    // Looking the label up as a plain `TControl` lets the form file use whichever control class it
    // likes, as long as the name matches.
    Component<TControl>(label).SetCaption(text);
}

}  // namespace ryx::gallery
