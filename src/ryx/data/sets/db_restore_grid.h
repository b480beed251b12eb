#pragma once

#include <ryx/foundation/core/ini_component.h>
#include <ryx/platform/data/data_source.h>

#include <string>

namespace ryx {

/// What the grid layout store keeps of each field: its position, its visibility and its display width.
RYX_ENUM(TRYXDBRestoreGridOption, rgIndex, rgVisible, rgWidth);
using TRYXDBRestoreGridOptions = TSet<TRYXDBRestoreGridOption>;

/// Keeps the layout of the fields of a data set, as a grid or any other viewer of the fields shows them, from one run
/// to the next: their order, their display widths and which are visible.
///
/// One read from a form file restores the layout as its form is created and saves it as the form is destroyed;
/// `ReadData` and `WriteData` do the same at any time. Placed on a form, it links the form's only data source, and any
/// that arrives while it has none; a form file's links are left as the file has them. The section holds an entry for
/// each field, in field order: "E0=Name,Width,1" (1 for a visible field, 0 for a hidden one; "EA" and on under the
/// store's `AlphaCounter`). A saved field that no longer exists is skipped, as is a width or visibility that is no
/// integer. A data set without fields (closed, with none of its own) leaves the saved layout as it is.
///
/// At most 255 fields are kept, 26 under `AlphaCounter`; the others keep their places.
class RYX_API TRYXDBRestoreGrid : public TRYXCustomIniComponent {
    RYX_CLASS(TRYXDBRestoreGrid, TRYXCustomIniComponent)
    static void Describe(TClassBuilder<TRYXDBRestoreGrid>&);

public:
    explicit TRYXDBRestoreGrid(const TInit& init);

    /// Clearing it names the section after the form alone again.
    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);

    TRYXDBRestoreGridOptions Options() const { return options_; }
    void SetOptions(TRYXDBRestoreGridOptions options) { options_ = options; }

    void ReadData() { RestoreState(); }
    void WriteData() { SaveState(); }

    void RestoreState() override;
    void SaveState() override;

protected:
    /// Form.DataSet.DBRestoreGrid, or Form.DBRestoreGrid without a data set, for a blank section.
    void CreateSectionDefault(std::string& section) override;
    void AfterConstruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TDataSet* DataSet() const;
    void AdoptOnlyDataSource();
    bool OwnerReading() const;

    TWeakPtr<TDataSource> dataSource_;
    TRYXDBRestoreGridOptions options_{TRYXDBRestoreGridOption::rgIndex, TRYXDBRestoreGridOption::rgVisible,
                                      TRYXDBRestoreGridOption::rgWidth};
};

}  // namespace ryx
