#pragma once

#include <ryx/controls/windowed/buttons/button_control.h>
#include <ryx/controls/windowed/groups/group_box.h>
#include <ryx/foundation/containers/image_link.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/exception.h>

#include <cstdint>
#include <vector>

namespace ryx {

/// How the buttons of a group get their `HelpContext`: 0, the group's, or the group's plus the button's index plus 1.
RYX_ENUM(TRYXChildHelpContextID, ciDefault, ciSameAsParent, ciAutoNumbered);

/// `buttonIndex` is the button that changed the group's value.
using TRYXChildBtnClick = TEvent<void(TObject* sender, int buttonIndex)>;

/// A group box that holds a button for each line of `Items`, arranged in columns. It hands its glyph, focus and caption
/// settings to every button, and the buttons hand it their keys. The buttons belong to the group and are not stored.
class RYX_API TRYXCustomButtonGroup : public TRYXCustomGroupBox {
    RYX_CLASS(TRYXCustomButtonGroup, TRYXCustomGroupBox)
    static void Describe(TClassBuilder<TRYXCustomButtonGroup>&);

public:
    explicit TRYXCustomButtonGroup(const TInit& init);

    /// One caption for each button.
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const TStrings& items) { items_.Assign(items); }

    /// From 1 to 12; the buttons fill a column from the top before the next.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    /// The height of each button; a negative one shares the room out.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    /// How far the buttons stand in from the left of the room.
    int ItemOffset() const { return itemOffset_; }
    void SetItemOffset(int offset);

    /// Whether the user is kept from changing the value.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    /// Read when the buttons are next brought up to date.
    bool UseBitmap() const { return useBitmap_; }
    void SetUseBitmap(bool use) { useBitmap_ = use; }

    /// The settings that every button takes over.
    std::uint8_t GlyphSize() const { return glyphSize_; }
    void SetGlyphSize(std::uint8_t size);
    bool GlyphFlat() const { return glyphFlat_; }
    void SetGlyphFlat(bool flat);
    bool GlyphTransparent() const { return glyphTransparent_; }
    void SetGlyphTransparent(bool transparent);
    TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
    void SetGlyphTransparentColor(TColor color);
    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }
    TRYXGlyphTextFocusStyle FocusStyle() const { return focusStyle_; }
    void SetFocusStyle(TRYXGlyphTextFocusStyle style);
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor color);
    bool UseFocusColor() const { return useFocusColor_; }
    void SetUseFocusColor(bool use);
    TRYXChildHelpContextID HelpContextBtn() const { return helpContextBtn_; }
    void SetHelpContextBtn(TRYXChildHelpContextID rule);

    /// Where the buttons' glyph strips come from; without an image there, they build their own. Not owned, and
    /// dropped when it is freed. A list of `RYXContainer` is stored as "GlyphInternal".
    TRYXCustomImageList* GlyphImageList() const { return glyphLink_.List(); }
    void SetGlyphImageList(TRYXCustomImageList* list) { glyphLink_.SetList(list); }
    int GlyphImageIndex() const { return glyphLink_.ImageIndex(); }
    void SetGlyphImageIndex(int index) { glyphLink_.SetImageIndex(index); }
    int GlyphListIndex() const { return glyphLink_.ListIndex(); }
    void SetGlyphListIndex(int index) { glyphLink_.SetListIndex(index); }

    /// Whether there is no image at the glyph address.
    bool IMLGlyphEmpty() const { return glyphLink_.Empty(); }

    /// Whether the user may change the value now; the buttons ask it right before a change, so that a descendant may
    /// prepare for it.
    virtual bool CanModify() { return !readOnly_; }

    /// The buttons, in the order of `Items`.
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    TRYXButtonControl& Button(int index) const { return *buttons_.at(CheckIndex(index, buttons_.size())); }

    /// Lays the buttons out again, after the caption's band too.
    void GetChange(TObject* sender) override;

    /// Fires after a button has changed the group's value, after `OnClick`.
    TRYXChildBtnClick OnChange;

