/*
 * Draws a status bar on top of Windows' status window class, either as one simple text or as a row
 * of panels that hold text, the application's own drawing or an embedded container. `Paint`
 * settles the area for the panels in `panelRect_`, and the panel rectangles, the click test and
 * the repainting of a single panel all work from that stored area, so they depend on an earlier
 * paint. Embedded containers are placed while their panel is painted, and a panel falls back to
 * text when its container is removed. Size messages bypass the inherited handling and lead to a
 * realignment and a full repaint.
 */
#include <ryx/controls/windowed/status/status_bar.h>

#include <ryx/controls/graphic/labels/effect_label.h>
#include <ryx/controls/graphic/labels/glyph_label.h>
#include <ryx/controls/graphic/labels/information_label.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/common_controls.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>
#include <cstdint>

namespace ryx {
namespace {

using enum TRYXStatusPanelStyle;

/// The size grip's square, and the room that aligned children keep from it.
constexpr int kGripSize = 13;
constexpr int kGripRoom = 12;
/// `SBARS_SIZEGRIP` and `CCS_TOP`, the styles of Windows' status window.
constexpr DWORD kSizeGripStyle = 0x100;
constexpr DWORD kTopStyle = 1;

// `DT_NOPREFIX` has an ampersand drawn as it stands instead of underlining the next character.
constexpr UINT kTextFlags = DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX;

// The values index the table in `SetBoolean`, so the order here and there must stay the same.
enum TBooleanIndex : std::uint8_t { kSimplePanel, kSizeGrip, kOldStyle, kAutoSizeLastPanel };

}  // namespace

void TRYXStatusBar::Describe(TClassBuilder<TRYXStatusBar>& bar) {
    using T = TRYXStatusBar;
    bar.Property("Panels", &T::Panels, &T::SetPanels);
    // Four properties share `GetBoolean` and `SetBoolean` and differ only in the index bound to
    // them.
    bar.Property("OldStyle", Indexed(&T::GetBoolean, kOldStyle), Indexed(&T::SetBoolean, kOldStyle)).Default(true);
    bar.Property("SimplePanel", Indexed(&T::GetBoolean, kSimplePanel), Indexed(&T::SetBoolean, kSimplePanel))
        .Default(false);
    bar.Property("SimpleText", &T::SimpleText, &T::SetSimpleText);
    bar.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXAlignment::agTopLeft);
    bar.Property("Font3D", &T::Font3D, &T::SetFont3D);
    bar.Property("SizeGrip", Indexed(&T::GetBoolean, kSizeGrip), Indexed(&T::SetBoolean, kSizeGrip)).Default(true);
    bar.Property("AutoSizeLastPanel", Indexed(&T::GetBoolean, kAutoSizeLastPanel),
                 Indexed(&T::SetBoolean, kAutoSizeLastPanel))
        .Default(true);
    bar.Property("ControlGap", &T::ControlGap, &T::SetGap).Default(0);
    bar.Event("OnOwnerDrawPanel", &T::OnOwnerDrawPanel);
    bar.Event("OnPanelClick", &T::OnPanelClick);
    bar.Publish("Bevel");
    bar.Publish("Align").Default(TAlign::alBottom);
    bar.Publish("About", "Color", "Cursor", "DragMode", "Font", "Height", "HelpContext", "Hint", "Left", "ParentColor",
                "ParentFont", "PopupMenu", "ShowHint", "Top", "Visible", "Width", "OnClick", "OnDblClick", "OnDragDrop",
                "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag");
}

TRYXStatusBar::TRYXStatusBar(const TInit& init) : TRYXCustomStatusBar(init) {
    using enum TControlStyleFlag;
    TControlStyle style = ControlStyle();
    for (const auto flag : {csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks}) style.Include(flag);
    style.Exclude(csAcceptsControls);
    SetControlStyle(style);
    font3D_.OnChange = {this, &TRYXStatusBar::Font3DChange};
    SetAlign(TAlign::alBottom);
    SetHeight(19);
}

void TRYXStatusBar::BeforeDestruction() {
    // The handler is unhooked first and the panels go while the bar is still whole, before the
    // base class begins to take it apart.
    font3D_.OnChange = {};
    panels_.Clear();
    Inherited::BeforeDestruction();
}

