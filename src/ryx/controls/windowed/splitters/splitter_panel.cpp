/*
 * Lays out up to RYXMAXSPLITPANE panes with movable bars between them, and keeps that layout in an
 * ini store. A bar holds its place twice, in pixels and as a whole percent of its track, and
 * TrimValues derives one from the other. A changed bar reaches the panel through the collection's
 * Update; the panel then sets the bars' directions, measures their tracks and realigns the panes.
 * Two flags hold that work back: busy_ while the panel is built, restores its layout or is
 * destroyed, and updating_ until EndUpdate. Panes read from a form file add themselves, and Loaded
 * applies the saved layout before it places everything.
 */
#include <ryx/controls/windowed/splitters/splitter_panel.h>

#include <ryx/foundation/base/coded_string.h>
#include <ryx/foundation/base/unique_name.h>
#include <ryx/foundation/base/value_text.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ryx {

using enum TRYXSplitterOrientation;
using enum TRYXSplitterIniSaveOption;
using enum TControlStyleFlag;

namespace {

// Separates the saved fonts. ReadLayout and WriteLayout must use the same one, or the field count
// no longer matches and the fonts are skipped.
constexpr char kFontDelimiter = '|';

/// The fields of a saved list; an empty text has none.
std::vector<std::string> Fields(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    // Empty fields count too: with ',' as the delimiter, "1,,0" gives three fields and "1," gives
    // two. The callers compare the count with the number of panes or bars.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(delimiter, start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// `trackSize` must not be 0; TrimValues returns before the call in that case. A half goes to the
// even neighbour in the default rounding mode: 25 of 200 is 12.5 and gives 12. A position outside
// the track gives 0 or 100.
TRYXPercent PercentOf(int position, int trackSize) {
    const long double percent = static_cast<long double>(position) / trackSize * 100;
    return static_cast<TRYXPercent>(std::clamp<long double>(std::nearbyint(percent), 0, 100));
}

}  // namespace

void TRYXSplitterBarItem::Describe(TClassBuilder<TRYXSplitterBarItem>& bar) {
    using T = TRYXSplitterBarItem;
    bar.Property("BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(TRYXBorderStyle::lsNone);
    bar.Property("Position", &T::Position, &T::SetPosition);
    bar.Property("PosPercent", &T::PosPercent, &T::SetPosPercent).As("TRYXPercent").Range(0, 100).Default(50);
    bar.Property("Min", &T::Min, &T::SetMin).Default(0);
    bar.Property("Max", &T::Max, &T::SetMax).Default(0);
    bar.Property("Locked", &T::Locked, &T::SetLocked).Default(false);
    bar.Property("Color", &T::Color, &T::SetColor).Default(clBtnFace);
    bar.Property("Width", &T::Width, &T::SetWidth).Default(3);
    bar.Event("OnChange", &T::OnChange);
}

// Writes the fields directly instead of through the setters, so that position, percent and track
// arrive as a matching set and no OnChange fires halfway. A source of another type is left to the
// base class.
void TRYXSplitterBarItem::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXSplitterBarItem*>(&source);
    if (!other) return Inherited::Assign(source);
    position_ = other->position_;
    min_ = other->min_;
    max_ = other->max_;
    posPercent_ = other->posPercent_;
    color_ = other->color_;
    width_ = other->width_;
    trackSize_ = other->trackSize_;
    horizontal_ = other->horizontal_;
    locked_ = other->locked_;
}

void TRYXSplitterBarItem::SetBorderStyle(TRYXBorderStyle style) {
    if (SetField(borderStyle_, style)) Changed(true);
}

// The percent is brought up to date before OnChange, so a handler sees both values agree. Setting
// the same position again fires no OnChange but still reports the bar as changed. A position of -1
// asks for the place to be worked out from the percent.
void TRYXSplitterBarItem::SetPosition(int position) {
    const bool changed = SetField(position_, position);
    TrimValues(false);
    if (changed) OnChange(this);
    Changed(true);
}

void TRYXSplitterBarItem::SetPosPercent(TRYXPercent percent) {
    // Clamped before the comparison: 150 on a bar that already stands at 100 changes nothing and
    // fires nothing.
    if (!SetField(posPercent_, std::clamp(percent, 0, 100))) return;
    // Forced, because the percent is now the leading value and the pixel position has to follow
    // it, within the limits.
    TrimValues(true);
    OnChange(this);
    Changed(true);
}

void TRYXSplitterBarItem::SetMin(int min) {
    if (!SetField(min_, min)) return;
    // Unforced, so the bar stays where it is unless its position is -1. The new limit moves the
    // bar at the next forced trim, which ChangeSplitterBounds does.
    TrimValues(false);
    Changed(true);
}

void TRYXSplitterBarItem::SetMax(int max) {
    if (!SetField(max_, max)) return;
    TrimValues(false);
    Changed(true);
}

void TRYXSplitterBarItem::SetWidth(int width) {
    if (!SetField(width_, width)) return;
    // The track also depends on the width; ChangeSplitterBounds measures it anew.
    TrimValues(false);
    Changed(true);
}

void TRYXSplitterBarItem::SetLocked(bool locked) {
    // Passes false, unlike the setters that affect the layout: a lock or a colour moves no pane.
    if (SetField(locked_, locked)) Changed(false);
}

void TRYXSplitterBarItem::SetColor(TColor color) {
    if (SetField(color_, color)) Changed(false);
}

// Brings position and percent into line. With `force`, or with no position yet (-1), the percent
// leads and the limits apply; otherwise, and throughout a drag, the position leads and is taken as
// it stands.
void TRYXSplitterBarItem::TrimValues(bool force) {
    // Without a track there is nothing to divide by. Both values stay as they were set until
    // ChangeSplitterBounds supplies a track.
    if (trackSize_ == 0) return;
    if (dragging_) {
        posPercent_ = PercentOf(position_, trackSize_);
    } else if (force || position_ == -1) {
        // In 64 bits: the limits may lie at the ends of the integers.
        const std::int64_t end = std::int64_t{trackSize_} - max_;
        // The division drops the fraction: 50 percent of a track of 197 is 98.
        std::int64_t position = std::int64_t{posPercent_} * trackSize_ / 100;
        if (position < min_) position = min_;
        // Tested after the minimum, so `max_` wins where the two conflict: a track of 100 with
        // `min_` 80 and `max_` 40 puts the bar at 60.
        if (position > end) position = end;
        position_ = static_cast<int>(std::clamp<std::int64_t>(position, INT_MIN, INT_MAX));
    } else {
        posPercent_ = PercentOf(position_, trackSize_);
    }
}

void TRYXSplitterBarItems::Describe(TClassBuilder<TRYXSplitterBarItems>&) {}

TRYXSplitterBarItems::TRYXSplitterBarItems(TRYXSplitterPanel& panel) : TCollectionOf(&panel), panel_(panel) {}

void TRYXSplitterBarItems::Update(TCollectionItem* item) {
    // No item means that the collection as a whole changed, which takes a full layout; otherwise
    // the one bar is enough.
    item ? panel_.UpdateBar(item->Index()) : panel_.UpdateBars();
}

void TRYXSplitterPane::Describe(TClassBuilder<TRYXSplitterPane>& pane) {
    using T = TRYXSplitterPane;
    // The panel decides the place and order of its panes, so a form file does not store them.
    pane.Property("Align", &T::PaneAlign).Stored(false);
    pane.Publish("Left").Stored(false);
    pane.Publish("Top").Stored(false);
    pane.Publish("Width").Stored(false);
    pane.Publish("Height").Stored(false);
    pane.Publish("TabOrder").Stored(false);
    pane.Publish("ParentColor").Default(true);
}

TRYXSplitterPane::TRYXSplitterPane(const TInit& init) : TRYXScrollBox(init) {
    // Must agree with the default of ParentColor in Describe, because a form file leaves out a
    // property that stands at its default.
    SetParentColor(true);
}

TRYXSplitterPanel* TRYXSplitterPane::GetParentControl() const {
    return dynamic_cast<TRYXSplitterPanel*>(Parent());
}

void TRYXSplitterPane::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    // A pane joins the panel that is being read, in the order of the file. AddPane gives -1 when
    // the panel is already full.
    if (auto* panel = dynamic_cast<TRYXSplitterPanel*>(reader.Parent())) {
        SetParent(panel);
        paneIndex_ = panel->AddPane(*this);
    }
}

