// How the button bar follows the pointer: hover looks, opening sections, the scroll repeat and moving items.

#include <ryx/controls/windowed/button_bar/button_bar.h>

#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ryx {

namespace {

// Turns pointer events into hover looks, opened sections, scrolling and moved items. MouseDown
// sorts a press into scroll zone, header or item; MouseMove updates the looks, the drop bar and
// the scroll repeat; MouseUp fires the click events, moves a dragged item and clears the press.
// The hit tests read rectangles recorded by painting, so they answer for the last layout. The
// hover, hot, pressed and drag indexes use -1 for none. While a scroll repeat runs, its timer
// handlers change ScrollPos and post a mouse move, which brings control back to MouseMove.
constexpr int kStrip = 5;            ///< The auto-scroll strips at the top and bottom of the item area.
constexpr int kDragThresholdX = 10;  ///< How far a held item must move before it is dragged.
constexpr int kDragThresholdY = 8;
constexpr int kMinUpScroll = 4;  ///< The least `ScrollPos` from which the list scrolls up.

// For an area from 30 to 300 the top strip covers 30 to 35 and the bottom strip 295 to 300.
TRect TopStrip(const TRect& area) {
    return {area.Left, area.Top, area.Right, area.Top + kStrip};
}

TRect BottomStrip(const TRect& area) {
    return {area.Left, area.Bottom - kStrip, area.Right, area.Bottom};
}

}  // namespace

int TRYXButtonBar::mouseOverSection(TPoint point) const {
    for (int i = 0; i < sections_.Count(); ++i) {
        if (sections_[i].HeaderRect.Contains(point)) return i;
    }
    return -1;
}

// A scrolled-off item keeps a rectangle outside the item area, possibly over a header, so
// MouseDown and MouseMove test the area before they ask for an item.
int TRYXButtonBar::mouseOverItem(TPoint point) const {
    const TRYXButtonBarSection* open = OpenSection();
    if (!open) return -1;
    for (int i = 0; i < open->Items().Count(); ++i) {
        if (open->Items()[i].ItemRect.Contains(point)) return i;
    }
    return -1;
}

int TRYXButtonBar::GetSectionItemSpaceNeeded() const {
    const TRYXButtonBarSection* open = OpenSection();
    if (!open) return 0;
    // Four items of height 50 need 4 * 50 + 5 = 205. The product is made in 64 bits and then
    // clamped to int.
    const std::int64_t needed = std::int64_t{open->Items().Count()} * open->GetItemHeight() + 5;
    return static_cast<int>(std::clamp<std::int64_t>(needed, INT_MIN, INT_MAX));
}

int TRYXButtonBar::GetSectionItemSpaceExist() const {
    const TRYXButtonBarSection* open = OpenSection();
    // A bar too short for its headers leaves the open section no room, rather than less than none.
    return open ? std::max(open->ItemAreaRect.Height(), 0) : 0;
}

// The scroll buttons and strips are tested before the items, because the strips lie over the item
// area. A press on them leaves mouseIsDown_ unset and so starts no drag.
void TRYXButtonBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    CancelEditMode();
    if (sections_.Count() == 0) {
        hoverSection_ = hotItem_ = -1;
        return;
    }
    if (button != TMouseButton::mbLeft) return Inherited::MouseDown(button, shift, x, y);
    TRYXButtonBarSection* open = OpenSection();
    const TPoint point{x, y};
    const TRect area = open ? open->ItemAreaRect : TRect();
    if (open && open->UpButtonRect.Contains(point)) {
        // The flag records which zone holds the repeat; MouseMove ends the repeat once the pointer
        // leaves that zone.
        upPressed_ = true;
        return StartRepeatedClick(true);
    }
    if (open && open->DownButtonRect.Contains(point)) {
        downPressed_ = true;
        return StartRepeatedClick(false);
    }
    if (open && TopStrip(area).Contains(point)) {
        topStripPressed_ = true;
        return StartRepeatedClick(true);
    }
    if (open && BottomStrip(area).Contains(point)) {
        bottomStripPressed_ = true;
        return StartRepeatedClick(false);
    }
    mouseIsDown_ = true;
    // Without an open section the area is empty, so the press goes on to the headers.
    if (!area.Contains(point)) {
        const int section = mouseOverSection(point);
        // A press beside the headers gives -1, which RedrawHeader passes to DrawButton to be
        // ignored.
        if (section != pressedSection_) {
            pressedSection_ = section;
            RedrawHeader(section);
        }
        // The section opens on the press, not on the release.
        if (section != -1) SetActiveSection(section);
        return;
    }
    // MouseMove measures the drag threshold from here.
    downPoint_ = point;
    const int item = mouseOverItem(point);
    if (item != -1) SetPressedItem(item);
}

