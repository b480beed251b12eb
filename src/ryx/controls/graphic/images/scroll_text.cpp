/*
 * Scrolls a block of text rows through the area inside the bevel, driven by a frame timer.
 * `ExecuteEnh` sets the first step, shows it and starts the timer; from then on `Tick` advances
 * `step_`, has `ShowStep` repaint, and at the end of a pass loops, turns round or stops. `Paint`
 * keeps no position of its own but derives it from `step_`, `steps_` and the direction. The
 * measured rows are cached in `block_`, which has to be reset whenever the text, its fonts or the
 * mode change.
 */
#include <ryx/controls/graphic/images/scroll_text.h>

#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

using enum TRYXScrollDirection;
using enum TRYXScrollMode;
using enum TRYXScrollStyle;

/// Lengths are kept within this, so that sums of a few of them cannot overflow.
constexpr int kMaxLength = 1 << 27;

// The parameter has 64 bits so that a product, such as row height times row count, arrives whole
// and is clamped before it is narrowed.
int Limited(std::int64_t length) {
    return static_cast<int>(std::clamp<std::int64_t>(length, -kMaxLength, kMaxLength));
}

TRYXScrollDirection Opposite(TRYXScrollDirection direction) {
    switch (direction) {
        case sdBottomToTop: return sdTopToBottom;
        case sdLeftToRight: return sdRightToLeft;
        case sdRightToLeft: return sdLeftToRight;
        default: return sdBottomToTop;
    }
}

// Each line is followed by a space, the last one too: the lines "a" and "b" give "a b ".
std::string TickerText(const TStrings& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + ' ';
    return text;
}

}  // namespace

void TRYXScrollText::Describe(TClassBuilder<TRYXScrollText>& text) {
    using T = TRYXScrollText;
    text.Publish("About");
    text.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TAlignment::taCenter);
    text.Property("Direction", &T::Direction, &T::SetDirection).Default(sdBottomToTop);
    text.Property("Font3D", &T::Font3D, &T::SetFont3D);
    text.Property("Interval", &T::Interval, &T::SetInterval)
        .As("TRYXTimerInterval")
        .Range(TRYXFrameTimer::kMinInterval, TRYXFrameTimer::kMaxInterval)
        .Default(kDefaultInterval);
    text.Property("Lines", &T::Lines, &T::SetLines);
    text.Property("MakeVisible", &T::MakeVisible, &T::SetMakeVisible).Default(true);
    text.Property("Scroll", &T::Scroll, &T::SetScroll).Stored(false);
    text.Property("ScrollStyle", &T::ScrollStyle, &T::SetScrollStyle).Default(ssLoop);
    text.Property("ScrollMode", &T::ScrollMode, &T::SetScrollMode).Default(smMarquee);
    text.Property("Steps", &T::Steps, &T::SetSteps).Default(kDefaultSteps);
    text.Publish("Transparent").Default(false);
    text.Event("OnStart", &T::OnStart);
    text.Event("OnScroll", &T::OnScroll);
    text.Event("OnStop", &T::OnStop);
    text.Property("TimerMode", &T::TimerMode, &T::SetTimerMode).Default(TRYXTimerMode::tmGlobalTimer);
    text.Property("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(TThreadPriority::tpNormal);
    text.Publish("Align", "Bevel", "Color", "DragCursor", "DragMode", "Font", "ParentColor", "ParentShowHint",
                 "PopupMenu", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                 "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXScrollText::TRYXScrollText(const TInit& init) : TRYXGraphicControl(init) {
    DisableTransMode();
    SetSize(200, 20);
    lines_.Add(std::string(init.Class().Name()));
    Watch(lines_, font3D_);
}

/// An empty list stores nothing by itself, and would come back as the line that a new control has.
void TRYXScrollText::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    const auto writeNoLines = [](TWriter& writer) {
        writer.WriteListBegin();
        writer.WriteListEnd();
    };
    filer.DefineProperty("Lines.Strings", nullptr, writeNoLines, lines_.Empty());
}

void TRYXScrollText::SetAlignment(TAlignment alignment) {
    // While the text scrolls, the next step repaints it anyway. The measured block stays valid, as
    // alignment does not affect its size.
    if (SetField(alignment_, alignment) && !scrolling_) InvalidateControl();
}

