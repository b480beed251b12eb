#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/components/component_reference.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/components/form_place.h>
#include <ryx/platform/components/value_reader.h>

#include <span>
#include <string>
#include <vector>

namespace ryx {

class TCollection;

/// Makes components from a binary form file. Components meet it in `ReadState` and in their defined properties; to
/// load a form, see `ReadComponent` in form_file.h.
class RYX_API TReader final : public TFiler, public TValueReader {
public:
    /// With `lines`, errors name the line of the text that `bytes` were made from.
    explicit TReader(TByteView bytes, std::span<const TLineMark> lines = {});
    ~TReader() override;

    /// Reads a whole form file into `root`. Unless `Finish` follows and succeeds, the reader frees the components that
    /// it has made when it is destroyed.
    void ReadRoot(TComponent& root);

    /// Reads another form file into the same root, as a derived form's after its ancestor's. A component that an
    /// earlier file has made is not made again, but read into.
    void ReadFurther(TByteView bytes, std::span<const TLineMark> lines = {});

    /// Resolves the references, then calls `Loaded`: on the root first, and on every other after its children.
    void Finish();

    /// The component under which the one that is being read is nested, visual or not. Null for the root.
    TComponent* Parent() const { return parent_; }

    /// Who will own the components that are read next, unless their parent's `GetChildOwner` names another.
    TComponent* Owner() const { return owner_; }
    void SetOwner(TComponent* owner) { owner_ = owner; }

    /// Replaces the items of `collection` by those of the next value.
    void ReadCollection(TCollection& collection);

    /// What `ReadState` runs for a component that holds no others: its properties, and an error, before anything is
    /// made, for a component that the file nests under it.
    void ReadChildlessContents(TComponent& component);

    void DefineProperty(std::string_view name, const TReadProc& read, const TWriteProc& write, bool hasData) override;
    void DefineBinaryProperty(std::string_view name, const TStreamProc& read, const TStreamProc& write,
                              bool hasData) override;

private:
    friend class TComponent;

    void ReadFile();
    void ReadComponent();
    TComponent& MakeComponent(const TClass& type, std::string_view name);
    void ReadStateOf(TComponent& component);
    void ReadContents(TComponent& component);
    void ReadProperties(TPersistent& instance);
    void ReadProperty(TPersistent& instance, std::string_view path);
    bool ReadDefined(TPersistent& object, std::string_view name);
    TValue ReadValueOf(const TTypeInfo& type);
    std::int64_t ReadOrdinal(const TTypeInfo& type);
    std::int64_t ReadSet(const TTypeInfo& type);
    THandlerPtr ReadHandler();
    void Resolve(TComponentReference& reference);
    bool Claim(std::string_view name);
    void MarkLine();
    void NamingThePlace(const std::function<void()>& action);

    std::span<const TLineMark> lines_;
    TFormPlace place_;
    TComponent* parent_ = nullptr;
    TComponent* owner_ = nullptr;
    std::vector<std::string> rootNames_;  ///< As in the files; the root may have got another.
    std::string_view wanted_;             ///< The defined property that is being looked for.
    int depth_ = 0;
    std::vector<TPin> pins_;
    std::vector<TComponent*> made_;
    std::size_t inherited_ = 0;  ///< How many of `made_` come from earlier files.
    std::vector<TComponent*> read_;
    std::vector<TComponentReference> references_;
    bool finished_ = false;
};

}  // namespace ryx
