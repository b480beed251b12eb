// Where the bars and panes of a splitter panel lie, how its bars are painted, and how the user drags them.

#include <ryx/controls/windowed/splitters/splitter_panel.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ryx {

using enum TRYXSplitterOrientation;

namespace {

// `spCross` is neither across nor upright, so a caller must single it out before it takes a false
// result to mean an upright bar 0.
bool IsAcross(TRYXSplitterOrientation orientation) {
    return orientation == spHorzDown || orientation == spHorzUp;
}

/// Bars may be set to the ends of the integers, so their sums are taken in 64 bits and stop there.
int Clip(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

TRect Cell(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return {Clip(left), Clip(top), Clip(right), Clip(bottom)};
}

// The far edges are summed before they are clipped: a left of INT_MAX with a width of 3 gives a
// right edge of INT_MAX, not a negative one, and so a rectangle without width.
TRect Span(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    return Cell(left, top, left + width, top + height);
}

}  // namespace

// Outside `spCross`, bar 0 runs the full width or height and the later bars start or end at it.
// Take `spHorzDown` with three panes, a client area of 200 by 100, no bevel, and bars 3 wide at 40
// and 98: bar 0 gets (0, 40)-(200, 43) and bar 1 gets (98, 43)-(101, 100).
TRect TRYXSplitterPanel::GetBarRect(int index) const {
    const int panes = GetVisiblePaneCount();
    // Panes are parted by at most one bar fewer than there are panes. The test against the
    // collection's count also keeps `p` and `b` below from reading past its end.
    if (panes < 2 || panes > RYXMAXSPLITPANE || index < 0 || index >= std::min(panes - 1, bars_.Count())) return {};
    const std::int64_t off = bevelOffset_;
    const std::int64_t w = ClientWidth() - 2 * off;
    const std::int64_t h = ClientHeight() - 2 * off;
    const auto p = [this](int i) { return std::int64_t{bars_[i].Position()}; };
    const auto b = [this](int i) { return std::int64_t{bars_[i].Width()}; };
    const TRect across = Span(off, off + p(0), w, b(0));  // bar 0 of the layouts that split top from bottom
    const TRect upright = Span(off + p(0), off, b(0), h);
    if (index == 0) {
        if (orientation_ == spCross) return panes == 4 ? upright : TRect{};
        return IsAcross(orientation_) ? across : upright;
    }
    // The four places that a later bar can take, named by the side of bar 0 on which it lies. The
    // orientation and the number of panes pick one of them below.
    const TRect below = Span(off + p(index), off + p(0) + b(0), b(index), h - p(0) - b(0));
    const TRect above = Span(off + p(index), off, b(index), p(0));
    const TRect right = Span(off + p(0) + b(0), off + p(index), w - p(0) - b(0), b(index));
    const TRect left = Span(off, off + p(index), p(0), b(index));
    if (panes == 3) {
        switch (orientation_) {
            case spHorzDown: return below;
            case spHorzUp: return above;
            case spVertRight: return right;
            case spVertLeft: return left;
            default: return {};
        }
    }
    // Both bars of a cross run through the whole panel, so bar 1 starts at the bevel and not at
    // bar 0. A third bar has no place here and gets an empty rectangle.
    if (orientation_ == spCross) return index == 1 ? Span(off, off + p(1), w, b(1)) : TRect{};
    // With four panes the Down and Up layouts coincide, as do Right and Left: bar 1 divides the
    // first side of bar 0 and bar 2 the second.
    if (IsAcross(orientation_)) return index == 1 ? above : below;
    return index == 1 ? left : right;
}

// The cells are cut from `rect` as the inherited call leaves it, while `GetBarRect` starts from
// the client size and the bevel offset; both must describe the same area, or the bars miss the
// gaps between the panes. Cells are listed clockwise from the top left, because cell i goes to the
// i-th pane that is laid out.
void TRYXSplitterPanel::AlignControls(TControl* control, TRect& rect) {
    Inherited::AlignControls(control, rect);
    const int panes = GetVisiblePaneCount();
    // With too few bars the panes stay where they are, since the positions below could not be
    // read.
    if (panes == 0 || panes > RYXMAXSPLITPANE || bars_.Count() < panes - 1) return;
    const std::int64_t l = rect.Left;
    const std::int64_t t = rect.Top;
    const std::int64_t r = rect.Right;
    const std::int64_t bottom = rect.Bottom;
    const auto p = [this](int i) { return std::int64_t{bars_[i].Position()}; };
    const auto b = [this](int i) { return std::int64_t{bars_[i].Width()}; };
    // Stays empty for `spCross` with two or three panes; the loop at the end then moves nothing.
    std::vector<TRect> cells;
    if (panes == 1) {
        cells = {Cell(l, t, r, bottom)};
    } else if (panes == 2) {
        if (IsAcross(orientation_)) {
            cells = {Cell(l, t, r, t + p(0)), Cell(l, t + p(0) + b(0), r, bottom)};
        } else if (orientation_ != spCross) {
            cells = {Cell(l, t, l + p(0), bottom), Cell(l + p(0) + b(0), t, r, bottom)};
        }
    } else if (panes == 3) {
        const std::int64_t x0 = l + p(0) + b(0);
        const std::int64_t y0 = t + p(0) + b(0);
        switch (orientation_) {
            case spHorzDown:
                // Top, bottom right, bottom left: going clockwise, the right half comes before the
                // left one.
                cells = {Cell(l, t, r, t + p(0)), Cell(l + p(1) + b(1), y0, r, bottom), Cell(l, y0, l + p(1), bottom)};
                break;
            case spHorzUp:
                cells = {Cell(l, t, l + p(1), t + p(0)), Cell(l + p(1) + b(1), t, r, t + p(0)), Cell(l, y0, r, bottom)};
                break;
            case spVertRight:
                cells = {Cell(l, t, l + p(0), bottom), Cell(x0, t, r, t + p(1)), Cell(x0, t + p(1) + b(1), r, bottom)};
                break;
            case spVertLeft:
                cells = {Cell(l, t, l + p(0), t + p(1)), Cell(x0, t, r, bottom),
                         Cell(l, t + p(1) + b(1), l + p(0), bottom)};
                break;
            default: break;
        }
    } else if (IsAcross(orientation_)) {
        const std::int64_t y0 = t + p(0) + b(0);
        // Bar 1 splits the upper half and bar 2 the lower one, so the two upright cuts need not
        // line up.
        cells = {Cell(l, t, l + p(1), t + p(0)), Cell(l + p(1) + b(1), t, r, t + p(0)),
                 Cell(l + p(2) + b(2), y0, r, bottom), Cell(l, y0, l + p(2), bottom)};
    } else if (orientation_ == spCross) {
        const std::int64_t x0 = l + p(0) + b(0);
        const std::int64_t y1 = t + p(1) + b(1);
        cells = {Cell(l, t, l + p(0), t + p(1)), Cell(x0, t, r, t + p(1)), Cell(x0, y1, r, bottom),
                 Cell(l, y1, l + p(0), bottom)};
    } else {
        const std::int64_t x0 = l + p(0) + b(0);
        cells = {Cell(l, t, l + p(0), t + p(1)), Cell(x0, t, r, t + p(2)), Cell(x0, t + p(2) + b(2), r, bottom),
                 Cell(l, t + p(1) + b(1), l + p(0), bottom)};
    }
    // A pane that changes its bounds can make its parent align again, which would enter this
    // method anew in the middle of the loop.
    DisableAlign();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (TRYXSplitterPane* pane = GetVisiblePanes(static_cast<int>(i))) pane->SetBoundsRect(cells[i]);
    }
    EnableAlign();
}

