#include <ryx/controls/windowed/groups/group_box.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/runtime/scope.h>

#include <array>

namespace ryx {
namespace {

using enum TRYXGroupCaptionAlign;
using enum TRYXAlignment;

enum class TEdge : std::uint8_t { Top, Left, Bottom, Right };

/// Which end of the caption's band keeps `CaptionOffset` from the edge of the control.
enum class TOffsetEnd : std::uint8_t { None, Start, End };

struct TPlace {
    TEdge Edge;
    TRYXAngle Angle;
    TRYXAlignment Anchor;  ///< Where the text lies within the band.
    TOffsetEnd Offset;
};

constexpr std::array<TPlace, kEnumCount<TRYXGroupCaptionAlign>> kPlaces = {{
    {TEdge::Top, 0, agTopLeft, TOffsetEnd::Start},
    {TEdge::Top, 0, agTopCenter, TOffsetEnd::None},
    {TEdge::Top, 0, agTopRight, TOffsetEnd::End},
    {TEdge::Left, 90, agBottomLeft, TOffsetEnd::Start},
    {TEdge::Left, 90, agCenterLeft, TOffsetEnd::None},
    {TEdge::Left, 90, agTopLeft, TOffsetEnd::End},
    {TEdge::Bottom, 0, agBottomLeft, TOffsetEnd::Start},
    {TEdge::Bottom, 0, agBottomCenter, TOffsetEnd::None},
    {TEdge::Bottom, 0, agBottomRight, TOffsetEnd::End},
    {TEdge::Right, 270, agTopRight, TOffsetEnd::Start},
    {TEdge::Right, 270, agCenterRight, TOffsetEnd::None},
    {TEdge::Right, 270, agBottomRight, TOffsetEnd::End},
}};

const TPlace& PlaceOf(TRYXGroupCaptionAlign alignment) {
    return kPlaces.at(static_cast<std::size_t>(alignment));
}

}  // namespace

void TRYXCustomGroupBox::Describe(TClassBuilder<TRYXCustomGroupBox>& box) {
    using T = TRYXCustomGroupBox;
    box.Declare("Alignment", &T::Alignment, &T::SetAlignment).Default(gcaTopLeft);
    box.Declare("CaptionFont", &T::CaptionFont, &T::SetCaptionFont);
    box.Declare("CaptionFont3D", &T::CaptionFont3D, &T::SetCaptionFont3D);
    box.Declare("CaptionOffset", &T::CaptionOffset, &T::SetCaptionOffset).Default(8);
    box.Declare("CaptionParentFont", &T::CaptionParentFont, &T::SetCaptionParentFont).Default(true);
    box.Declare("ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar).Default(true);
}

TRYXCustomGroupBox::TRYXCustomGroupBox(const TInit& init) : TRYXCustomParentPanel(init) {
    using enum TControlStyleFlag;
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable});
    Bevel().SetMode(TRYXBevelMode::bmStandard);
    Bevel().SetStandardStyle(TRYXBorderStyle::lsFrameInset);
    captionFont3D_.OnChange = {this, &TRYXCustomGroupBox::GetChange};
    captionFont_.OnChange = {this, &TRYXCustomGroupBox::GetChange};
    SetCaptionHeight();
    SetSize(185, 105);
}

void TRYXCustomGroupBox::BeforeDestruction() {
    captionFont3D_.OnChange = {};
    captionFont_.OnChange = {};
    Inherited::BeforeDestruction();
}

void TRYXCustomGroupBox::SetAlignment(TRYXGroupCaptionAlign alignment) {
    if (!SetField(alignment_, alignment)) return;
    GetChange(&captionFont3D_);
    Realign();
}

void TRYXCustomGroupBox::SetCaptionOffset(int offset) {
    if (SetField(captionOffset_, offset)) GetChange(nullptr);
}

void TRYXCustomGroupBox::SetShowAccelChar(bool show) {
    if (SetField(showAccelChar_, show)) GetChange(nullptr);
}