void TRYXSplitterPane::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    // While a form loads, the panel's Loaded does the layout once for all panes.
    if (message.Msg != CM_VISIBLECHANGED || IsLoading()) return;
    if (TRYXSplitterPanel* panel = GetParentControl()) panel->PaneVisibilityChanged();
}

void TRYXSplitterPane::BeforeDestruction() {
    // Must come before the base class tears the pane down, or the panel's list would keep a
    // pointer to a destroyed pane.
    if (TRYXSplitterPanel* panel = GetParentControl()) panel->RemovePane(*this);
    Inherited::BeforeDestruction();
}

void TRYXSplitterPanel::Describe(TClassBuilder<TRYXSplitterPanel>& panel) {
    using T = TRYXSplitterPanel;
    panel.Publish("About");
    panel.Property("InstantUpdate", &T::InstantUpdate, &T::SetInstantUpdate).Default(false);
    panel.Publish("Bevel");
    panel.Property("Bars", &T::Bars, &T::SetBars);
    panel.Property("Orientation", &T::Orientation, &T::SetOrientation).Default(spVertRight);
    panel.Publish("Transparent").Default(false);
    panel.Property("IniLink", &T::IniLink, &T::SetIniLink);
    panel.Property("IniUse", &T::IniUse, &T::SetIniUse).Default(TRYXIniUse::ioNone);
    panel.Property("IniSaveOptions", &T::IniSaveOptions, &T::SetIniSaveOptions)
        .Default(TRYXSplitterIniSaveOptions{ssOrderVisible, ssPosition});
    panel.Property("Section", &T::Section, &T::SetSection).Stored([](T& self) {
        return !self.section_.empty() && self.section_ != IDS_COMMON;
    });
    panel.Property("IniKey", &T::IniKey, &T::SetIniKey).Stored([](T& self) {
        return !self.iniKey_.empty() && self.iniKey_ != IDS_SPLITTERSAVE;
    });
    panel.Event("OnSplitChange", &T::OnSplitChange);
    panel.Event("OnIniReadData", &T::OnIniReadData);
    panel.Event("OnIniWriteData", &T::OnIniWriteData);
    panel.Publish("Align", "Color", "Ctl3D", "Cursor", "DragCursor", "DragMode", "Enabled", "Font");
    panel.Publish("ParentColor").Default(false);
    panel.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    panel.Publish("TabStop").Default(false);
    panel.Publish("Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                  "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize");
}

TRYXSplitterPanel::TRYXSplitterPanel(const TInit& init) : TRYXCustomBevelPanel(init) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
    // No pane exists yet at this point; AfterConstruction adds the first two.
    SetSize(200, 100);
    SetTabStop(false);
}

