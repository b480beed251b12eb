#pragma once

#include <ryx/forms/dialogs/base_dialog.h>

#include <string>
#include <vector>

namespace ryx {

class TCheckBox;
class TLabel;

/// `moStart` shows the tips only while `ShowAtStart` is set: the call for a program's start.
RYX_ENUM(TRYXTipsDialogMode, moNormal, moStart);

/// The bitmap resource of the picture beside the tip.
inline constexpr int kTipPictureResource = 16816;

/// A tip of the day: one tip of `Tips` at a time, drawn at random without showing one twice in a run, with buttons
/// that go back through the tips seen and on to a new one, and a check box for showing the tips at every start.
class RYX_API TRYXTipDlg : public TRYXBaseDialog {
    RYX_CLASS(TRYXTipDlg, TRYXBaseDialog)
    static void Describe(TClassBuilder<TRYXTipDlg>&);

public:
    explicit TRYXTipDlg(const TInit& init);

    /// A tip a line.
    TStrings& Tips() { return tips_; }
    const TStrings& Tips() const { return tips_; }
    void SetTips(const TStrings& tips) { tips_.Assign(tips); }
    int TipsCount() const { return tips_.Count(); }
    /// Changes nothing: the count follows `Tips`.
    void SetTipsCount(int) {}

    /// The heading above the tip; while it is empty, "Tip...".
    const std::string& CaptionHeader() const { return captionHeader_; }
    void SetCaptionHeader(const std::string& caption) { captionHeader_ = caption; }
    /// The help button's caption; while it is empty, "&Help".
    const std::string& CaptionHelp() const { return captionHelp_; }
    void SetCaptionHelp(const std::string& caption) { captionHelp_ = caption; }
    /// The topic of the help button, which shows only for a topic above 0.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    /// The state of the box "Show tips at every start", which each run reads back.
    bool ShowAtStart() const { return showAtStart_; }
    void SetShowAtStart(bool show) { showAtStart_ = show; }
    TRYXTipsDialogMode Mode() const { return mode_; }
    void SetMode(TRYXTipsDialogMode mode) { mode_ = mode; }

    bool Execute() override { return ExecuteEnh(nullptr, mode_); }
    /// Shows the box, unless `mode` is `moStart` and `ShowAtStart` is clear, or there are no tips, of which a warning
    /// tells. Always false.
    bool ExecuteEnh(TForm* ownerForm, TRYXTipsDialogMode mode);

    /// While the box is open: steps forward through the tips seen, and past the last one draws a tip not yet seen.
    /// Once every tip has been seen, it stays on the last.
    void GetTip();
    /// Tip `index`, when there is one; else `text` stays as it is.
    void GetListTip(int index, std::string& text) const;

protected:
    /// The handlers of the box and its controls.
    void lasttip(TObject* sender);
    void nexttip(TObject* sender);
    void helpClick(TObject* sender);
    void slClick(TObject* sender);
    void FormActivate(TObject* sender);
    void FormDestroy(TObject* sender);

private:
    /// The controls of the open box.
    struct TBox {
        TLabel* Tip = nullptr;
        TCheckBox* StartBox = nullptr;
        TLabel* Heading = nullptr;
        TButton* Previous = nullptr;
        TButton* Next = nullptr;
        TButton* Ok = nullptr;
    };

    void ShowTip(int index);
    void EnableSteps();

    TStringList tips_;
    std::string captionHeader_;
    std::string captionHelp_;
    TBox box_;
    /// The numbers of the tips shown in this run, in the order shown, and the place of the one showing.
    std::vector<int> history_;
    int position_ = 0;
    int helpContext_ = 0;
    TRYXTipsDialogMode mode_ = TRYXTipsDialogMode::moNormal;
    bool showAtStart_ = false;
    bool drawn_ = false;
};

}  // namespace ryx
