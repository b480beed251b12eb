#pragma once

#include <ryx/controls/graphic/buttons/push_button.h>
#include <ryx/foundation/base/about.h>
#include <ryx/foundation/base/standard_event.h>
#include <ryx/foundation/controls/ryx_custom_control.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/custom_control.h>

#include <array>
#include <vector>

namespace ryx {

class TRYXAssistPage;

/// The buttons that a wizard may leave out; Back and Next always show.
RYX_ENUM(TRYXAssistButton, abCustom, abHelp, abCancel);
using TRYXAssistButtons = TSet<TRYXAssistButton>;

/// The five buttons of a wizard's row, from left to right but for Cancel, which stands at the right end.
RYX_ENUM(TRYXInternalButtons, btnCustom, btnhelp, btnPrev, btnNext, btnCancel);

/// The captions that a wizard's buttons show. A button's `Tag` holds the one that it shows.
RYX_ENUM(TRYXInternalButtonStrings, asCustom, asHelp, asPrev, asNext, asCancel, asFinish, asClose);

/// Asked before `newPage` is shown; setting `cancel` keeps the page that is shown.
using TRYXAssistPageChangeEvent = TEvent<void(TObject* sender, TRYXAssistPage* newPage, bool& cancel)>;

/// A wizard: a list of pages, one shown at a time above a row of buttons that walk through them. Back and Next skip
/// the pages that are not `Included`; Next on the last page asks `OnCompleted`, and once that agrees the wizard is
/// finished and its Cancel button reads "&Close" and closes a modal form with `mrOk`.
class RYX_API TRYXAssist : public TCustomControl, public TRYXAbout {
    RYX_CLASS(TRYXAssist, TCustomControl)
    static void Describe(TClassBuilder<TRYXAssist>&);

public:
    explicit TRYXAssist(const TInit& init);

    /// Shows `page`, when it is one of the wizard's and `OnChanging` agrees; null leaves the shown page in sight.
    TRYXAssistPage* ActivePage() const { return activePage_; }
    void SetActivePage(TRYXAssistPage* page);

    TRYXAssistButtons Buttons() const { return buttons_; }
    void SetButtons(TRYXAssistButtons buttons);

    int BtnWidth() const { return btnWidth_; }
    int BtnHeight() const { return btnHeight_; }
    int BtnMargin() const { return btnMargin_; }
    int BtnGap() const { return btnGap_; }
    /// 0 `BtnGap`, 1 `BtnHeight`, 2 `BtnMargin`, 3 `BtnWidth`.
    void SetBtnSize(int index, int value);

    bool ShowLine() const { return showLine_; }
    void SetShowLine(bool show) { SetBoolean(1, show); }

    /// Whether Next has been pressed on the last page and `OnCompleted` agreed.
    bool Finished() const { return finished_; }

    /// Line 0 is the Custom button's caption; lines 1 to 6 replace the texts of Help, Back, Next, Cancel, Finish and
    /// Close where they are not empty.
    TStrings& CustomStrings() { return customStrings_; }
    const TStrings& CustomStrings() const { return customStrings_; }
    void SetCustomStrings(const TStrings& strings);

    int GetCount() const { return static_cast<int>(pages_.size()); }
    /// Raises `EListError` for an index that names no page.
    TRYXAssistPage* GetPage(int index) const;
    int IndexOfPage(const TRYXAssistPage* page) const;

    /// Show the first or last included page; nothing when there is none.
    void FirstPage();
    void LastPage();
    /// Show the included page after or before `ActivePage`; nothing at either end.
    void NextPage();
    void PrevPage();

    /// Adds `page` at the end, taking it out of another wizard first, and shows it unless the wizard is loading.
    void InsertPage(TRYXAssistPage* page);
    /// Takes `page` out and shows the page after it, or else the one before it.
    void RemovePage(TRYXAssistPage* page);
    /// Raises `EListError` for an index that names no page.
    void MovePage(int from, int to);

