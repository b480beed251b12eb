#pragma once

#include <ryx/foundation/base/ryx_component.h>

#include <cstdint>

namespace ryx {

/// The `DesignInfo` of a component whose icon is hidden: left 65000, top 0.
inline constexpr std::uint32_t defHideX = 65000;
/// The width and the height of a designer's icon, in pixels.
inline constexpr int defComWidth = 28;

using TRYXOnNewComponentEvent = TEvent<void(TObject* sender, TComponent* component)>;

/// Whether a component shows as an icon in a designer: it is no control, not `exclude`, and has no parent component.
RYX_API bool RYXCheckValidComponent(const TComponent* component, const TComponent* exclude = nullptr);

/// The rank of a component among those that show as icons on `form`, counted from the last to the first; -1 when it
/// is none of them.
RYX_API int RYXGetNonVCIndex(const TComponent& form, const TComponent& component, const TComponent* exclude = nullptr);

/// Move the designer's icon of a component to its place by `DesignInfo`, or out of sight. They do nothing when there
/// is no such icon, and raise an exception when the designer shows the components' captions, which makes the icons
/// larger.
RYX_API void RYXShowContainer(const TComponent& form, const TComponent& component, const TComponent* exclude = nullptr);
RYX_API void RYXRemoveContainer(const TComponent& form, const TComponent& component);

/// Works only in a designer: tells of each component dropped on its form that shows as an icon, so that a handler may
/// hide the icon with `RYXRemoveContainer` (keeping the old `DesignInfo` in `Tag` and setting it to `defHideX`). When
/// the hider goes, the hidden icons come back: to the place kept in `Tag` with `UseTagInfo`, else to (0, 0). A form
/// holds one.
class RYX_API TRYXHideNonVC : public TRYXComponent {
    RYX_CLASS(TRYXHideNonVC, TRYXComponent)
    static void Describe(TClassBuilder<TRYXHideNonVC>&);

public:
    explicit TRYXHideNonVC(const TInit& init) : TRYXComponent(init) {}

    bool UseTagInfo() const { return useTagInfo_; }
    void SetUseTagInfo(bool use) { useTagInfo_ = use; }

    TRYXOnNewComponentEvent OnNewComponent;

protected:
    void AfterConstruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ShowHidden();

    bool useTagInfo_ = true;
};

}  // namespace ryx
