#pragma once

#include "page.h"

namespace ryx::gallery {

/// The library's message box, the program's messages that it takes over, and the shell's folder browser.
class TMessageBoxesPage : public TPage {
    RYX_CLASS(TMessageBoxesPage, TPage)
    static void Describe(TClassBuilder<TMessageBoxesPage>&);

public:
    using TPage::TPage;

private:
    void ShowInformation(TObject* sender);
    void AskQuestion(TObject* sender);
    void ShowThroughRoutine(TObject* sender);
    void ChooseFolder(TObject* sender);

    void Say(std::string_view label, const std::string& text);
};

}  // namespace ryx::gallery
