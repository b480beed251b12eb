#pragma once

#include <ryx/controls/graphic/buttons/spin_button.h>
#include <ryx/controls/windowed/button_bar/button_bar_sections.h>
#include <ryx/foundation/containers/image_link.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/ui/edit.h>

#include <memory>
#include <optional>
#include <string>

namespace ryx {

/// Which part of the item under the pointer is filled and framed.
RYX_ENUM(TRYXButtonBarFocusStyle, bfGlyph, bfText, bfGlyphText);

/// What a bar keeps in a settings store.
RYX_ENUM(TRYXBBIniSaveOption, ssSectionName, ssSectionListIndex, ssIconState, ssItemNames, ssItemImageIndex,
         ssSectionScrollPos, ssSectionHint, ssSectionOpen, ssItemHint, ssItemEnabled);
using TRYXBBIniSaveOptions = TSet<TRYXBBIniSaveOption>;

using TRYXButtonBarOnItemClick = TEvent<void(TObject* sender, int section, int item)>;
using TRYXButtonBarGetSectionFileName = TEvent<void(TObject* sender, std::string& fileName)>;
using TRYXButtonBarDragOverEvent =
    TEvent<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept, int section, int item)>;
using TRYXButtonBarDragDropEvent = TEvent<void(TObject* sender, TObject* source, int x, int y, int section, int item)>;

/// The default `IniKey`, with which every key that a bar keeps begins.
inline constexpr const char* IDS_BUTTONBARSAVE = "ButtonBar";

/// A stack of section headers. The open section's items, large icons with the caption below or small ones with the
/// caption beside, fill the room between the headers above it and those below it.
///
/// Pressing a header opens its section, with a slide unless `SoftScroll` is off. A long list scrolls with two arrow
/// buttons, or while the held pointer touches the 5-pixel strip at its top or bottom. An item dragged with the left
/// button moves to where it is let go, also into another section, whose header opens when the pointer passes over it.
/// Captions are renamed in place, and items and sections added and deleted, through the operations below or a
/// `TRYXButtonBarPopupMenu`. The sections can be kept in a file or a settings store (`SaveAndRestore`, `IniUse`): they
/// are restored once the bar is loaded and saved when it goes.
///
/// The bar has no keys of its own, and the left button fires neither `OnMouseDown` nor `OnMouseUp`; `OnMouseMove`
/// never fires.
class RYX_API TRYXButtonBar : public TRYXCustomPanelFill {
    RYX_CLASS(TRYXButtonBar, TRYXCustomPanelFill)
    static void Describe(TClassBuilder<TRYXButtonBar>&);

public:
    /// The indexes of `SetInteger`.
    static constexpr int kActiveSection = 0;
    static constexpr int kPressedItem = 1;
    static constexpr int kDropBarIndex = 2;
    static constexpr int kScrollDelay = 3;
    static constexpr int kSmallItemHeight = 4;
    static constexpr int kLargeItemHeight = 5;
    static constexpr int kScrollStep = 6;
    /// The indexes of `SetBoolean`.
    static constexpr int kTransparentButtons = 1;
    static constexpr int kSingleSectionMode = 2;

    static constexpr int kDefaultLargeItemHeight = 60;
    static constexpr int kDefaultSmallItemHeight = 20;
    static constexpr int kHeaderHeight = 20;
    static constexpr int kDefaultIniSaveOptions = 31;

    explicit TRYXButtonBar(const TInit& init);

    int GetInteger(int index) const;
    void SetInteger(int index, int value);
    void SetBoolean(int index, bool value);

