#pragma once

#include <ryx/controls/graphic/buttons/special_buttons.h>
#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/nav_action.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/platform/components/strings.h>

#include <array>
#include <string>

namespace ryx {

class TRYXDBNavigator;

// The navigator's own buttons after its kinds, apart from the extra buttons of an edit that share their names.
namespace Ryxdbbtn {

/// A button that the application adds to a navigator, after the kinds' buttons. It starts disabled, and its
/// `Enabled` alone decides, whatever the data set does.
class RYX_API TRYXSpecialButton : public TCollectionItem {
    RYX_CLASS(Ryxdbbtn::TRYXSpecialButton, TCollectionItem)
    static void Describe(TClassBuilder<TRYXSpecialButton>&);

public:
    TRYXSpecialButton();
    ~TRYXSpecialButton() override;

    /// Copies all but `OnClick`.
    void Assign(const TPersistent& source) override;

    /// The navigator lays it out. Null outside a navigator, or once the navigator has freed it.
    TRYXSpeedButton* Btn() const { return button_; }
    /// Assigns `source` into the button; nothing without a button.
    void SetBtn(const TPersistent& source);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& bitmap);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// `sender` is the item, and `index` its place among the navigator's buttons of this kind.
    TRYXOnCustomBtnClick OnClick;

protected:
    void AfterConstruction() override;

private:
    void GlyphChange(TObject* sender);
    void DoOnClick(TObject* sender);

    std::string caption_;
    std::string hint_;
    TBitmap glyph_;
    TWeakPtr<TRYXSpeedButton> button_;  ///< Goes with the item or with the navigator, whichever goes first.
    bool enabled_ = false;
};

/// The buttons that an application adds to a navigator. A change lays the navigator out again.
class RYX_API TRYXSpecialButtons : public TCollectionOf<TRYXSpecialButton> {
    RYX_CLASS(Ryxdbbtn::TRYXSpecialButtons, TCollection)
    static void Describe(TClassBuilder<TRYXSpecialButtons>&);

public:
    explicit TRYXSpecialButtons(TRYXDBNavigator& owner);

protected:
    void Update(TCollectionItem* item) override;

private:
    TRYXDBNavigator& navigator_;
};

}  // namespace Ryxdbbtn

/// A bevelled panel with a speed button for each navigator action, of which `Buttons` shows some, followed by the
/// application's `CustomButtons`. Each kind's button is enabled while its action fits the data set of `DataSource`
/// (and the navigator is enabled), and a click does the action; what the data set raises then (a post that fails)
/// goes on out of the click.
///
/// The navigator sizes itself to its buttons: with `SingleLine` one row stretched over the width it is given, rounded
/// down to a whole number of buttons; otherwise rows of buttons of the minimum size, as many columns as fit.
/// `ButtonHints` and `ButtonCaptions` hold a line for each shown kind, in the kinds' order.
class RYX_API TRYXDBNavigator : public TRYXCustomBevelPanel, public TRYXNavLinkOwner {
    RYX_CLASS(TRYXDBNavigator, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXDBNavigator>&);

public:
    static constexpr TRYXNavButtons kDefaultButtons{
        TRYXNavigateBtn::nbFirst,  TRYXNavigateBtn::nbPrior,  TRYXNavigateBtn::nbNext, TRYXNavigateBtn::nbLast,
        TRYXNavigateBtn::nbInsert, TRYXNavigateBtn::nbDelete, TRYXNavigateBtn::nbEdit, TRYXNavigateBtn::nbPost,
        TRYXNavigateBtn::nbCancel, TRYXNavigateBtn::nbRefresh};

