#pragma once

#include <ryx/platform/components/collection.h>

namespace ryx {

/// The base of the library's collections.
class RYX_API TRYXCollection : public TCollection {
    RYX_CLASS(TRYXCollection, TCollection)
    static void Describe(TClassBuilder<TRYXCollection>&);

public:
    explicit TRYXCollection(const TClass& itemClass, TPersistent* owner = nullptr) : TCollection(itemClass, owner) {}

    TPersistent* GetOwnerValue() const { return GetOwner(); }

    /// Fits an `OnChange`, and does nothing.
    void GetChange(TObject* sender);
};

}  // namespace ryx
