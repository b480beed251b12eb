#include <ryx/controls/windowed/splitters/multi_pane_split.h>

namespace ryx {

using enum TRYXSplitDirection;

void TRYX3PaneSplitCtrl::Describe(TClassBuilder<TRYX3PaneSplitCtrl>& control) {
    control.Publish("Pane3").Stored(false);
    control.Publish("Splitter2", "SplitterPlace");
}

TRYX3PaneSplitCtrl::TRYX3PaneSplitCtrl(const TInit& init) : TRYXCustomSplitControl(init) {
    AddPane();
    TRYXCustomSplitter& second = MakeSplitter(SplitterSlot(1));
    second.OnChange = {this, &TRYX3PaneSplitCtrl::GetChange};
    second.SetDirection(sdHorizontal);
    SetCounts(3, 2);
}

void TRYX3PaneSplitCtrl::AdjustSplitters() {
    Inherited::AdjustSplitters();
    TRYXCustomSplitter* s2 = GetSplitter(1);
    if (IsLoading() || !s2) return;
    ClampSplitter(*s2);
    const TRect& m = SplitterMain().SplitRect();
    const int p = s2->Position();
    const int w = s2->Width();
    const bool even = SplitterPlace() == TRYXSplitterPlace::ossEven;
    if (SplitterMain().Direction() == sdVertical) {
        s2->SplitRect() = even ? TRect(m.Right, p, Width(), Sum(p, w)) : TRect(0, p, m.Left, Sum(p, w));
    } else {
        s2->SplitRect() = even ? TRect(p, m.Bottom, Sum(p, w), Height()) : TRect(p, 0, Sum(p, w), m.Top);
    }
}

void TRYX3PaneSplitCtrl::AdjustWindowBounds() {
    const TRYXCustomSplitter* s2 = GetSplitter(1);
    if (IsLoading() || !s2 || !GetPaneInfo(2)) return;
    const TRect& m = SplitterMain().SplitRect();
    const TRect& s = s2->SplitRect();
    const int w = Width();
    const int h = Height();
    const bool even = SplitterPlace() == TRYXSplitterPlace::ossEven;
    TRect cells[3];
    if (SplitterMain().Direction() == sdVertical) {
        if (even) {
            cells[0] = {0, 0, m.Left, h};
            cells[1] = {m.Right, 0, w, s.Top};
            cells[2] = {m.Right, s.Bottom, w, h};
        } else {
            cells[0] = {0, 0, m.Left, s.Top};
            cells[1] = {m.Right, 0, w, h};
            cells[2] = {0, s.Bottom, m.Left, h};
        }
    } else if (even) {
        cells[0] = {0, 0, w, m.Top};
        cells[1] = {s.Right, m.Bottom, w, h};
        cells[2] = {0, m.Bottom, s.Left, h};
    } else {
        cells[0] = {0, 0, s.Left, m.Top};
        cells[1] = {s.Right, 0, w, m.Top};
        cells[2] = {0, m.Bottom, w, h};
    }
    for (int i = 0; i < 3; ++i) GetPaneInfo(i)->SetPaneRect(cells[i]);
    UpdatePanes();
}

void TRYX4PaneSplitCtrl::Describe(TClassBuilder<TRYX4PaneSplitCtrl>& control) {
    control.Publish("Pane3").Stored(false);
    control.Publish("Pane4").Stored(false);
    control.Publish("Splitter2");
}

TRYX4PaneSplitCtrl::TRYX4PaneSplitCtrl(const TInit& init) : TRYXCustomSplitControl(init) {
    AddPane();
    AddPane();
    TRYXCustomSplitter& second = MakeSplitter(SplitterSlot(1));
    second.OnChange = {this, &TRYX4PaneSplitCtrl::GetChange};
    second.SetDirection(sdHorizontal);
    SetCounts(4, 2);
}

void TRYX4PaneSplitCtrl::AdjustSplitters() {
    Inherited::AdjustSplitters();
    TRYXCustomSplitter* s2 = GetSplitter(1);
    if (IsLoading() || !s2) return;
    ClampSplitter(*s2);
    const int p = s2->Position();
    const int w = s2->Width();
    s2->SplitRect() =
        s2->Direction() == sdVertical ? TRect(p, 0, Sum(p, w), Height()) : TRect(0, p, Width(), Sum(p, w));
}

void TRYX4PaneSplitCtrl::AdjustWindowBounds() {
    const TRYXCustomSplitter* s2 = GetSplitter(1);
    if (IsLoading() || !s2 || !GetPaneInfo(3)) return;
    const bool mainVertical = SplitterMain().Direction() == sdVertical;
    const TRect& v = mainVertical ? SplitterMain().SplitRect() : s2->SplitRect();
    const TRect& hz = mainVertical ? s2->SplitRect() : SplitterMain().SplitRect();
    GetPaneInfo(0)->SetPaneRect({0, 0, v.Left, hz.Top});
    GetPaneInfo(1)->SetPaneRect({v.Right, 0, Width(), hz.Top});
    GetPaneInfo(2)->SetPaneRect({v.Right, hz.Bottom, Width(), Height()});
    GetPaneInfo(3)->SetPaneRect({0, hz.Bottom, v.Left, Height()});
    UpdatePanes();
}

void TRYX4Pane3SplitCtrl::Describe(TClassBuilder<TRYX4Pane3SplitCtrl>& control) {
    control.Publish("Pane3").Stored(false);
    control.Publish("Pane4").Stored(false);
    control.Publish("Splitter2", "Splitter3", "SplitterPlace");
}

TRYX4Pane3SplitCtrl::TRYX4Pane3SplitCtrl(const TInit& init) : TRYXCustomSplitControl(init) {
    AddPane();
    AddPane();
    TRYXCustomSplitter& second = MakeSplitter(SplitterSlot(1));
    TRYXCustomSplitter& third = MakeSplitter(SplitterSlot(2));
    second.SetDirection(sdHorizontal);
    third.SetDirection(sdHorizontal);
    second.OnChange = {this, &TRYX4Pane3SplitCtrl::GetChange};
    third.OnChange = {this, &TRYX4Pane3SplitCtrl::GetChange};
    SetCounts(4, 3);
}

void TRYX4Pane3SplitCtrl::AdjustSplitters() {
    Inherited::AdjustSplitters();
    TRYXCustomSplitter* s2 = GetSplitter(1);
    TRYXCustomSplitter* s3 = GetSplitter(2);
    if (IsLoading() || !s2 || !s3) return;
    ClampSplitter(*s2);
    ClampSplitter(*s3);
    const TRect& m = SplitterMain().SplitRect();
    const auto place = [this, &m](TRYXCustomSplitter& s, bool before) {
        const int p = s.Position();
        const int w = s.Width();
        if (SplitterMain().Direction() == sdVertical) {
            s.SplitRect() = before ? TRect(0, p, m.Left, Sum(p, w)) : TRect(m.Right, p, Width(), Sum(p, w));
        } else {
            s.SplitRect() = before ? TRect(p, 0, Sum(p, w), m.Top) : TRect(p, m.Bottom, Sum(p, w), Height());
        }
    };
    place(*s2, true);
    place(*s3, false);
}

void TRYX4Pane3SplitCtrl::AdjustWindowBounds() {
    const TRYXCustomSplitter* s2 = GetSplitter(1);
    const TRYXCustomSplitter* s3 = GetSplitter(2);
    if (IsLoading() || !s2 || !s3 || !GetPaneInfo(3)) return;
    const TRect& m = SplitterMain().SplitRect();
    const TRect& a = s2->SplitRect();
    const TRect& b = s3->SplitRect();
    const int w = Width();
    const int h = Height();
    if (SplitterMain().Direction() == sdVertical) {
        GetPaneInfo(0)->SetPaneRect({0, 0, m.Left, a.Top});
        GetPaneInfo(1)->SetPaneRect({m.Right, 0, w, b.Top});
        GetPaneInfo(2)->SetPaneRect({m.Right, b.Bottom, w, h});
        GetPaneInfo(3)->SetPaneRect({0, a.Bottom, m.Left, h});
    } else {
        GetPaneInfo(0)->SetPaneRect({0, 0, a.Left, m.Top});
        GetPaneInfo(1)->SetPaneRect({a.Right, 0, w, m.Top});
        GetPaneInfo(2)->SetPaneRect({b.Right, m.Bottom, w, h});
        GetPaneInfo(3)->SetPaneRect({0, m.Bottom, b.Left, h});
    }
    UpdatePanes();
}

}  // namespace ryx
