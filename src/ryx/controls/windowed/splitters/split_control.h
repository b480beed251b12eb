#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/controls/ryx_custom_control.h>
#include <ryx/foundation/drawing/frame.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/scroll_box.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ryx {

class TRYXCustomSplitter;

/// `sdHorizontal`: a strip between an upper and a lower pane; `sdVertical`: one between a left and a right pane.
RYX_ENUM(TRYXSplitDirection, sdHorizontal, sdVertical);
/// Which half of the main splitter holds a further splitter: `ossEven` the one after it, `ossOdd` the one before.
RYX_ENUM(TRYXSplitterPlace, ossEven, ossOdd);
/// From 0 to 20 pixels; a setter takes a value beyond that as the nearest end.
using TRYXSplitWidth = std::uint8_t;

/// `splitter` is the one that was dragged, the main one where two were.
using TRYXSplitChangeEvent = TEvent<void(TObject* sender, TRYXCustomSplitter* splitter)>;

/// The colour and scrolling of one pane of a split control. It describes the pane that stands at `PaneIndex`.
class RYX_API TRYXPaneInfo : public TRYXObject {
    RYX_CLASS(TRYXPaneInfo, TRYXObject)
    static void Describe(TClassBuilder<TRYXPaneInfo>&);

public:
    TRYXPaneInfo(int paneIndex, TNotifyEvent onChange);

    /// Copies the colour, the cell and the scrolling, and announces the change.
    void Assign(const TPersistent& source) override;

    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll) { ChangeTo(autoScroll_, autoScroll); }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { ChangeTo(color_, color); }

    int PaneIndex() const { return paneIndex_; }
    void SetPaneIndex(int index) { paneIndex_ = index; }
    /// The pane's cell, its frame included, in the control's coordinates.
    const TRect& PaneRect() const { return paneRect_; }
    void SetPaneRect(const TRect& rect) { paneRect_ = rect; }

private:
    bool autoScroll_ = true;
    TColor color_ = clBtnFace;
    int paneIndex_ = 0;
    TRect paneRect_{0, 1, 0, 1};
};

/// A splitter of a split control: a strip at a place in pixels, between `Min` and a margin of `Max` at the far end.
class RYX_API TRYXCustomSplitter : public TRYXObject {
    RYX_CLASS(TRYXCustomSplitter, TRYXObject)
    static void Describe(TClassBuilder<TRYXCustomSplitter>&);

public:
    TRYXCustomSplitter() = default;
    explicit TRYXCustomSplitter(TRYXSplitDirection direction) : direction_(direction) {}

    /// Copies the colour, direction, limits and place; not the width.
    void Assign(const TPersistent& source) override;

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TRYXSplitDirection Direction() const { return direction_; }
    void SetDirection(TRYXSplitDirection direction);
    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    /// From the control's left edge for a vertical splitter, from its top for a horizontal one.
    int Position() const { return position_; }
    void SetPosition(int position);
    TRYXSplitWidth Width() const { return width_; }
    void SetWidth(int width);

    /// Where the splitter lies, and where it may be dragged, in the control's coordinates.
    TRect& SplitRect() { return splitRect_; }
    const TRect& SplitRect() const { return splitRect_; }
    TRect& RangeRect() { return rangeRect_; }
    const TRect& RangeRect() const { return rangeRect_; }

    /// Set while the control adjusts the splitter: its setters announce nothing then.
    bool Adjusting() const { return adjusting_; }
    void SetAdjusting(bool adjusting) { adjusting_ = adjusting; }

private:
    friend class TRYXCustomSplitControl;

    template <class T>
    void Store(T& field, T value) {
        if (SetField(field, value) && !adjusting_) Change();
    }

    TColor color_ = clBtnFace;
    TRYXSplitDirection direction_ = TRYXSplitDirection::sdVertical;
    int min_ = 0;
    int max_ = 0;
    int position_ = 50;
    TRYXSplitWidth width_ = 3;
    TRect splitRect_;
    TRect rangeRect_;
    bool adjusting_ = false;
};

/// The first splitter of a split control, which publishes its direction; the others take theirs from it.
class RYX_API TRYXMainSplitter : public TRYXCustomSplitter {
    RYX_CLASS(TRYXMainSplitter, TRYXCustomSplitter)
    static void Describe(TClassBuilder<TRYXMainSplitter>&);

public:
    using TRYXCustomSplitter::TRYXCustomSplitter;
};

/// A pane of a split control: a scroll box without a border, whose place the control decides.
class RYX_API TRYXSplitPane : public TScrollBox {
    RYX_CLASS(TRYXSplitPane, TScrollBox)
    static void Describe(TClassBuilder<TRYXSplitPane>&);

public:
    explicit TRYXSplitPane(const TInit& init);

protected:
    void ReadState(TReader& reader) override;
};

/// A control of a fixed number of panes between one to three splitters, whose places are plain pixels: a resize only
/// keeps them inside the control. The user drags a splitter with the left button; an inverted rectangle follows the
/// mouse on the screen, and the panes move when the button is released. Each pane has its colour and scrolling in a
/// `TRYXPaneInfo`, which describes the pane that currently stands at its place.
class RYX_API TRYXCustomSplitControl : public TRYXCustomControl {
    RYX_CLASS(TRYXCustomSplitControl, TRYXCustomControl)
    static void Describe(TClassBuilder<TRYXCustomSplitControl>&);

public:
    /// `DragSplitter` while both crossing splitters are dragged.
    static constexpr int kBothSplitters = 11;