void TRYXSplitterPanel::AfterConstruction() {
    Inherited::AfterConstruction();
    // The panes belong with the panel's siblings, so that a form file names them; a panel without an owner keeps
    // them itself.
    TComponent& owner = Owner() ? *Owner() : static_cast<TComponent&>(*this);
    // Keeps AddPane and the bar collection from laying out a panel that is only half built. The
    // second pane brings the first bar with it.
    const TScopedValue busy(busy_, true);
    for (int i = 0; i < 2; ++i) {
        auto& pane = owner.Make<TRYXSplitterPane>();
        pane.SetName(RYXUniqueName("TRYXSplitterPane", &owner));
        AddPane(pane);
    }
}

void TRYXSplitterPanel::BeforeDestruction() {
    busy_ = true;
    // The layout is written first, while the panes are still in the list and can be asked for
    // their state.
    if (!IsDesigning()) DoWriteData();
    for (TRYXSplitterPane* pane : panes_) pane->SetPaneIndex(-1);
    // Emptied before the base class runs, so that a pane destroyed later finds itself no longer
    // listed and RemovePane returns early.
    panes_.clear();
    Inherited::BeforeDestruction();
}

// A cross is refused unless all RYXMAXSPLITPANE panes are visible. A loading panel is exempt,
// since ReadState has cleared its panes and those of the file may not have been added yet.
void TRYXSplitterPanel::SetOrientation(TRYXSplitterOrientation orientation) {
    if (orientation == orientation_) return;
    // The cross lays out four panes, and a hidden one would leave the others where they were.
    if (orientation == spCross && GetVisiblePaneCount() < RYXMAXSPLITPANE && !IsLoading()) return;
    orientation_ = orientation;
    ChangeSplitterOrientation();
    ChangeSplitterBounds();
    Realign();
}

