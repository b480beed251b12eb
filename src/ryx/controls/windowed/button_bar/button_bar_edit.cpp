// The button bar's operations on sections and items, and the editor that renames a caption in place.

#include <ryx/controls/windowed/button_bar/button_bar.h>

#include <algorithm>
#include <climits>

namespace ryx {

namespace {

// Adds, deletes and renames sections and items, and lays a text editor over a caption to rename it
// in place. EnterEditMode keeps the editor and its target in editControl_ and editTarget_, so one
// edit runs at a time. Return stores the text through SetString; Escape or leaving the editor
// drops it. CancelEditMode frees the editor at once, while the editor's own events go through
// DetachEditor, which hides it and leaves the freeing to FreeRetiredEditors. The commands find
// their section or item through the hover, hot, pressed and active indexes.
constexpr int kMinEditorHeight = 20;
constexpr const char* kNewItemCaption = "noname";

}  // namespace

void TRYXButtonBar::EnterEditMode(TCollectionItem& target) {
    CancelEditMode();
    auto* section = dynamic_cast<TRYXButtonBarSection*>(&target);
    auto* item = dynamic_cast<TRYXButtonBarItem*>(&target);
    if (!section && !item) return;
    TEdit& editor = Make<TEdit>();
    editControl_ = &editor;
    editTarget_ = &target;
    editor.SetParent(this);
    editor.OnExit = {this, &TRYXButtonBar::DoOnEditExit};
    editor.OnKeyDown = {this, &TRYXButtonBar::DoOnEditKeyDown};
    if (section) {
        const TRect& header = section->HeaderRect;
        editor.SetBounds(header.Left, header.Top, header.Width(), header.Height());
        editor.SetText(section->Caption());
    } else {
        TRYXButtonBarSection* open = OpenSection();
        // The caption comes into view first.
        if (open && open->ItemAreaRect.Bottom < item->TextRect.Bottom) {
            // With the area's bottom at 200 and the caption's at 230, ScrollPos grows by 30. The
            // sum is made in 64 bits and capped, so a huge ScrollPos cannot overflow.
            open->ScrollPos = static_cast<int>(std::min<std::int64_t>(
                std::int64_t{open->ScrollPos} + item->TextRect.Bottom - open->ItemAreaRect.Bottom, INT_MAX));
            Repaint();
        }
        // The repaint can run other code. If that ended or replaced this edit, the editor may
        // already be freed and must not be touched.
        if (editControl_ != &editor) return;
        int height = item->TextRect.Height();
        // A caption without a laid-out height gets that of one text line, and the editor is at
        // least kMinEditorHeight tall.
        if (height == 0) height = Canvas().TextHeight("Q");
        height = std::max(height, kMinEditorHeight);
        editor.SetBounds(item->ItemRect.Left, item->TextRect.Top, item->ItemRect.Width(), height);
        editor.SetText(item->Caption());
    }
    if (CanFocus()) editor.SetFocus();
}

void TRYXButtonBar::CancelEditMode() {
    if (!editControl_) return;
    TEdit* editor = std::exchange(editControl_, nullptr);
    editTarget_ = nullptr;
    // The handlers go before Free, so that an exit raised while the editor is destroyed cannot
    // lead into DetachEditor.
    editor->OnExit = nullptr;
    editor->OnKeyDown = nullptr;
    editor->Free();
}

void TRYXButtonBar::DetachEditor() {
    // The editor's own key or exit handling is still running: it goes once that has returned.
    TEdit* editor = std::exchange(editControl_, nullptr);
    editTarget_ = nullptr;
    if (!editor) return;
    editor->OnExit = nullptr;
    editor->OnKeyDown = nullptr;
    // Hiding a focused editor can raise its exit event, so the handlers must already be gone here.
    editor->SetVisible(false);
    retiredEditors_.emplace_back(editor);
    if (HandleAllocated()) PostMessageA(Handle(), kFreeEditors, 0, 0);
}

void TRYXButtonBar::FreeRetiredEditors() {
    // The list is taken out first, so an editor retired during the loop lands in a fresh list. An
    // entry whose editor is already gone tests false.
    for (TWeakPtr<TEdit>& editor : std::exchange(retiredEditors_, {})) {
        if (editor) editor->Free();
    }
}

void TRYXButtonBar::DoOnEditKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_RETURN) {
        const std::string text = editControl_ ? editControl_->Text() : std::string();
        // editTarget_ is read again for the second cast, and a cast of null gives null, so a
        // target cleared by the first SetString is not written to.
        if (auto* section = dynamic_cast<TRYXButtonBarSection*>(editTarget_)) section->SetString(0, text);
        if (auto* item = dynamic_cast<TRYXButtonBarItem*>(editTarget_)) item->SetString(0, text);
        DetachEditor();
        key = 0;
    } else if (key == VK_ESCAPE) {
        DetachEditor();
        key = 0;
    }
}

