#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/components/component_reference.h>

#include <string_view>
#include <vector>

namespace ryx {

/// The member that makes a component the root of a form file, as forms and data modules are. For as long as it lives,
/// other form files can refer to the component and to those that it owns, as in "Form2.Images".
class RYX_API TRootComponent {
public:
    TRootComponent(TComponent& component, const TInit& init);
    ~TRootComponent();

    TRootComponent(const TRootComponent&) = delete;
    TRootComponent& operator=(const TRootComponent&) = delete;

    /// Call it from `AfterConstruction`. Reads the stream that the component was made with; without one, the RCDATA
    /// resources named by the upper-cased names of its class and its ancestors, the ancestors' first; else nothing.
    void ReadFormFile();

    /// The newest root of that name, whatever its case; null when there is none.
    static TComponent* Find(std::string_view name);

    /// Every root, newest first.
    static std::vector<TComponent*> All();

    /// The member of that component; null when it is no root.
    static TRootComponent* Of(const TComponent& component);

private:
    friend class TReader;

    /// Sets the waiting references of all roots whose targets exist by now.
    static void ResolveWaiting();

    TComponent& component_;
    TStream* source_;
    TRootComponent* older_;
    std::vector<TComponentReference> waiting_;  ///< References to forms that have not been loaded yet.
};

}  // namespace ryx
