/*
 * Runs the page's demonstrations through handlers that `Describe` publishes by name. The handlers
 * find their components by name and report in labels. `Start` gives the finder its folder and then
 * calls the same handlers that serve the page later, so the page opens with a search begun and
 * recent files listed. Searching and starting a program are each split in two: one handler sets
 * things going, and others tell how it ended.
 */
#include "pages/application_files.h"

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/forms/system/file_grep.h>
#include <ryx/forms/system/mru_list.h>
#include <ryx/forms/system/starter.h>
#include <ryx/forms/system/stop_watch.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/win32.h>

#include <cmath>

namespace ryx::gallery {

void TApplicationFilesPage::Describe(TClassBuilder<TApplicationFilesPage>& page) {
    using T = TApplicationFilesPage;
    page.Method("Start", &T::Start);
    page.Method("ShowEditMode", &T::ShowEditMode);
    page.Method("TimeWork", &T::TimeWork);
    page.Method("StartProgram", &T::StartProgram);
    page.Method("ProgramEnded", &T::ProgramEnded);
    page.Method("ProgramFailed", &T::ProgramFailed);
    page.Method("Search", &T::Search);
    page.Method("SearchDone", &T::SearchDone);
    page.Method("OpenAnother", &T::OpenAnother);
    page.Method("RecentChosen", &T::RecentChosen);
}

void TApplicationFilesPage::Start(TObject*) {
    // The Windows folder is there wherever the gallery runs.
    char windows[MAX_PATH] = {};
    // The buffer starts zeroed, so it still holds a terminated string if the call fails and writes
    // nothing.
    GetWindowsDirectoryA(windows, MAX_PATH);
    // This has to come before `Search`, which sets the masks but not the folder.
    Component<TRYXFileGrep>("Finder").SetDirs(windows);
    ShowEditMode(nullptr);
    Search(nullptr);
    for (int i = 0; i < 3; ++i) OpenAnother(nullptr);
}

void TApplicationFilesPage::ShowEditMode(TObject*) {
    const bool insert = RYXApplication().EditMode().Contains(TRYXEditMode::emInsert);
    Component<TRYXSimpleLabel>("EditMode").SetCaption(insert ? "Typing inserts" : "Typing overwrites");
}

/// Something that takes a moment, for the watch.
void TApplicationFilesPage::TimeWork(TObject*) {
    auto& watch = Component<TRYXStopWatch>("Watch");
    watch.Start();
    // `volatile` keeps the optimizer from dropping a loop whose sum nobody reads, which would
    // leave the watch nothing to time.
    volatile double sum = 0;
    for (int i = 1; i < 3'000'000; ++i) sum = sum + std::sqrt(static_cast<double>(i));
    watch.Stop();
}

void TApplicationFilesPage::StartProgram(TObject*) {
    Component<TRYXSimpleLabel>("Started").SetCaption("Running: close it to see its end told");
    Component<TRYXStarter>("Starter").Execute();
}

void TApplicationFilesPage::ProgramEnded(TObject*) {
    Component<TRYXSimpleLabel>("Started").SetCaption("The program has ended");
}

void TApplicationFilesPage::ProgramFailed(TObject*) {
    const int error = Component<TRYXStarter>("Starter").GetLastError();
    Component<TRYXSimpleLabel>("Started").SetCaption("It did not start: error " + std::to_string(error));
}

void TApplicationFilesPage::Search(TObject*) {
    auto& finder = Component<TRYXFileGrep>("Finder");
    finder.SetFileMasks(Component<TRYXEdit>("Masks").Text());
    // Emptied before the search begins, so that rows already in the list do not mix with new ones.
    Component<TRYXListBox>("Found").Items().Clear();
    // Set before `Grep`, so that a search that ends within that call does not have its count
    // overwritten.
    Component<TRYXSimpleLabel>("SearchState").SetCaption("Searching...");
    finder.Grep();
}

void TApplicationFilesPage::SearchDone(TObject*) {
    const int count = Component<TRYXFileGrep>("Finder").Results().Count();
    Component<TRYXSimpleLabel>("SearchState").SetCaption(std::to_string(count) + " found");
}

/// As an editor adds each file it opens.
void TApplicationFilesPage::OpenAnother(TObject*) {
    static constexpr const char* kNames[] = {"C:\\Letters\\to the bank.txt", "C:\\Letters\\to Aunt Mary.txt",
                                             "D:\\Projects\\Garden\\plan.txt", "C:\\Notes\\shopping.txt"};
    // Counting up before the lookup means that the three calls from `Start` add names 1, 2 and 3;
    // the fourth call wraps round to name 0, as 4 % 4 is 0.
    ++opened_;
    Component<TRYXMRUList>("Recent").Add(kNames[opened_ % 4]);
}

// The last parameter is left as the caller set it, so this handler takes no part in deciding on
// removal.
void TApplicationFilesPage::RecentChosen(TObject*, const std::string& value, bool&) {
    Component<TRYXSimpleLabel>("Chosen").SetCaption("Opened " + value);
}

}  // namespace ryx::gallery
