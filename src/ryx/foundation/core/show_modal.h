#pragma once

#include <ryx/platform/ui/form.h>

namespace ryx {

/// Makes a form of the class, shows it modally and frees it again. Throws `EComponentError` for any other class.
RYX_API TModalResult RYXShowModal(const TClass& formClass, TComponent* owner);

}  // namespace ryx
