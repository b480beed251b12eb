#pragma once

#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/drawing/alignment.h>
#include <ryx/foundation/styles/bevel.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/platform/components/collection.h>
#include <ryx/platform/graphics/font.h>

namespace ryx {

class TRYXStatusBar;
class TRYXStatusCustomPanel;

/// What a panel of a status bar shows: its text, what `OnOwnerDrawPanel` draws, or an embedded container panel.
RYX_ENUM(TRYXStatusPanelStyle, spText, spOwnerDraw, spPanel);

/// `nr` is the panel's index; `rect` lies inside its bevel.
using TRYXOwnerDrawPanel = TEvent<void(TObject* sender, int nr, const TRect& rect, TCanvas& canvas)>;
using TRYXOnPanelClick = TEvent<void(TObject* sender, int nr)>;

/// One panel of a status bar. A change of its text, alignment, style, bevel or fonts repaints that panel alone; a
/// change of its size or place repaints the bar.
class RYX_API TRYXStatusPanel : public TCollectionItem {
    RYX_CLASS(TRYXStatusPanel, TCollectionItem)
    static void Describe(TClassBuilder<TRYXStatusPanel>&);

public:
    TRYXStatusPanel();

    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment);

    TRYXBevel& Bevel() { return bevel_; }
    const TRYXBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXBevel& bevel) { bevel_.Assign(bevel); }

    /// Entering `spPanel` makes the embedded panel, unless the bar's owner is loading or the bar has none; leaving it
    /// frees the embedded panel.
    TRYXStatusPanelStyle Style() const { return style_; }
    void SetStyle(TRYXStatusPanelStyle style);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    /// The panel's width, and the gap before it.
    int Size() const { return size_; }
    int Left() const { return left_; }
    /// 0 `Size`, 1 `Left`.
    void SetInteger(int index, int value);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// What links the panel to its embedded panel in a form file.
    int PanelId() const { return panelId_; }

    /// The container that an `spPanel` panel shows; null for the other styles, and possible for `spPanel` too.
    TRYXStatusCustomPanel* EmbeddedPanel() const { return embedded_; }

    /// Copies the look and `Style`, as a value alone: no embedded panel is made or freed.
    void Assign(const TPersistent& source) override;

    TRYXStatusBar* Bar() const;

protected:
    void DefineProperties(TFiler& filer) override;
    void BeforeDestruction() override;

private:
    friend class TRYXStatusBar;
    friend class TRYXStatusCustomPanel;

    void PartChanged(TObject*) { Changed(false); }
    void FreeEmbedded();

    TRYXAlignment alignment_ = TRYXAlignment::agTopLeft;
    TRYXBevel bevel_;
    TRYXStatusPanelStyle style_ = TRYXStatusPanelStyle::spText;
    std::string text_;
    int panelId_ = 0;
    int left_ = 3;
    int size_ = 50;
    TFont font_;
    TRYX3DCaption font3D_;
    TWeakPtr<TRYXStatusCustomPanel> embedded_;
};

/// The panels of a status bar, which repaint it as they change.
class RYX_API TRYXStatusPanels : public TCollectionOf<TRYXStatusPanel> {
    RYX_CLASS(TRYXStatusPanels, TCollection)
    static void Describe(TClassBuilder<TRYXStatusPanels>&);

public:
    explicit TRYXStatusPanels(TRYXStatusBar& bar);

    TRYXStatusBar& Bar() const { return bar_; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TRYXStatusBar& bar_;
};

/// The container that a status bar's `spPanel` panel shows. It is owned by the bar's owner, so that it is stored with
/// the form and can hold the form's controls.
class RYX_API TRYXStatusCustomPanel : public TRYXCustomPanel {
    RYX_CLASS(TRYXStatusCustomPanel, TRYXCustomPanel)
    static void Describe(TClassBuilder<TRYXStatusCustomPanel>&);

public:
    explicit TRYXStatusCustomPanel(const TInit& init);

    int PanelId() const { return panelId_; }

protected:
    void ReadState(TReader& reader) override;
    void DefineProperties(TFiler& filer) override;

private:
    friend class TRYXStatusPanel;

    int panelId_ = 0;
};

/// The library's status bar. In old style it hosts ordinary controls, such as labels; in panel style it draws `Panels`
/// and reports clicks on them. `SimplePanel` shows `SimpleText` in place of both. The window is Windows' status bar,
/// whose size grip sizes the form; the bar draws the grip itself.
class RYX_API TRYXStatusBar : public TRYXCustomStatusBar {
    RYX_CLASS(TRYXStatusBar, TRYXCustomStatusBar)
    static void Describe(TClassBuilder<TRYXStatusBar>&);

public:
    explicit TRYXStatusBar(const TInit& init);

    TRYXStatusPanels& Panels() { return panels_; }
    const TRYXStatusPanels& Panels() const { return panels_; }
    void SetPanels(const TRYXStatusPanels& panels);

    /// 0 `SimplePanel`, 1 `SizeGrip`, 2 `OldStyle`, 3 `AutoSizeLastPanel`.
    bool GetBoolean(int index) const;
    void SetBoolean(int index, bool value);
    bool OldStyle() const { return oldStyle_; }
    bool SimplePanel() const { return simplePanel_; }
    bool SizeGrip() const { return sizeGrip_; }
    bool AutoSizeLastPanel() const { return autoSizeLastPanel_; }

    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);

    /// Where `SimpleText` stands.
    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment);

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// The extra width that the labels on the bar take.
    int ControlGap() const { return controlGap_; }
    void SetGap(int gap);
    int GetControlGap() const override { return controlGap_; }

    /// Repaints panel `index` alone; the last one, which may stretch, repaints the bar.
    void UpdatePanel(int index);

    /// The panel at `x` in client coordinates, as the last paint laid them out; -1 beyond the last.
    int PanelAt(int x) const;

    TRYXOwnerDrawPanel OnOwnerDrawPanel;
    TRYXOnPanelClick OnPanelClick;

protected:
    void Paint() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void CreateParams(TCreateParams& params) const override;
    void Notification(TComponent* component, TOperation operation) override;
    void Resize() override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    friend class TRYXStatusPanel;

    void PaintPanels();
    /// Draws panel `index` in `rect`, its bevel first.
    void PaintPanel(int index, const TRect& rect);
    void DrawSizeGrip();
    bool OwnerMaximized() const;
    /// Panel `index`'s rectangle, as the last paint laid it out.
    TRect PanelRect(int index) const;
    /// An id that no panel of the bar holds.
    int NewPanelId() const;
    void Font3DChange(TObject*) { GetChange(nullptr); }

    TRYXAlignment alignment_ = TRYXAlignment::agTopLeft;
    std::string simpleText_;
    bool autoSizeLastPanel_ = true;
    bool oldStyle_ = true;
    bool simplePanel_ = false;
    bool sizeGrip_ = true;
    TRYX3DCaption font3D_;
    TRYXStatusPanels panels_{*this};
    int controlGap_ = 3;
    TRect panelRect_;
};

}  // namespace ryx
