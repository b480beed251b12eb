/*
 * Shows tips in random order, without repeating one while the dialog is open, and lets the user
 * step back and forth through those already seen. ExecuteEnh builds the form, puts its controls
 * into box_ and runs it; the first activation draws the first tip, and the step buttons then call
 * nexttip and lasttip. History_ holds the tip indexes in the order drawn, and position_ is the
 * place in it of the tip on show. Both last for one run only.
 */
#include <ryx/forms/dialogs/tip_dialog.h>

#include <ryx/controls/graphic/images/n_image.h>
#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/platform/runtime/random.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/check_box.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/message_dialog.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr TColor kTipYellow{0xDFFFFF};

}  // namespace

void TRYXTipDlg::Describe(TClassBuilder<TRYXTipDlg>& dialog) {
    using T = TRYXTipDlg;
    dialog.Property("Tips", &T::Tips, &T::SetTips);
    dialog.Property("TipsCount", &T::TipsCount, &T::SetTipsCount).Stored(false);
    dialog.Property("CaptionHeader", &T::CaptionHeader, &T::SetCaptionHeader);
    dialog.Property("CaptionHelp", &T::CaptionHelp, &T::SetCaptionHelp);
    dialog.Property("HelpContext", &T::HelpContext, &T::SetHelpContext).As("THelpContext").Default(0);
    dialog.Property("ShowAtStart", &T::ShowAtStart, &T::SetShowAtStart).Default(false);
    dialog.Property("Mode", &T::Mode, &T::SetMode).Default(TRYXTipsDialogMode::moNormal);
}

TRYXTipDlg::TRYXTipDlg(const TInit& init) : TRYXBaseDialog(init) {}

// Leaves the text untouched for an index outside the list, so ShowTip, which starts with an empty
// string, shows a blank tip.
void TRYXTipDlg::GetListTip(int index, std::string& text) const {
    if (index >= 0 && index < tips_.Count()) text = tips_[index];
}

void TRYXTipDlg::ShowTip(int index) {
    std::string text;
    GetListTip(index, text);
    if (box_.Tip) box_.Tip->SetCaption(text);
}

// With three tips, Next is enabled at positions 0 and 1 and disabled at 2, and Previous is
// disabled only at 0.
void TRYXTipDlg::EnableSteps() {
    if (box_.Previous) box_.Previous->SetEnabled(position_ > 0);
    if (box_.Next) box_.Next->SetEnabled(tips_.Count() > position_ + 1);
}

void TRYXTipDlg::GetTip() {
    if (!box_.Tip) return;
    // The size becomes an int before the subtraction, so an empty history gives -1. The first call
    // therefore skips the replay, draws a tip and sets the position to -1 + 1 = 0.
    const int last = static_cast<int>(history_.size()) - 1;
    // After a step back, Next replays what was seen before. A new tip is drawn only from the end
    // of the history.
    if (position_ < last) {
        ShowTip(history_[++position_]);
    } else if (static_cast<int>(history_.size()) < tips_.Count()) {
        // The draw is repeated until the index is new. This can end because the history is shorter
        // than the list and holds no index twice: with three tips and a history of 2, 0, only 1 is
        // accepted.
        int drawn = Random(tips_.Count());
        while (std::ranges::find(history_, drawn) != history_.end()) drawn = Random(tips_.Count());
        history_.push_back(drawn);
        position_ = last + 1;
        ShowTip(drawn);
    }
    EnableSteps();
}

// Steps back without shortening the history, so Next shows the same tips again. From position 2 in
// a history of 2, 0, 1 it goes to position 1 and shows tip 0.
void TRYXTipDlg::lasttip(TObject*) {
    if (position_ > 0 && position_ < static_cast<int>(history_.size())) ShowTip(history_[--position_]);
    EnableSteps();
}

void TRYXTipDlg::nexttip(TObject*) {
    GetTip();
}

void TRYXTipDlg::helpClick(TObject*) {
    Application().HelpContext(helpContext_);
}

void TRYXTipDlg::slClick(TObject*) {
    if (box_.StartBox) box_.StartBox->SetChecked(!box_.StartBox->Checked());
}

void TRYXTipDlg::FormActivate(TObject*) {
    // A form is activated again whenever the user comes back to it from another window. The flag
    // keeps that from drawing another tip.
    if (drawn_) return;
    drawn_ = true;
    GetTip();
    if (box_.Ok) box_.Ok->SetFocus();
}

void TRYXTipDlg::FormDestroy(TObject*) {
    history_.clear();
}

