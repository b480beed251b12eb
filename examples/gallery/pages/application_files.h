/*
 * Declares a page whose handlers share almost no state: what they work on lives in the page's
 * components, which they look up by name.
 */
#pragma once

#include "page.h"

#include <string>

namespace ryx::gallery {

/// The program's settings, and components that time, start programs and find files.
class TApplicationFilesPage : public TPage {
    RYX_CLASS(TApplicationFilesPage, TPage)
    static void Describe(TClassBuilder<TApplicationFilesPage>&);

public:
    using TPage::TPage;

private:
    void Start(TObject* sender);
    void ShowEditMode(TObject* sender);
    void TimeWork(TObject* sender);
    void StartProgram(TObject* sender);
    void ProgramEnded(TObject* sender);
    void ProgramFailed(TObject* sender);
    void Search(TObject* sender);
    void SearchDone(TObject* sender);
    void OpenAnother(TObject* sender);
    void RecentChosen(TObject* sender, const std::string& value, bool& remove);

    // Calls of `OpenAnother` so far; it is raised before use, and its remainder by 4 picks the
    // next name.
    int opened_ = 0;
};

}  // namespace ryx::gallery
