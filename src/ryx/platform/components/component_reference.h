#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/components/form_place.h>

#include <memory>
#include <string>
#include <string_view>

namespace ryx {

class TCollectionItem;

/// A property that a form file has set to the name of a component, until that component has been found.
///
/// A name is a path of owned components: "Button1" or "Split1.Pane1" from the file's root, "Form2.Images" from another
/// root. The step "Owner" stays where it is, so "Form2.Owner" is that form itself.
class RYX_API TComponentReference {
public:
    /// `holder` is a component or a collection item, and `property` a path from there.
    TComponentReference(TPersistent& holder, std::string_view property, std::string_view name, TFormPlace place);

    /// What a form file of `root` calls `component`; empty if it cannot be found again by names.
    static std::string NameOf(const TComponent& component, const TComponent& root);

    const std::string& Name() const { return name_; }
    const TFormPlace& Place() const { return place_; }

    /// Looks among the components of `root`, which its file calls `rootName`.
    TComponent* FindWithin(TComponent& root, std::string_view rootName) const;

    /// Looks among the forms and data modules.
    TComponent* FindElsewhere() const;

    /// Whether the name may still come true, because the form that it names has not been loaded yet.
    bool CanWait() const;

    /// Sets the property, unless its holder has gone meanwhile.
    void Set(TComponent& target) const;

private:
    TWeakPtr<TComponent> component_;
    std::weak_ptr<TCollectionItem*> item_;
    std::string property_;
    std::string name_;
    TFormPlace place_;
};

}  // namespace ryx