    /// The open section. An index beyond the sections is tolerated until the next paint, which opens the first.
    int ActiveSection() const { return activeSection_; }
    void SetActiveSection(int index) { SetInteger(kActiveSection, index); }
    /// The item held down with the left button; setting it also takes that item up for a move.
    int PressedItem() const { return pressedItem_; }
    void SetPressedItem(int index) { SetInteger(kPressedItem, index); }
    /// Where the drop bar marks that a dragged item would land; -1 for none.
    int DropBarIndex() const { return dropBarIndex_; }
    void SetDropBarIndex(int index) { SetInteger(kDropBarIndex, index); }
    /// The interval of the scroll repeat, a multiple of 50 ms.
    int ScrollDelay() const { return scrollDelay_; }
    /// Pixels per scroll step; -1 is one item.
    int ScrollStep() const { return scrollStep_; }
    /// Item heights; -1 takes them from the image and the caption.
    int SmallItemHeight() const { return smallItemHeight_; }
    int LargeItemHeight() const { return largeItemHeight_; }

    int HoverSection() const { return hoverSection_; }
    int HotItem() const { return hotItem_; }
    int PressedSection() const { return pressedSection_; }
    int PreviousSection() const { return previousSection_; }
    int DragSection() const { return dragSection_; }
    int DragItem() const { return dragItem_; }
    int HeaderHeight() const { return kHeaderHeight; }
    bool MouseIsDown() const { return mouseIsDown_; }
    /// Which scroll control is held.
    bool UpPressed() const { return upPressed_; }
    bool DownPressed() const { return downPressed_; }
    bool TopStripPressed() const { return topStripPressed_; }
    bool BottomStripPressed() const { return bottomStripPressed_; }
    bool ScrollTimerRuns() const { return scrollUpTimer_.IsAcquired() || scrollDownTimer_.IsAcquired(); }

    TRYXButtonBarSections& Sections() { return sections_; }
    const TRYXButtonBarSections& Sections() const { return sections_; }
    /// Leaves the bar's own collection as it is; form files fill it in place.
    void SetSections(const TRYXButtonBarSections&) {}

    TRYXCustomImageList* LargeImageList() const { return largeList_.List(); }
    void SetLargeImageList(TRYXCustomImageList* list) { largeList_.SetList(list); }
    TRYXCustomImageList* SmallImageList() const { return smallList_.List(); }
    void SetSmallImageList(TRYXCustomImageList* list) { smallList_.SetList(list); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& caption) { font3D_.Assign(caption); }

    bool TransparentButtons() const { return transparentButtons_; }
    void SetTransparentButtons(bool transparent) { SetBoolean(kTransparentButtons, transparent); }
    /// No headers: only the open section's items show. Switching it on opens the first section.
    bool SingleSectionMode() const { return singleSectionMode_; }
    void SetSingleSectionMode(bool single) { SetBoolean(kSingleSectionMode, single); }

    /// The item under the pointer gets a silver background.
    bool FillSelectedItem = true;
    /// Opening a section slides the headers.
    bool SoftScroll = true;
    /// The sections go to a file, named by `OnGetSectionStoreFilename`, instead of a settings store.
    bool SaveAndRestore = false;
    /// No item can be dragged to another place.
    bool ReadOnly = false;
    TRYXButtonBarFocusStyle FocusStyle = TRYXButtonBarFocusStyle::bfGlyphText;

    const std::string& IniSection() const { return iniSection_; }
    void SetIniSection(const std::string& section) { iniSection_ = section; }
    const std::string& IniKey() const { return iniKey_; }
    void SetIniKey(const std::string& key) { iniKey_ = key; }
    TRYXIniCtrl* IniLink() const { return iniLink_.Get(); }
    void SetIniLink(TRYXIniCtrl* link);
    TRYXBBIniSaveOptions IniSaveOptions() const { return iniSaveOptions_; }
    void SetIniSaveOptions(TRYXBBIniSaveOptions options) { iniSaveOptions_ = options; }
    TRYXIniUse IniUse() const { return iniUse_; }
    void SetIniUse(TRYXIniUse use) { iniUse_ = use; }

    void Assign(const TPersistent& source) override;

    // Layout and painting.

