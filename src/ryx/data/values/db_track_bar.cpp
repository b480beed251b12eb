#include <ryx/data/values/db_track_bar.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>

#include <algorithm>

namespace ryx {

void TRYXDBTrackBar::Describe(TClassBuilder<TRYXDBTrackBar>& bar) {
    using T = TRYXDBTrackBar;
    bar.Property("DataSource", &T::DataSource, &T::SetDataSource);
    bar.Property("DataField", &T::DataField, &T::SetDataField);
    bar.Property("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
}

TRYXDBTrackBar::TRYXDBTrackBar(const TInit& init)
    : TRYXCustomTrackBar(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBTrackBar::DataChange};
    Link().OnUpdateData = {this, &TRYXDBTrackBar::UpdateData};
}

void TRYXDBTrackBar::DataChange(TObject*) {
    const TField* field = Field();
    SetPosition(field ? field->AsInteger() : MinValue());
}

void TRYXDBTrackBar::UpdateData(TObject*) {
    if (TField* field = Field()) field->SetAsInteger(Position());
}

/// A value beyond the range is painted at its end, as `Position` would hold it.
int TRYXDBTrackBar::GetPosition() const {
    if (!PaintingCopy()) return Position();
    const TField* field = Field();
    return field ? std::clamp(field->AsInteger(), MinValue(), MaxValue()) : 0;
}

void TRYXDBTrackBar::Paint() {
    if (PaintingCopy()) return PaintPos(GetPosition());
    Inherited::Paint();
}

void TRYXDBTrackBar::Change() {
    Link().Modified();
    Inherited::Change();
}

template <class Handler>
void TRYXDBTrackBar::InEditMode(Handler&& handler) {
    if (!Link().Edit()) return;
    const int before = Position();
    handler();
    if (!IsDestroying() && Position() != before) Link().Edit();
}

void TRYXDBTrackBar::KeyDown(WORD& key, TShiftState shift) {
    InEditMode([&] { Inherited::KeyDown(key, shift); });
}

void TRYXDBTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    InEditMode([&] { Inherited::MouseDown(button, shift, x, y); });
}

/// Only a move with a button held drags the thumb.
void TRYXDBTrackBar::MouseMove(TShiftState shift, int x, int y) {
    using enum TShiftKey;
    if (shift.Contains(ssLeft) || shift.Contains(ssRight) || shift.Contains(ssMiddle)) {
        InEditMode([&] { Inherited::MouseMove(shift, x, y); });
    } else {
        Inherited::MouseMove(shift, x, y);
    }
}

/// In a grid of controls the panel shows which record has the focus: the bar only paints itself anew.
void TRYXDBTrackBar::DoEnter() {
    if (Parent() && Parent()->ClassName() == "TDBCtrlPanel") return Repaint();
    Inherited::DoEnter();
}

void TRYXDBTrackBar::Dispatch(TMessage& message) {
    if (message.Msg != CM_EXIT) return Inherited::Dispatch(message);
    UpdateOnExit([this] { SetFocus(); });
    Inherited::Dispatch(message);
}

}  // namespace ryx