void TRYXButtonBar::MouseMove(TShiftState, int x, int y) {
    if (sections_.Count() == 0) return;
    const TPoint point{x, y};
    // Kept for ScrollTo, which posts a mouse move with these coordinates.
    lastMousePoint_ = point;
    if (IsDesigning()) return;
    TRYXButtonBarSection* open = OpenSection();
    const TRect area = open ? open->ItemAreaRect : TRect();
    if (open) {
        if ((upPressed_ && !open->UpButtonRect.Contains(point)) ||
            (downPressed_ && !open->DownButtonRect.Contains(point)) ||
            (topStripPressed_ && !TopStrip(area).Contains(point)) ||
            (bottomStripPressed_ && !BottomStrip(area).Contains(point))) {
            EndRepeatedClick();
        }
        // A pointer already held down elsewhere also scrolls when it reaches a button or strip, so
        // a dragged item can be taken to places out of view. Repeated moves there change nothing,
        // as StartRepeatedClick returns while a timer runs.
        if (mouseIsDown_) {
            if (open->UpButtonRect.Contains(point)) {
                upPressed_ = true;
                StartRepeatedClick(true);
            } else if (open->DownButtonRect.Contains(point)) {
                downPressed_ = true;
                StartRepeatedClick(false);
            } else if (TopStrip(area).Contains(point)) {
                topStripPressed_ = true;
                StartRepeatedClick(true);
            } else if (BottomStrip(area).Contains(point)) {
                bottomStripPressed_ = true;
                StartRepeatedClick(false);
            }
        }
    }
    if (!area.Contains(point)) {
        // The exchange sets hotItem_ to -1 before the repaint reads it, so the item is drawn
        // without its hot look. The headers below are handled the same way.
        if (hotItem_ != -1) RepaintItem(std::exchange(hotItem_, -1));
        const int section = mouseOverSection(point);
        if (section != hoverSection_ && hoverSection_ != -1) RedrawHeader(std::exchange(hoverSection_, -1));
        // The lowered look follows the held pointer from header to header. Both are redrawn after
        // pressedSection_ has changed.
        if (section != pressedSection_ && mouseIsDown_) {
            const int old = std::exchange(pressedSection_, section);
            RedrawHeader(old);
            RedrawHeader(section);
        }
        // Moving the held pointer over a header opens it, also while an item is dragged.
        if (section != -1 && mouseIsDown_) SetActiveSection(section);
        if (section != hoverSection_) {
            hoverSection_ = section;
            RedrawHeader(section);
        }
        if (section != -1 && sections_[section].ShowHint()) SetHint(sections_[section].Hint());
        return;
    }
    if (hoverSection_ != -1) RedrawHeader(std::exchange(hoverSection_, -1));
    if (!mouseIsDown_) {
        const int item = mouseOverItem(point);
        // Free room below the items leaves the present hot item as it is.
        if (item == -1 || item == hotItem_) return;
        if (hotItem_ != -1) RepaintItem(std::exchange(hotItem_, -1));
        hotItem_ = item;
        RepaintItem(item);
        // An open section is certain here: without one the area is empty, and the branch above has
        // returned.
        if (open->ShowHint()) SetHint(open->Items()[item].Hint());
        return;
    }
    // Going past either limit is enough: 10 across and 8 down is still a click, while 11 across
    // starts the drag.
    if (std::abs(x - downPoint_.X) <= kDragThresholdX && std::abs(y - downPoint_.Y) <= kDragThresholdY) return;
    if (ReadOnly) return;
    const TRYXButtonBarItems& items = open->Items();
    int target = mouseOverItem(point);
    if (items.Count() == 0) target = 0;
    // Below the last item the target is the place after it. An empty list has target 0 by now, so
    // items[-1] is not read.
    if (target == -1 && y >= items[items.Count() - 1].ItemRect.Bottom) target = items.Count();
    if (dragItem_ != -1) {
        // Dropping item 2 before itself or before item 3 would leave the order unchanged, so both
        // places show the no-drop cursor.
        const bool ownPlace = activeSection_ == dragSection_ && (target == dragItem_ || target == dragItem_ + 1);
        Screen().SetCursor(ownPlace ? crNoDrop : crDrag);
    }
    // An item can no more leave a read-only section than enter one.
    const bool fromReadOnly =
        dragSection_ >= 0 && dragSection_ < sections_.Count() && sections_[dragSection_].ReadOnly();
    if (!open->ReadOnly() && !fromReadOnly) {
        SetDropBarIndex(target);
    } else {
        Screen().SetCursor(crNoDrop);
        SetDropBarIndex(-1);
    }
}