void TRYXSplitterPanel::SetIniLink(TRYXIniCtrl* link) {
    iniLink_ = link;
    if (link) link->FreeNotification(*this);
}

TRYXSplitterPane* TRYXSplitterPanel::GetPane(int index) const {
    return index >= 0 && index < GetPaneCount() ? panes_[static_cast<std::size_t>(index)] : nullptr;
}

// At design time hidden panes count as well, so that they can still be reached and edited.
int TRYXSplitterPanel::GetVisiblePaneCount() const {
    if (IsDesigning()) return GetPaneCount();
    return static_cast<int>(
        std::ranges::count_if(panes_, [](const TRYXSplitterPane* pane) { return pane->Visible(); }));
}

int TRYXSplitterPanel::GetVisibleBarCount() const {
    const int panes = GetVisiblePaneCount();
    return panes == 0 ? 0 : panes - 1;
}

// `index` counts visible panes only: with the middle one of three hidden, 1 gives the third. An
// index that is negative or too high gives null.
TRYXSplitterPane* TRYXSplitterPanel::GetVisiblePanes(int index) const {
    if (IsDesigning()) return GetPane(index);
    for (TRYXSplitterPane* pane : panes_) {
        if (pane->Visible() && index-- == 0) return pane;
    }
    return nullptr;
}

// Returns the new pane's index, or -1 when the panel is full.
int TRYXSplitterPanel::AddPane(TRYXSplitterPane& pane) {
    if (GetPaneCount() >= RYXMAXSPLITPANE) return -1;
    panes_.push_back(&pane);
    pane.SetParent(this);
    pane.SetPaneIndex(GetPaneCount() - 1);
    // Adds a bar only where one is lacking, so bars that a form file has already supplied keep
    // their settings.
    if (bars_.Count() < GetPaneCount() - 1) bars_.Add();
    if (!busy_) {
        ChangeSplitterBounds();
        if (!updating_) Realign();
    }
    return pane.PaneIndex();
}

// Takes the pane out without destroying it. The panes left are numbered anew without a gap, and a
// cross, which needs four, falls back to spVertRight.
void TRYXSplitterPanel::RemovePane(TRYXSplitterPane& pane) {
    pane.SetParent(nullptr);
    // A pane that is not in the list, as after BeforeDestruction or ClearPanes, needs no further
    // work.
    if (std::erase(panes_, &pane) == 0) return;
    for (int i = 0; i < GetPaneCount(); ++i) panes_[static_cast<std::size_t>(i)]->SetPaneIndex(i);
    if (orientation_ == spCross) orientation_ = spVertRight;
    if (busy_) return;
    // It is the last bar that goes, whichever pane was removed. The second test covers a panel
    // without bars: with no pane left, 0 is greater than -1, yet there is nothing to delete.
    if (bars_.Count() > GetPaneCount() - 1 && bars_.Count() > 0) {
        bars_.Delete(bars_.Count() - 1);
    } else {
        UpdateBars();
    }
}

void TRYXSplitterPanel::ClearPanes() {
    while (!panes_.empty()) {
        TRYXSplitterPane* pane = panes_.back();
        // Removed before it is freed, so that the pane has no parent by the time its own
        // BeforeDestruction looks for one.
        RemovePane(*pane);
        pane->Free();
    }
}

void TRYXSplitterPanel::ExChangePanes(int index1, int index2) {
    if (GetPaneCount() < 2) return;
    std::swap(panes_[CheckIndex(index1, panes_.size())], panes_[CheckIndex(index2, panes_.size())]);
    RenumberTabOrder();
}

