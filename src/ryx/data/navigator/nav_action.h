#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/data/data_link.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/enumeration.h>

namespace ryx {

class TRYXBookmarkCont;

/// What a navigator's button does; the ordinal is also the glyph's cell in the strip.
RYX_ENUM(TRYXNavigateBtn, nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh,
         nbSetBookmark, nbGotoBookmark, nbDeleteBookmark, nbSearch, nbSetFilter, nbRemoveFilter, nbClear, nbOpen,
         nbClose, nbFindFirst, nbFindPrior, nbFindNext, nbFindLast);
using TRYXNavButtons = TSet<TRYXNavigateBtn>;

/// Which strip the glyphs come from: black, or coloured with a picture of its own for the disabled button.
RYX_ENUM(TRYXNavGlyphSet, ngBlack, ngColored);

/// `button` is the kind of the button that was clicked.
using TRYXNavClick = TEvent<void(TObject* sender, TRYXNavigateBtn button)>;

/// The kinds whose enabled state follows the data set's place and its filter, after every move or change.
inline constexpr TRYXNavButtons kNavDataKinds{TRYXNavigateBtn::nbFirst,  TRYXNavigateBtn::nbPrior,
                                              TRYXNavigateBtn::nbNext,   TRYXNavigateBtn::nbLast,
                                              TRYXNavigateBtn::nbDelete, TRYXNavigateBtn::nbRemoveFilter};
/// The kinds whose enabled state follows whether the record is being edited.
inline constexpr TRYXNavButtons kNavEditingKinds{TRYXNavigateBtn::nbInsert,  TRYXNavigateBtn::nbEdit,
                                                 TRYXNavigateBtn::nbPost,    TRYXNavigateBtn::nbCancel,
                                                 TRYXNavigateBtn::nbRefresh, TRYXNavigateBtn::nbClear};
/// The kinds that move through the records, and so may repeat while held. Inserting and deleting never do.
inline constexpr TRYXNavButtons kNavRepeatingKinds{TRYXNavigateBtn::nbPrior,     TRYXNavigateBtn::nbNext,
                                                   TRYXNavigateBtn::nbFindFirst, TRYXNavigateBtn::nbFindPrior,
                                                   TRYXNavigateBtn::nbFindNext,  TRYXNavigateBtn::nbFindLast};

/// Whether a button of `kind` is enabled while `link` is active, with or without a bookmark container. While the link
/// is not active, only nbOpen is.
RYX_API bool RYXNavButtonEnabled(TRYXNavigateBtn kind, const TDataLink& link, bool hasBookmarks);

/// Does what a button of `kind` stands for, on `dataSet`. It checks no state: the buttons' enabled states keep them
/// from being clicked where the action does not fit, and what the data set raises goes on to the caller. The
/// bookmark kinds do nothing without a container. nbSearch fires the `OnSearch` of the speed button or navigator
/// that `sender` is, and does nothing for any other sender. With `confirmDelete`, nbDelete first asks the user.
RYX_API void RYXDBNavAction(TObject* sender, TDataSet& dataSet, TRYXNavigateBtn kind, TRYXBookmarkCont* bookmarks,
                            bool confirmDelete);

/// The glyph of `kind` cut from the strip of `set`: 14 by 13 pixels for ngBlack, and for ngColored 28 by 13, the
/// normal picture and the disabled one.
RYX_API TBitmap RYXNavGlyph(TRYXNavGlyphSet set, TRYXNavigateBtn kind);
/// The number of pictures in a glyph of `set`.
constexpr int RYXNavNumGlyphs(TRYXNavGlyphSet set) {
    return Ord(set) + 1;
}

/// What a `TRYXButtonDataLink` tells: a speed button or a navigator, which enables its buttons of each kind as the
/// link has them.
class RYX_API TRYXNavLinkOwner {
public:
    /// Where the data set's news arrive; also called as the owner's settings change.
    virtual void ActiveChanged() = 0;
    void DataChanged() { UpdateEnabled(kNavDataKinds); }
    void EditingChanged() { UpdateEnabled(kNavEditingKinds); }

protected:
    ~TRYXNavLinkOwner() = default;

    /// Enables or disables the owner's buttons of those kinds, as `RYXNavButtonEnabled` has them.
    virtual void UpdateEnabled(TRYXNavButtons kinds) = 0;

    /// While the link is active: the buttons of every kind.
    void UpdateAllEnabled();
};

/// The link through which navigator buttons watch their data source: it passes the framework's news on to its owner.
class RYX_API TRYXButtonDataLink : public TDataLink {
    RYX_CLASS(TRYXButtonDataLink, TDataLink)
    static void Describe(TClassBuilder<TRYXButtonDataLink>&);

public:
    explicit TRYXButtonDataLink(TRYXNavLinkOwner& owner) : owner_(&owner) {}

    /// Silences the link; the owner calls it as it goes.
    void ReleaseOwner() { owner_ = nullptr; }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void EditingChanged() override;

private:
    TRYXNavLinkOwner* owner_;
};

}  // namespace ryx
