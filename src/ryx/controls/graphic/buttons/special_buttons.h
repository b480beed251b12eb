#pragma once

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/platform/components/collection.h>
#include <ryx/platform/ui/win_control.h>

#include <string>

namespace ryx {

/// `sender` is the item, and `index` its place in the collection.
using TRYXOnCustomBtnClick = TEvent<void(TObject* sender, int index)>;

/// The settings of one speed button, which the item puts on the control that owns the collection.
class RYX_API TRYXSpecialButton : public TCollectionItem {
    RYX_CLASS(TRYXSpecialButton, TCollectionItem)
    static void Describe(TClassBuilder<TRYXSpecialButton>&);

public:
    TRYXSpecialButton();
    ~TRYXSpecialButton() override;

    /// Copies all but `OnClick`.
    void Assign(const TPersistent& source) override;

    /// The control lays it out. Null without a control, or once the control has freed it.
    TRYXSpeedButton* Btn() const { return button_; }
    /// Assigns `source` into the button, which stays the same object; nothing without a button.
    void SetBtn(const TPersistent& source);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& bitmap) { glyph_ = bitmap; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    TRYXButtonLayout& Layout() { return layout_; }
    const TRYXButtonLayout& Layout() const { return layout_; }
    void SetLayout(const TRYXButtonLayout& layout) { layout_.Assign(layout); }

    TRYXOnCustomBtnClick OnClick;

protected:
    void AfterConstruction() override;

private:
    void GetChange();
    void DoOnClick() { OnClick(this, Index()); }

    std::string caption_;
    std::string hint_;
    TBitmap glyph_;
    TRYXButtonLayout layout_;
    TWeakPtr<TRYXSpeedButton> button_;  ///< Goes with the item or with the control, whichever goes first.
    TCursor cursor_ = crArrow;
    bool enabled_ = true;
};

/// The extra buttons of a control, such as an edit.
class RYX_API TRYXSpecialButtons : public TCollectionOf<TRYXSpecialButton> {
    RYX_CLASS(TRYXSpecialButtons, TCollection)
    static void Describe(TClassBuilder<TRYXSpecialButtons>&);

public:
    explicit TRYXSpecialButtons(TWinControl& owner) : TCollectionOf(&owner) {}
};

}  // namespace ryx