// `wanted` is the place after the move: moving 0 to 2 turns A B C into B C A. With the pane taken
// out, the highest valid `to` equals the size of the list, which insert accepts as its end.
void TRYXSplitterPanel::MovePane(int current, int wanted) {
    if (GetPaneCount() < 2) return;
    const std::size_t from = CheckIndex(current, panes_.size());
    const std::size_t to = CheckIndex(wanted, panes_.size());
    TRYXSplitterPane* pane = panes_[from];
    panes_.erase(panes_.begin() + static_cast<std::ptrdiff_t>(from));
    panes_.insert(panes_.begin() + static_cast<std::ptrdiff_t>(to), pane);
    RenumberTabOrder();
}

void TRYXSplitterPanel::RotatePanes() {
    // With an empty list, `end() - 1` below would not be a valid iterator.
    if (GetPaneCount() < 2) return;
    // The last pane becomes the first: A B C turns into C A B.
    std::ranges::rotate(panes_, panes_.end() - 1);
    RenumberTabOrder();
}

// Changes the tab order only. PaneIndex keeps the number from AddPane or RemovePane, and
// WriteLayout relies on that to describe the new order in terms of the old one.
void TRYXSplitterPanel::RenumberTabOrder() {
    for (int i = 0; i < GetPaneCount(); ++i) panes_[static_cast<std::size_t>(i)]->SetTabOrder(i);
    if (!updating_) Realign();
}

void TRYXSplitterPanel::EndUpdate(bool realign) {
    // A flag and not a count: a single call ends the hold, however often it was set.
    updating_ = false;
    if (realign) Realign();
}

// A cross gives way to spVertRight as soon as any pane is shown or hidden. This happens even under
// busy_, as when ReadLayout hides a pane; only the layout itself then waits.
void TRYXSplitterPanel::PaneVisibilityChanged() {
    if (orientation_ == spCross) orientation_ = spVertRight;
    UpdateBars();
}

void TRYXSplitterPanel::ChangeSplitterOrientation() {
    if (IsDestroying() || IsLoading()) return;
    const int panes = GetVisiblePaneCount();
    // Also returns while there are fewer bars than the visible panes need, which keeps the indexes
    // below within the collection.
    if (panes < 2 || panes > RYXMAXSPLITPANE || bars_.Count() < panes - 1) return;
    const bool across = orientation_ == spHorzDown || orientation_ == spHorzUp;
    // The first bar parts the first pane from the rest, and the later ones run at right angles to
    // it. In a cross the first two bars do all the work, so the third keeps its direction.
    bars_[0].SetHorizontal(across);
    if (panes >= 3) bars_[1].SetHorizontal(!across);
    if (panes == 4 && orientation_ != spCross) bars_[2].SetHorizontal(!across);
}

// Measures how far each bar can travel, then derives the pixel positions from the percents. This
// is how the panes keep their proportions when the panel changes size.
void TRYXSplitterPanel::ChangeSplitterBounds() {
    if (busy_ || IsLoading()) return;
    const int w = ClientWidth() - DblBevelExt();
    const int h = ClientHeight() - DblBevelExt();
    const int panes = GetVisiblePaneCount();
    const auto track = [this](int index, int extent) {
        if (index >= bars_.Count()) return;
        // The bar's own width is taken off, so that a bar at the end of its track still fits: 200
        // pixels and a width of 3 leave a track of 197.
        const std::int64_t size = std::int64_t{extent} - bars_[index].Width();
        bars_[index].SetTrackSize(static_cast<int>(std::clamp<std::int64_t>(size, INT_MIN, INT_MAX)));
    };
    const bool across = orientation_ == spHorzDown || orientation_ == spHorzUp;
    if (orientation_ == spCross) {
        if (panes == 4) {
            track(0, w);
            track(1, h);
        }
    } else if (panes >= 2 && panes <= RYXMAXSPLITPANE) {
        track(0, across ? h : w);
        if (panes >= 3) track(1, across ? w : h);
        if (panes == 4) track(2, across ? w : h);
    }
    // Forced, so the percent decides even after a position was set in pixels: 50 on a track of 197
    // is stored as 25 percent and comes back as 49.
    for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) bars_[i].TrimValues(true);
}

// Directions and tracks are settled before Realign places the panes by them. Painting needs a
// window, so it is left out before one exists.
void TRYXSplitterPanel::UpdateBars() {
    if (updating_ || busy_ || IsLoading() || IsDestroying()) return;
    ChangeSplitterOrientation();
    ChangeSplitterBounds();
    Realign();
    if (HandleAllocated()) Paint();
}

