#include <ryx/foundation/core/show_modal.h>

#include <ryx/platform/runtime/exception.h>

#include <memory>

namespace ryx {

TModalResult RYXShowModal(const TClass& formClass, TComponent* owner) {
    if (!formClass.InheritsFrom(TForm::Class())) {
        throw EComponentError(std::string(formClass.Name()) + " is not a form");
    }

    auto* const form = static_cast<TForm*>(TComponent::Construct(formClass, owner));
    const TPin pin(form);  // The form or its owner may be freed while it shows.
    const std::unique_ptr<TForm> freeAfterwards(form);
    return form->ShowModal();
}

}  // namespace ryx
