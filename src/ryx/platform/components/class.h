#pragma once

#include <ryx/platform/components/property.h>

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ryx {

class TInit;

/// All that a class and its ancestors have described. `TClassBuilder` fills it.
struct RYX_API TClassTable {
    std::vector<TPropertyInfo> Published;    ///< In the order in which they are stored and loaded.
    std::vector<TPropertyInfo> Unpublished;  ///< Declared for descendants to publish.
    std::vector<TMethodInfo> Methods;

    /// Adds a property, or replaces the one of that name in its place.
    TPropertyInfo& Declare(TPropertyInfo property);

    /// Appends a declared property to the published ones. One that is published already keeps its place.
    TPropertyInfo& Publish(std::string_view name);

    /// A declared property, published or not.
    TPropertyInfo& Declared(std::string_view name);
};

/// Describes a class at run time. There is one descriptor for each class in the process, so they compare by address.
class RYX_API TClass {
public:
    struct TDefinition {
        std::string_view Name;
        const std::type_info* Type = nullptr;
        const TClass* Parent = nullptr;
        void (*Describe)(TClassTable&) = nullptr;
        TObject* (*Allocate)(const TInit*) = nullptr;
    };

    explicit TClass(const TDefinition& definition) : definition_(definition) {}
    TClass(const TClass&) = delete;
    TClass& operator=(const TClass&) = delete;

    std::string_view Name() const { return definition_.Name; }
    const TClass* Parent() const { return definition_.Parent; }
    bool InheritsFrom(const TClass& ancestor) const;
    bool operator==(const TClass& other) const { return this == &other; }

    /// False for an abstract class, and for one whose constructor needs arguments.
    bool CanCreate() const { return definition_.Allocate != nullptr; }

    /// Makes an object that is not a component; for those see `Create` and `TComponent::Make`.
    std::unique_ptr<TObject> CreateObject() const;

    /// The published properties and events, those of the ancestors first.
    std::span<const TPropertyInfo> Properties() const { return Table().Published; }
    std::span<const TMethodInfo> Methods() const { return Table().Methods; }

    /// Names compare without case. Null when nothing of that name is published.
    const TPropertyInfo* FindProperty(std::string_view name) const;
    const TMethodInfo* FindMethod(std::string_view name) const;

    /// An address inside the module that defines the class, for finding that module's resources.
    const void* CodeAddress() const { return reinterpret_cast<const void*>(definition_.Describe); }

    /// Each module has its own copy of a descriptor; this gives the one that stands for them all.
    const TClass& Intern();

    /// Frees every table. They are built again when they are needed.
    static void ReleaseTables();

private:
    friend class TComponent;

    const TClassTable& Table() const;
    TObject* Allocate(const TInit* init) const;

    TDefinition definition_;
    mutable std::unique_ptr<TClassTable> table_;
    TClass* nextInterned_ = nullptr;
};

}  // namespace ryx
