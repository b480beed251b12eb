#include <ryx/foundation/core/form_event_hook.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ryx {

struct TFormEventHook::TLink {
    TWeakPtr<TComponent> Component;
    TWeakPtr<TForm> Form;
    TNotifyEvent TForm::*Event = nullptr;
    TAction Action;
    TNotifyEvent Handler;  ///< What was put into the event.
    TNotifyEvent Next;
};

namespace {

/// Every hook in place, so that one leaving can mend the chain through the others, whoever made them.
std::vector<std::weak_ptr<void>>& HooksInPlace() {
    static std::vector<std::weak_ptr<void>> hooks;
    return hooks;
}

}  // namespace

TFormEventHook::TFormEventHook(TForm& form, TNotifyEvent TForm::*event, TComponent& component, TAction action)
    : link_(std::make_shared<TLink>()) {
    link_->Component = &component;
    link_->Form = &form;
    link_->Event = event;
    link_->Action = std::move(action);
    link_->Next = form.*event;
    // The handler holds the link for as long as anyone holds a copy of it; the link lets go of it on removal.
    link_->Handler = [link = link_](TObject* sender) {
        if (TComponent* living = link->Component) {
            const TPin pin(living);
            // What the component raises passes on, but only once the rest of the chain has been called.
            try {
                link->Action(sender);
            } catch (...) {
                link->Next(sender);
                throw;
            }
        }
        link->Next(sender);
    };
    form.*event = link_->Handler;
    HooksInPlace().push_back(link_);
}

TFormEventHook& TFormEventHook::operator=(TFormEventHook&& other) noexcept {
    if (this != &other) {
        Remove();
        link_ = std::move(other.link_);
    }
    return *this;
}

void TFormEventHook::Remove() {
    const std::shared_ptr<TLink> leaving = std::exchange(link_, nullptr);
    if (!leaving) return;

    leaving->Component = nullptr;
    auto& hooks = HooksInPlace();
    std::erase_if(hooks, [&](const std::weak_ptr<void>& each) {
        const auto other = std::static_pointer_cast<TLink>(each.lock());
        return !other || other == leaving;
    });
    if (TForm* form = leaving->Form) {
        TNotifyEvent& event = form->*leaving->Event;
        if (event == leaving->Handler) event = leaving->Next;
        for (const std::weak_ptr<void>& each : hooks) {
            const auto other = std::static_pointer_cast<TLink>(each.lock());
            if (other->Form.Get() == form && other->Event == leaving->Event && other->Next == leaving->Handler) {
                other->Next = leaving->Next;
            }
        }
    }
    leaving->Handler = {};
    // With no hook left, nothing of the list outlives the forms.
    if (hooks.empty()) std::vector<std::weak_ptr<void>>().swap(hooks);
}

}  // namespace ryx