void TRYXCustomGroupBox::SetCaptionParentFont(bool follow) {
    if (SetField(captionParentFont_, follow) && Parent() && !IsLoading()) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TRYXCustomGroupBox::SetCaptionHeight() {
    const TScopedValue measuring(measuring_, true);
    captionFx_.SetAngle(PlaceOf(alignment_).Angle);
    if (captionFx_.Angle() != 0 && !RYXIsTrueTypeFont(captionFont_)) captionFont_.SetName(RYX_DEFAULTFONT);
    captionHeight_ = RYXGet3DTextHeight(&captionFx_, captionFont_);
}

void TRYXCustomGroupBox::GetChange(TObject* sender) {
    if (sender == &captionFont3D_) {
        captionFx_.Assign(captionFont3D_);
        SetCaptionHeight();
        if (!IsLoading()) Invalidate();
        return;
    }
    if (sender == &captionFont_) {
        // The font that a form file holds is read before the setting that says whether it follows `Font`.
        if (!IsLoading()) captionParentFont_ = false;
        // A larger font needs a wider band; the change that measuring makes itself is measured already.
        if (!measuring_) {
            const int before = captionHeight_;
            SetCaptionHeight();
            if (captionHeight_ != before && !IsLoading()) Realign();
        }
    }
    Inherited::GetChange(sender);
}

void TRYXCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
    const int band = captionHeight_;
    switch (PlaceOf(alignment_).Edge) {
        case TEdge::Top: rect.Top += band; break;
        case TEdge::Left: rect.Left += band; break;
        case TEdge::Bottom: rect.Bottom -= band; break;
        case TEdge::Right: rect.Right -= band; break;
    }
    Inherited::AlignControls(control, rect);
}

void TRYXCustomGroupBox::Dispatch(TMessage& message) {
    // The box's own accelerator is taken before the children are offered the character.
    if (message.Msg == CM_DIALOGCHAR && IsAccel(message.WParam, Caption()) && CanFocus()) {
        SelectFirst();
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_ENABLEDCHANGED: return Repaint();
        case CM_TEXTCHANGED: Invalidate(); return Realign();
        case CM_PARENTFONTCHANGED: return TakeParentFont(message);
        default: return;
    }
}

void TRYXCustomGroupBox::TakeParentFont(const TMessage& message) {
    // While loading, the form file's own copy stands.
    if (!captionParentFont_ || IsLoading()) return;
    const auto* given = message.WParam != 0 ? FromParam<const TFont*>(message.LParam) : nullptr;
    SetCaptionFont(given ? *given : Font());
    captionParentFont_ = true;  // the copy has just turned it off
}

void TRYXCustomGroupBox::Paint() {
    if (IsLoading()) return;
    FillControl();
    if (RYXTrim(Caption()).empty()) {
        Bevel().PaintBevel(Canvas(), ClientRect(), true);
        return;
    }
    const TPlace& place = PlaceOf(alignment_);
    const int w = Width();
    const int h = Height();
    const int band = captionHeight_;
    const int k = band / 2 - 1;
    const int offset = ClampCoordinate(captionOffset_);
    const int s = place.Offset == TOffsetEnd::Start ? offset : 0;
    const int e = place.Offset == TOffsetEnd::End ? offset : 0;
    TRect bandRect;
    TRect frame;
    switch (place.Edge) {
        case TEdge::Top:
            bandRect = {s, 0, w - e, band};
            frame = {0, k, w, h};
            break;
        case TEdge::Left:
            bandRect = {0, e, band, h - s};
            frame = {k, 0, w, h};
            break;
        case TEdge::Bottom:
            bandRect = {s, h - band, w - e, h};
            frame = {0, 0, w, h - k};
            break;
        case TEdge::Right:
            bandRect = {w - band, s + 2, w, h - e};
            frame = {0, 0, w - k, h};
            break;
    }
    Bevel().PaintBevel(Canvas(), frame, true);

    const TRYXTextFormat format{.WordBreak = false, .ShowAccel = showAccelChar_};
    const TRect text = RYXAlignTextRect(place.Anchor, Caption(), &captionFx_, bandRect, captionFont_, format);
    UINT flags = RYXAlignFlags(place.Anchor) | DT_SINGLELINE | DT_EXPANDTABS;
    if (!showAccelChar_) flags |= DT_NOPREFIX;

    // The frame is covered again under the caption, and a little before its start.
    TRect gap = text;
    switch (place.Edge) {
        case TEdge::Top:
        case TEdge::Bottom: gap.Left -= 2; break;
        case TEdge::Left: gap.Bottom += 2; break;
        case TEdge::Right: gap.Top -= 2; break;
    }
    RepBack(gap);

    Canvas().Brush().SetColor(Color());
    Canvas().Font().Assign(captionFont_);
    RYXDrawTextExt(Canvas(), Caption(), &captionFx_, text, flags, RYXEnabledStyle(Enabled()));
    Canvas().Font().Assign(Font());
}

void TRYXGroupBox::Describe(TClassBuilder<TRYXGroupBox>& box) {
    box.Publish("About", "Align", "Alignment", "Bevel", "Caption", "CaptionFont", "CaptionFont3D", "CaptionOffset",
                "CaptionParentFont", "Color", "DragCursor", "DragMode", "Enabled", "Font", "ImageList", "ImageIndex",
                "ListIndex", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowAccelChar", "ShowHint",
                "TabOrder", "TabStop", "Transparent", "Visible");
    PublishPanelEvents(box);
}

}  // namespace ryx