void TRYXSplitterPanel::Paint() {
    if (GetVisiblePaneCount() == 0 && GetEmpty()) return Inherited::Paint();
    Bevel().PaintBevel(Canvas(), ClientRect(), false);
    for (int i = 0; i < GetVisibleBarCount(); ++i) UpdateBar(i);
}

void TRYXSplitterPanel::UpdateBar(int index) {
    if (busy_ || IsLoading() || index < 0 || index >= bars_.Count() || !HandleAllocated()) return;
    const TRYXSplitterBarItem& bar = bars_[index];
    TRect rect = GetBarRect(index);
    if (rect.Empty()) return;
    RYXDrawStdFrame(Canvas(), rect, bar.BorderStyle(), 0);
    // The fill reaches one pixel further right and down for `lsLoweredExt`, and one further left
    // and up for `lsRaisedExt`. If `rect` is (98, 0)-(101, 100) here, it becomes (98, 0)-(102,
    // 101) or (97, -1)-(101, 100).
    if (bar.BorderStyle() == TRYXBorderStyle::lsLoweredExt) {
        ++rect.Right;
        ++rect.Bottom;
    } else if (bar.BorderStyle() == TRYXBorderStyle::lsRaisedExt) {
        --rect.Left;
        --rect.Top;
    }
    Canvas().Brush().Set(bar.Color());
    Canvas().FillRect(rect);
}

