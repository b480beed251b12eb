#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/components/value_writer.h>

#include <string>
#include <vector>

namespace ryx {

class TCollection;

/// Makes a binary form file from components. Components meet it in their defined properties; to save a form, see
/// `WriteComponent` in form_file.h.
class RYX_API TWriter final : public TFiler, public TValueWriter {
public:
    TWriter() = default;

    /// Writes a whole form file.
    void WriteRoot(TComponent& root);

    /// Writes the items of `collection` as one value.
    void WriteCollection(TCollection& collection);

    void DefineProperty(std::string_view name, const TReadProc& read, const TWriteProc& write, bool hasData) override;
    void DefineBinaryProperty(std::string_view name, const TStreamProc& read, const TStreamProc& write,
                              bool hasData) override;

private:
    void WriteComponent(TComponent& component);
    void WriteProperties(TPersistent& instance);
    void WriteProperty(TPersistent& instance, const TPropertyInfo& property);
    void WriteSubObject(const TPropertyInfo& property, TPersistent& object);
    void WritePath(std::string_view name);
    void WriteNamed(std::string_view name, std::string_view ident);
    void WriteOrdinal(const TTypeInfo& type, std::int64_t value);
    std::string_view MethodName(const THandler& handler) const;
    /// Whether no earlier definition of the object that is being written has this name; the first one wins.
    bool FirstDefinition(std::string_view name);

    std::string prefix_;                ///< The path of the sub-object that is being written, with its last dot.
    std::string storedPart_;            ///< The path of what is written even at its default.
    std::vector<std::string> defined_;  ///< The names that the object that is being written has defined so far.
    int depth_ = 0;
};

}  // namespace ryx