// The result is false on every path, so it does not tell whether the dialog was shown. The user's
// choice comes back through showAtStart_.
bool TRYXTipDlg::ExecuteEnh(TForm* ownerForm, TRYXTipsDialogMode mode) {
    if (mode == TRYXTipsDialogMode::moStart && !showAtStart_) return false;
    if (tips_.Count() == 0) {
        MessageDlg(IDS_TIPERROR, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, 0);
        return false;
    }
    const TPin running(this);
    mode_ = mode;
    auto form = NewDialogForm(-11);
    // Runs on every way out, an exception included. It is declared after the form and so runs
    // before the form is destroyed, which means that box_ never points to controls that are gone.
    const TFinally forget([this] {
        box_ = {};
        history_.clear();
        drawn_ = false;
    });

    TButton& ok = AddButton(*form, Bounds(337, 9, 80, 24), "OK", mrOk, 0);
    ok.SetDefault(true);
    ok.SetCancel(true);
    TButton& next = AddButton(*form, Bounds(337, 42, 80, 24), IDS_TIPNEXT, mrNone, 1);
    next.OnClick = {this, &TRYXTipDlg::nexttip};
    TButton& previous = AddButton(*form, Bounds(337, 69, 80, 24), IDS_TIPPREV, mrNone, 2);
    previous.OnClick = {this, &TRYXTipDlg::lasttip};
    // This button stays hidden and without a caption, but BaseExecute is given it below.
    TButton& custom = AddButton(*form, Bounds(337, 104, 80, 24), "", mrNone, 3);
    custom.SetVisible(false);
    TButton& help =
        AddButton(*form, Bounds(337, 171, 80, 24), captionHelp_.empty() ? IDS_HELP.Text() : captionHelp_, mrNone, 4);
    help.SetVisible(helpContext_ > 0);
    help.SetHelpContext(helpContext_);
    help.OnClick = {this, &TRYXTipDlg::helpClick};

    auto& startBox = form->Make<TCheckBox>();
    startBox.SetParent(form.get());
    startBox.SetBounds(5, 204, 13, 13);
    startBox.SetTabOrder(5);
    startBox.SetChecked(showAtStart_);
    auto& startLabel = form->Make<TRYXSimpleLabel>();
    startLabel.SetParent(form.get());
    startLabel.SetBounds(22, 203, startLabel.Width(), startLabel.Height());
    startLabel.SetCaption(IDS_SHOWATSTART);
    startLabel.SetFocusControl(&startBox);
    startLabel.SetTransparent(true);
    startLabel.OnClick = {this, &TRYXTipDlg::slClick};
    // Windows reports the second of two quick clicks as a double click. Handled alike, each of
    // them toggles the check box.
    startLabel.OnDblClick = {this, &TRYXTipDlg::slClick};

    auto& panel = form->Make<TRYXSimplePanel>();
    panel.SetParent(form.get());
    panel.SetBounds(5, 8, 325, 187);
    panel.Bevel().SetStyleOuter(TRYXBevelStyle::bvLowered);
    panel.Bevel().SetWidthOuter(2);
    panel.SetColor(kTipYellow);
    panel.SetTabOrder(6);

    auto& heading = form->Make<TLabel>();
    heading.SetParent(&panel);
    heading.SetBounds(38, 22, heading.Width(), heading.Height());
    heading.Font().SetStyle({TFontStyle::fsBold});
    heading.Font().SetHeight(-14);
    heading.SetShowAccelChar(false);
    heading.SetTransparent(true);
    heading.SetCaption(captionHeader_.empty() ? std::string("Tip...") : captionHeader_);

    auto& tip = form->Make<TLabel>();
    tip.SetParent(&panel);
    // Automatic sizing is off, so the label keeps its fixed area and tips of any length wrap
    // within the same 280 pixels.
    tip.SetAutoSize(false);
    tip.SetBounds(38, 49, 280, 134);
    tip.SetColor(kTipYellow);
    tip.Font().SetHeight(-12);
    // An "&" in a tip is shown as it is, not taken as the mark of an access key.
    tip.SetShowAccelChar(false);
    tip.SetTransparent(true);
    tip.SetWordWrap(true);

    auto& picture = form->Make<TRYXNImage>();
    picture.SetParent(&panel);
    picture.SetBounds(5, 7, 30, 40);
    picture.SetStyle(TRYXBitmapStyle::sbAutosize);
    picture.TransparentStyle().SetMode(TRYXTransparentMode::tpRestoreBack);
    picture.TransparentStyle().SetColor(clRed);
    TBitmap bulb;
    bulb.LoadFromResourceID(LibraryModule(), kTipPictureResource);
    picture.SetBitmap(bulb);

    TRYXFormStyler& styler = AddStyler(*form);
    TRYXBack& back = AddBack(*form);
    // The client area follows from the outermost controls: 337 + 80 + 7 = 424 wide and 204 + 13 +
    // 6 = 223 high.
    form->SetClientSize({ok.Left() + ok.Width() + 7, startBox.Top() + startBox.Height() + 6});

    if (StartHints(*form)) {
        // These numbers are places in the hints and differ from the tab order: the hidden button
        // has 1, and Next has 2. The check box and its label share 5.
        GiveHint(0, ok);
        GiveHint(1, custom);
        GiveHint(2, next);
        GiveHint(3, previous);
        GiveHint(4, help);
        GiveHint(5, startLabel);
        GiveHint(5, startBox);
    }

    form->OnActivate = {this, &TRYXTipDlg::FormActivate};
    form->OnDestroy = {this, &TRYXTipDlg::FormDestroy};
    // The state has to be ready before BaseExecute shows the form, since the first activation
    // calls GetTip, which does nothing while box_ has no tip label.
    position_ = 0;
    drawn_ = false;
    history_.clear();
    box_ = {&tip, &startBox, &heading, &previous, &next, &ok};

    BaseExecute(*form, ownerForm, custom, styler, back, "Tips&Tricks " + Application().Title() + "...");
    // The check box is read after the dialog has closed but while the form still exists, so the
    // choice is kept whichever button closed it.
    showAtStart_ = startBox.Checked();
    return false;
}

}  // namespace ryx
