#pragma once

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/nav_action.h>

namespace ryx {

/// A speed button that does one navigator action on the data set of its `DataSource`, enabled while the action fits.
/// Its glyph is the kind's picture from the strip of `GlyphSet`.
///
/// The bookmark kinds act through `Bookmark`, a container that must watch the same data source; one that does not
/// is refused with a message. What the data set raises (a post that fails) goes on out of the click, and
/// `OnNavBtnClick` then does not fire.
class RYX_API TRYXDBSpeedButton : public TRYXCustomSpeedButton, public TRYXNavLinkOwner {
    RYX_CLASS(TRYXDBSpeedButton, TRYXCustomSpeedButton)
    static void Describe(TClassBuilder<TRYXDBSpeedButton>&);

public:
    explicit TRYXDBSpeedButton(const TInit& init);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);

    /// Setting it changes the glyph at once; the enabled state follows at the data set's next news.
    TRYXNavigateBtn Kind() const { return kind_; }
    void SetKind(TRYXNavigateBtn kind);

    TRYXBookmarkCont* Bookmark() const { return bookmark_; }
    void SetBookmark(TRYXBookmarkCont* bookmark);

    /// Whether nbDelete asks the user first.
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    TRYXNavGlyphSet GlyphSet() const { return glyphSet_; }
    void SetGlyphSet(TRYXNavGlyphSet set);

    void ActiveChanged() override;

    /// For nbSearch: the application searches.
    TNotifyEvent OnSearch;
    /// Before the action, with the button's kind.
    TRYXNavClick OnBeforeNavBtnAction;
    /// After the action, also without a data source.
    TRYXNavClick OnNavBtnClick;

    void Click() override;

protected:
    /// The glyph comes from the strip, so form files do not hold it.
    bool IsCustom() const override { return false; }
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    void LoadGlyph();
    void UpdateEnabled(TRYXNavButtons kinds) override;

    TRYXButtonDataLink link_{*this};
    TWeakPtr<TRYXBookmarkCont> bookmark_;
    TRYXNavigateBtn kind_ = TRYXNavigateBtn::nbFirst;
    TRYXNavGlyphSet glyphSet_ = TRYXNavGlyphSet::ngBlack;
    bool confirmDelete_ = true;
};

}  // namespace ryx
