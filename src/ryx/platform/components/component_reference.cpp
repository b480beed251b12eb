/*
 * Turns the dotted names in form files into component pointers, and components into such names. A
 * reference holds on weakly to the object whose property is waiting; FindWithin searches the
 * file's own root, FindElsewhere the other roots, and Set stores what was found. The searches walk
 * their path with Follow, so NameOf has to build paths that Follow can retrace.
 */
#include <ryx/platform/components/component_reference.h>

#include <ryx/platform/components/collection.h>
#include <ryx/platform/components/root_component.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

constexpr std::string_view kSelf = "Owner";

std::string_view FirstStep(std::string_view path) {
    return path.substr(0, path.find('.'));
}

std::string_view LaterSteps(std::string_view path) {
    const std::size_t dot = path.find('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

TComponent* Follow(TComponent* from, std::string_view path) {
    for (; from && !path.empty(); path = LaterSteps(path)) {
        TComponent* owned = from->FindComponent(FirstStep(path));
        // An owned component that is really named "Owner" wins over the special step. Any other
        // step that finds nothing makes `from` null, which ends the walk.
        if (owned || !SameText(FirstStep(path), kSelf)) from = owned;
    }
    return from;
}

}  // namespace

TComponentReference::TComponentReference(TPersistent& holder, std::string_view property, std::string_view name,
                                         TFormPlace place)
    : component_(dynamic_cast<TComponent*>(&holder)), property_(property), name_(name), place_(std::move(place)) {
    if (auto* item = dynamic_cast<TCollectionItem*>(&holder)) {
        if (!item->self_) item->self_ = std::make_shared<TCollectionItem*>(item);
        item_ = item->self_;
    }
}

std::string TComponentReference::NameOf(const TComponent& component, const TComponent& root) {
    if (&component == &root) {
        // A root that owns a component of its own name has to be called "Owner", because
        // FindWithin would come upon the owned one first.
        return root.Name().empty() || root.FindComponent(root.Name()) ? std::string(kSelf) : root.Name();
    }
    std::string path;
    for (const TComponent* step = &component; step && !step->Name().empty(); step = step->Owner()) {
        path = path.empty() ? step->Name() : step->Name() + '.' + path;
        if (step->Owner() == &root) return path;
        // Another root ends the path. If it is the component itself, the result is "Form2.Owner",
        // since CanWait refuses a name of one step.
        if (TRootComponent::Of(*step)) return step == &component ? path + '.' + std::string(kSelf) : path;
    }
    return {};
}

TComponent* TComponentReference::FindWithin(TComponent& root, std::string_view rootName) const {
    if (name_.empty()) return nullptr;
    if (TComponent* found = Follow(&root, name_)) return found;
    // With `rootName` "Form1", the name "Form1.Button1" is tried again as "Button1", and a bare
    // "Form1" gives the root itself.
    return SameText(FirstStep(name_), rootName) ? Follow(&root, LaterSteps(name_)) : nullptr;
}

TComponent* TComponentReference::FindElsewhere() const {
    return Follow(TRootComponent::Find(FirstStep(name_)), LaterSteps(name_));
}

bool TComponentReference::CanWait() const {
    const TComponent* form = TRootComponent::Find(FirstStep(name_));
    return !LaterSteps(name_).empty() && (!form || form->IsReading());
}

void TComponentReference::Set(TComponent& target) const {
    const TPin pin(component_);
    const auto item = item_.lock();
    // For a collection item `component_` is null, so an item that has gone leaves no holder.
    TPersistent* holder = item ? static_cast<TPersistent*>(*item) : component_.Get();
    if (holder) holder->SetPropertyValue(property_, static_cast<TPersistent*>(&target));
}

}  // namespace ryx
