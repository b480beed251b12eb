#pragma once

#include <ryx/controls/windowed/scrolling/scroll_box.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/drawing/frame.h>
#include <ryx/foundation/styles/percent.h>
#include <ryx/platform/components/collection.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ryx {

class TRYXSplitterPanel;

/// How the panes of a splitter panel are arranged. The panes are numbered clockwise from the top left in every one.
RYX_ENUM(TRYXSplitterOrientation, spHorzDown, spHorzUp, spVertRight, spVertLeft, spCross);

/// What a splitter panel keeps in its settings store.
RYX_ENUM(TRYXSplitterIniSaveOption, ssOrderVisible, ssPosition, soColor, soFont);
using TRYXSplitterIniSaveOptions = TSet<TRYXSplitterIniSaveOption>;

/// `barIndex` is the index of the bar in `Bars`.
using TRYXSplitterPanelEvent = TEvent<void(TObject* sender, int barIndex)>;

/// The most panes that a splitter panel lays out.
inline constexpr std::uint8_t RYXMAXSPLITPANE = 4;
/// The start of the keys under which a splitter panel keeps its layout.
inline constexpr const char* IDS_SPLITTERSAVE = "SplitPanel";

/// One movable bar of a splitter panel. Its place is kept in pixels from the start of its track and in whole percent of
/// the track; the percentage is what a resize keeps.
class RYX_API TRYXSplitterBarItem : public TCollectionItem {
    RYX_CLASS(TRYXSplitterBarItem, TCollectionItem)
    static void Describe(TClassBuilder<TRYXSplitterBarItem>&);

public:
    /// Copies the place, limits, colour, width, track and direction; not the frame, the drag and designer flags or
    /// `OnChange`. It notifies nothing.
    void Assign(const TPersistent& source) override;

    TRYXBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TRYXBorderStyle style);

    /// Pixels from the start of the track; -1 until the panel first derives it. Setting it fires `OnChange` and has the
    /// panel lay out the bars again, which snaps it to its whole percent.
    int Position() const { return position_; }
    void SetPosition(int position);
    TRYXPercent PosPercent() const { return posPercent_; }
    /// A value beyond 0 .. 100 becomes the nearest end.
    void SetPosPercent(TRYXPercent percent);
    /// The smallest `Position` that the percentage gives.
    int Min() const { return min_; }
    void SetMin(int min);
    /// The room kept free at the far end of the track.
    int Max() const { return max_; }
    void SetMax(int max);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);

    /// The length in pixels along which the bar moves; 0 until the panel computes it.
    int TrackSize() const { return trackSize_; }
    void SetTrackSize(int size) { trackSize_ = size; }
    /// Whether the bar runs across, between an upper and a lower pane.
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Dragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }
    int DragPosition() const { return dragPosition_; }
    void SetDragPosition(int position) { dragPosition_ = position; }
    /// Marked by the designer's hit test.
    bool DesignSelected() const { return designSelected_; }
    void SetDesignSelected(bool selected) { designSelected_ = selected; }

    /// Brings the pixels and the percentage into step. `force` derives the pixels from the percentage; otherwise the
    /// percentage follows the pixels, unless `Position` has not been derived yet. While the bar is dragged, only the
    /// percentage follows.
    void TrimValues(bool force);

    /// Fires, with the bar as the sender, when `Position` or `PosPercent` is set.
    TNotifyEvent OnChange;

private:
    TRYXBorderStyle borderStyle_ = TRYXBorderStyle::lsNone;
    int trackSize_ = 0;
    bool horizontal_ = false;
    bool locked_ = false;
    bool dragging_ = false;
    int position_ = -1;
    int dragPosition_ = 0;
    TRYXPercent posPercent_ = 50;
    int min_ = 0;
    int max_ = 0;
    TColor color_ = clBtnFace;
    int width_ = 3;
    bool designSelected_ = false;
};

/// The bars of a splitter panel. The collection is named after its panel in the designer.
class RYX_API TRYXSplitterBarItems : public TCollectionOf<TRYXSplitterBarItem> {
    RYX_CLASS(TRYXSplitterBarItems, TCollection)
    static void Describe(TClassBuilder<TRYXSplitterBarItems>&);

public:
    explicit TRYXSplitterBarItems(TRYXSplitterPanel& panel);

