/*
 * Runs the panels of a status bar, the collection that holds them and the containers embedded in
 * `spPanel` panels. A changed panel reports through `Changed` to the collection, whose `Update`
 * repaints that panel or the whole bar. Panel and container find each other by an id: `SetStyle`
 * gives both the same new one, both store it with the form, and `ReadState` joins them again when
 * the form is read.
 */
#include <ryx/controls/windowed/status/status_bar.h>

#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>

namespace ryx {
namespace {

/// The name under which panels and their embedded panels store the id that links them.
constexpr std::string_view kBarPanelId = "BarPanelId";

// Both sides of the link go through this one function, so the name and the integer format stay the
// same for panel and container.
void DefinePanelId(TFiler& filer, int& id) {
    filer.DefineProperty(
        kBarPanelId, [&id](TReader& reader) { id = reader.ReadInteger(); },
        [&id](TWriter& writer) { writer.WriteInteger(id); }, true);
}

}  // namespace

void TRYXStatusPanel::Describe(TClassBuilder<TRYXStatusPanel>& panel) {
    using T = TRYXStatusPanel;
    panel.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXAlignment::agTopLeft);
    panel.Property("Bevel", &T::Bevel, &T::SetBevel);
    panel.Property("Style", &T::Style, &T::SetStyle);
    panel.Property("Text", &T::Text, &T::SetText);
    panel.Property("Size", &T::Size, Indexed(&T::SetInteger, 0)).Default(50);
    panel.Property("Left", &T::Left, Indexed(&T::SetInteger, 1)).Default(3);
    panel.Property("Font", &T::Font, &T::SetFont);
    panel.Property("Font3D", &T::Font3D, &T::SetFont3D);
}

TRYXStatusPanel::TRYXStatusPanel() {
    // Set before the handlers are attached, so this first value reports no change.
    bevel_.SetMode(TRYXBevelMode::bmStandard);
    bevel_.OnChange = {this, &TRYXStatusPanel::PartChanged};
    font_.OnChange = {this, &TRYXStatusPanel::PartChanged};
    font3D_.OnChange = {this, &TRYXStatusPanel::PartChanged};
}

void TRYXStatusPanel::BeforeDestruction() {
    // Detached first, so that a part which changes during the teardown no longer calls into the
    // panel.
    bevel_.OnChange = {};
    font_.OnChange = {};
    font3D_.OnChange = {};
    FreeEmbedded();
    Inherited::BeforeDestruction();
}

// Null while the panel sits in no collection of a status bar; callers have to test for it.
TRYXStatusBar* TRYXStatusPanel::Bar() const {
    const auto* panels = dynamic_cast<const TRYXStatusPanels*>(Collection());
    return panels ? &panels->Bar() : nullptr;
}

void TRYXStatusPanel::FreeEmbedded() {
    // The pointer is cleared before the container goes, so a second call finds nothing to free.
    if (TRYXStatusCustomPanel* embedded = std::exchange(embedded_, nullptr)) embedded->Free();
}

void TRYXStatusPanel::SetStyle(TRYXStatusPanelStyle style) {
    using enum TRYXStatusPanelStyle;
    if (style == style_) return;
    if (style_ == spPanel) FreeEmbedded();
    style_ = style;
    TRYXStatusBar* bar = Bar();
    TComponent* owner = bar ? bar->Owner() : nullptr;
    // A bar without an owner has nobody to own the container, and the panel stays empty.
    if (style_ == spPanel && !embedded_ && owner && !owner->IsLoading()) {
        // While a form loads this branch is skipped: the container comes from the form file, and
        // its `ReadState` makes the link.
        const int id = bar->NewPanelId();
        auto& embedded = owner->Make<TRYXStatusCustomPanel>();
        // Hidden before it gets its parent, so that it does not appear on the bar before it has a
        // place.
        embedded.SetVisible(false);
        embedded.SetParent(bar);
        embedded.panelId_ = id;
        panelId_ = id;
        embedded_ = &embedded;
    }
    Changed(false);
}

void TRYXStatusPanel::SetText(const std::string& text) {
    if (SetField(text_, text)) Changed(false);
}

void TRYXStatusPanel::SetAlignment(TRYXAlignment alignment) {
    if (SetField(alignment_, alignment)) Changed(false);
}

void TRYXStatusPanel::SetInteger(int index, int value) {
    // Size and gap move the panels that follow, so the whole collection is reported and not just
    // this item.
    if (SetField(index == 0 ? size_ : left_, value)) Changed(true);
}

// Neither the id nor the container is copied, since two panels with one id could not be told apart
// in `ReadState`.
void TRYXStatusPanel::Assign(const TPersistent& source) {
    if (const auto* other = dynamic_cast<const TRYXStatusPanel*>(&source)) {
        bevel_.Assign(other->bevel_);
        size_ = other->size_;
        left_ = other->left_;
        style_ = other->style_;
        text_ = other->text_;
        alignment_ = other->alignment_;
        font_.Assign(other->font_);
        font3D_.Assign(other->font3D_);
    }
    Changed(true);
}

void TRYXStatusPanel::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    DefinePanelId(filer, panelId_);
}

void TRYXStatusPanels::Describe(TClassBuilder<TRYXStatusPanels>&) {}

TRYXStatusPanels::TRYXStatusPanels(TRYXStatusBar& bar) : TCollectionOf(&bar), bar_(bar) {}

void TRYXStatusPanels::Update(TCollectionItem* item) {
    item ? bar_.UpdatePanel(item->Index()) : bar_.Repaint();
}

void TRYXStatusCustomPanel::Describe(TClassBuilder<TRYXStatusCustomPanel>& panel) {
    panel.Publish("Color").Default(clBtnFace);
    panel.Publish("ParentColor").Default(false);
}

TRYXStatusCustomPanel::TRYXStatusCustomPanel(const TInit& init) : TRYXCustomPanel(init) {
    SetColor(clBtnFace);
    SetParentColor(false);
}

void TRYXStatusCustomPanel::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    DefinePanelId(filer, panelId_);
}

void TRYXStatusCustomPanel::ReadState(TReader& reader) {
    // The inherited read comes first: it fills in the id that the search below compares.
    Inherited::ReadState(reader);
    auto* bar = dynamic_cast<TRYXStatusBar*>(Parent());
    if (!bar) return;
    for (TRYXStatusPanel& item : bar->Panels()) {
        if (item.panelId_ != panelId_) continue;
        // A container that already stands in the panel is replaced, but never by freeing the one
        // being read.
        if (item.embedded_ != this) item.FreeEmbedded();
        item.embedded_ = this;
        return;
    }
}

}  // namespace ryx
