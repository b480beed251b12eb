#pragma once

#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/foundation/core/ryx_application.h>

#include "support/test_bed.h"

namespace ryx::test {

/// A single-line edit on the form, in a font whose characters are all 8 pixels wide. The shared insert mode and
/// modifier keys are put back afterwards.
class TEditTest : public TFormTest {
protected:
    static constexpr int kCharWidth = 8;

    TEditTest();
    ~TEditTest() override;

    /// Sets the shared mode; Shift held, or not, as the editors read it.
    static void HoldShift(bool held);
    static void SetOverwrite(bool overwrite);

    /// Gives the edit the focus, as a click would, and waits until it has it.
    void Focus(TRYXBaseEdit& edit);

    /// The text, and the selection as "[selected]" within it, with "|" for the caret where it is not an end of
    /// the selection: "ab[cd]e" or "a|bc".
    static std::string Shown(const TRYXBaseEdit& edit);

    /// The x of the left edge of the character at `position`, in the client area of an edit that has not scrolled.
    int XOf(int position) const { return Edit.TextRect().Left + (position - 1) * kCharWidth; }

    TRYXEdit& Edit;

private:
    TRYXEditModes savedMode_;
};

}  // namespace ryx::test
