#include <ryx/platform/ui/db_ctrl_grid.h>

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
    if (!IsLoading()) BindControls();
    DataChanged();
}

void TDBCtrlGrid::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == link_.DataSource()) SetDataSource(nullptr);
}

void TDBCtrlGrid::SetRowCount(int count) {
    if (SetField(rowCount_, std::clamp(count, 1, 100))) DataChanged();
}

void TDBCtrlGrid::Loaded() {
    Inherited::Loaded();
    // A form file nests the panel's controls under the grid itself.
    for (TControl* control : std::vector(Controls())) {
        if (control != panel_) control->SetParent(panel_);
    }
    BindControls();
    DataChanged();
}

std::vector<TComponent*> TDBCtrlGrid::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children;
    std::ranges::copy_if(panel_->Controls(), std::back_inserter(children),
                         [&root](const TControl* child) { return child->Owner() == &root; });
    return children;
}

void TDBCtrlGrid::BindControls() {
    for (TControl* control : panel_->Controls()) {
        auto* link = reinterpret_cast<TDataLink*>(control->Perform(CM_GETDATALINK));
        if (link && link->DataSource() != DataSource()) link->SetDataSource(DataSource());
    }
}

void TDBCtrlGrid::BoundsChanged(const TRect& before) {
    Inherited::BoundsChanged(before);
    DataChanged();
}

int TDBCtrlGrid::CurrentRow() const {
    const TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    return set ? std::max(set->RecNo(), 1) - topRecNo_ : 0;
}

void TDBCtrlGrid::DataChanged() {
    if (IsDestroying()) return;
    const TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    if (set) {
        // The window of rows follows the current record, moving as little as it can.
        const int recNo = std::max(set->RecNo(), 1);
        if (recNo < topRecNo_) topRecNo_ = recNo;
        if (recNo >= topRecNo_ + rowCount_) topRecNo_ = recNo - rowCount_ + 1;
        topRecNo_ = std::clamp(topRecNo_, 1, std::max(set->RecordCount() + 1 - rowCount_, 1));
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
    const int current = CurrentRow();
    for (int row = 0; row < rowCount_; ++row) {
        const int recNo = topRecNo_ + row;
        if (row == current || recNo > set->RecordCount()) continue;
        const TRecordPeek peek(*set, recNo);
        PaintCopy(canvas.Handle(), row, recNo);
    }
}

void TDBCtrlGrid::PaintCopy(HDC dc, int row, int) {
    TDCCheckpoint checkpoint(dc);
    const int top = row * PanelHeight();
    for (TControl* control : TPinnedList(std::vector(panel_->Controls()))) {
        if (control->IsFreed() || !control->Visible()) continue;
        if (!control->ControlStyle().Contains(TControlStyleFlag::csReplicatable)) continue;
        TRect bounds = control->BoundsRect();
        bounds.Top += top;
        bounds.Bottom += top;
        EnterArea(dc, bounds);
        control->SetControlState(TControlStateFlag::csPaintCopy, true);
        control->Perform(WM_PAINT, ToParam(dc));
        control->SetControlState(TControlStateFlag::csPaintCopy, false);
        checkpoint.Return();
    }
}

void TDBCtrlGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    TDataSet* set = link_.Active() ? link_.DataSet() : nullptr;
    if (!set || button != TMouseButton::mbLeft) return;
    const int row = y / PanelHeight();
    const int recNo = topRecNo_ + row;
    if (row != CurrentRow() && recNo <= set->RecordCount()) set->MoveBy(recNo - set->RecNo());
}

}  // namespace ryx