void TRYXButtonBar::MouseUp(TMouseButton, TShiftState, int x, int y) {
    if (sections_.Count() == 0) return;
    EndRepeatedClick();
    if (Screen().Cursor() != Cursor()) Screen().SetCursor(Cursor());
    if (pressedItem_ != -1 && dragItem_ != -1) {
        // The index is copied because a click handler can change pressedItem_. The open section
        // and the item count are looked up again after the first event for the same reason.
        const int item = pressedItem_;
        // A false result ends the release at once, without touching the bar's fields again.
        if (!Fire(OnItemClick, this, activeSection_, item)) return;
        TRYXButtonBarSection* open = OpenSection();
        if (open && item < open->Items().Count()) {
            // The event is copied out of the item, since its handler may delete that item.
            const TNotifyEvent click = open->Items()[item].OnClick;
            if (!Fire(click, this)) return;
        }
    }
    mouseIsDown_ = false;
    if (pressedSection_ != -1) RedrawHeader(std::exchange(pressedSection_, -1));
    // The move reads dragItem_ and dragSection_, so it comes before they are reset.
    MoveDraggedItem({x, y});
    // A release that moved nothing must not leave the item taken up for a later release to move.
    dragItem_ = dragSection_ = -1;
    SetPressedItem(-1);
}

// Moves by copying: a new item is added at the end of the open section, filled from the source and
// put in place, and then the source is freed. With A B C D and A dropped on C, the list becomes A
// B C D A, then A B A C D, then B A C D.
void TRYXButtonBar::MoveDraggedItem(TPoint point) {
    TRYXButtonBarSection* open = OpenSection();
    if (ReadOnly || !open || open->ReadOnly() || dragItem_ == -1) return;
    if (dragSection_ < 0 || dragSection_ >= sections_.Count()) return;
    TRYXButtonBarSection& from = sections_[dragSection_];
    if (from.ReadOnly() || dragItem_ >= from.Items().Count()) return;
    const int target = mouseOverItem(point);
    // The same index in another section is a different place, so both numbers must match.
    if (target == dragItem_ && activeSection_ == dragSection_) return;
    TRYXButtonBarItem& source = from.Items()[dragItem_];
    TRYXButtonBarItem& moved = open->Items().Add();
    moved.Assign(source);
    moved.SetTag(source.Tag());
    // The hit test runs again on the list that now holds the new item. With -1 the item stays at
    // the end, where Add put it.
    const int place = mouseOverItem(point);
    if (place != -1 && place < open->Items().Count()) moved.SetIndex(place);
    // The source is freed by reference, because the insertion may have shifted its index within
    // the same section.
    source.Free();
    dragItem_ = -1;
    Invalidate();
}

