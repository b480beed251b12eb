/*
 * Implements two labels that show facts about a data set: one shows a chosen fact as text, the
 * other shows the state as text with a glyph. Both build their caption on demand as heading, value
 * and units, so nothing has to be stored when the data changes. Events of the link lead to
 * `GetChange`, which fits the bounds and invalidates, and `Paint` then reads the data set afresh.
 * The helpers at the top decide for both whether a data set is there and open, and what its state
 * is called.
 */
#include <ryx/data/labels/db_info_labels.h>

#include <ryx/data/base/data_texts.h>
#include <ryx/foundation/styles/glyph_text.h>
#include <ryx/platform/data/data_set.h>
#include <ryx/platform/runtime/resource_stream.h>

#include <string>

namespace ryx {
namespace {

using enum TRYXDBInfoTypes;

/// Our strip of state glyphs, one cell for each image index.
constexpr int kStateGlyphs = 16778;
// The width of a cell is the width of the strip divided by this count, so it must agree with the
// bitmap in the resources.
constexpr int kStateGlyphCount = 8;

const TResourceString& StandardCaption(TRYXDBInfoTypes info) {
    switch (info) {
        case itDBRecords: return IDS_RECORDS;
        case itDBCurrentRecord: return IDS_CURRENTRECORD;
        case itDBCurrent_All: return IDS_CURRENTALL;
        case itDBState: return IDS_STATE;
        case itDBRecordSize: return IDS_RECORDSIZE;
        case itDBFieldCount: return IDS_FIELDS;
        case itDBModified: return IDS_MODIFIED;
        case itDBReadOnly: return IDS_READONLY;
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return IDS_RECORDS;
}

/// The name of a state, and its image index; none for a state without a name.
struct TStateName {
    // A null text marks a state without a name; callers have to test it before they dereference
    // it.
    const TResourceString* Text = nullptr;
    int Image = -1;
};

TStateName StateName(TDataSetState state) {
    switch (state) {
        case TDataSetState::dsBrowse: return {&IDS_BROWSING, 1};
        case TDataSetState::dsEdit: return {&IDS_EDITING, 2};
        case TDataSetState::dsInsert: return {&IDS_INSERTING, 3};
        case TDataSetState::dsSetKey: return {&IDS_SETKEY, 4};
        case TDataSetState::dsCalcFields: return {&IDS_CALCULATING, 5};
        case TDataSetState::dsFilter: return {&IDS_FILTER, 6};
        // An inactive data set gets no name here, because both labels deal with a closed one
        // before they ask for the state.
        case TDataSetState::dsInactive: break;
    }
    return {};
}

std::string YesNo(bool yes) {
    return yes ? IDS_YES.Text() : IDS_NO.Text();
}

/// The source's data set, while it is open.
TDataSet* OpenDataSet(const TDataSource* source) {
    TDataSet* dataSet = source ? source->DataSet() : nullptr;
    // Callers get null both for a missing data set and for a closed one; those that must tell the
    // two apart also ask `HasDataSet`.
    return dataSet && dataSet->Active() ? dataSet : nullptr;
}

bool HasDataSet(const TDataSource* source) {
    return source && source->DataSet();
}

/// What the published properties of both labels have in common, in their order up to `Alignment`.
template <class T>
void PublishHeading(TClassBuilder<T>& label) {
    label.Property("UseStandardCaption", &T::UseStandardCaption, &T::SetUseStandardCaption).Default(true);
    // The default of -1 matches neither the test for 0 nor a tab number in `Heading`, so no colon
    // is added.
    label.Property("InsertDB", &T::InsertDB, &T::SetInsertDB).Default(-1);
    label.Property("InsertTabs", &T::InsertTabs, &T::SetInsertTabs).Default(1);
    label.Property("Units", &T::Units, &T::SetUnits);
}

template <class T>
void PublishCommon(TClassBuilder<T>& label) {
    label.Publish("About", "Align", "Font", "Caption", "Color", "Enabled", "Transparent", "ParentFont", "ParentColor",
                  "Hint", "ShowHint", "ParentShowHint", "ShowAccelChar", "Visible", "Cursor", "OnClick", "OnDblClick",
                  "OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp");
}

/// Whether a label whose source is `own` has lost it. A source that is freed lets go of its links before it tells the
/// label that it goes, so that the label no longer knows it for its own: it takes any source that goes while it has
/// none for the one that it had.
bool LosesSource(const TDataSource* own, TComponent* component, TOperation operation) {
    if (operation != TOperation::opRemove) return false;
    // For a label that never had a source the second test also holds; it then merely has null set
    // again.
    return component == own || (!own && dynamic_cast<const TDataSource*>(component));
}

}  // namespace

// Puts together the part before the value. `insertDB_` is the number of tabs that come before the
// colon: for "Records" and two tabs, 0 gives "Records:\t\t", 1 gives "Records\t:\t" and 2 gives
// "Records\t\t:". A number above `insertTabs_`, or a negative one, gives no colon.
std::string TRYXDBInfoHeading::Heading(std::string_view standard, const std::string& caption) const {
    std::string heading = useStandardCaption_ ? std::string(standard) : caption;
    if (insertDB_ == 0) heading += ':';
    for (int tab = 1; tab <= insertTabs_; ++tab) {
        heading += '\t';
        if (tab == insertDB_) heading += ':';
    }
    if (insertTabs_ == 0 && !caption.empty()) heading += ' ';
    return heading;
}

// ---- TRYXDBInformationLabel

void TRYXDBInformationLabel::Describe(TClassBuilder<TRYXDBInformationLabel>& label) {
    using T = TRYXDBInformationLabel;
    label.Property("Info", &T::Info, &T::SetInfo).NoDefault();
    PublishHeading(label);
    label.Property("Bevel", &T::Bevel, &T::SetBevel);
    label.Property("Font3D", &T::Font3D, &T::SetFont3D);
    label.Property("Datasource", &T::Datasource, &T::SetDatasource);
    label.Publish("AutoSize", "Alignment");
    PublishCommon(label);
}

TRYXDBInformationLabel::TRYXDBInformationLabel(const TInit& init)
    : TRYXBaseLabel(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    // The label owns this font as a member, so it has to listen for changes itself in order to
    // measure and paint again.
    font3D_.OnChange = {this, &TRYXDBInformationLabel::FontChange};
    Watch(Bevel());
    Link().OnDataChange = {this, &TRYXDBInformationLabel::GetChange};
    Link().OnActiveChange = {this, &TRYXDBInformationLabel::GetChange};
}

void TRYXDBInformationLabel::SetDatasource(TDataSource* source) {
    TRYXFieldLink::SetDataSource(source);
    // The second link has to follow the same source as the first, or it would go on reporting
    // changes of the old one.
    fieldChanges_.SetDataSource(source);
    GetChange(nullptr);
}

void TRYXDBInformationLabel::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // Going through `SetDatasource` detaches both links and repaints, where the field link by
    // itself lets go only of its own. A label that is being destroyed must not start on that.
    if (!IsDestroying() && LosesSource(DataSource(), component, operation)) SetDatasource(nullptr);
}

std::string TRYXDBInformationLabel::ReturnCaption() const {
    // With the standard caption, one tab and no colon, 42 records and the units " rows" give
    // "Records\t42 rows".
    return Heading(StandardCaption(info_), Caption()) + Value() + Units();
}

std::string TRYXDBInformationLabel::Value() const {
    const TDataSet* dataSet = OpenDataSet(DataSource());
    // A closed data set can still report its state, so that fact reads "inactive"; every other
    // fact, and a source without a data set, reads "n/a".
    if (!dataSet) return info_ == itDBState && HasDataSet(DataSource()) ? IDS_INACTIVE : IDS_NOTAVAILABLE;
    switch (info_) {
        case itDBRecords: return std::to_string(dataSet->RecordCount());
        case itDBCurrentRecord: return std::to_string(dataSet->RecNo());
        // Record 3 of 120 reads "3/120".
        case itDBCurrent_All: return std::to_string(dataSet->RecNo()) + "/" + std::to_string(dataSet->RecordCount());
        case itDBState: {
            // The state is taken from the source rather than from the data set. One without a name
            // leaves the value empty.
            const TStateName name = StateName(DataSource()->State());
            return name.Text ? name.Text->Text() : std::string();
        }
        case itDBRecordSize: return std::to_string(dataSet->RecordSize());
        case itDBFieldCount: return std::to_string(dataSet->FieldCount());
        case itDBModified: return YesNo(dataSet->Modified());
        // The records cannot be changed through this source when the data set refuses it, or the link does.
        case itDBReadOnly: return YesNo(Link().ReadOnly() || !dataSet->CanModify());
    }
    return {};
}

void TRYXDBInformationLabel::GetChange(TObject*) {
    // A new text may need another size, so the bounds come first; the repaint is asked for in any
    // case, since a text of the same size moves nothing.
    CorrectBounds();
    Invalidate();
}

std::optional<TSize> TRYXDBInformationLabel::WantedSize() {
    // While the properties are still being read, a size would rest on only part of them, so none
    // is wanted yet.
    if (!AutoSize() || IsReading()) return std::nullopt;
    const TSize size = MeasureText(ReturnCaption(), font3D_, BevelExt(), GetOptionsFlag());
    return TSize{size.Width + ControlGap(), size.Height};
}

void TRYXDBInformationLabel::Paint() {
    if (!IsLoading()) DrawLabelText(ReturnCaption(), font3D_, PaintGround(Bevel(), FrameRect()));
}

// ---- TRYXDBGlyphInfoLabel

void TRYXDBGlyphInfoLabel::Describe(TClassBuilder<TRYXDBGlyphInfoLabel>& label) {
    using T = TRYXDBGlyphInfoLabel;
    PublishHeading(label);
    label.Publish("Bevel", "Font3D");
    label.Property("Datasource", &T::Datasource, &T::SetDatasource);
    label.Publish("AutoSize", "Alignment");
    PublishCommon(label);
    label.Publish("ImageList", "ListIndex");
    label.Property("GlyphTransparent", &T::GlyphTransparent, &T::SetGlyphTransparent).Default(true);
    label.Property("GlyphTransparentColor", &T::GlyphTransparentColor, &T::SetGlyphTransparentColor)
        .Default(TColor(0x008080));
}

TRYXDBGlyphInfoLabel::TRYXDBGlyphInfoLabel(const TInit& init)
    : TRYXCustomGlyphLabel(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    // All four events end in `DataChange`, since any of them can come with a change of state, and
    // that method works out text and glyph from scratch.
    Link().OnDataChange = {this, &TRYXDBGlyphInfoLabel::DataChange};
    Link().OnEditingChange = {this, &TRYXDBGlyphInfoLabel::DataChange};
    Link().OnUpdateData = {this, &TRYXDBGlyphInfoLabel::DataChange};
    Link().OnActiveChange = {this, &TRYXDBGlyphInfoLabel::DataChange};
}

void TRYXDBGlyphInfoLabel::AfterConstruction() {
    Inherited::AfterConstruction();
    // Matches what `Status` gives without a source, so text and glyph agree from the start.
    SetImageIndex(kNotAvailableImage);
    // Called by hand to load the built-in strip, as no image list has reported a change yet.
    GetIMLChange(nullptr);
}

/// A form file may give the data source its data set after the label its source.
void TRYXDBGlyphInfoLabel::Loaded() {
    Inherited::Loaded();
    DataChange(nullptr);
}

void TRYXDBGlyphInfoLabel::SetDatasource(TDataSource* source) {
    TRYXFieldLink::SetDataSource(source);
    DataChange(nullptr);
}

void TRYXDBGlyphInfoLabel::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // The source is already gone from the link in some cases, so `LosesSource` decides; the text
    // and glyph then fall back to "n/a".
    if (!IsDestroying() && LosesSource(DataSource(), component, operation)) SetDatasource(nullptr);
}

