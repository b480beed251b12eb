#include <ryx/platform/ui/input_query.h>

#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/label.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kEditWidth = 250;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
/// What an edit of the system holds at most, as a line that a user types.
constexpr int kMaxLength = 255;

}  // namespace

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    auto dialog = Create<TForm>();
    dialog->SetBorderStyle(TFormBorderStyle::bsDialog);
    dialog->SetPosition(TPosition::poScreenCenter);
    dialog->SetCaption(caption);

    auto& edit = dialog->Make<TEdit>();
    auto& label = dialog->Make<TLabel>();
    label.SetCaption(prompt);
    label.SetFocusControl(&edit);
    label.SetLeft(kMargin);
    label.SetTop(kMargin);
    label.SetParent(dialog.get());

    const int editWidth = std::max(kEditWidth, label.Width());
    edit.SetMaxLength(kMaxLength);
    edit.SetText(value);
    edit.SetBounds(kMargin, label.Top() + label.Height() + kGap / 2, editWidth, edit.Height());
    edit.SetParent(dialog.get());
    edit.SelectAll();

    const int buttonsTop = edit.Top() + edit.Height() + kMargin * 2;
    int left = kMargin + editWidth - 2 * kButtonWidth - kGap;
    const struct {
        const TResourceString* Caption;
        TModalResult Result;
    } buttons[] = {{&SMsgDlgOK, mrOk}, {&SMsgDlgCancel, mrCancel}};
    for (const auto& kind : buttons) {
        auto& button = dialog->Make<TButton>();
        button.SetCaption(kind.Caption->Text());
        button.SetModalResult(kind.Result);
        button.SetDefault(kind.Result == mrOk);
        button.SetCancel(kind.Result == mrCancel);
        button.SetBounds(left, buttonsTop, kButtonWidth, kButtonHeight);
        button.SetParent(dialog.get());
        left += kButtonWidth + kGap;
    }
    dialog->SetClientSize({kMargin * 2 + editWidth, buttonsTop + kButtonHeight + kMargin});
    dialog->SetActiveControl(&edit);

    if (dialog->ShowModal() != mrOk) return false;
    value = edit.Text();
    return true;
}

}  // namespace ryx