// Ends a press without firing a click or moving an item, unlike MouseUp.
void TRYXButtonBar::AbandonPress() {
    EndRepeatedClick();
    if (Screen().Cursor() != Cursor()) Screen().SetCursor(Cursor());
    mouseIsDown_ = false;
    if (pressedSection_ != -1) RedrawHeader(std::exchange(pressedSection_, -1));
    SetDropBarIndex(-1);
    SetPressedItem(-1);
    dragItem_ = dragSection_ = dropBarIndex_ = -1;
}

void TRYXButtonBar::StartRepeatedClick(bool up) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open || ScrollTimerRuns()) return;
    // Scrolling up needs a ScrollPos of at least kMinUpScroll, and scrolling down one short of
    // ScrollEnd; otherwise no timer is taken.
    if (up ? open->ScrollPos < kMinUpScroll : open->ScrollPos >= ScrollEnd()) {
        return;
    }
    TRYXPoolTimer& timer = up ? scrollUpTimer_ : scrollDownTimer_;
    if (timer.TryAcquire(scrollDelay_)) timer.SetEnabled(true);
}

void TRYXButtonBar::EndRepeatedClick() {
    // Read before the flags are cleared, as the buttons must be drawn again in their released look
    // afterwards.
    const bool buttonHeld = upPressed_ || downPressed_;
    upPressed_ = downPressed_ = topStripPressed_ = bottomStripPressed_ = false;
    if (buttonHeld && HandleAllocated() && !IsDestroying()) ScrollBtnsVisible(Canvas());
    scrollUpTimer_.Release();
    scrollDownTimer_.Release();
}

void TRYXButtonBar::DoOnScrollBtnUp(TObject*) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open) return EndRepeatedClick();
    // A scrollStep_ of -1 means one item height. With height 50, a ScrollPos of 120 goes to 70, 20
    // and then 0.
    const std::int64_t step = scrollStep_ != -1 ? scrollStep_ : open->GetItemHeight();
    ScrollTo(std::max<std::int64_t>(open->ScrollPos - step, 0));
}

void TRYXButtonBar::DoOnScrollBtnDown(TObject*) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open) return EndRepeatedClick();
    const std::int64_t step = scrollStep_ != -1 ? scrollStep_ : open->GetItemHeight();
    ScrollTo(std::min<std::int64_t>(open->ScrollPos + step, ScrollEnd()));
}

// The ScrollPos at which the list's end meets the area's bottom: 205 needed in a room of 120 gives
// 85. It is negative when the items fit, and ScrollTo then clamps to 0.
std::int64_t TRYXButtonBar::ScrollEnd() const {
    return std::int64_t{GetSectionItemSpaceNeeded()} - GetSectionItemSpaceExist();
}

// Needs an open section; both timer handlers check for one first.
void TRYXButtonBar::ScrollTo(std::int64_t position) {
    OpenSection()->ScrollPos = static_cast<int>(std::clamp<std::int64_t>(position, 0, INT_MAX));
    if (!HandleAllocated()) return;
    PaintSectionItems(true, Canvas(), true);
    // The pointer rules run again, so that a pointer that has left the button ends the repeat.
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(lastMousePoint_.X, lastMousePoint_.Y));
}

bool TRYXButtonBar::DragOver(TObject* source, int x, int y, TDragState state) {
    bool accept = Inherited::DragOver(source, x, y, state);
    // The event gets the inherited answer in accept, along with the open section and the hot item.
    Fire(OnItemDragOver, this, source, x, y, state, accept, activeSection_, hotItem_);
    return accept;
}

void TRYXButtonBar::DragDrop(TObject* source, int x, int y) {
    Inherited::DragDrop(source, x, y);
    Fire(OnItemDragDrop, this, source, x, y, activeSection_, hotItem_);
}

}  // namespace ryx