TRYXDBGlyphInfoLabel::TState TRYXDBGlyphInfoLabel::Status() const {
    // The order matters: a missing data set has to be ruled out first, because `OpenDataSet`
    // returns null for it too and it would pass for an inactive one.
    if (!HasDataSet(DataSource())) return {IDS_NOTAVAILABLE, kNotAvailableImage};
    if (!OpenDataSet(DataSource())) return {IDS_INACTIVE, kInactiveImage};
    const TStateName name = StateName(DataSource()->State());
    return name.Text ? TState{name.Text->Text(), name.Image} : TState{};
}

std::string TRYXDBGlyphInfoLabel::ReturnCaption() const {
    return Heading("State", Caption()) + Status().Text + Units();
}

void TRYXDBGlyphInfoLabel::DataChange(TObject*) {
    // A negative index means that the state has no glyph; the last one shown then stays.
    if (const int image = Status().Image; image >= 0) SetImageIndex(image);
    GetChange(nullptr);
}

void TRYXDBGlyphInfoLabel::GetChange(TObject*) {
    CorrectBounds();
    Invalidate();
}

void TRYXDBGlyphInfoLabel::GetIMLChange(TObject*) {
    // The strip is loaded only when it is first needed, and kept: a label that gets an image list
    // and loses it again finds it still there.
    if (!ImageList() && strip_.Empty()) {
        strip_.LoadFromResourceID(LibraryModule(), kStateGlyphs);
        // A strip 128 pixels wide gives cells of 16. The division drops a remainder, so the width
        // should be a multiple of the count.
        glyphWidth_ = strip_.Width() / kStateGlyphCount;
    }
    GetChange(nullptr);
}