void TRYXStatusBar::SetPanels(const TRYXStatusPanels& panels) {
    panels_.Assign(panels);
    Invalidate();
}

bool TRYXStatusBar::GetBoolean(int index) const {
    switch (index) {
        case kSimplePanel: return simplePanel_;
        case kSizeGrip: return sizeGrip_;
        case kOldStyle: return oldStyle_;
        case kAutoSizeLastPanel: return autoSizeLastPanel_;
        default: return false;
    }
}

void TRYXStatusBar::SetBoolean(int index, bool value) {
    // In the order of `TBooleanIndex`. An index outside the table and a value that is already set
    // both end here, so the window is not created again for nothing.
    bool* const fields[] = {&simplePanel_, &sizeGrip_, &oldStyle_, &autoSizeLastPanel_};
    if (index < 0 || index >= static_cast<int>(std::size(fields)) || *fields[index] == value) return;
    // Meant for somebody who switches the property on in the designer; loading a form that has it
    // set shows no message.
    if (index == kOldStyle && value && IsDesigning() && !IsLoading()) {
        ShowMessage(
            "Switching to OldStyle is not recommended. It's only implemented for being compatible to our old "
            "RYXStatusBar!");
    }
    *fields[index] = value;
    // The grip is a style of the window.
    if (index == kSizeGrip && HandleAllocated()) RecreateWnd();
    GetChange(nullptr);
}

void TRYXStatusBar::SetSimpleText(const std::string& text) {
    if (SetField(simpleText_, text)) Invalidate();
}

void TRYXStatusBar::SetAlignment(TRYXAlignment alignment) {
    if (SetField(alignment_, alignment)) GetChange(nullptr);
}

void TRYXStatusBar::SetGap(int gap) {
    if (!SetField(controlGap_, gap)) return;
    for (TControl* control : TPinnedList(Controls())) {
        if (dynamic_cast<TRYXInformationLabel*>(control) || dynamic_cast<TRYXCustomLabel*>(control) ||
            dynamic_cast<TRYXCustomGlyphLabel*>(control)) {
            // The static cast relies on all three label kinds being derived from `TRYXBaseLabel`.
            static_cast<TRYXBaseLabel*>(control)->CorrectBounds();
        }
    }
    GetChange(nullptr);
}

// Three children give 5. If an item already has 5 and the highest id in use is 7, the result is 8;
// going past the highest cannot meet another id in the collection.
int TRYXStatusBar::NewPanelId() const {
    // The count of the children gives a new id, unless an embedded panel that was freed left that number in use.
    const int counted = static_cast<int>(Controls().size()) + 2;
    int highest = 0;
    bool taken = false;
    for (const TRYXStatusPanel& item : panels_) {
        highest = std::max(highest, item.panelId_);
        taken = taken || item.panelId_ == counted;
    }
    return taken ? highest + 1 : counted;
}

void TRYXStatusBar::CreateParams(TCreateParams& params) const {
    InitCommonControl(ICC_BAR_CLASSES);
    Inherited::CreateParams(params);
    CreateSubClass(params, STATUSCLASSNAMEA);
    if (sizeGrip_) {
        params.Style |= kSizeGripStyle;
        // `CS_HREDRAW` would invalidate the whole window at each change of width; `Dispatch`
        // already repaints the bar on `WM_SIZE`.
        params.ClassStyle &= ~CS_HREDRAW;
    } else {
        params.Style |= kTopStyle;
    }
}

void TRYXStatusBar::AlignControls(TControl* control, TRect& rect) {
    // The room is taken off before the inherited alignment, so a child aligned to the right ends
    // 12 pixels before the edge.
    if (sizeGrip_) rect.Right -= kGripRoom;
    Inherited::AlignControls(control, rect);
}

void TRYXStatusBar::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation != TOperation::opRemove || !dynamic_cast<TRYXStatusCustomPanel*>(component)) return;
    for (TRYXStatusPanel& item : panels_) {
        if (item.style_ != spPanel || item.embedded_ != component) continue;
        // The pointer is cleared before the style changes, so the switch to text finds no
        // container that is on its way out. The loop does not stop at the first match.
        item.embedded_ = nullptr;
        item.SetStyle(spText);
    }
}