void TRYXSplitterPanel::GetChange(TObject* sender) {
    Inherited::GetChange(sender);
    // Refreshed before UpdateBars, so that the layout does not work with the offset of the former
    // bevel.
    bevelOffset_ = BevelExt();
    // The bars' tracks lie inside the bevel, or inside the window's border.
    if (sender == &Bevel()) UpdateBars();
}

void TRYXSplitterPanel::BoundsChanged(const TRect& before) {
    Inherited::BoundsChanged(before);
    // Also without a window, so that the bars fit the panel before it shows or is stored.
    if (before.Size() != BoundsRect().Size() && !HandleAllocated() && !busy_) {
        ChangeSplitterBounds();
        Realign();
    }
}

bool TRYXSplitterPanel::GetEmpty() const {
    return GetVisiblePaneCount() == 0 && Inherited::GetEmpty();
}

std::vector<TComponent*> TRYXSplitterPanel::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children;
    // The panes come first and in their current order, because reading a form adds them in the
    // order in which they were stored.
    for (TRYXSplitterPane* pane : panes_) {
        if (pane->Owner() == &root) children.push_back(pane);
    }
    for (TComponent* child : Inherited::GetChildren(root)) {
        // The base class may list the panes again; each child must appear only once.
        if (std::ranges::count(children, child) == 0) children.push_back(child);
    }
    return children;
}

void TRYXSplitterPanel::ReadState(TReader& reader) {
    // The panes of the file take the place of the two that a new panel has.
    ClearPanes();
    Inherited::ReadState(reader);
}

void TRYXSplitterPanel::Loaded() {
    // Comes first, because the layout steps below do nothing while IsLoading holds.
    Inherited::Loaded();
    bevelOffset_ = BevelExt();
    if (!IsDesigning()) {
        // The restored values would otherwise lay the panel out one by one; the three calls at the
        // end do it once. At design time nothing is restored, so a saved layout cannot find its
        // way into the form.
        const TScopedValue busy(busy_, true);
        DoReadData();
    }
    ChangeSplitterOrientation();
    ChangeSplitterBounds();
    Realign();
}

void TRYXSplitterPanel::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // With ioUseLink and no link set, the first ini component that is inserted becomes the store.
    // A link that is already set is never replaced.
    if (operation != TOperation::opInsert || iniUse_ != TRYXIniUse::ioUseLink || iniLink_) return;
    if (auto* store = dynamic_cast<TRYXIniCtrl*>(component)) SetIniLink(store);
}

TRYXIniCtrl* TRYXSplitterPanel::Store() const {
    return RYXChosenIniCtrl(iniUse_, iniLink_.Get());
}

void TRYXSplitterPanel::DoReadData() {
    TRYXIniCtrl* store = Store();
    if (store) ReadLayout(*store);
    // Fires without a store as well, so a handler must be ready for a null one.
    Fire(OnIniReadData, this, store, section_);
}

void TRYXSplitterPanel::DoWriteData() {
    TRYXIniCtrl* store = Store();
    if (store) WriteLayout(*store);
    Fire(OnIniWriteData, this, store, section_);
}