void TRYXButtonBar::DoOnEditExit(TObject*) {
    DetachEditor();
}

// Ends the edit if the target is the one being edited, or is the section whose collection holds
// the edited item.
void TRYXButtonBar::TargetGoing(TCollectionItem& target) {
    if (!editTarget_) return;
    bool affected = editTarget_ == &target;
    if (auto* section = dynamic_cast<TRYXButtonBarSection*>(&target)) {
        auto* item = dynamic_cast<TRYXButtonBarItem*>(editTarget_);
        affected = affected || (item && item->Collection() == &section->Items());
    }
    if (affected) CancelEditMode();
}

void TRYXButtonBar::AddSection() {
    TRYXButtonBarSection& section = sections_.Add();
    EnterEditMode(section);
}

TRYXButtonBarSection& TRYXButtonBar::AddNamedSection(const std::string& name) {
    TRYXButtonBarSection& section = sections_.Add();
    section.SetString(0, name);
    return section;
}

void TRYXButtonBar::DelSection() {
    // The section under the pointer takes precedence over the active one.
    const int index = hoverSection_ != -1 ? hoverSection_ : activeSection_;
    sections_.Item(index).Free();
    // The pointer is over no known header any more; the popup menu and the next delete read this.
    hoverSection_ = -1;
    if (pressedSection_ == index) pressedSection_ = -1;
}

void TRYXButtonBar::RenSection() {
    if (hoverSection_ != -1 && hoverSection_ < sections_.Count()) EnterEditMode(sections_[hoverSection_]);
}

void TRYXButtonBar::RenSectionTo(const std::string& name) {
    sections_.Item(activeSection_).SetString(0, name);
}

void TRYXButtonBar::AddItem() {
    TRYXButtonBarItem& item = AddNamedItem(kNewItemCaption);
    // Painting gives the new item its rectangles, from which EnterEditMode places the editor.
    Repaint();
    EnterEditMode(item);
}

TRYXButtonBarItem& TRYXButtonBar::AddNamedItem(const std::string& name) {
    return AddNamedItemToSection(activeSection_, name);
}

TRYXButtonBarItem& TRYXButtonBar::AddNamedItemToSection(int sectionIndex, const std::string& name) {
    TRYXButtonBarItem& item = sections_.Item(sectionIndex).Items().Add();
    item.SetString(0, name);
    return item;
}

void TRYXButtonBar::DelItem() {
    TRYXButtonBarItems& items = sections_.Item(activeSection_).Items();
    items.Item(hotItem_).Free();
    // No item is under the pointer any more; the popup menu reads this.
    hotItem_ = -1;
    if (HandleAllocated()) PaintSectionItems(true, Canvas(), true);
}

void TRYXButtonBar::RenItem() {
    TRYXButtonBarSection* open = OpenSection();
    if (open && hotItem_ != -1 && hotItem_ < open->Items().Count()) EnterEditMode(open->Items()[hotItem_]);
}

// Renames the pressed item, whereas RenItem edits the hot one; without a valid pressed item
// nothing happens.
void TRYXButtonBar::RenItemTo(const std::string& name) {
    TRYXButtonBarSection* open = OpenSection();
    if (open && pressedItem_ != -1 && pressedItem_ < open->Items().Count()) {
        open->Items()[pressedItem_].SetString(0, name);
    }
}

}  // namespace ryx