void TRYXStatusBar::Resize() {
    Inherited::Resize();
    Realign();
}

void TRYXStatusBar::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN: {
            // Only here: the bar reports panels, and gives no `OnMouseDown` or `OnClick` for the left button.
            if (oldStyle_) return;
            // The panel is found from `X` alone. A press to the right of the last panel gives -1
            // and fires nothing.
            const int panel = PanelAt(message.Point().X);
            if (panel >= 0) Fire(OnPanelClick, this, panel);
            return;
        }
        case WM_SIZE:
            // Windows' status window would move itself to its parent's edge.
            if (!IsLoading()) Resize();
            return Repaint();
        default: return Inherited::Dispatch(message);
    }
}

// An owner that is no form counts as maximized, which in the newer style means that no grip is
// drawn.
bool TRYXStatusBar::OwnerMaximized() const {
    const auto* form = dynamic_cast<const TForm*>(Owner());
    return !form || form->WindowState() == TWindowState::wsMaximized;
}

void TRYXStatusBar::Paint() {
    try {
        FillControl();
        Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
        TRect area = ClientRect();
        if (oldStyle_) {
            // The old style draws its grip whatever the state of the form, and keeps the text
            // clear of it: a client area of 300 by 19 shrinks to a right edge of 287 and, after
            // the inset, to (1, 1)-(286, 18).
            if (sizeGrip_) {
                DrawSizeGrip();
                area.Right -= kGripSize;
            }
            area = area.Inflated(-1, -1);
        }
        // Must be stored before any panel is painted, since `PanelRect` counts from it.
        panelRect_ = area;
        // The simple text takes the place of the panels in both styles. In the newer one the
        // return below also leaves out the grip.
        if (simplePanel_) {
            Canvas().Font().Assign(Font());
            RYXDrawTextExt(Canvas(), simpleText_, &font3D_, area, RYXAlignFlags(alignment_) | kTextFlags,
                           RYXEnabledStyle(Enabled()).With(TRYXDrawTextStyle::dtClip));
            return;
        }
        if (oldStyle_) return;
        for (int i = 0; i < panels_.Count(); ++i) PaintPanel(i, PanelRect(i));
        // Drawn last, because the last panel may stretch to the right edge and would cover it.
        if (sizeGrip_ && dynamic_cast<const TForm*>(Owner()) && !OwnerMaximized()) DrawSizeGrip();
    } catch (...) {
        // The bar shows what it drew so far.
    }
}

// `left_` is the gap before a panel, not its coordinate. With an area from 0 to 300 and panels of
// gap 2 and size 50, then gap 2 and size 80, the second one runs from 54 to 134, or to 300 if it
// is the last and stretches. A last panel that already reaches past the area is not shortened. The
// index must be valid.
TRect TRYXStatusBar::PanelRect(int index) const {
    // `Size` and `Left` take any integer: the sums are made in 64 bits and kept within what a rectangle can hold.
    std::int64_t x = panelRect_.Left;
    for (int i = 0; i < index; ++i) x += std::int64_t{panels_[i].left_} + panels_[i].size_;
    const TRYXStatusPanel& panel = panels_[index];
    x += panel.left_;
    TRect rect{ClampCoordinate(x), panelRect_.Top, ClampCoordinate(x + panel.size_), panelRect_.Bottom};
    if (index == panels_.Count() - 1 && autoSizeLastPanel_ && rect.Right < panelRect_.Right) {
        rect.Right = panelRect_.Right;
    }
    return rect;
}

// Only right edges are compared, so the gap before a panel belongs to that panel. With the widths
// above, 52 still gives panel 0 and 53 gives panel 1.
int TRYXStatusBar::PanelAt(int x) const {
    for (int i = 0; i < panels_.Count(); ++i) {
        if (PanelRect(i).Right >= x) return i;
    }
    return -1;
}

