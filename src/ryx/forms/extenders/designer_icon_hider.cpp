#include <ryx/forms/extenders/designer_icon_hider.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/design_icons.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace ryx {
namespace {

/// Where a hidden icon goes.
constexpr TPoint kOutOfSight{-40, 0};

/// The designer's icon that stands for `component`, found by its rank among the icon windows.
HWND IconOf(const TComponent& form, const TComponent& component, const TComponent* exclude) {
    const auto* window = dynamic_cast<const TWinControl*>(&form);
    const int rank = RYXGetNonVCIndex(form, component, exclude);
    if (!window || !window->ExistingHandle() || rank < 0) return nullptr;
    int seen = 0;
    for (HWND child = GetWindow(window->ExistingHandle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::array<char, 32> name{};
        GetClassNameA(child, name.data(), static_cast<int>(name.size()));
        if (std::strcmp(name.data(), kDesignIconClass) != 0) continue;
        if (seen++ == rank) return child;
    }
    return nullptr;
}

void MoveIcon(const TComponent& form, const TComponent& component, TPoint place, const TComponent* exclude) {
    if (component.InheritsFrom(TRYXHideNonVC::Class())) return;
    HWND icon = IconOf(form, component, exclude);
    if (!icon) return;
    RECT bounds{};
    GetWindowRect(icon, &bounds);
    if (bounds.right - bounds.left != defComWidth || bounds.bottom - bounds.top != defComWidth) {
        throw Exception(
            "TRYXHideNonVC: Display of component caption in designmode is activated.\r"
            "Please disable this option or remove TRYXHideNonVC component.");
    }
    SetWindowPos(icon, nullptr, place.X, place.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool RYXCheckValidComponent(const TComponent* component, const TComponent* exclude) {
    return component && component != exclude && !component->InheritsFrom(TControl::Class()) && !component->HasParent();
}

int RYXGetNonVCIndex(const TComponent& form, const TComponent& component, const TComponent* exclude) {
    const std::vector<TComponent*>& all = form.Components();
    int rank = 0;
    for (auto each = all.rbegin(); each != all.rend(); ++each) {
        // One that is being freed has lost its icon already.
        if (!RYXCheckValidComponent(*each, exclude) || (*each)->IsDestroying()) continue;
        if (*each == &component) return rank;
        ++rank;
    }
    return -1;
}

void RYXShowContainer(const TComponent& form, const TComponent& component, const TComponent* exclude) {
    const std::uint32_t info = component.DesignInfo();
    MoveIcon(form, component, {static_cast<std::int16_t>(info & 0xFFFF), static_cast<std::int16_t>(info >> 16)},
             exclude);
}

void RYXRemoveContainer(const TComponent& form, const TComponent& component) {
    MoveIcon(form, component, kOutOfSight, nullptr);
}

void TRYXHideNonVC::Describe(TClassBuilder<TRYXHideNonVC>& hider) {
    hider.Publish("About");
    hider.Property("UseTagInfo", &TRYXHideNonVC::UseTagInfo, &TRYXHideNonVC::SetUseTagInfo).Default(true);
    hider.DeclareEvent("OnNewComponent", &TRYXHideNonVC::OnNewComponent);
}

void TRYXHideNonVC::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!IsDesigning() || !Owner()) return;
    const auto isHider = [](const TComponent* each) { return each->InheritsFrom(TRYXHideNonVC::Class()); };
    if (std::ranges::count_if(Owner()->Components(), isHider) > 1) {
        throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
    }
}

void TRYXHideNonVC::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (!IsDesigning() || !component) return;
    if (operation == TOperation::opInsert) {
        if (component != this && RYXCheckValidComponent(component)) OnNewComponent(this, component);
    } else if (component == this && Owner() && !Owner()->IsDestroying()) {
        OnNewComponent = nullptr;
        ShowHidden();
    }
}

void TRYXHideNonVC::ShowHidden() {
    const std::vector<TComponent*> all = Owner()->Components();
    for (auto each = all.rbegin(); each != all.rend(); ++each) {
        TComponent& component = **each;
        if (!RYXCheckValidComponent(&component, this) || component.DesignInfo() != defHideX) continue;
        if (useTagInfo_ && component.Tag() != 0) {
            component.SetDesignInfo(static_cast<std::uint32_t>(component.Tag()));
            component.SetTag(0);
        } else {
            component.SetDesignInfo(0);
        }
        RYXShowContainer(*Owner(), component, this);
    }
}

}  // namespace ryx
