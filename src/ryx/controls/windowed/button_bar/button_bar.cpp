/*
 * Registers a button bar's published properties and events, and holds its setters, its load and
 * teardown steps and its message handling. Section, item and drop bar indexes are linked state in
 * which -1 means none: changing one through `SetInteger` resets or redraws those that depend on
 * it. Sections are loaded once the form has been read and stored as the first step of destruction,
 * while the settings link is still set. Messages that cancel a press or take the pointer away
 * clear the same state.
 */
#include <ryx/controls/windowed/button_bar/button_bar.h>

#include <ryx/foundation/containers/global_container.h>
#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {

void TRYXButtonBar::Describe(TClassBuilder<TRYXButtonBar>& bar) {
    using T = TRYXButtonBar;
    // Each index binds a property to one case of `GetInteger` and `SetInteger`, so a published
    // write takes the same path as a call from code, with any repaint it causes.
    const auto integer = [](int index) { return Indexed(&T::GetInteger, index); };
    const auto setInteger = [](int index) { return Indexed(&T::SetInteger, index); };
    bar.Publish("About", "Align", "Bevel", "Color", "Cursor", "Font");
    bar.Property("Font3D", &T::Font3D, &T::SetFont3D);
    bar.Publish("ImageList", "ImageIndex", "ListIndex");
    // An empty key and the default key both count as unset and are not written out.
    bar.Property("IniKey", &T::IniKey, &T::SetIniKey).Stored([](T& self) {
        return !self.iniKey_.empty() && self.iniKey_ != IDS_BUTTONBARSAVE;
    });
    bar.Property("IniSection", &T::IniSection, &T::SetIniSection).Stored([](T& self) {
        return !self.iniSection_.empty() && self.iniSection_ != IDS_COMMON;
    });
    bar.Property("IniLink", &T::IniLink, &T::SetIniLink);
    // The constructor starts from the same constant, so an untouched bar matches this default. 31
    // has the five lowest bits set.
    bar.Property("IniSaveOptions", &T::IniSaveOptions, &T::SetIniSaveOptions)
        .Default(TRYXBBIniSaveOptions::FromBits(kDefaultIniSaveOptions));
    bar.Property("IniUse", &T::IniUse, &T::SetIniUse).Default(TRYXIniUse::ioNone);
    // These defaults have to equal the field initialisers, here 50 and -1, because a value equal
    // to its default is left out of the form and loading then keeps the initialiser.
    bar.Property("ScrollDelay", integer(kScrollDelay), setInteger(kScrollDelay)).Default(50);
    bar.Property("ScrollStep", integer(kScrollStep), setInteger(kScrollStep)).Default(-1);
    bar.Property("SmallItemHeight", integer(kSmallItemHeight), setInteger(kSmallItemHeight))
        .Default(kDefaultSmallItemHeight);
    bar.Property("LargeItemHeight", integer(kLargeItemHeight), setInteger(kLargeItemHeight))
        .Default(kDefaultLargeItemHeight);
    bar.Property("LargeImageList", &T::LargeImageList, &T::SetLargeImageList).Stored([](T& self) {
        return self.largeList_.IsStored();
    });
    bar.Property("SmallImageList", &T::SmallImageList, &T::SetSmallImageList).Stored([](T& self) {
        return self.smallList_.IsStored();
    });
    bar.Publish("PopupMenu");
    bar.Property("Sections", &T::Sections, &T::SetSections);
    // The constructor gives the fill the colour of an application's workspace.
    bar.Publish("FillObject").NoDefaultFor("Brush.Color");
    bar.Publish("ParentColor", "ParentShowHint", "ShowHint", "Transparent");
    bar.Property("TransparentButtons", &T::TransparentButtons, &T::SetTransparentButtons).Default(false);
    bar.Property("SingleSectionMode", &T::SingleSectionMode, &T::SetSingleSectionMode).Default(false);
    // This and the next four properties are plain public fields, so lambdas stand in for
    // accessors. Writing one does not repaint by itself.
    bar.Property(
           "FillSelectedItem", [](T& self) { return self.FillSelectedItem; },
           [](T& self, bool fill) { self.FillSelectedItem = fill; })
        .Default(true);
    bar.Property(
           "SoftScroll", [](T& self) { return self.SoftScroll; }, [](T& self, bool soft) { self.SoftScroll = soft; })
        .Default(true);
    bar.Property(
           "SaveAndRestore", [](T& self) { return self.SaveAndRestore; },
           [](T& self, bool save) { self.SaveAndRestore = save; })
        .Default(false);
    bar.Property(
           "ReadOnly", [](T& self) { return self.ReadOnly; }, [](T& self, bool readOnly) { self.ReadOnly = readOnly; })
        .Default(false);
    bar.Property(
           "FocusStyle", [](T& self) { return self.FocusStyle; },
           [](T& self, TRYXButtonBarFocusStyle style) { self.FocusStyle = style; })
        .Default(TRYXButtonBarFocusStyle::bfGlyphText);
    bar.Event("OnItemClick", &T::OnItemClick);
    bar.Event("OnGetSectionStoreFilename", &T::OnGetSectionStoreFilename);
    bar.Event("OnIniReadData", &T::OnIniReadData);
    bar.Event("OnIniWriteData", &T::OnIniWriteData);
    bar.Publish("OnMouseMove", "OnMouseDown", "OnMouseUp", "OnMouseExit", "OnMouseEnter", "OnKeyDown", "OnKeyUp",
                "OnStartDrag", "OnEndDrag", "OnDragOver", "OnClick", "OnDblClick", "OnResize", "OnEnter", "OnExit",
                "OnDragDrop");
    bar.DeclareEvent("OnItemDragOver", &T::OnItemDragOver);
    bar.DeclareEvent("OnItemDragDrop", &T::OnItemDragDrop);
}