void TRYXStatusBar::PaintPanel(int index, const TRect& rect) {
    TRYXStatusPanel& panel = panels_[index];
    const TRect inner = panel.bevel_.PaintBevel(Canvas(), rect, Transparent());
    // Set ahead of the style switch, so an owner-draw handler also finds the panel's font on the
    // canvas.
    Canvas().Font().Assign(panel.font_);
    switch (panel.style_) {
        case spText:
            RYXDrawTextExt(Canvas(), panel.text_, &panel.font3D_, inner, RYXAlignFlags(panel.alignment_) | kTextFlags,
                           RYXEnabledStyle(Enabled()).With(TRYXDrawTextStyle::dtClip));
            return;
        // The handler is the application's code and may change the panels, so `panel` is not used
        // after it.
        case spOwnerDraw: Fire(OnOwnerDrawPanel, this, index, inner, Canvas()); return;
        case spPanel:
            // A panel that was copied, or one on a bar without an owner, has no container to place.
            if (TRYXStatusCustomPanel* embedded = panel.embedded_) {
                // The container gets its place and becomes visible only here, so it follows a
                // changed panel at the next paint.
                embedded->SetBoundsRect(inner);
                embedded->SetVisible(true);
            }
            return;
    }
}

void TRYXStatusBar::UpdatePanel(int index) {
    // `SimpleText` stands in place of the panels: nothing else is drawn.
    if (oldStyle_ || simplePanel_ || IsLoading() || !HandleAllocated() || index < 0 || index >= panels_.Count()) {
        return;
    }
    // The last panel may lie under the size grip, and painting it alone would wipe the grip out;
    // `Paint` draws both in the right order.
    if (index == panels_.Count() - 1) return Repaint();
    TRYXStatusPanel& panel = panels_[index];
    if (panel.style_ == spText) {
        // The text is drawn on the panel's own background, not over what was there.
        const TRect inner = panel.bevel_.ClientRect(PanelRect(index));
        Canvas().Brush().SetColor(Color());
        Canvas().Brush().SetStyle(TBrushStyle::bsSolid);
        Canvas().FillRect(inner);
    }
    PaintPanel(index, PanelRect(index));
}

void TRYXStatusBar::DrawSizeGrip() {
    TCanvas& canvas = Canvas();
    const TRect client = ClientRect();
    const int rt = client.Right;
    const int bt = client.Bottom;
    canvas.Pen().SetColor(Color());
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    // Clears the square first, so that strokes from an earlier paint do not show through.
    canvas.Rectangle({rt - kGripSize, bt - kGripSize, rt, bt});
    // Draws three parallel diagonals that get shorter towards the corner. For a corner at (300,
    // 19), `fromY` and `toX` of -12 and an `end` of 2, they run from (298, 7) to (288, 17), from
    // (298, 11) to (292, 17) and from (298, 15) to (296, 17).
    const auto lines = [&](TColor color, int width, int fromY, int toX, int end) {
        canvas.Pen().SetColor(color);
        canvas.Pen().SetWidth(width);
        for (int k = 0; k < 3; ++k) {
            canvas.MoveTo(rt - end, bt + fromY + 4 * k);
            canvas.LineTo(rt + toX + 4 * k, bt - end);
        }
    };
    lines(clBtnShadow, 2, -12, -12, 2);
    // White strokes along the upper left side of the shadow ones give the ridges their light edge.
    // They come after the shadows, whose wider pen would otherwise cover part of them.
    canvas.Pen().SetColor(clWhite);
    canvas.Pen().SetWidth(1);
    for (int k = 0; k < 3; ++k) {
        canvas.MoveTo(rt - 2, bt - 13 + 4 * k);
        canvas.LineTo(rt - 14 + 4 * k, bt - 1);
    }
    // The bar's own colour on the lower right side of each shadow stroke separates it from the
    // next ridge.
    canvas.Pen().SetColor(Color());
    for (int k = 0; k < 3; ++k) {
        canvas.MoveTo(rt - 1, bt - 11 + 4 * k);
        canvas.LineTo(rt - 11 + 4 * k, bt - 1);
    }
    // With a bevel extent, the right and bottom edges of the grip's square are drawn over in the
    // button colour, on top of the stroke ends that reach them.
    if (BevelExt() != 0) {
        canvas.Pen().SetColor(clBtnFace);
        canvas.MoveTo(rt - 1, bt - 13);
        canvas.LineTo(rt - 1, bt - 1);
        canvas.LineTo(rt - 14, bt - 1);
        canvas.SetPixel(rt - 1, bt - 1, clBtnFace);
    }
    canvas.Pen().SetWidth(1);
}

}  // namespace ryx