protected:
    /// Makes or frees buttons from the end until there are `count`.
    virtual void SetButtonCount(int count) = 0;
    /// Brings every button up to date with `Items` and the settings.
    virtual void UpdateButtons() = 0;
    /// The value that a copy of the group shows; a descendant that mirrors a value elsewhere gives that one.
    virtual int GetFieldValue() const { return value_; }

    /// The value that a click or a change of `button` gives the group.
    virtual int ValueAfterButtonChange(const TRYXButtonControl& button, int index) const = 0;
    /// `Items` has changed, before the buttons follow.
    virtual void ItemsChanged() {}

    /// Hands the group's settings to button `index`, which holds its repaints back meanwhile.
    void CopySettings(TRYXButtonControl& button, int index);
    /// Sets every button's bounds, and shows it.
    void ArrangeButtons();

    /// Brings the buttons up to date, then the group and the buttons on the screen.
    void GetIMLGlyphChange(TObject* sender);

    /// `ItemIndex` or `Value`; -1 after construction.
    int StoredValue() const { return value_; }
    void StoreValue(int value) { value_ = value; }

    /// While the group reads itself from a form file, and while it changes the buttons' states itself.
    bool Reading() const { return reading_; }
    bool Updating() const { return updating_; }
    bool& UpdatingFlag() { return updating_; }

    /// Makes buttons of the group's kind, which join the list as they are made, or frees them from the end.
    template <class Button>
    void ResizeButtonList(int count) {
        while (ButtonCount() < count) Make<Button>();
        while (ButtonCount() > count) buttons_.back()->Free();
    }

    void Dispatch(TMessage& message) override;
    void Loaded() override;
    void ReadState(TReader& reader) override;
    void BeforeDestruction() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    friend class TRYXRadioGroupButton;
    friend class TRYXCheckGroupButton;

    /// For the buttons, as they are made and freed.
    void Adopt(TRYXButtonControl& button);
    void Release(TRYXButtonControl& button);
    TNotifyEvent ButtonHandler() { return {this, &TRYXCustomButtonGroup::ButtonClick}; }
    void ButtonClick(TObject* sender);
    void ButtonKeyPress(char& key);
    void ButtonKeyDown(WORD& key, TShiftState shift) { KeyDown(key, shift); }
    void ButtonKeyUp(WORD& key, TShiftState shift) { KeyUp(key, shift); }
    void ButtonMouseDown(TMouseButton button, TShiftState shift, int x, int y) { MouseDown(button, shift, x, y); }
    void ButtonMouseMove(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }
    void ButtonMouseUp(TMouseButton button, TShiftState shift, int x, int y) { MouseUp(button, shift, x, y); }

    void ItemsChange(TObject* sender);
    bool GlyphListStored() const { return glyphLink_.IsStored(); }
    int HelpContextOf(int index) const;

    TStringList items_;
    std::vector<TRYXButtonControl*> buttons_;  ///< Owned by the group as their owner.
    TRYX3DCaption font3D_;
    TRYXImageLink glyphLink_;
    int itemHeight_ = -1;
    int itemOffset_ = 4;
    int columns_ = 1;
    int value_ = -1;
    TColor focusColor_ = clGray;
    TColor glyphTransparentColor_ = clOlive;
    TRYXGlyphTextFocusStyle focusStyle_ = TRYXGlyphTextFocusStyle::fcText;
    TRYXChildHelpContextID helpContextBtn_ = TRYXChildHelpContextID::ciDefault;
    std::uint8_t glyphSize_ = 0;
    bool glyphTransparent_ = false;
    bool glyphFlat_ = false;
    bool useBitmap_ = false;
    bool useFocusColor_ = false;
    bool readOnly_ = false;
    bool reading_ = false;
    bool updating_ = false;
};

}  // namespace ryx