void TRYXSplitterPanel::Resize() {
    Inherited::Resize();
    if (IsLoading() || busy_) return;
    // Tracks and pixel positions must follow the new size before `Realign`, because
    // `AlignControls` reads the positions as they stand.
    ChangeSplitterBounds();
    Realign();
}

// The index is not checked, so callers keep it within the collection. A locked bar is never hit:
// it neither changes the cursor nor starts a drag.
bool TRYXSplitterPanel::IsBarHit(int index, TPoint point) const {
    return !bars_[index].Locked() && GetBarRect(index).Contains(point);
}

void TRYXSplitterPanel::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_NCHITTEST:
            Inherited::Dispatch(message);
            // `WM_SETCURSOR` carries no mouse position, so the point of the hit test that precedes
            // it is kept for it, in client coordinates.
            hitPoint_ = ScreenToClient(message.Point());
            return;
        case WM_SETCURSOR: return SetCursorHandled(message);
        case CM_DESIGNHITTEST: return DesignHitTest(message);
        case WM_SIZE:
            Inherited::Dispatch(message);
            if (CheckOptimized() && HandleAllocated()) Paint();
            return;
        case WM_LBUTTONUP: {
            // The release gives the mouse back before the drag ends on its own.
            const TScopedValue releasing(releasing_, true);
            return Inherited::Dispatch(message);
        }
        case WM_CAPTURECHANGED:
            Inherited::Dispatch(message);
            // `LParam` names the window that gains the capture. If that is the panel itself, the
            // drag goes on; during a release, `MouseUp` finishes it.
            if (!releasing_ && message.LParam != ToParam(Handle())) AbandonDrag();
            return;
        default: return Inherited::Dispatch(message);
    }
}

void TRYXSplitterPanel::SetCursorHandled(TMessage& message) {
    bool handled = false;
    if (LOWORD(message.LParam) == HTCLIENT) {
        int hits = 0;
        int hit = -1;
        for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) {
            if (IsBarHit(i, hitPoint_)) {
                ++hits;
                hit = i;
            }
        }
        // In `spCross` the rectangles of bars 0 and 1 overlap where they cross. A press there
        // grabs both, and they move in both directions at once.
        if (hits >= 2) {
            ::SetCursor(Screen().CursorHandle(crCross));
            handled = true;
        } else if (hits == 1) {
            ::SetCursor(Screen().CursorHandle(bars_[hit].Horizontal() ? crVSplit : crHSplit));
            handled = true;
        }
    }
    // The point serves one message. (-1, -1) lies outside the client area, so a cursor message
    // without a new hit test finds no bar by a stale point.
    hitPoint_ = {-1, -1};
    if (handled) {
        // A nonzero result tells Windows that the cursor is settled; the inherited handling could
        // replace it.
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
}

