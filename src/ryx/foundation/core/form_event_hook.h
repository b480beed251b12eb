#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/ui/form.h>

#include <functional>
#include <memory>

namespace ryx {

/// A component's place in the chain of handlers of one of its form's events, such as `OnShow` or `OnDestroy`: the
/// component's action runs first, then the handler that was there before.
///
/// Several hooks on one event form a chain, the newest first. Removing one, which its destructor does, takes it out
/// wherever it stands, so that the others and the form's own handler are called as before. Where foreign code has
/// since wrapped the handler, the place cannot be taken out and from then on only passes the call on.
class RYX_API TFormEventHook {
public:
    using TAction = std::function<void(TObject* sender)>;

    TFormEventHook() = default;
    /// The action runs while `component` lives, with the component kept whole until it returns.
    TFormEventHook(TForm& form, TNotifyEvent TForm::*event, TComponent& component, TAction action);
    TFormEventHook(TFormEventHook&& other) noexcept = default;
    TFormEventHook& operator=(TFormEventHook&& other) noexcept;
    ~TFormEventHook() { Remove(); }

    bool Hooked() const { return link_ != nullptr; }
    void Remove();

private:
    struct TLink;
    std::shared_ptr<TLink> link_;
};

}  // namespace ryx
