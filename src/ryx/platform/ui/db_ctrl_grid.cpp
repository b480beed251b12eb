/*
 * Shows a data set as rows, in which the current record has the live panel and the others are
 * painted through that same panel's controls. Changes of the data, the bounds or the row count end
 * in `DataChanged`, which picks the range of records, moves the panel to the current row and
 * invalidates the grid. `Paint` then asks `RecNoOfRow` for the record of each row and has
 * `PaintCopy` draw it. Painting and clicks both map rows to records through `topRecNo_`, so they
 * agree on what a row shows.
 */
#include <ryx/platform/ui/db_ctrl_grid.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/graphics/dc_checkpoint.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/control_messages.h>

#include <algorithm>
#include <iterator>

namespace ryx {

void TDBCtrlPanel::Describe(TClassBuilder<TDBCtrlPanel>&) {}

TDBCtrlPanel::TDBCtrlPanel(const TInit& init) : TWinControl(init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, true);
    SetParentColor(true);
}

void TDBCtrlGrid::Describe(TClassBuilder<TDBCtrlGrid>& grid) {
    grid.Publish("Align", "Color");
    grid.Property("DataSource", &TDBCtrlGrid::DataSource, &TDBCtrlGrid::SetDataSource);
    grid.Publish("Font", "ParentColor", "ParentFont");
    grid.Property("RowCount", &TDBCtrlGrid::RowCount, &TDBCtrlGrid::SetRowCount).Default(3);
    grid.Publish("TabOrder", "TabStop", "Visible", "OnClick");
}

TDBCtrlGrid::TDBCtrlGrid(const TInit& init) : TCustomControl(init) {
    // The panel has to exist before the bounds are set, because `BoundsChanged` leads to
    // `DataChanged`, which uses `panel_` without a test.
    panel_ = &Make<TDBCtrlPanel>();
    panel_->SetParent(this);
    SetBounds(0, 0, 200, 180);
}

void TDBCtrlGrid::BeforeDestruction() {
    link_.SetDataSource(nullptr);
    Inherited::BeforeDestruction();
}

void TDBCtrlGrid::SetDataSource(TDataSource* source) {
    link_.SetDataSource(source);
    if (source) source->FreeNotification(*this);
    // While a form is being read the controls are not all on the panel yet, so `Loaded` binds them
    // instead.
    if (!IsLoading()) BindControls(*panel_);
    DataChanged();
}

void TDBCtrlGrid::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // Going through `SetDataSource` also takes the vanishing source away from the controls on the
    // panel, not just from the grid's own link.
    if (operation == TOperation::opRemove && component == link_.DataSource()) SetDataSource(nullptr);
}

void TDBCtrlGrid::SetRowCount(int count) {
    // The lower limit also keeps `PanelHeight` from dividing by zero: 0 becomes 1, and 150 becomes
    // 100.
    if (SetField(rowCount_, std::clamp(count, 1, 100))) DataChanged();
}

void TDBCtrlGrid::Loaded() {
    Inherited::Loaded();
    // A form file nests the panel's controls under the grid itself.
    for (TControl* control : std::vector(Controls())) {
        if (control != panel_) control->SetParent(panel_);
    }
    BindControls(*panel_);
    DataChanged();
}

std::vector<TComponent*> TDBCtrlGrid::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children;
    // Hands out the panel's controls in place of the panel, which the constructor makes anew each
    // time; `Loaded` puts them back on it.
    std::ranges::copy_if(panel_->Controls(), std::back_inserter(children),
                         [&root](const TControl* child) { return child->Owner() == &root; });
    return children;
}

void TDBCtrlGrid::BindControls(const TWinControl& container) {
    for (TControl* control : container.Controls()) {
        // The answer to the message is a pointer to the control's link, or 0 from a control that
        // has none.
        auto* link = reinterpret_cast<TDataLink*>(control->Perform(CM_GETDATALINK));
        if (link && link->DataSource() != DataSource()) link->SetDataSource(DataSource());
        if (const auto* inner = dynamic_cast<const TWinControl*>(control)) BindControls(*inner);
    }
}

void TDBCtrlGrid::BoundsChanged(const TRect& before) {
    Inherited::BoundsChanged(before);
    DataChanged();
}

int TDBCtrlGrid::CurrentRow() const {
    const TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    // A record number below 1, as with no records, counts as 1, so the row does not become
    // negative for that reason.
    return set ? std::max(set->RecNo(), 1) - topRecNo_ : 0;
}

