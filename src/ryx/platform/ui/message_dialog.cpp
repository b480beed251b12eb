#include <ryx/platform/ui/message_dialog.h>

#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <vector>

namespace ryx {
namespace {

using enum TMsgDlgBtn;

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

struct TButtonKind {
    TMsgDlgBtn Button;
    const TResourceString* Caption;
    TModalResult Result;
};

// The Help button closes nothing.
const TButtonKind kButtons[] = {
    {mbYes, &SMsgDlgYes, mrYes},
    {mbNo, &SMsgDlgNo, mrNo},
    {mbOK, &SMsgDlgOK, mrOk},
    {mbCancel, &SMsgDlgCancel, mrCancel},
    {mbAbort, &SMsgDlgAbort, mrAbort},
    {mbRetry, &SMsgDlgRetry, mrRetry},
    {mbIgnore, &SMsgDlgIgnore, mrIgnore},
    {mbAll, &SMsgDlgAll, mrAll},
    {mbNoToAll, &SMsgDlgNoToAll, mrNoToAll},
    {mbYesToAll, &SMsgDlgYesToAll, mrYesToAll},
    {mbHelp, &SMsgDlgHelp, mrNone},
};

std::string CaptionOf(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning: return "Warning";
        case TMsgDlgType::mtError: return "Error";
        case TMsgDlgType::mtInformation: return "Information";
        case TMsgDlgType::mtConfirmation: return "Confirm";
        case TMsgDlgType::mtCustom: break;
    }
    return Application().Title();
}

/// One of the system's own icons; they are shared and never destroyed.
HICON IconOf(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning: return LoadIconA(nullptr, IDI_WARNING);
        case TMsgDlgType::mtError: return LoadIconA(nullptr, IDI_ERROR);
        case TMsgDlgType::mtInformation: return LoadIconA(nullptr, IDI_INFORMATION);
        case TMsgDlgType::mtConfirmation: return LoadIconA(nullptr, IDI_QUESTION);
        case TMsgDlgType::mtCustom: break;
    }
    return nullptr;
}

TMsgDlgBtn DefaultOf(TMsgDlgButtons buttons) {
    for (const TMsgDlgBtn button : {mbOK, mbYes}) {
        if (buttons.Contains(button)) return button;
    }
    return std::ranges::find_if(kButtons, [&](const TButtonKind& kind) { return buttons.Contains(kind.Button); })
        ->Button;
}

}  // namespace

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    return MessageDlgPos(text, type, buttons, helpContext, -1, -1);
}

TModalResult MessageDlgPos(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x,
                           int y) {
    if (buttons.Empty()) buttons = {mbOK};
    auto dialog = Create<TForm>();
    dialog->SetBorderStyle(TFormBorderStyle::bsDialog);
    dialog->SetCaption(CaptionOf(type));

    HICON icon = IconOf(type);
    const int iconSize = GetSystemMetrics(SM_CXICON);
    const int textLeft = icon ? kMargin + iconSize + kGap * 2 : kMargin;
    dialog->OnPaint = [&dialog, icon](TObject*) {
        if (icon) DrawIcon(dialog->Canvas().Handle(), kMargin, kMargin, icon);
    };

    auto& message = dialog->Make<TLabel>();
    message.SetShowAccelChar(false);
    message.SetCaption(text);
    message.SetLeft(textLeft);
    message.SetTop(kMargin);
    message.SetParent(dialog.get());
    if (const int widest = Screen().Width() / 2; message.Width() > widest) {
        // A long text is broken into lines rather than stretching the dialog across the screen.
        message.SetWidth(widest);
        message.SetWordWrap(true);
    }

    const TMsgDlgBtn defaultButton = DefaultOf(buttons);
    const TMsgDlgBtn cancelButton = buttons.Contains(mbCancel) ? mbCancel : buttons.Contains(mbNo) ? mbNo : mbOK;
    std::vector<TButton*> row;
    for (const TButtonKind& kind : kButtons) {
        if (!buttons.Contains(kind.Button)) continue;
        auto& button = dialog->Make<TButton>();
        button.SetCaption(kind.Caption->Text());
        button.SetModalResult(kind.Result);
        if (kind.Button == mbHelp) button.OnClick = [helpContext](TObject*) { Application().HelpContext(helpContext); };
        button.SetDefault(kind.Button == defaultButton);
        button.SetCancel(kind.Button == cancelButton);
        button.SetParent(dialog.get());
        row.push_back(&button);
    }

    const int rowWidth = std::ssize(row) * (kButtonWidth + kGap) - kGap;
    const int contentBottom = kMargin + std::max(message.Height(), icon ? iconSize : 0);
    const int width = std::max(textLeft + message.Width(), rowWidth + kMargin) + kMargin;
    int left = (width - rowWidth) / 2;
    for (TButton* button : row) {
        button->SetBounds(left, contentBottom + kMargin, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    dialog->SetClientSize({width, contentBottom + kMargin * 2 + kButtonHeight});
    if (x < 0 && y < 0) {
        dialog->SetPosition(TPosition::poScreenCenter);
    } else {
        // Its frame has its true size once it has a window.
        dialog->HandleNeeded();
        dialog->SetLeft(x >= 0 ? x : (Screen().Width() - dialog->Width()) / 2);
        dialog->SetTop(y >= 0 ? y : (Screen().Height() - dialog->Height()) / 2);
    }
    for (TButton* button : row) {
        if (button->Default()) dialog->SetActiveControl(button);
    }
    return dialog->ShowModal();
}

}  // namespace ryx