    /// Draws header `index` on `canvas`; nothing for an index that names no section.
    void DrawButton(int index, TCanvas& canvas);
    /// Draws the open section's items: with `doBack` on the restored background, with `useBitmap` through a bitmap
    /// of the item area's size.
    void PaintSectionItems(bool doBack, TCanvas& canvas, bool useBitmap);
    /// Draws item `index` of the open section; with `clip` inside the item area on its restored background.
    void PaintItem(int index, bool clip, TCanvas& canvas);
    /// Draws or erases the two scroll buttons as the list's position asks.
    void ScrollBtnsVisible(TCanvas& canvas);

    // The pointer.

    int mouseOverSection(TPoint point) const;
    int mouseOverItem(TPoint point) const;
    int GetSectionItemSpaceNeeded() const;
    int GetSectionItemSpaceExist() const;
    void StartRepeatedClick(bool up);
    void EndRepeatedClick();

    // Editing.

    /// Opens the in-place editor over a section's header or an item's caption.
    void EnterEditMode(TCollectionItem& target);
    /// Closes the editor without taking its text.
    void CancelEditMode();
    bool isEditing() const { return editControl_ != nullptr; }
    TEdit* EditControl() const { return editControl_; }
    TCollectionItem* EditTarget() const { return editTarget_; }

    /// Adds a section and opens the editor on its header.
    void AddSection();
    TRYXButtonBarSection& AddNamedSection(const std::string& name);
    /// Deletes the section under the pointer, or else the open one.
    void DelSection();
    /// Renames the section under the pointer; nothing without one.
    void RenSection();
    void RenSectionTo(const std::string& name);
    /// Adds an item "noname" to the open section and opens the editor on it.
    void AddItem();
    TRYXButtonBarItem& AddNamedItem(const std::string& name);
    TRYXButtonBarItem& AddNamedItemToSection(int sectionIndex, const std::string& name);
    /// Deletes the item under the pointer, which must exist.
    void DelItem();
    void RenItem();
    /// Renames the pressed item, which a click handler may do with the clicked one.
    void RenItemTo(const std::string& name);

    // Keeping the sections.

    /// Replaces the sections with those of a component stream of a `TRYXButtonBarStoreComp` that holds no other
    /// component. Any other stream, or one that cannot be read, raises and leaves them as they were.
    void LoadSectionsFromStream(TStream& stream);
    void StoreSectionsToStream(TStream& stream);
    /// A missing file does nothing.
    void LoadSectionsFromFile(const std::string& fileName);
    void StoreSectionsToFile(const std::string& fileName);
    /// What `Loaded` and the start of destruction run.
    void LoadSections();
    void StoreSections();

    /// The sections or item that is going, when the editor works on it or on one of its items.
    void TargetGoing(TCollectionItem& target);

    TRYXButtonBarOnItemClick OnItemClick;
    TRYXButtonBarGetSectionFileName OnGetSectionStoreFilename;
    TRYXIniCtrlEvent OnIniReadData;
    TRYXIniCtrlEvent OnIniWriteData;
    TRYXButtonBarDragOverEvent OnItemDragOver;
    TRYXButtonBarDragDropEvent OnItemDragDrop;

protected:
    virtual void DoIniLoadSections();
    virtual void DoIniStoreSections();

    void DoOnScrollBtnUp(TObject* sender);
    void DoOnScrollBtnDown(TObject* sender);
    void DoOnEditKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void DoOnEditExit(TObject* sender);

    void Loaded() override;
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    void AlignControls(TControl*, TRect&) override {}
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TObject* source, int x, int y, TDragState state) override;
    void DragDrop(TObject* source, int x, int y) override;
    void Dispatch(TMessage& message) override;

    /// Copies one frame of the slide from the finished picture onto the screen.
    virtual void SlideFrame(const TBitmap& picture, const TRect& from, const TRect& to);