void TRYXScrollText::SetDirection(TRYXScrollDirection direction) {
    if (direction == direction_) return;
    // `Stop` comes before the assignment, so an `OnStop` handler still sees the old direction. The
    // setters below keep the same order, and setting the present value stops nothing.
    Stop();
    direction_ = direction;
}

void TRYXScrollText::SetScrollStyle(TRYXScrollStyle style) {
    if (style == scrollStyle_) return;
    Stop();
    scrollStyle_ = style;
}

void TRYXScrollText::SetScrollMode(TRYXScrollMode mode) {
    if (mode == scrollMode_) return;
    Stop();
    scrollMode_ = mode;
    // The rows themselves depend on the mode, so they must be built and measured again.
    block_.reset();
}

void TRYXScrollText::SetSteps(int steps) {
    if (steps == steps_ || steps < 1) return;
    Stop();
    steps_ = steps;
}

void TRYXScrollText::SetInterval(int interval) {
    if (interval == Interval()) return;
    Stop();
    timer_.SetInterval(interval);
}

void TRYXScrollText::SetTimerMode(TRYXTimerMode mode) {
    if (mode == TimerMode()) return;
    Stop();
    timer_.SetMode(mode);
    if (scrolling_) timer_.Start();  // `OnStop` has started it again, on the timer that is now gone.
}

void TRYXScrollText::SetScroll(bool scroll) {
    if (scroll == scrolling_) return;
    if (scroll) return Execute();
    Stop();
    // In the designer the control is repainted at once, which brings back the text at step 0 and,
    // without a bevel, the dashed frame.
    if (IsDesigning()) InvalidateControl();
}

void TRYXScrollText::ExecuteEnh(int startStep) {
    if (IsLoading() || GetEmpty()) return;
    // This ends a running pass, with its `OnStop`, and must precede the lines below because it
    // clears both `scrolling_` and `step_`.
    Stop();
    if (!Visible() && !makeVisible_) return;
    Show();

    scrolling_ = true;
    // With 100 steps, 0 to 99 are accepted, while -1 and 100 both become 0.
    step_ = startStep >= 0 && startStep < steps_ ? startStep : 0;
    if (!Fire(OnStart, this)) return;
    ShowStep();
    // A handler of `OnStart` or `OnScroll` may have stopped the scroll by now, and then the timer
    // has to stay off.
    if (scrolling_) timer_.Start();
}

void TRYXScrollText::Stop() {
    // The flag is cleared before anything else, so a call to `Stop` from an `OnStop` handler does
    // nothing. The event comes last, when the state is reset and the handler can start a new pass.
    if (!std::exchange(scrolling_, false)) return;
    step_ = 0;
    timer_.Stop();
    Fire(OnStop, this);
}

void TRYXScrollText::Reverse() {
    // Mirroring the step along with the direction keeps the text in place. At step 30 of 100 from
    // left to right it becomes step 70 from right to left, which `BlockOffset` counts as 100 - 70
    // = 30 again.
    step_ = steps_ - step_;
    direction_ = Opposite(direction_);
}

void TRYXScrollText::Tick() {
    if (!scrolling_) return;
    ++step_;
    ShowStep();
    // With 100 steps a pass ends after step 101 has been shown. If an `OnScroll` handler has
    // called `Stop`, `step_` is 0 and the method leaves here.
    if (step_ <= steps_) return;
    switch (scrollStyle_) {
        // The next tick raises this to 1 before it draws, so step 0 is not shown again between
        // passes.
        case ssLoop: step_ = 0; return;
        case ssLoopReverse: return Reverse();
        case ssOnce: return Stop();
    }
}

/// Fires `OnScroll` itself, since a control that cannot be seen is not painted.
void TRYXScrollText::ShowStep() {
    // While this is set, `Paint` leaves out its own `OnScroll`, which would otherwise fire twice
    // for a visible step.
    const TScopedValue showing(showingStep_, true);
    Repaint();
    Fire(OnScroll, this);
}

void TRYXScrollText::GetChange(TObject* sender) {
    if (sender == &lines_ || sender == &font3D_ || sender == &Font()) block_.reset();
    if (!IsLoading()) Inherited::GetChange(sender);
}