TRYXButtonBar::TRYXButtonBar(const TInit& init)
    : TRYXCustomPanelFill(init),
      // The item lists share the handler of the panel's own image, which rebuilds the background and repaints.
      largeList_(*this, {this, &TRYXButtonBar::GetIMLChange}, "InternalLL"),
      smallList_(*this, {this, &TRYXButtonBar::GetIMLChange}, "InternalSL"),
      iniSaveOptions_(TRYXBBIniSaveOptions::FromBits(kDefaultIniSaveOptions)) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    FillObject().SetStyle(TRYXFillStyle::sfBrush);
    FillObject().Brush().SetColor(clAppWorkSpace);
    Watch(font3D_);
}

// Loading the sections has to come last, since `SaveAndRestore`, `IniUse` and the other settings
// that decide where they come from are read from the form first.
void TRYXButtonBar::Loaded() {
    Inherited::Loaded();
    LoadSections();
}

// The order matters: sections are stored while the sections and `iniLink_` are still in place. The
// editor is closed afterwards without taking its text, so an unfinished rename is not saved.
void TRYXButtonBar::BeforeDestruction() {
    // A save that fails is reported on its own, and the rest of the teardown still runs.
    Guarded(this, [this] { StoreSections(); });
    EndRepeatedClick();
    CancelEditMode();
    iniLink_ = nullptr;
    font3D_.OnChange = nullptr;
    Inherited::BeforeDestruction();
}

int TRYXButtonBar::GetInteger(int index) const {
    switch (index) {
        case kActiveSection: return activeSection_;
        case kPressedItem: return pressedItem_;
        case kDropBarIndex: return dropBarIndex_;
        case kScrollDelay: return scrollDelay_;
        case kSmallItemHeight: return smallItemHeight_;
        case kLargeItemHeight: return largeItemHeight_;
        case kScrollStep: return scrollStep_;
        // An unknown index gives 0, which is also a valid section or item index, so a caller
        // cannot tell the two apart.
        default: return 0;
    }
}

void TRYXButtonBar::SetInteger(int index, int value) {
    switch (index) {
        case kActiveSection:
            if (value == activeSection_) return;
            previousSection_ = activeSection_;
            activeSection_ = value;
            // Item indexes count within the open section, so they mean nothing after a switch:
            // item 7 may not exist in the new one. `dragItem_` and `dragSection_` stay, which lets
            // an item taken up in section 0 be dropped in section 2.
            hotItem_ = pressedItem_ = dropBarIndex_ = -1;
            return GetChange(nullptr);
        case kPressedItem: {
            if (value == pressedItem_) return;
            // Setting -1 clears the dragged item too, so code that finishes a move has to read
            // `dragItem_` before it releases the press.
            dragItem_ = value;
            dragSection_ = activeSection_;
            dropBarIndex_ = -1;
            const int old = pressedItem_;
            // The new index is stored before either repaint, so that the old item is drawn as
            // released. Either index can be -1 here.
            pressedItem_ = value;
            RepaintItem(old);
            RepaintItem(value);
            return;
        }
        case kDropBarIndex:
            if (value == dropBarIndex_ || activeSection_ == -1) return;
            delBar(dropBarIndex_);
            if (dragItem_ == -1 || dragSection_ == -1) return;
            dropBarIndex_ = value;
            // Going from 2 to 4 erases the mark at 2, stores 4 and draws there; going to -1 only
            // erases. Without a window handle the index is just recorded.
            if (value != -1 && HandleAllocated()) paintBar(value, Canvas());
            return;
        // The scroll settings do not affect the layout, so they are stored without a repaint,
        // unlike the item heights below.
        case kScrollDelay: scrollDelay_ = value; return;
        case kScrollStep: scrollStep_ = value; return;
        case kSmallItemHeight:
            if (SetField(smallItemHeight_, value)) GetChange(nullptr);
            return;
        case kLargeItemHeight:
            if (SetField(largeItemHeight_, value)) GetChange(nullptr);
            return;
        default: return;
    }
}