/// Each value is converted whole before it is applied, so that one that cannot be read changes nothing of its own.
void TRYXSplitterPanel::ReadLayout(TRYXIniCtrl& store) {
    // A key that is absent reads as an empty text and so as no fields, which fails the count
    // checks below and leaves the present values alone.
    const auto read = [&](const char* suffix, char delimiter = IDS_DEFAULTDELIMITER) {
        return Fields(store.ReadString(section_, Key(suffix), ""), delimiter);
    };
    const std::size_t paneCount = panes_.size();
    if (iniSaveOptions_.Contains(ssOrderVisible)) {
        // The order has to be restored first: visibility, colours and fonts were saved in the
        // order of the list. Each field is an index into the list as it stands now, so 2, 0, 1
        // puts the third pane in front.
        if (const auto order = read("PaneO"); order.size() == paneCount) {
            std::vector<TRYXSplitterPane*> reordered;
            for (const std::string& field : order) reordered.push_back(panes_[CheckIndex(StrToInt(field), paneCount)]);
            // An order that names a pane twice would drop another from the layout.
            auto sorted = reordered;
            std::ranges::sort(sorted);
            if (std::ranges::adjacent_find(sorted) == sorted.end() && reordered != panes_) {
                panes_ = std::move(reordered);
                // The tab order follows the panes. While the panel loads, Loaded lays them out afterwards.
                const TScopedValue holding(updating_, updating_ || busy_);
                RenumberTabOrder();
            }
        }
        if (const auto visible = read("PaneV"); visible.size() == paneCount) {
            // Any text other than "1" hides the pane.
            for (std::size_t i = 0; i < paneCount; ++i) panes_[i]->SetVisible(visible[i] == "1");
        }
    }
    if (iniSaveOptions_.Contains(ssPosition)) {
        if (const auto bars = read("Bars"); std::ssize(bars) == bars_.Count()) {
            std::vector<int> percents;
            // All the fields are converted before the first bar moves. Being percents, they also
            // suit a panel of another size; the pixels follow once the tracks are measured.
            for (const std::string& field : bars) percents.push_back(std::clamp(StrToInt(field), 0, 100));
            for (int i = 0; i < bars_.Count(); ++i) bars_[i].SetPosPercent(percents[static_cast<std::size_t>(i)]);
        }
    }
    if (iniSaveOptions_.Contains(soColor)) {
        if (const auto colors = read("Colors"); colors.size() == paneCount) {
            std::vector<TColor> values;
            for (const std::string& field : colors) values.push_back(StringToColor(field));
            for (std::size_t i = 0; i < paneCount; ++i) panes_[i]->SetColor(values[i]);
        }
    }
    if (iniSaveOptions_.Contains(soFont)) {
        if (const auto fonts = read("Fonts", kFontDelimiter); fonts.size() == paneCount) {
            std::vector<TFont> values(paneCount);
            for (std::size_t i = 0; i < paneCount; ++i) {
                // Starts from the pane's present font, so whatever the text does not set stays as
                // it is. The panes get their fonts only after all the texts have been converted.
                values[i].Assign(panes_[i]->Font());
                RYXStringToFont(fonts[i], values[i]);
            }
            for (std::size_t i = 0; i < paneCount; ++i) panes_[i]->Font().Assign(values[i]);
        }
    }
}

void TRYXSplitterPanel::WriteLayout(TRYXIniCtrl& store) {
    const auto put = [&](const char* suffix, bool wanted, const auto& field, char delimiter = IDS_DEFAULTDELIMITER) {
        // An option that is switched off removes its key, so that an old value does not return
        // when the option is switched on again.
        if (!wanted) return store.DeleteKey(section_, Key(suffix));
        std::string value;
        for (std::size_t i = 0; i < panes_.size(); ++i) {
            if (i > 0) value += delimiter;
            value += field(*panes_[i]);
        }
        store.WriteString(section_, Key(suffix), value);
    };
    const bool order = iniSaveOptions_.Contains(ssOrderVisible);
    // Writes the index of the pane at each place. Since a reorder leaves PaneIndex alone, three
    // panes after one RotatePanes give 2, 0, 1, which ReadLayout turns back into the same order.
    put("PaneO", order, [](TRYXSplitterPane& pane) { return std::to_string(pane.PaneIndex()); });
    put("PaneV", order, [](TRYXSplitterPane& pane) { return std::string(pane.Visible() ? "1" : "0"); });
    if (iniSaveOptions_.Contains(ssPosition)) {
        std::string value;
        // Covers the bars between visible panes only, and never more than the collection holds.
        for (int i = 0; i < std::min(GetVisibleBarCount(), bars_.Count()); ++i) {
            if (i > 0) value += IDS_DEFAULTDELIMITER;
            value += std::to_string(bars_[i].PosPercent());
        }
        store.WriteString(section_, Key("Bars"), value);
    } else {
        store.DeleteKey(section_, Key("Bars"));
    }
    put("Colors", iniSaveOptions_.Contains(soColor),
        [](TRYXSplitterPane& pane) { return ColorToString(pane.Color()); });
    put(
        "Fonts", iniSaveOptions_.Contains(soFont), [](TRYXSplitterPane& pane) { return RYXFontToString(pane.Font()); },
        kFontDelimiter);
}

}  // namespace ryx
