#pragma once

#include <ryx/platform/data/data_link.h>
#include <ryx/platform/ui/custom_control.h>

namespace ryx {

class TDBCtrlGrid;

/// The panel of a `TDBCtrlGrid` that holds the controls of the current record. Controls that are to repeat on every row
/// go on it; a control asks for its class name to know that it sits in a grid.
class RYX_API TDBCtrlPanel : public TWinControl {
    RYX_CLASS(TDBCtrlPanel, TWinControl)
    static void Describe(TClassBuilder<TDBCtrlPanel>&);

public:
    explicit TDBCtrlPanel(const TInit& init);
};

/// Shows one panel of data-aware controls for each of `RowCount` records: the current record's panel is live, and the
/// others are copies that its controls paint with `csPaintCopy` while the data set's fields show their record. Only
/// controls with `csReplicatable` are copied. A data-aware control on the panel is bound to the grid's data source
/// (it is found through `CM_GETDATALINK`). A click on a copy makes its record the current one.
class RYX_API TDBCtrlGrid : public TCustomControl {
    RYX_CLASS(TDBCtrlGrid, TCustomControl)
    static void Describe(TClassBuilder<TDBCtrlGrid>&);

public:
    explicit TDBCtrlGrid(const TInit& init);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);

    /// From 1 to 100.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);

    int PanelHeight() const { return std::max(ClientHeight() / rowCount_, 1); }
    TDBCtrlPanel& Panel() { return *panel_; }

    /// The number, from 1, of the record that the first row shows.
    int TopRecNo() const { return topRecNo_; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void BoundsChanged(const TRect& before) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    class TGridLink : public TDataLink {
    public:
        explicit TGridLink(TDBCtrlGrid& grid) : grid_(grid) {}

    protected:
        void ActiveChanged() override { grid_.DataChanged(); }
        void DataSetChanged() override { grid_.DataChanged(); }

    private:
        TDBCtrlGrid& grid_;
    };

    void DataChanged();
    void BindControls(const TWinControl& container);
    void PaintCopy(HDC dc, int row);
    int CurrentRow() const;
    /// The record that a row other than the current one shows: 0 for none.
    int RecNoOfRow(int row) const;

    TGridLink link_{*this};
    TDBCtrlPanel* panel_ = nullptr;
    int rowCount_ = 3;
    int topRecNo_ = 1;
};

}  // namespace ryx