    explicit TRYXCustomSplitControl(const TInit& init);

    TRYXBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TRYXBorderStyle style);
    /// The width of the frame of `BorderStyle` round each pane.
    int FrameWidth() const { return frameWidth_; }

    TRYXSplitterPlace SplitterPlace() const { return splitterPlace_; }
    void SetSplitterPlace(TRYXSplitterPlace place);

    TRYXMainSplitter& SplitterMain() { return splitterMain_; }
    void SetSplitterMain(const TRYXMainSplitter& splitter) { splitterMain_.Assign(splitter); }
    /// 0 the main splitter, 1 and 2 the others; null where the control has none.
    TRYXCustomSplitter* GetSplitter(int index) const;
    /// Assigns into splitter 1 or 2, where there is one.
    void SetSplitter(int index, const TRYXCustomSplitter& splitter);

    /// Null for an index that the control does not hold.
    TRYXSplitPane* GetPane(int index) const;
    TRYXPaneInfo* GetPaneInfo(int index) const;
    /// Assigns into the pane info, where there is one.
    void SetPaneInfo(int index, const TRYXPaneInfo& info);

    int PaneCount() const { return paneCount_; }
    int SplitterCount() const { return splitterCount_; }
    /// -1 when no drag runs, the index of the dragged splitter, or `kBothSplitters`.
    int DragSplitter() const { return dragSplitter_; }

    /// Which splitter lies at a point, within the panes' frame: -1 none, 0 the main one (also where it meets another,
    /// but for the crossing of a four-pane control, which gives `kBothSplitters`), else the other's index.
    int MouseOverSlider(int x, int y) const;

    /// Both indexes must lie in the pane list, or nothing happens.
    void SwapPanes(int index1, int index2);
    /// Moves the last pane to the front; the pane infos follow the panes.
    void RotatePanes();
    void ClearPanes();

    /// Where a drag shows the dragged splitters, in screen coordinates: the rectangles that it inverts on the screen.
    std::vector<TRect> DragRectangles() const;

    /// Hears of a change of a pane info, which updates its pane, or of anything else, which lays the control out.
    void GetChange(TObject* sender) override;

    TNotifyEvent OnResize;
    TRYXSplitChangeEvent OnSplitChange;
    /// Fires at each mouse move of a drag.
    TNotifyEvent OnSplitChanging;

protected:
    /// Keeps the splitters inside the control, and places them.
    virtual void AdjustSplitters();
    /// Gives each pane its cell from the splitters, and sizes the panes.
    virtual void AdjustWindowBounds();

    /// Keeps a splitter other than the main one inside the control.
    void ClampSplitter(TRYXCustomSplitter& splitter);
    void UpdatePane(int index);
    void UpdatePaneInfos();
    void UpdatePanes();
    void DrawSplitterInverse(int index);

    /// Adds a pane and its pane info, for the classes that hold more than two.
    void AddPane();
    TRYXCustomSplitter& MakeSplitter(std::unique_ptr<TRYXCustomSplitter>& slot);
    void SetCounts(int panes, int splitters);
    std::unique_ptr<TRYXCustomSplitter>& SplitterSlot(int index) { return index == 1 ? splitter2_ : splitter3_; }

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    void Loaded() override;
    void ReadState(TReader& reader) override;
    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;
    TComponent* GetChildOwner() override { return this; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void BoundsChanged(const TRect& before) override;
    /// Keeps the splitters inside, lays out again and fires `OnResize`.
    virtual void Resize();

    /// `value` held to the range of an `int`; and a sum that stops at its ends.
    static int Saturated(std::int64_t value);
    static int Sum(int a, int b);

private:
    friend class TRYXSplitPane;

    void TakeStreamedPane(TRYXSplitPane& pane);
    std::vector<int> DraggedSplitters() const;
    void AbandonDrag();
    void DesignParentNotify(const TMessage& message);
    void SetCursorHandled(TMessage& message);
    TRYXSplitPane& MakePane();

    TRYXBorderStyle borderStyle_ = TRYXBorderStyle::lsLoweredspb;
    int frameWidth_ = 2;
    TRYXMainSplitter splitterMain_;
    std::unique_ptr<TRYXCustomSplitter> splitter2_;
    std::unique_ptr<TRYXCustomSplitter> splitter3_;
    std::vector<TRYXSplitPane*> panes_;
    std::vector<std::unique_ptr<TRYXPaneInfo>> paneInfos_;
    TRYXSplitterPlace splitterPlace_ = TRYXSplitterPlace::ossEven;
    int dragSplitter_ = -1;
    bool releasing_ = false;
    TPoint dragPoint_;
    TCursor savedCursor_ = crDefault;
    int splitterCount_ = 1;
    int paneCount_ = 2;
};

/// Two panes, left and right of the splitter, or above and below it.
class RYX_API TRYX2PaneSplitCtrl : public TRYXCustomSplitControl {
    RYX_CLASS(TRYX2PaneSplitCtrl, TRYXCustomSplitControl)
    static void Describe(TClassBuilder<TRYX2PaneSplitCtrl>&);

public:
    using TRYXCustomSplitControl::TRYXCustomSplitControl;
};

}  // namespace ryx
