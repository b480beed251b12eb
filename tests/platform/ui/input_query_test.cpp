/*
 * Answers the text query as a user would and checks what becomes of the caller's string.
 * InputQuery does not return until its dialog closes, so each test first sets up an answer whose
 * callback works on the dialog's window. The results are compared after the call has come back.
 */
#include <ryx/platform/ui/input_query.h>

#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/label.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// The prompt and the edit's text of the query's dialog, as the user sees them.
struct TSeen {
    std::string Prompt;
    std::string Text;
    std::string Selected;
};

TSeen Look(HWND window) {
    TSeen seen;
    // The cast to a reference throws if the window does not belong to a form.
    for (TControl* control : dynamic_cast<TForm&>(*FindControl(window)).Controls()) {
        if (auto* label = dynamic_cast<TLabel*>(control)) seen.Prompt = label->Caption();
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
            seen.Text = edit->Text();
            seen.Selected = edit->SelText();
        }
    }
    return seen;
}

TEST(InputQueryTest, WhatIsTypedReplacesTheValueOnOk) {
    std::string name = "Untitled";
    TSeen seen;
    const TModalAnswer answer([&](HWND window) {
        // Read before typing, which changes both the text and the selection.
        seen = Look(window);
        TypeText("Notes");
        TypeKey(VK_RETURN);
    });
    EXPECT_TRUE(InputQuery("New folder", "&Name:", name));
    EXPECT_EQ(name, "Notes");
    EXPECT_EQ(answer.Caption(), "New folder");
    EXPECT_EQ(seen.Prompt, "&Name:");
    EXPECT_EQ(seen.Text, "Untitled");
    // The old text starts out selected as a whole, which is why typing replaces it instead of
    // adding to it.
    EXPECT_EQ(seen.Selected, "Untitled");
}

TEST(InputQueryTest, CancelEscAndClosingKeepTheValue) {
    // Each refusal types first, so the edit no longer holds the old value and a wrongly accepted
    // answer would show in the string.
    const std::function<void(HWND)> refusals[] = {
        [](HWND window) {
            TypeText("x");
            for (TControl* control : dynamic_cast<TForm&>(*FindControl(window)).Controls()) {
                if (control->Caption() == "Cancel") Click(*control);
            }
        },
        [](HWND) {
            TypeText("x");
            TypeKey(VK_ESCAPE);
        },
        [](HWND window) {
            TypeText("x");
            // Posted, not sent, so the dialog's own loop closes it after this callback has
            // returned.
            PostMessageA(window, WM_CLOSE, 0, 0);
        },
    };
    for (const auto& refusal : refusals) {
        std::string name = "kept";
        const TModalAnswer answer(refusal);
        EXPECT_FALSE(InputQuery("Rename", "Name:", name));
        EXPECT_EQ(name, "kept");
    }
}

}  // namespace
}  // namespace ryx::test