    /// The page after or before `current`, of those `Included` or of all; null when there is none.
    TRYXAssistPage* FindNextPage(TRYXAssistPage* current, bool forward, bool includedOnly) const;

    /// Shows the first included page.
    void InitPages();
    /// Brings Back and Next up to date; pages call it when whether they are complete has changed.
    void VerifyNext() { SetMoveBtnState(); }
    void SetMoveBtnState();

    TRYXButton& GetButton(TRYXInternalButtons index) const;
    /// The line of `CustomStrings` for `index` when that is there and not empty, else the library's text.
    std::string GetButtonCaption(TRYXInternalButtonStrings index) const;
    /// Has `button` show the caption `caption` from now on.
    void SetButtonCaption(TRYXButton& button, TRYXInternalButtonStrings caption);
    void AssignBtnCaptions();
    /// Gives every button its size, caption and role.
    void AssignBtnProperties();

    TRYXAssistPageChangeEvent OnChanging;
    TNotifyEvent OnChange;
    /// Asked when Next is pressed on the last page; setting Cancel keeps the wizard unfinished.
    TRYXStandardEvent OnCompleted;
    TNotifyEvent OnCancelClick;
    TNotifyEvent OnCustomClick;

protected:
    void Loaded() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    friend class TRYXAssistPage;

    /// 0 the finished state, 1 `ShowLine`.
    void SetBoolean(int index, bool value);
    void SetFinished(bool finished);
    /// `SetActivePage` for a page of the list; `OnChanging` is asked, but its refusal only counts with `mayRefuse`.
    void SwitchTo(TRYXAssistPage* page, bool mayRefuse);
    void OnBtnsClick(TObject* sender);
    void ShowButtons();
    void ClickHelp();
    void ClickNext();
    TRYXButton& Button(TRYXInternalButtons index) const { return GetButton(index); }
    /// Deletes `page`'s entry and its link to the wizard.
    void ForgetPage(TRYXAssistPage& page);

    TRYXAssistPage* activePage_ = nullptr;
    TRYXAssistButtons buttons_{TRYXAssistButton::abCancel};
    std::array<TRYXButton*, kEnumCount<TRYXInternalButtons>> buttonsRow_{};
    bool showLine_ = true;
    bool finished_ = false;
    TStringList customStrings_;
    int btnWidth_ = 75;
    int btnGap_ = 8;
    int btnMargin_ = 12;
    int btnHeight_ = 25;
    std::vector<TRYXAssistPage*> pages_;  ///< Not owned: the pages are the wizard's children.
    TRect pageRect_;
};

/// A page of a wizard, on which the application places the page's controls. It is hidden until the wizard shows it.
class RYX_API TRYXAssistPage : public TRYXCustomControl {
    RYX_CLASS(TRYXAssistPage, TRYXCustomControl)
    static void Describe(TClassBuilder<TRYXAssistPage>&);

public:
    explicit TRYXAssistPage(const TInit& init);

    TRYXAssist* AssistControl() const { return assist_; }
    /// Moves the page to `assist`, at the end of its list; null takes it out of its wizard.
    void SetAssistControl(TRYXAssist* assist);

    /// Whether Back and Next stop at the page.
    bool Included() const { return included_; }
    void SetInclude(bool included);

    /// The page's place in its wizard's list; -1 without a wizard. Setting it moves the page but shows no other.
    int GetPageIndex() const;
    void SetPageIndex(int index);

    /// Whether `OnCompleted` leaves the page complete.
    bool CheckCompleted();

    /// Asked whether the page is complete; setting Cancel keeps Next disabled.
    TRYXStandardEvent OnCompleted;
    TNotifyEvent OnBeforeShowPage;
    TNotifyEvent OnAfterShowPage;

protected:
    void ReadState(TReader& reader) override;
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    void BeforeDestruction() override;

private:
    friend class TRYXAssist;

    TRYXAssist* assist_ = nullptr;
    bool included_ = true;
};

}  // namespace ryx
