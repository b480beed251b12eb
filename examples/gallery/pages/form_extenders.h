#pragma once

#include <ryx/platform/components/strings.h>

#include "page.h"

namespace ryx::gallery {

/// Components that add to the form that holds them: limits to its size, snapping, the caption, a shadow, the system
/// menu and the background.
class TFormExtendersPage : public TPage {
    RYX_CLASS(TFormExtendersPage, TPage)
    static void Describe(TClassBuilder<TFormExtendersPage>&);

public:
    using TPage::TPage;

private:
    void ShowDropped(TObject* sender, int count, int x, int y, TStrings& files);
    void OpenExtendedForm(TObject* sender);
    void Start(TObject* sender);
    void OpenStyledForm(TObject* sender);
    void OpenShadowForm(TObject* sender);
    void OpenSysMenuForm(TObject* sender);
    void PositionCursor(TObject* sender);
    void FenceCursor(TObject* sender);
    void ReleaseCursor(TObject* sender);
    void NextForm(TObject* sender);

    /// A small form of its own for an extender that acts on a whole window. It is made hidden, at the start; the
    /// fills show theirs inside a form display.
    TForm& DemoForm(const std::string& name, const std::string& caption);
};

}  // namespace ryx::gallery