    TRYXSplitterPanel& Panel() const { return panel_; }

protected:
    /// A change of every bar lays them all out again; that of one bar repaints it.
    void Update(TCollectionItem* item) override;

private:
    TRYXSplitterPanel& panel_;
};

/// A pane of a splitter panel: a scroll box for the application's controls, whose place the panel decides.
class RYX_API TRYXSplitterPane : public TRYXScrollBox {
    RYX_CLASS(TRYXSplitterPane, TRYXScrollBox)
    static void Describe(TClassBuilder<TRYXSplitterPane>&);

public:
    explicit TRYXSplitterPane(const TInit& init);

    /// The order in which the pane joined its panel; -1 while it is in none.
    int PaneIndex() const { return paneIndex_; }
    void SetPaneIndex(int index) { paneIndex_ = index; }

    /// The panel that the pane is in, or null.
    TRYXSplitterPanel* GetParentControl() const;

    /// Always `alNone`.
    TAlign PaneAlign() const { return TAlign::alNone; }

protected:
    void ReadState(TReader& reader) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    int paneIndex_ = -1;
};

/// A bevel panel whose client area is divided into up to four panes by bars that the user drags. Five orientations
/// arrange the panes; the bars keep their places in percent, so a resize keeps the proportions. The order and
/// visibility of the panes, the bars' percentages and the panes' colours and fonts can be kept in a settings store,
/// read once the form is loaded and written when the panel goes.
class RYX_API TRYXSplitterPanel : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXSplitterPanel, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXSplitterPanel>&);

public:
    explicit TRYXSplitterPanel(const TInit& init);

    /// With `InstantUpdate` the panes follow the mouse during a drag; without it a rectangle does, and the panes move
    /// at the release.
    bool InstantUpdate() const { return instantUpdate_; }
    void SetInstantUpdate(bool instant) { instantUpdate_ = instant; }

    TRYXSplitterBarItems& Bars() { return bars_; }
    const TRYXSplitterBarItems& Bars() const { return bars_; }
    void SetBars(const TRYXSplitterBarItems& bars) { bars_.Assign(bars); }

    TRYXSplitterOrientation Orientation() const { return orientation_; }
    /// `spCross` is refused while the panel shows fewer than four panes.
    void SetOrientation(TRYXSplitterOrientation orientation);

    TRYXIniCtrl* IniLink() const { return iniLink_.Get(); }
    void SetIniLink(TRYXIniCtrl* link);
    TRYXIniUse IniUse() const { return iniUse_; }
    void SetIniUse(TRYXIniUse use) { iniUse_ = use; }
    TRYXSplitterIniSaveOptions IniSaveOptions() const { return iniSaveOptions_; }
    void SetIniSaveOptions(TRYXSplitterIniSaveOptions options) { iniSaveOptions_ = options; }
    const std::string& Section() const { return section_; }
    void SetSection(const std::string& section) { section_ = section; }
    const std::string& IniKey() const { return iniKey_; }
    void SetIniKey(const std::string& key) { iniKey_ = key; }

    /// Whether bars can be dragged in the form designer.
    bool BarsMovable() const { return barsMovable_; }
    void SetBarsMovable(bool movable) { barsMovable_ = movable; }
    /// Whether a bar is being dragged.
    bool Dragging() const { return dragging_; }
    /// The offset of the bars' coordinates from the client origin: the bevel's extent.
    int BevelOffset() const { return bevelOffset_; }

    /// The panes, visible or not, in their order.
    int GetPaneCount() const { return static_cast<int>(panes_.size()); }
    /// Null outside the list.
    TRYXSplitterPane* GetPane(int index) const;
    /// The panes that are laid out: all of them at design time, the visible ones at run time.
    int GetVisiblePaneCount() const;
    int GetVisibleBarCount() const;
    /// The `index`-th pane that is laid out, in list order; null where there is none.
    TRYXSplitterPane* GetVisiblePanes(int index) const;

    /// Takes the pane in, makes the panel its parent and returns its index; -1, with nothing changed, when the panel
    /// holds `RYXMAXSPLITPANE` panes already.
    int AddPane(TRYXSplitterPane& pane);
    void RemovePane(TRYXSplitterPane& pane);
    /// Frees every pane.
    void ClearPanes();
    /// These three need two panes; an index outside the list raises `EListError`.
    void ExChangePanes(int index1, int index2);
    void MovePane(int current, int wanted);
    /// Moves the last pane to the front, which turns the panes clockwise through the cells.
    void RotatePanes();

    /// Holds back the layout until `EndUpdate`, which lays out again when `realign` says so.
    void BeginUpdate() { updating_ = true; }
    void EndUpdate(bool realign);

    /// Reads the layout from the store that `IniUse` names, or writes it there, and fires the event. A value that is no
    /// integer or colour raises `EConvertError`, and what was read before it stays.
    void ReadData() { DoReadData(); }
    void WriteData() { DoWriteData(); }

    /// Gives each bar its direction from the orientation and the number of panes.
    void ChangeSplitterOrientation();
    /// Gives each bar its track from the client size, and its pixels from its percentage.
    void ChangeSplitterBounds();
    /// Lays out and paints the bars and panes again.
    void UpdateBars();
    /// Paints one bar.
    void UpdateBar(int index);

    /// The rectangle of a bar in client coordinates; empty for a bar that the layout has not.
    TRect GetBarRect(int index) const;
    /// Where a drag shows the grabbed bars, in screen coordinates: the rectangles that it inverts on the screen. None
    /// with `InstantUpdate`, where the bars themselves move.
    std::vector<TRect> DragRectangles() const;

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override;

    /// Fires, for each bar released after a drag, with the bar's index.
    TRYXSplitterPanelEvent OnSplitChange;
    /// Fire after the layout has been read or written, also without a store.
    TRYXIniCtrlEvent OnIniReadData;
    TRYXIniCtrlEvent OnIniWriteData;