void TRYXButtonBar::SetBoolean(int index, bool value) {
    if (index == kTransparentButtons) {
        if (SetField(transparentButtons_, value)) Invalidate();
    } else if (index == kSingleSectionMode) {
        if (!SetField(singleSectionMode_, value)) return;
        // Switching the mode off keeps whichever section is open.
        if (value) activeSection_ = 0;
        Invalidate();
    }
}

// The bar does not own the store: `iniLink_` is a weak pointer, and `Notification` has no removal
// case for it.
void TRYXButtonBar::SetIniLink(TRYXIniCtrl* link) {
    iniLink_ = link;
    if (link) link->FreeNotification(*this);
}

void TRYXButtonBar::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // Only a bar set to `ioUseLink` that has no link yet adopts a store as it is inserted, so a
    // link that is already set is not replaced.
    if (operation != TOperation::opInsert || iniUse_ != TRYXIniUse::ioUseLink || iniLink_) return;
    if (auto* store = dynamic_cast<TRYXIniCtrl*>(component)) SetIniLink(store);
}

void TRYXButtonBar::ParentFontsChanged() {
    for (TRYXButtonBarSection& section : sections_) {
        if (!section.ParentFont()) continue;
        // The flag is already true here, so it is switched off first to make the second call a
        // real change that takes up the parent's new font. Sections with a font of their own are
        // skipped.
        section.SetParentFont(false);
        section.SetParentFont(true);
    }
}

// Copies the look, the images and the sections. Item heights, scroll settings, single section
// mode, the open section and the settings store options keep their own values.
void TRYXButtonBar::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXButtonBar*>(&source);
    if (!other) return Inherited::Assign(source);
    Font().Assign(other->Font());
    font3D_.Assign(other->font3D_);
    FillObject().Assign(other->FillObject());
    // Assigned directly, because `SetSections` ignores its argument.
    sections_.Assign(other->sections_);
    SetTransparent(other->Transparent());
    SetImageList(other->ImageList());
    SetImageIndex(other->ImageIndex());
    SetListIndex(other->ListIndex());
    SetCursor(other->Cursor());
    SetLargeImageList(other->LargeImageList());
    SetSmallImageList(other->SmallImageList());
    SetTransparentButtons(other->transparentButtons_);
}

void TRYXButtonBar::Dispatch(TMessage& message) {
    switch (message.Msg) {
        // The panel's own font handling would stop the bar from following its parent's font.
        case CM_FONTCHANGED: return ParentFontsChanged();
        case WM_LBUTTONUP: {
            // Letting go of the capture during the release sends `WM_CAPTURECHANGED` back into
            // this method. Without the flag that would abandon the press before its click or move
            // is finished. The scope restores the flag on every way out.
            const TScopedValue releasing(releasing_, true);
            return Inherited::Dispatch(message);
        }
        // The release that the cancel sends then finds no press to finish.
        case WM_CANCELMODE: AbandonPress(); break;
        default: break;
    }
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case WM_CAPTURECHANGED:
            // `LParam` is the window that gains the capture, so a press goes on when that is the
            // bar itself.
            if (!releasing_ && message.LParam != ToParam(Handle())) AbandonPress();
            return;
        case CM_MOUSELEAVE:
            // The index becomes -1 before the redraw, so the header is drawn without its hover
            // look. The hot item below works the same way.
            if (hoverSection_ != -1) RedrawHeader(std::exchange(hoverSection_, -1));
            if (hotItem_ != -1) RepaintItem(std::exchange(hotItem_, -1));
            return;
        case kFreeEditors: return FreeRetiredEditors();
        default: return;
    }
}

void TRYXButtonBarSpinButton::Describe(TClassBuilder<TRYXButtonBarSpinButton>&) {}

void TRYXButtonBarSpinButton::Dispatch(TMessage& message) {
    if (message.Msg != CM_DESIGNHITTEST) return Inherited::Dispatch(message);
    // With the left button up the question is not passed on, and the message keeps the result it
    // came with.
    if (message.WParam & MK_LBUTTON) Inherited::Dispatch(message);
}

}  // namespace ryx