private:
    /// Posted to itself, to free the editors that were closed from their own handlers.
    static constexpr UINT kFreeEditors = CM_BASE + 330;

    TRYXButtonBarSection* OpenSection() const;
    /// Lays the item out, and draws it only where it meets `visible`, if given. `captionHeight` saves measuring.
    void PaintItem(int index, bool clip, TCanvas& canvas, const TRect* visible, std::optional<int> captionHeight);
    TPoint ParentPoint(const TRect& rect) const { return {Left() + rect.Left, Top() + rect.Top}; }
    void RestoreBack(TCanvas& canvas, const TRect& rect, TColor fallback);
    void PaintHeaders(TCanvas& canvas, const TRect& inner);
    void Slide(const TBitmap& picture);
    void DrawScrollButton(TCanvas& canvas, bool up);
    void paintBar(int index, TCanvas& canvas);
    void delBar(int index);
    void RedrawHeader(int index);
    void RepaintItem(int index);
    std::int64_t ScrollEnd() const;
    /// Whether the open section's list is longer than its room, so that the scroll buttons apply.
    bool ScrollButtonsNeeded() const;
    void ScrollTo(std::int64_t position);
    void MoveDraggedItem(TPoint point);
    /// Ends a press whose release will not come, as after a cancel or a lost capture: nothing is clicked or moved.
    void AbandonPress();
    void ParentFontsChanged();
    TRYXIniCtrl* Store() const;
    void ReadStore(TRYXIniCtrl& store);
    void WriteStore(TRYXIniCtrl& store);
    void DetachEditor();
    void FreeRetiredEditors();

    TRYXPoolTimer scrollUpTimer_{*this, {this, &TRYXButtonBar::DoOnScrollBtnUp}};
    TRYXPoolTimer scrollDownTimer_{*this, {this, &TRYXButtonBar::DoOnScrollBtnDown}};
    int scrollDelay_ = 50;
    int scrollStep_ = -1;
    int dragSection_ = -1;
    int dragItem_ = -1;
    int largeItemHeight_ = kDefaultLargeItemHeight;
    int smallItemHeight_ = kDefaultSmallItemHeight;
    int hoverSection_ = -1;
    int hotItem_ = -1;
    int pressedItem_ = -1;
    int pressedSection_ = -1;
    int dropBarIndex_ = -1;
    int previousSection_ = -1;
    int activeSection_ = 0;
    TRYXButtonBarSections sections_{this};
    TRYXImageLink largeList_;
    TRYXImageLink smallList_;
    bool upPressed_ = false;
    bool downPressed_ = false;
    bool topStripPressed_ = false;
    bool bottomStripPressed_ = false;
    bool singleSectionMode_ = false;
    bool transparentButtons_ = false;
    bool mouseIsDown_ = false;
    bool releasing_ = false;  ///< The left button's release is being handled, capture and all.
    std::string iniSection_ = IDS_COMMON;
    std::string iniKey_ = IDS_BUTTONBARSAVE;
    TWeakPtr<TRYXIniCtrl> iniLink_;
    TRYXBBIniSaveOptions iniSaveOptions_;
    TRYXIniUse iniUse_ = TRYXIniUse::ioNone;
    TEdit* editControl_ = nullptr;
    TCollectionItem* editTarget_ = nullptr;
    std::vector<TWeakPtr<TEdit>> retiredEditors_;  ///< Hidden editors, freed once their own handlers have returned.
    TRYX3DCaption font3D_;
    std::optional<TBitmap> itemBuffer_;  ///< Where the item area is drawn while it scrolls.
    TPoint lastMousePoint_;
    TPoint downPoint_;
};

/// A spin button that takes a designer's mouse only while the left button is down.
class RYX_API TRYXButtonBarSpinButton : public TRYXSpinButton {
    RYX_CLASS(TRYXButtonBarSpinButton, TRYXSpinButton)
    static void Describe(TClassBuilder<TRYXButtonBarSpinButton>&);

public:
    explicit TRYXButtonBarSpinButton(const TInit& init) : TRYXSpinButton(init) {}

protected:
    void Dispatch(TMessage& message) override;
};

}  // namespace ryx
