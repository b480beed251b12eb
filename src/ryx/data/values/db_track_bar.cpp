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

/// A value beyond the range, and the 0 of no field, are painted at the end of the range, as `Position` would hold
/// them: a thumb outside its track would be a wrong picture.
int TRYXDBTrackBar::GetPosition() const {
    if (!PaintingCopy()) return Position();
    const TField* field = Field();
    return std::clamp(field ? field->AsInteger() : 0, MinValue(), MaxValue());
}

void TRYXDBTrackBar::Paint() {
    if (PaintingCopy()) return PaintPos(GetPosition());
    Inherited::Paint();
}

void TRYXDBTrackBar::Change() {
    ModifiedByUser();
    Inherited::Change();
}

/// A press held on the track pages on from a timer after the press: by then the press has marked the link modified.
template <class Handler>
void TRYXDBTrackBar::InEditMode(Handler&& handler) {
    if (!Link().Edit()) return;
    const int before = Position();
    UserInput(handler);
    if (Position() != before) Link().Edit();
}

void TRYXDBTrackBar::KeyDown(WORD& key, TShiftState shift) {
    if (key != VK_ESCAPE) return InEditMode([&] { Inherited::KeyDown(key, shift); });
    Link().Reset();
    key = 0;
    Inherited::KeyDown(key, shift);
}

void TRYXDBTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    InEditMode([&] { Inherited::MouseDown(button, shift, x, y); });
}

void TRYXDBTrackBar::DoMouseWheel(int x, int y, int delta) {
    InEditMode([&] { Inherited::DoMouseWheel(x, y, delta); });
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