protected:
    virtual void DoReadData();
    virtual void DoWriteData();

    /// Limits a mouse point so that no grabbed bar leaves its track.
    void ValidatePoint(TPoint& point, TPoint oldPoint) const;
    /// Inverts, on the screen, the rectangles of the grabbed bars; twice restores the screen.
    void PaintSplitter();

    void AfterConstruction() override;
    void Loaded() override;
    void ReadState(TReader& reader) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Paint() override;
    void Resize() override;
    void BoundsChanged(const TRect& before) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    friend class TRYXSplitterPane;

    TRYXIniCtrl* Store() const;
    std::string Key(const char* suffix) const { return iniKey_ + suffix; }
    void ReadLayout(TRYXIniCtrl& store);
    void WriteLayout(TRYXIniCtrl& store);
    void RenumberTabOrder();
    void SetCursorHandled(TMessage& message);
    void DesignHitTest(TMessage& message);
    bool IsBarHit(int index, TPoint point) const;
    void PaneVisibilityChanged();
    void AbandonDrag();

    bool updating_ = false;
    std::vector<TRYXSplitterPane*> panes_;
    TRYXSplitterBarItems bars_{*this};
    int bevelOffset_ = 0;
    TRYXSplitterOrientation orientation_ = TRYXSplitterOrientation::spVertRight;
    TPoint hitPoint_{-1, -1};
    TPoint dragPoint_;
    bool instantUpdate_ = false;
    bool busy_ = false;
    bool dragging_ = false;
    bool releasing_ = false;
    bool barsMovable_ = true;
    TWeakPtr<TRYXIniCtrl> iniLink_;
    TRYXIniUse iniUse_ = TRYXIniUse::ioNone;
    std::string section_ = IDS_COMMON;
    std::string iniKey_ = IDS_SPLITTERSAVE;
    TRYXSplitterIniSaveOptions iniSaveOptions_{TRYXSplitterIniSaveOption::ssOrderVisible,
                                               TRYXSplitterIniSaveOption::ssPosition};
};

}  // namespace ryx