    explicit TRYXDBNavigator(const TInit& init);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);

    TRYXNavButtons Buttons() const { return buttons_; }
    void SetButtons(TRYXNavButtons buttons);

    /// The container that the bookmark kinds act through; it must watch the same data source.
    TRYXBookmarkCont* Bookmark() const { return bookmark_; }
    void SetBookmark(TRYXBookmarkCont* bookmark);

    /// Whether nbDelete asks the user first.
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    /// Whether the application's hint window closes as the pointer leaves the navigator.
    bool HideHint() const { return hideHint_; }
    void SetHideHint(bool hide) { hideHint_ = hide; }

    bool ShowButtonHints() const { return showButtonHints_; }
    void SetShowButtonHints(bool show);

    TStringList& ButtonHints() { return hints_; }
    const TStringList& ButtonHints() const { return hints_; }
    void SetButtonHints(const TStrings& hints);
    TStringList& ButtonCaptions() { return captions_; }
    const TStringList& ButtonCaptions() const { return captions_; }
    void SetButtonCaptions(const TStrings& captions);

    TRYXButtonLayout& ButtonLayout() { return layout_; }
    const TRYXButtonLayout& ButtonLayout() const { return layout_; }
    void SetButtonLayout(const TRYXButtonLayout& layout) { layout_.Assign(layout); }

    TRYXUserButtonStyle ButtonStyle() const { return style_; }
    void SetButtonStyle(TRYXUserButtonStyle style);

    bool SingleLine() const { return singleLine_; }
    void SetSingleLine(bool single);

    /// The size of a button in rows, and the least in a single line. A size below 1 counts as 1.
    int MinBtnWidth() const { return minBtnWidth_; }
    void SetMinBtnWidth(int width);
    int MinBtnHeight() const { return minBtnHeight_; }
    void SetMinBtnHeight(int height);

    Ryxdbbtn::TRYXSpecialButtons& CustomButtons() { return customButtons_; }
    const Ryxdbbtn::TRYXSpecialButtons& CustomButtons() const { return customButtons_; }
    void SetCustomButtons(const Ryxdbbtn::TRYXSpecialButtons& buttons) { customButtons_.Assign(buttons); }

    TRYXNavGlyphSet GlyphSet() const { return glyphSet_; }
    void SetGlyphSet(TRYXNavGlyphSet set);

    /// Whether the buttons that move through the records click again and again while held: prior, next and the
    /// find kinds. Inserting and deleting never repeat.
    bool RepeatedClick() const { return repeatedClick_; }
    void SetRepeatedClick(bool repeat);
    std::uint16_t RepeatingInterval() const { return repeatingInterval_; }
    void SetRepeatingInterval(std::uint16_t interval);

    /// The button of a kind; null once it has been freed.
    TRYXSpeedButton* Button(TRYXNavigateBtn kind) const { return kindButtons_[static_cast<std::size_t>(Ord(kind))]; }

    void ActiveChanged() override;

    /// Lays the buttons out and sizes the navigator to them.
    void SetBorders();

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override { return false; }

    TRYXNavClick OnBeforeNavBtnAction;
    TRYXNavClick OnNavBtnClick;
    /// For nbSearch: the application searches.
    TNotifyEvent OnSearch;

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;
    void Dispatch(TMessage& message) override;
    void MouseExit() override;
    void BoundsChanged(const TRect& before) override;

private:
    void InitButtons();
    void InitButtonHints();
    void InitButtonCaptions();
    void InitButtonLayouts();
    void DoClick(TObject* sender);
    void UpdateEnabled(TRYXNavButtons kinds) override;
    void LayoutChange(TObject* sender);
    template <class Action>
    void ForEachKindButton(Action action) const;

    TRYXButtonDataLink link_{*this};
    std::array<TWeakPtr<TRYXSpeedButton>, kEnumCount<TRYXNavigateBtn>> kindButtons_;
    TWeakPtr<TRYXBookmarkCont> bookmark_;
    TStringList hints_;
    TStringList captions_;
    TRYXButtonLayout layout_;
    Ryxdbbtn::TRYXSpecialButtons customButtons_{*this};
    TRYXNavButtons buttons_ = kDefaultButtons;
    TRYXUserButtonStyle style_ = TRYXUserButtonStyle::ubsAutoDetect;
    TRYXNavGlyphSet glyphSet_ = TRYXNavGlyphSet::ngBlack;
    int minBtnWidth_ = 20;
    int minBtnHeight_ = 18;
    std::uint16_t repeatingInterval_ = 100;
    bool confirmDelete_ = true;
    bool hideHint_ = false;
    bool showButtonHints_ = true;
    bool singleLine_ = false;
    bool repeatedClick_ = false;
    bool layingOut_ = false;
};

}  // namespace ryx