TSize TRYXDBGlyphInfoLabel::GlyphSize() const {
    if (!ImageList()) return {glyphWidth_, strip_.Height()};
    // An empty image list takes up no room, which leaves the label sized for its text alone.
    return IMLEmpty() ? TSize() : ImageList()->ItemRect(ListIndex(), ImageIndex()).Size();
}

std::optional<TSize> TRYXDBGlyphInfoLabel::WantedSize() {
    if (!AutoSize() || IsReading()) return std::nullopt;
    return SizeFor(ReturnCaption(), GlyphSize());
}

/// Should the state ever change without a word to the label, the glyph is checked again at each paint.
void TRYXDBGlyphInfoLabel::Paint() {
    if (IsLoading()) return;
    if (const int image = Status().Image; image >= 0 && image != ImageIndex()) ImageLink().StepTo(image);
    const TRect inner = PaintGround(Bevel(), FrameRect());
    TRYXGlyphSource glyph{.TransparentColor = glyphTransparentColor_, .Transparent = glyphTransparent_};
    // `glyph` only points to this bitmap's canvas, so the bitmap has to live until the drawing
    // call below is done.
    const TBitmap listGlyph = ImageLink().Bitmap();
    if (!ImageList()) {
        glyph.Canvas = &strip_.Canvas();
        // With cells 16 wide, image 3 is cut from the strip at x = 48.
        glyph.Rect = Bounds(ImageIndex() * glyphWidth_, 0, glyphWidth_, strip_.Height());
    } else if (!listGlyph.Empty()) {
        glyph.Canvas = &listGlyph.Canvas();
        glyph.Rect = listGlyph.Rect();
    }
    PrepareCanvas();
    RYXDrawTextAndGlyphExt(Canvas(), ReturnCaption(), &Font3D(), inner, glyph, Alignment(), TextFormat(),
                           RYXEnabledStyle(Enabled()));
}

}  // namespace ryx
