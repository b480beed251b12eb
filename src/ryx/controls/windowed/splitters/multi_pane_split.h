#pragma once

#include <ryx/controls/windowed/splitters/split_control.h>

namespace ryx {

/// Three panes: the main splitter, and a second one in the half that `SplitterPlace` names.
class RYX_API TRYX3PaneSplitCtrl : public TRYXCustomSplitControl {
    RYX_CLASS(TRYX3PaneSplitCtrl, TRYXCustomSplitControl)
    static void Describe(TClassBuilder<TRYX3PaneSplitCtrl>&);

public:
    explicit TRYX3PaneSplitCtrl(const TInit& init);

protected:
    void AdjustSplitters() override;
    void AdjustWindowBounds() override;
};

/// Four panes between two splitters that cross over the whole control; a drag where they cross moves both.
class RYX_API TRYX4PaneSplitCtrl : public TRYXCustomSplitControl {
    RYX_CLASS(TRYX4PaneSplitCtrl, TRYXCustomSplitControl)
    static void Describe(TClassBuilder<TRYX4PaneSplitCtrl>&);

public:
    explicit TRYX4PaneSplitCtrl(const TInit& init);

protected:
    void AdjustSplitters() override;
    void AdjustWindowBounds() override;
};

/// Four panes: the main splitter, and a further one in each half. `SplitterPlace` changes nothing here.
class RYX_API TRYX4Pane3SplitCtrl : public TRYXCustomSplitControl {
    RYX_CLASS(TRYX4Pane3SplitCtrl, TRYXCustomSplitControl)
    static void Describe(TClassBuilder<TRYX4Pane3SplitCtrl>&);

public:
    explicit TRYX4Pane3SplitCtrl(const TInit& init);

protected:
    void AdjustSplitters() override;
    void AdjustWindowBounds() override;
};

}  // namespace ryx
