#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>

#include <cstdint>

namespace ryx {

/// Where only one component of a kind may be.
enum class TRYXOneInstMode : std::uint8_t { PerForm, PerProject };

/// Refuses a component that has the wrong owner, or of whose kind there is one already.
class RYX_API RYXEOneInstError : public Exception {
public:
    explicit RYXEOneInstError(const std::string& name, TRYXOneInstMode mode = TRYXOneInstMode::PerForm,
                              const void* address = CallerAddress());

    std::string_view ClassName() const noexcept override { return "RYXEOneInstError"; }
};

/// True when a component must be refused: `owner` is no form (nor a data module, where those are allowed), or it holds
/// more than one component of `type` or of a class derived from it. Call it from `AfterConstruction`, where the new
/// component counts as one. Without a `type`, only the owner is checked.
RYX_API bool RYXCheckForSameClass(const TComponent* owner, const TClass* type, bool allowDataModule);

}  // namespace ryx
