/*
 * Checks a component that moves the icons of nonvisual components out of sight on a form being
 * designed and puts them back when it is freed. The tests find an icon by its window and compare
 * where it lies in the form's client area. A handler written as a user would write it keeps the
 * old place in the component's tag, which the hider reads when it goes.
 */
#include <ryx/forms/extenders/designer_icon_hider.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/menu.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class HideNonVC : public testing::Test {
protected:
    HideNonVC() {
        Form->SetDesigning(true);
        Form->SetBounds(50, 50, 300, 200);
        Form->HandleNeeded();
    }

    /// Where the icon of a component lies in the form's client area.
    TPoint IconPlace(const TComponent& component) {
        HWND icon = Form->DesignIcons().IconOf(component);
        EXPECT_NE(icon, nullptr);
        RECT rect{};
        GetWindowRect(icon, &rect);
        // A window's rectangle is in screen coordinates, while a design place counts from the
        // form's client corner.
        POINT corner{rect.left, rect.top};
        ScreenToClient(Form->Handle(), &corner);
        return {corner.x, corner.y};
    }

    /// The handler that a user of the hider would write.
    void HideEach(TRYXHideNonVC& hider) {
        hider.OnNewComponent = [this](TObject*, TComponent* component) {
            Log.Add(std::string(component->ClassName()));
            // The old place goes into the tag before DesignInfo is overwritten below; in the other
            // order it would be lost.
            component->SetTag(static_cast<int>(component->DesignInfo()));
            RYXRemoveContainer(*Form, *component);
            component->SetDesignInfo(defHideX);
        };
    }

    TPopupMenu& Add(const std::string& name, TPoint place) {
        auto& menu = Form->Make<TPopupMenu>();
        // The place is packed with X in the low 16 bits and Y in the high ones: {10, 20} becomes
        // 10 + 20 * 65536 = 1310730.
        menu.SetDesignInfo(static_cast<std::uint32_t>(place.X) | (static_cast<std::uint32_t>(place.Y) << 16));
        menu.SetName(name);
        RYXShowContainer(*Form, menu);
        return menu;
    }

    TEventLog Log;
    // Declared after the log and so destroyed before it, since handlers on the form write to the
    // log.
    std::unique_ptr<TForm> Form = Create<TForm>();
};

TEST_F(HideNonVC, HidesTheIconsOfNewComponentsAndGivesThemBackWhenItGoes) {
    auto& kept = Add("Kept", {10, 20});
    auto& hider = Form->Make<TRYXHideNonVC>();
    HideEach(hider);
    auto& first = Form->Make<TPopupMenu>();
    auto& second = Form->Make<TPopupMenu>();
    EXPECT_EQ(Log.Take(), "TPopupMenu, TPopupMenu");
    EXPECT_EQ(IconPlace(first), TPoint(-40, 0));
    EXPECT_EQ(IconPlace(second), TPoint(-40, 0));
    // Placed before the hider came, so it is not a new component and keeps its icon.
    EXPECT_EQ(IconPlace(kept), TPoint(10, 20));

    // Other tags than the handler stored, so the places after Free show that the tag is what gets
    // read: (60, 70) here and the corner for 0.
    first.SetTag(static_cast<int>(60 | (70 << 16)));
    second.SetTag(0);
    hider.Free();
    EXPECT_EQ(first.DesignInfo(), static_cast<std::uint32_t>(60 | (70 << 16)));
    EXPECT_EQ(first.Tag(), 0);
    EXPECT_EQ(IconPlace(first), TPoint(60, 70));
    EXPECT_EQ(second.DesignInfo(), 0U);
    EXPECT_EQ(IconPlace(second), TPoint(0, 0));
    EXPECT_EQ(IconPlace(kept), TPoint(10, 20));
}

TEST_F(HideNonVC, WithoutTagInfoTheIconsComeBackAtTheCorner) {
    auto& hider = Form->Make<TRYXHideNonVC>();
    hider.SetUseTagInfo(false);
    HideEach(hider);
    auto& menu = Form->Make<TPopupMenu>();
    menu.SetTag(static_cast<int>(60 | (70 << 16)));
    hider.Free();
    EXPECT_EQ(menu.DesignInfo(), 0U);
    // With UseTagInfo off the tag is the user's own and is neither read nor cleared.
    EXPECT_EQ(menu.Tag(), static_cast<int>(60 | (70 << 16)));
}

TEST_F(HideNonVC, RanksTheIconsFromTheLastComponent) {
    auto& a = Add("A", {1, 1});
    auto& b = Add("B", {2, 2});
    auto& hider = Form->Make<TRYXHideNonVC>();
    EXPECT_EQ(RYXGetNonVCIndex(*Form, hider), 0);
    EXPECT_EQ(RYXGetNonVCIndex(*Form, b), 1);
    EXPECT_EQ(RYXGetNonVCIndex(*Form, a), 2);
    // Leaving out the hider, which was added last, moves A from rank 2 to rank 1.
    EXPECT_EQ(RYXGetNonVCIndex(*Form, a, &hider), 1);
    EXPECT_FALSE(RYXCheckValidComponent(&hider, &hider));
    EXPECT_TRUE(RYXCheckValidComponent(&a));
    RYXRemoveContainer(*Form, hider);  // its own icon stays
    EXPECT_EQ(IconPlace(hider), TPoint(0, 0));
}

TEST_F(HideNonVC, RefusesIconsThatShowCaptions) {
    auto& menu = Add("Menu", {5, 5});
    // The size is all that changes here, so a larger icon window is what counts as showing a
    // caption.
    SetWindowPos(Form->DesignIcons().IconOf(menu), nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER);
    try {
        RYXRemoveContainer(*Form, menu);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(),
                  "TRYXHideNonVC: Display of component caption in designmode is activated.\r"
                  "Please disable this option or remove TRYXHideNonVC component.");
    }
}

TEST_F(HideNonVC, IsTheOnlyOneOnItsForm) {
    Form->Make<TRYXHideNonVC>();
    EXPECT_THROW(Form->Make<TRYXHideNonVC>(), RYXEOneInstError);
}

}  // namespace
}  // namespace ryx::test