/// A left press on a bar lets the user drag it inside the designer; a right click marks the bar under the mouse for
/// the designer's editor.
void TRYXSplitterPanel::DesignHitTest(TMessage& message) {
    message.Result = 0;
    hitPoint_ = message.Point();
    const int bars = std::min(GetVisibleBarCount(), bars_.Count());
    // Clears as well as sets: bars away from the point lose their mark.
    const auto mark = [&] {
        for (int i = 0; i < bars; ++i) bars_[i].SetDesignSelected(GetBarRect(i).Contains(hitPoint_));
    };
    if (!barsMovable_) {
        mark();
        return Inherited::Dispatch(message);
    }
    if ((message.WParam & MK_RBUTTON) != 0) return mark();
    // A result of 1 passes the mouse to the panel, whose `MouseDown` starts the drag. Locked bars
    // count here too; `MouseDown` leaves them out.
    if ((message.WParam & MK_LBUTTON) != 0) {
        for (int i = 0; i < bars; ++i) {
            if (GetBarRect(i).Contains(hitPoint_)) message.Result = 1;
        }
    }
    // During a drag the pointer can leave the bar's rectangle, above all without `instantUpdate_`,
    // where the bar stays put until the release. The panel must keep getting the mouse.
    if (dragging_) message.Result = 1;
}

void TRYXSplitterPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        // With the capture, moves and the release reach the panel even when the pointer is over a
        // pane or outside the window.
        SetMouseCapture(true);
        dragPoint_ = {x, y};
        for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) {
            TRYXSplitterBarItem& bar = bars_[i];
            if (IsBarHit(i, {x, y})) {
                dragging_ = true;
                bar.SetDragging(true);
                if (!instantUpdate_) bar.SetDragPosition(bar.Position());
            } else {
                bar.SetDesignSelected(false);
            }
        }
        // This first inversion shows the rectangles. Between messages they are inverted exactly
        // once, so a change to a drag position or flag needs an inversion before it, or a stray
        // rectangle stays on the screen.
        if (dragging_) PaintSplitter();
    }
    Inherited::MouseDown(button, shift, x, y);
}

void TRYXSplitterPanel::MouseMove(TShiftState shift, int x, int y) {
    if (shift.Contains(TShiftKey::ssLeft) && dragging_) {
        TPoint point{x, y};
        ValidatePoint(point, dragPoint_);
        // The limited point is kept, not the mouse's own. If a bar may move only 5 pixels further
        // and the mouse goes from 90 to 120, 95 is stored; a return to 110 moves nothing, and one
        // to 93 moves the bar back by 2. The bar thus stays under the place where it was grabbed.
        const TPoint old = std::exchange(dragPoint_, point);
        for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) {
            TRYXSplitterBarItem& bar = bars_[i];
            if (!bar.Dragging()) continue;
            const std::int64_t offset = bar.Horizontal() ? point.Y - old.Y : point.X - old.X;
            if (instantUpdate_) {
                bar.SetPosition(Clip(bar.Position() + offset));
            } else {
                // The old rectangles are inverted away before the position changes, and the new
                // ones are drawn after it. With two grabbed bars each call covers both, so the
                // pairs still cancel out.
                PaintSplitter();
                bar.SetDragPosition(Clip(bar.DragPosition() + offset));
                PaintSplitter();
            }
        }
    }
    Inherited::MouseMove(shift, x, y);
}

void TRYXSplitterPanel::ValidatePoint(TPoint& point, TPoint oldPoint) const {
    for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) {
        const TRYXSplitterBarItem& bar = bars_[i];
        if (!bar.Dragging()) continue;
        const std::int64_t p = instantUpdate_ ? bar.Position() : bar.DragPosition();
        int& moved = bar.Horizontal() ? point.Y : point.X;
        const std::int64_t old = bar.Horizontal() ? oldPoint.Y : oldPoint.X;
        // The room towards the start is `p - Min`. With a bar at 50, a `Min` of 20 and the mouse
        // going from 100 to 60, the 40 pixels exceed the room of 30, so the point becomes 70 and
        // the bar stops at 20.
        if (p - bar.Min() < old - moved) moved = Clip(old - (p - bar.Min()));
        // The same towards the far end: a track of 200, a `Max` of 20 and a bar at 150 leave 30
        // pixels.
        if (bar.TrackSize() - std::int64_t{bar.Max()} - p < moved - old) {
            moved = Clip(bar.TrackSize() - std::int64_t{bar.Max()} - p + old);
        }
    }
}

void TRYXSplitterPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft && dragging_) {
        // Has to come before the flags and positions change, since `DragRectangles` needs them to
        // find the rectangles on the screen.
        PaintSplitter();
        dragging_ = false;
        // Every bar is still flagged while the places are set, so that each keeps the pixels of the drag and its
        // percentage follows them: setting one lays out all the others.
        if (!instantUpdate_) {
            // Setting a position fires `OnChange`, whose handler may change the bars or free the
            // panel, so count and state are tested again on each pass.
            for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()) && !IsDestroying(); ++i) {
                if (bars_[i].Dragging()) bars_[i].SetPosition(bars_[i].DragPosition());
            }
        }
        for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()) && !IsDestroying(); ++i) {
            TRYXSplitterBarItem& bar = bars_[i];
            if (!bar.Dragging()) continue;
            bar.SetDragging(false);
            bar.SetDesignSelected(false);
            // The bar's flags are cleared before its event, so the handler sees it at rest. A
            // false result ends the method without touching the panel again.
            if (!Fire(OnSplitChange, this, i)) return;
        }
        Realign();
        SetMouseCapture(false);
    }
    Inherited::MouseUp(button, shift, x, y);
}

std::vector<TRect> TRYXSplitterPanel::DragRectangles() const {
    std::vector<TRect> rectangles;
    if (instantUpdate_) return rectangles;
    for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) {
        const TRYXSplitterBarItem& bar = bars_[i];
        if (!bar.Dragging()) continue;
        const TRect bounds = GetBarRect(i);
        // Only the coordinate along the track comes from the drag; the other one is that of the
        // bar at rest. An upright bar 3 wide with a bevel of 2, a drag position of 60 and a client
        // origin at X 300 covers 362 to 365 on the screen.
        const std::int64_t from = std::int64_t{bevelOffset_} + bar.DragPosition();
        const TPoint origin = ClientOrigin();
        const TRect rect = bar.Horizontal() ? Cell(bounds.Left, from, bounds.Right, from + bar.Width())
                                            : Cell(from, bounds.Top, from + bar.Width(), bounds.Bottom);
        rectangles.push_back(Cell(std::int64_t{rect.Left} + origin.X, std::int64_t{rect.Top} + origin.Y,
                                  std::int64_t{rect.Right} + origin.X, std::int64_t{rect.Bottom} + origin.Y));
    }
    return rectangles;
}

/// A drag whose mouse is taken away ends without moving the bars further: the rectangles go and the flags are cleared.
void TRYXSplitterPanel::AbandonDrag() {
    if (!dragging_) return;
    // Comes before the flags are cleared, or there would be no rectangles left to remove. Without
    // `instantUpdate_` the drag positions are dropped and the bars keep their old places.
    PaintSplitter();
    dragging_ = false;
    // Goes through all bars, not just the visible ones, so that no flag outlives a change of the
    // panes during the drag.
    for (int i = 0; i < bars_.Count(); ++i) bars_[i].SetDragging(false);
}

void TRYXSplitterPanel::PaintSplitter() {
    // The rectangles pass over the panes, so they are drawn on the screen and not on the panel's
    // canvas. With `instantUpdate_` the list is empty and the callers need no test of their own.
    const TScreenDC screen;
    for (const TRect& rect : DragRectangles())
        PatBlt(screen, rect.Left, rect.Top, rect.Width(), rect.Height(), DSTINVERT);
}

}  // namespace ryx