int TDBCtrlGrid::RecNoOfRow(int row) const {
    const TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    // The current row gives 0 as well, because the live panel covers it and needs no copy.
    if (!set || row < 0 || row >= rowCount_ || row == CurrentRow()) return 0;
    // A record being inserted pushes those after it one row down.
    const bool inserting = set->State() == TDataSetState::dsInsert;
    // With `topRecNo_` 1 and an insertion on row 1, row 0 shows record 1 and row 2 shows 1 + 2 - 1
    // = record 2.
    const int recNo = topRecNo_ + row - (inserting && row > CurrentRow() ? 1 : 0);
    return recNo >= 1 && recNo <= set->RecordCount() ? recNo : 0;
}

void TDBCtrlGrid::DataChanged() {
    if (IsDestroying()) return;
    const TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    if (set) {
        // The window of rows follows the current record, moving as little as it can.
        const int recNo = std::max(set->RecNo(), 1);
        const int count = set->RecordCount() + (set->State() == TDataSetState::dsInsert ? 1 : 0);
        if (recNo < topRecNo_) topRecNo_ = recNo;
        // With 3 rows from record 1, moving to record 5 gives 5 - 3 + 1 = 3, so the rows show
        // records 3, 4 and 5.
        if (recNo >= topRecNo_ + rowCount_) topRecNo_ = recNo - rowCount_ + 1;
        // Keeps the last rows filled when records go: with 10 records and 3 rows the top is at
        // most 8. With fewer records than rows it is 1.
        topRecNo_ = std::clamp(topRecNo_, 1, std::max(count + 1 - rowCount_, 1));
    } else {
        topRecNo_ = 1;
    }
    panel_->SetBounds(0, CurrentRow() * PanelHeight(), ClientWidth(), PanelHeight());
    Invalidate();
}

void TDBCtrlGrid::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    if (!set) return;
    for (int row = 0; row < rowCount_; ++row) {
        const int recNo = RecNoOfRow(row);
        if (recNo == 0) continue;
        // The peek has to last until `PaintCopy` returns, as the controls read their values from
        // the data set's fields while it shows this record.
        const TRecordPeek peek(*set, recNo);
        PaintCopy(canvas.Handle(), row);
    }
}

namespace {

/// Marks a control as painting a copy while it lives.
class TPaintingCopy {
public:
    explicit TPaintingCopy(TControl& control) : control_(control) {
        control_.SetControlState(TControlStateFlag::csPaintCopy, true);
    }
    ~TPaintingCopy() { control_.SetControlState(TControlStateFlag::csPaintCopy, false); }

    TPaintingCopy(const TPaintingCopy&) = delete;
    TPaintingCopy& operator=(const TPaintingCopy&) = delete;

private:
    TControl& control_;
};

}  // namespace

void TDBCtrlGrid::PaintCopy(HDC dc, int row) {
    TDCCheckpoint checkpoint(dc);
    // With a client height of 180 and 3 rows, row 2 starts at 120; each control keeps its place
    // within the panel.
    const int top = row * PanelHeight();
    // Painting can run code that frees controls, so the loop goes over a pinned copy of the list
    // and skips those already freed.
    for (TControl* control : TPinnedList(std::vector(panel_->Controls()))) {
        if (control->IsFreed() || !control->Visible()) continue;
        if (!control->ControlStyle().Contains(TControlStyleFlag::csReplicatable)) continue;
        TRect bounds = control->BoundsRect();
        bounds.Top += top;
        bounds.Bottom += top;
        EnterArea(dc, bounds);
        // A copy that cannot be painted (a field that the control cannot show) leaves the others to be painted.
        Guarded(control, [&] {
            const TPaintingCopy copy(*control);
            control->Perform(WM_PAINT, ToParam(dc));
        });
        // Undoes the area and whatever the control changed in the device context before the next
        // control is painted.
        checkpoint.Return();
    }
}

void TDBCtrlGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    if (!set || button != TMouseButton::mbLeft) return;
    const int recNo = RecNoOfRow(y / PanelHeight());
    if (recNo == 0) return;
    // Posting the record in edit mode may move the others, so the clicked one is found by its bookmark.
    const TBookmark clicked = TRecordPeek(*set, recNo).Bookmark();
    set->CheckBrowseMode();
    if (set->BookmarkValid(clicked)) set->GotoBookmark(clicked);
}

}  // namespace ryx
