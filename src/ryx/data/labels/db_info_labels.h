#pragma once

#include <ryx/controls/graphic/labels/glyph_label.h>
#include <ryx/data/base/field_link.h>
#include <ryx/foundation/controls/bevel_part.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

// Labels that show facts about a data set rather than a field: a heading (the fact's own name, or `Caption`), tabs and
// a colon as asked, the value and `Units`. The text is built afresh whenever the data set moves, changes its records
// or its state, opens or closes.

namespace ryx {

/// The facts that `TRYXDBInformationLabel` can show. itDBCurrent_All is the record number, "/" and the count;
/// itDBReadOnly says whether the records can be changed through the label's source.
RYX_ENUM(TRYXDBInfoTypes, itDBRecords, itDBCurrentRecord, itDBCurrent_All, itDBState, itDBRecordSize, itDBFieldCount,
         itDBModified, itDBReadOnly);

/// What the two labels share: the link to the data source, the heading and its separators.
class RYX_API TRYXDBInfoHeading {
public:
    /// Whether the fact's own name stands in place of `Caption`.
    bool UseStandardCaption() const { return useStandardCaption_; }
    void SetUseStandardCaption(bool use) { ChangeHeading(useStandardCaption_, use); }
    /// After how many of the tabs a colon stands (0 before them); -1 for none.
    std::int8_t InsertDB() const { return insertDB_; }
    void SetInsertDB(std::int8_t place) { ChangeHeading(insertDB_, place); }
    /// The number of tabs between the heading and the value; less than 1 for none.
    std::int8_t InsertTabs() const { return insertTabs_; }
    void SetInsertTabs(std::int8_t count) { ChangeHeading(insertTabs_, count); }
    /// What follows the value.
    const std::string& Units() const { return units_; }
    void SetUnits(const std::string& units) { ChangeHeading(units_, units); }

protected:
    TRYXDBInfoHeading() = default;
    ~TRYXDBInfoHeading() = default;

    /// `standard` or `caption`, with the colon, the tabs and, without tabs after a caption, a space.
    std::string Heading(std::string_view standard, const std::string& caption) const;

    /// The label builds its text afresh after a change of the heading.
    virtual void HeadingChanged() = 0;

private:
    template <class T>
    void ChangeHeading(T& field, std::type_identity_t<T> value) {
        if (SetField(field, std::move(value))) HeadingChanged();
    }

    bool useStandardCaption_ = true;
    std::int8_t insertDB_ = -1;
    std::int8_t insertTabs_ = 1;
    std::string units_;
};

/// A label that shows one fact about the data set of `Datasource`: "n/a" while no open data set can be reached (for
/// itDBState, "inactive" while the data set is closed).
class RYX_API TRYXDBInformationLabel : public TRYXBaseLabel,
                                       public TRYXBevelPart<TRYXDBInformationLabel>,
                                       public TRYXFieldLink,
                                       public TRYXDBInfoHeading {
    RYX_CLASS(TRYXDBInformationLabel, TRYXBaseLabel)
    static void Describe(TClassBuilder<TRYXDBInformationLabel>&);

public:
    explicit TRYXDBInformationLabel(const TInit& init);

    TRYXDBInfoTypes Info() const { return info_; }
    void SetInfo(TRYXDBInfoTypes info) { ChangeTo(info_, info); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// Spelled so in form files.
    TDataSource* Datasource() const { return DataSource(); }
    void SetDatasource(TDataSource* source);
    void SetDataSource(TDataSource* source) { SetDatasource(source); }

    /// The whole text, for the data set as it is now.
    std::string ReturnCaption() const;
    std::string GetLabelText() const override { return ReturnCaption(); }

    void GetChange(TObject* sender) override;

protected:
    std::optional<TSize> WantedSize() override;
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;
    void HeadingChanged() override { GetChange(nullptr); }

private:
    /// Hears each change of one field of the current record, which the label's own link, bound to no field, lets
    /// pass: a fact such as whether the record was modified changes with it.
    class TFieldChanges : public TDataLink {
    public:
        explicit TFieldChanges(TRYXDBInformationLabel& label) : label_(label) {}

    protected:
        void RecordChanged(TField* field) override {
            if (field) label_.GetChange(nullptr);
        }

    private:
        TRYXDBInformationLabel& label_;
    };

    std::string Value() const;

    TFieldChanges fieldChanges_{*this};
    TRYX3DCaption font3D_;
    TRYXDBInfoTypes info_ = TRYXDBInfoTypes::itDBRecords;
};

/// A label that shows the state of the data set of `Datasource` with a glyph for it: from its own strip, or the image
/// of that index in `ImageList` (0 closed, 1 browsing, 2 editing, 3 inserting, 4 setting a key, 5 calculating fields,
/// 6 filtering, 7 no data set).
class RYX_API TRYXDBGlyphInfoLabel : public TRYXCustomGlyphLabel, public TRYXFieldLink, public TRYXDBInfoHeading {
    RYX_CLASS(TRYXDBGlyphInfoLabel, TRYXCustomGlyphLabel)
    static void Describe(TClassBuilder<TRYXDBGlyphInfoLabel>&);

public:
    /// The image indexes of a closed data set, and of none.
    static constexpr int kInactiveImage = 0;
    static constexpr int kNotAvailableImage = 7;

    explicit TRYXDBGlyphInfoLabel(const TInit& init);

    /// Whether the glyph leaves out the pixels of `GlyphTransparentColor`.
    bool GlyphTransparent() const { return glyphTransparent_; }
    void SetGlyphTransparent(bool transparent) { ChangeTo(glyphTransparent_, transparent); }
    TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
    void SetGlyphTransparentColor(TColor color) { ChangeTo(glyphTransparentColor_, color); }

    /// Spelled so in form files.
    TDataSource* Datasource() const { return DataSource(); }
    void SetDatasource(TDataSource* source);
    void SetDataSource(TDataSource* source) { SetDatasource(source); }

    /// The whole text, for the data set as it is now.
    std::string ReturnCaption() const;
    std::string GetLabelText() const override { return ReturnCaption(); }

    void GetChange(TObject* sender) override;

protected:
    void AfterConstruction() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    std::optional<TSize> WantedSize() override;
    void Paint() override;
    void GetIMLChange(TObject* sender) override;
    void HeadingChanged() override { GetChange(nullptr); }

private:
    struct TState {
        std::string Text;
        int Image = -1;  ///< -1 leaves the glyph as it is.
    };
    TState Status() const;
    void DataChange(TObject* sender);
    TSize GlyphSize() const;

    TBitmap strip_;
    int glyphWidth_ = 0;
    TColor glyphTransparentColor_ = TColor(0x008080);
    bool glyphTransparent_ = true;
};

}  // namespace ryx
