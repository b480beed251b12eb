#include <ryx/platform/ui/common_controls.h>

#include <ryx/platform/ui/custom_control.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A bar that paints itself on Windows' status bar class, and lays itself out, as a status bar does.
class TGripBar : public TCustomControl {
    RYX_CLASS(TGripBar, TCustomControl)
    static void Describe(TClassBuilder<TGripBar>&);

public:
    using TCustomControl::TCustomControl;

    bool SizeGrip = true;

protected:
    void CreateParams(TCreateParams& params) const override {
        Inherited::CreateParams(params);
        InitCommonControl(ICC_BAR_CLASSES);
        CreateSubClass(params, STATUSCLASSNAMEA);
        if (SizeGrip) {
            params.Style |= SBARS_SIZEGRIP;
            params.ClassStyle &= ~CS_HREDRAW;
        } else {
            params.Style |= CCS_TOP;
        }
    }

    void Paint() override {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(ClientRect());
    }

    // The class would move the window to an edge of its parent.
    void DefaultHandler(TMessage& message) override {
        if (message.Msg != WM_SIZE) Inherited::DefaultHandler(message);
    }
};

void TGripBar::Describe(TClassBuilder<TGripBar>&) {}

using CommonControlsTest = TFormTest;

TEST_F(CommonControlsTest, AControlBuildsOnTheStatusBarClass) {
    for (const bool grip : {true, false}) {
        auto& bar = Form().Make<TGripBar>();
        bar.SizeGrip = grip;
        bar.SetParent(&Form());
        bar.SetBounds(20, 100, 200, 22);
        HWND window = bar.Handle();
        EXPECT_EQ(bar.BoundsRect(), TRect(20, 100, 220, 122));
        const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
        EXPECT_EQ(style & (SBARS_SIZEGRIP | CCS_TOP), grip ? DWORD{SBARS_SIZEGRIP} : DWORD{CCS_TOP});
        EXPECT_EQ((GetClassLongA(window, GCL_STYLE) & CS_HREDRAW) == 0, grip);

        // The class answers what the bar leaves to it.
        SendMessageA(window, SB_SETTEXTA, 0, ToParam("ready"));
        EXPECT_EQ(LOWORD(SendMessageA(window, SB_GETTEXTLENGTHA, 0, 0)), 5);
        const TPoint corner = bar.ClientToScreen({198, 20});
        EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, PointParam(corner)), grip ? HTBOTTOMRIGHT : HTCLIENT);

        bar.Repaint();
        EXPECT_EQ(TSnapshot(bar).At(100, 11), clRed);
        bar.Free();
    }
}

}  // namespace
}  // namespace ryx::test
