#include <ryx/platform/components/root_component.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <iterator>

namespace ryx {
namespace {

constinit TRootComponent* newestRoot = nullptr;

void SetLate(const TComponentReference& reference) {
    try {
        if (TComponent* target = reference.FindElsewhere()) reference.Set(*target);
    } catch (const Exception& error) {
        throw EReadError(reference.Place().Describe(error.Message()));
    }
}

}  // namespace

TRootComponent::TRootComponent(TComponent& component, const TInit& init)
    : component_(component), source_(init.Source()), older_(std::exchange(newestRoot, this)) {}

TRootComponent::~TRootComponent() {
    TRootComponent** link = &newestRoot;
    while (*link != this) link = &(*link)->older_;
    *link = older_;
}

TComponent* TRootComponent::Find(std::string_view name) {
    for (const TRootComponent* root = newestRoot; root && !name.empty(); root = root->older_) {
        TComponent& component = root->component_;
        if (!component.IsDestroying() && SameText(component.Name(), name)) return &component;
    }
    return nullptr;
}

std::vector<TComponent*> TRootComponent::All() {
    std::vector<TComponent*> roots;
    for (const TRootComponent* root = newestRoot; root; root = root->older_) roots.push_back(&root->component_);
    return roots;
}

TRootComponent* TRootComponent::Of(const TComponent& component) {
    TRootComponent* root = newestRoot;
    while (root && &root->component_ != &component) root = root->older_;
    return root;
}

void TRootComponent::ResolveWaiting() {
    // They are taken out first, since a setter may load or free forms.
    std::vector<TComponentReference> due;
    for (TRootComponent* root = newestRoot; root; root = root->older_) {
        auto& waiting = root->waiting_;
        const auto found = std::stable_partition(waiting.begin(), waiting.end(),
                                                 [](const auto& each) { return !each.FindElsewhere(); });
        std::move(found, waiting.end(), std::back_inserter(due));
        waiting.erase(found, waiting.end());
    }
    // A fault in another form's file is no reason to refuse the form that is being loaded.
    for (const TComponentReference& reference : due) Guarded(nullptr, [&] { SetLate(reference); });
}

}  // namespace ryx
