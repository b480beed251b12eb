#include <ryx/data/labels/db_shape.h>

namespace ryx {

void TRYXDBShapeControl::Describe(TClassBuilder<TRYXDBShapeControl>& shape) {
    using T = TRYXDBShapeControl;
    shape.Property("DataSource", &T::DataSource, &T::SetDataSource);
    shape.Property("DataField", &T::DataField, &T::SetDataField);
    shape.Event("OnDataChange", &T::OnDataChange);
}

void TRYXDBShapeLabel::Describe(TClassBuilder<TRYXDBShapeLabel>& shape) {
    shape.Amend("Mode").NoDefault();
}

TRYXDBShapeControl::TRYXDBShapeControl(const TInit& init, TRYXShapeControlMode mode)
    : TRYXShapeControl(init, mode), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBShapeControl::DataChange};
    ShowFieldText(false);
}

void TRYXDBShapeControl::ShowFieldText(bool repaint) {
    Caption().BeginUpdate();
    Caption().SetCaption(FieldText());
    Caption().Endupdate(repaint);
}

void TRYXDBShapeControl::GetChange(TObject* sender) {
    if (sender == &Caption()) ShowFieldText(false);
    Inherited::GetChange(sender);
}

std::string TRYXDBShapeControl::GetLabelText() {
    return PaintingCopy() ? FieldText() : Caption().Caption();
}

void TRYXDBShapeControl::SetName(const std::string& name) {
    Inherited::SetName(name);
    if (IsDesigning() && !IsLoading()) ShowFieldText(true);
}

void TRYXDBShapeControl::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBShapeControl::DataChange(TObject* sender) {
    ShowFieldText(true);
    Fire(OnDataChange, sender);
}

}  // namespace ryx