void TRYXScrollText::Dispatch(TMessage& message) {
    // A scroll that is under way stops before the inherited handling shows the new look.
    if (message.Msg == CM_TRANSPARENTCHANGED) Stop();
    if (message.Msg == CM_RYXBACKCHANGED) {
        // An opaque control fills its own ground and needs no repaint. The null sender matches
        // none of the sources in `GetChange`, so the measured block is kept.
        if (Transparent()) GetChange(nullptr);
        return;
    }
    Inherited::Dispatch(message);
    if (message.Msg == CM_FONTCHANGED) GetChange(&Font());
}

void TRYXScrollText::Paint() {
    if (IsLoading() || PaintingFlag()) return;
    // The flag stays set until `OnScroll` has returned, so a repaint that the handler asks for
    // ends at the check above instead of recursing.
    const TScopedValue painting(PaintingFlag(), true);
    if (!Transparent()) FillControl();
    DrawBlock(Bevel().PaintBevel(Canvas(), ClientRect(), false));
    if (IsDesigning() && !scrolling_ && BevelExt() == 0) DrawDashedFrame();
    if (!showingStep_) OnScroll(this);
}

TRYXScrollText::TBlock TRYXScrollText::MeasureBlock() const {
    TBlock block;
    block.Rows = scrollMode_ == smTicker ? std::vector{TickerText(lines_)} : lines_.Lines();
    block.RowHeight = Limited(RYXGet3DTextHeight(&font3D_, Font()));
    block.Size.Height = Limited(std::int64_t{block.RowHeight} * std::ssize(block.Rows));
    for (const std::string& row : block.Rows)
        block.Size.Width = std::max(block.Size.Width, Limited(RYXGet3DTextWidth(row, &font3D_, Font())));
    return block;
}

/// Where the block starts along its way, counted from the left or top edge of the area.
int TRYXScrollText::BlockOffset(int areaLength, int blockLength) const {
    // Two of the directions run from the low edge to the high one; for the others the step is
    // counted from the far end.
    const std::int64_t step = IsOneOf(direction_, sdLeftToRight, sdTopToBottom) ? step_ : steps_ - step_;
    const long double way = areaLength + blockLength;
    // For an area of 100, a block of 50 and 100 steps, the offset is -50 at step 0, 25 at step 50
    // and 100 at step 100: just outside, centred, and just outside the other edge. `SetSteps`
    // keeps the divisor at 1 or more.
    return Limited(Round(way * static_cast<long double>(step) / steps_)) - blockLength;
}

/// The rectangle in which the rows are aligned at the present step.
TRect TRYXScrollText::BlockRect(const TRect& area, TSize block) const {
    if (IsOneOf(direction_, sdBottomToTop, sdTopToBottom))
        return Bounds(area.Left, area.Top + BlockOffset(area.Height(), block.Height), area.Width(), block.Height);
    // A block of 16 in an area 20 high gets a margin of 2; one taller than the area starts at its
    // top.
    const int margin = std::max(area.Height() - block.Height, 0) / 2;
    return {area.TopLeft() + TPoint(BlockOffset(area.Width(), block.Width), margin), block};
}

void TRYXScrollText::DrawBlock(const TRect& area) {
    if (area.Empty()) return;
    if (!block_) block_ = MeasureBlock();
    const TRect place = BlockRect(area, block_->Size);
    // The block usually lies partly outside the area, and clipping keeps it off the bevel.
    const TClipScope clip(Canvas().Handle(), area);
    TRect rowRect = Bounds(place.Left, place.Top, place.Width(), block_->RowHeight);
    for (const std::string& row : block_->Rows) {
        // Rows go downwards, so the first one below the area ends the loop, whereas rows above it
        // are merely skipped.
        if (rowRect.Top >= area.Bottom) break;
        if (rowRect.Intersects(area)) {
            Canvas().Font().Assign(Font());
            Canvas().Brush().Set(Color());
            RYXDrawTextExt(Canvas(), row, &font3D_, rowRect, AlignmentFlag(alignment_) | DT_SINGLELINE,
                           RYXEnabledStyle(Enabled()));
        }
        rowRect = rowRect.Moved(0, block_->RowHeight);
    }
}

}  // namespace ryx
