/*
 * Checks the icons that a form in design state shows for its components that are not controls. A
 * gizmo packs its position into its design info, and `IconsOf` walks the form's child windows to
 * list where the icons really are, front to back. The tests add, free and move components, switch
 * the design state or recreate the window, and compare that list after each change. An icon
 * measures 28 by 28, and a newer component's icon lies in front of an older one's.
 */
#include <ryx/platform/ui/design_icons.h>

#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A component that is no control, and that looks, when another arrives, for that one's icon.
class TGizmo : public TComponent {
    RYX_CLASS(TGizmo, TComponent)
    static void Describe(TClassBuilder<TGizmo>&);

public:
    TGizmo(const TInit& init, int x, int y) : TComponent(init) {
        // The horizontal position goes in the low 16 bits and the vertical one in the high 16.
        // Narrowing `x` first keeps the sign of a negative value out of the upper half: -4 and 50
        // give 0x0032FFFC.
        SetDesignInfo(static_cast<std::uint16_t>(x) | static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
    }

    /// Whether the last newcomer had its icon when this one heard of it.
    bool NewcomerHadIcon = false;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        Inherited::Notification(component, operation);
        const auto* form = dynamic_cast<TForm*>(Owner());
        if (operation == TOperation::opInsert && component != this && form) {
            // The icon is looked up during the notification itself, so it must exist by the time
            // the other components hear of the newcomer.
            NewcomerHadIcon = form->DesignIcons().IconOf(*component) != nullptr;
        }
    }
};

void TGizmo::Describe(TClassBuilder<TGizmo>&) {}

/// The icons among the form's child windows, from the front to the back, in the form's client coordinates.
std::vector<TRect> IconsOf(TForm& form) {
    std::vector<TRect> icons;
    // `GW_CHILD` gives the frontmost child, and each `GW_HWNDNEXT` goes one further back.
    for (HWND child = GetWindow(form.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        // Controls such as panels are child windows too, so icons are told apart by their window
        // class.
        if (std::string_view(name) != "TContainer") continue;
        RECT rect;
        GetWindowRect(child, &rect);
        const TPoint origin = form.ScreenToClient({rect.left, rect.top});
        icons.emplace_back(origin, TSize{rect.right - rect.left, rect.bottom - rect.top});
    }
    return icons;
}

using DesignIcons = TFormTest;

TEST_F(DesignIcons, ADesignedFormShowsOneForEachComponentThatIsNoControlTheLastInFront) {
    auto form = Create<TForm>();
    form->SetDesigning(true);
    auto& watcher = form->Make<TGizmo>(10, 20);
    form->Make<TPanel>().SetParent(form.get());
    form->Make<TGizmo>(-4, 50);
    form->Show();
    // The panel is a control and gets no icon. An icon may also lie partly outside the form, as
    // the one from -4 to 24 does.
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(-4, 50, 24, 78), TRect(10, 20, 38, 48)));

    auto& late = form->Make<TGizmo>(100, 0);
    EXPECT_TRUE(watcher.NewcomerHadIcon);
    EXPECT_THAT(IconsOf(*form),
                testing::ElementsAre(TRect(100, 0, 128, 28), TRect(-4, 50, 24, 78), TRect(10, 20, 38, 48)));

    watcher.Free();
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(100, 0, 128, 28), TRect(-4, 50, 24, 78)));
    late.Free();
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(-4, 50, 24, 78)));

    // The icons' windows go with the old form window and must come back with the same places and
    // ranks.
    form->RecreateWnd();
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(-4, 50, 24, 78)));
}

TEST_F(DesignIcons, FollowTheDesignStateAndLeaveOutWhatAFormFileGivesAParent) {
    auto form = Create<TForm>();
    form->SetDesigning(true);
    form->Show();
    // The menu's `Left` and `Top` become the place of its icon. The item has the menu as its
    // parent, so it gets none.
    ReadFormText(R"(object TForm
  object Menu: TMainMenu
    Left = 8
    Top = 4
    object Item: TMenuItem
      Caption = 'File'
    end
  end
end
)",
                 *form);
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(8, 4, 36, 32)));
    form->SetDesigning(false);
    EXPECT_TRUE(IconsOf(*form).empty());
    // The position is kept by the component and not by the icon, so the icon returns to the same
    // place.
    form->SetDesigning(true);
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(8, 4, 36, 32)));
}

TEST_F(DesignIcons, FollowAMenuItemIntoItsMenuAndOutOfItKeepingTheRanks) {
    auto form = Create<TForm>();
    form->SetDesigning(true);
    form->Show();
    form->Make<TGizmo>(10, 20);
    auto& menu = form->Make<TMainMenu>();
    TMenuItem& item = menu.AddItem("File");
    EXPECT_EQ(form->DesignIcons().IconOf(item), nullptr);
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(0, 0, 28, 28), TRect(10, 20, 38, 48)));

    form->Make<TGizmo>(100, 0);
    // The low half holds 60 and the high half 0, so the icon will appear at (60, 0) once the item
    // leaves its menu.
    item.SetDesignInfo(60);
    menu.Root().Remove(item);
    // The item came before the last gizmo, so its icon lies behind that one's.
    EXPECT_THAT(IconsOf(*form), testing::ElementsAre(TRect(100, 0, 128, 28), TRect(60, 0, 88, 28), TRect(0, 0, 28, 28),
                                                     TRect(10, 20, 38, 48)));
    // Back inside the menu, the item loses its icon again, and the others keep their order.
    menu.Root().Append(item);
    EXPECT_THAT(IconsOf(*form),
                testing::ElementsAre(TRect(100, 0, 128, 28), TRect(0, 0, 28, 28), TRect(10, 20, 38, 48)));
}

TEST_F(DesignIcons, AFormThatRunsShowsNone) {
    Form().Make<TGizmo>(10, 20);
    // Recreating the window covers the other way in which icons could appear, beside the arrival
    // of a component.
    Form().RecreateWnd();
    EXPECT_TRUE(IconsOf(Form()).empty());
}

}  // namespace
}  // namespace ryx::test
