#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/components/value_reader.h>

#include <memory>
#include <span>
#include <vector>

namespace ryx {

class TCollection;

/// Says from which line of a text form file the binary form has come, from `Offset` on.
struct TLineMark {
    std::size_t Offset = 0;
    int Line = 0;
};

/// Makes components from a binary form file. Components meet it in `ReadState` and in their defined properties; to
/// load a form, see `ReadComponent` in form_file.h.
class RYX_API TReader final : public TFiler, public TValueReader {
public:
    /// With `lines`, errors name the line of the text that `bytes` were made from.
    explicit TReader(TByteView bytes, std::span<const TLineMark> lines = {});
    ~TReader() override;

    /// Reads a whole form file into `root`. Its references are not resolved, and nothing is loaded, before `Finish`.
    /// A reader that is destroyed unfinished frees the components that it has made.
    void ReadRoot(TComponent& root);
    void Finish();

    /// Goes on with another form file for the same root, as a derived form's after its ancestor's.
    void Continue(TByteView bytes, std::span<const TLineMark> lines = {});

    /// The component under which the one that is being read is nested, visual or not. Null for the root.
    TComponent* Parent() const { return parent_; }

    /// Who will own the components that are read next, unless their parent's `GetChildOwner` names another.
    TComponent* Owner() const { return owner_; }
    void SetOwner(TComponent* owner) { owner_ = owner; }

    /// Replaces the items of `collection` by those of the next value.
    void ReadCollection(TCollection& collection);

    void DefineProperty(std::string_view name, const TReadProc& read, const TWriteProc& write, bool hasData) override;
    void DefineBinaryProperty(std::string_view name, const TStreamProc& read, const TStreamProc& write,
                              bool hasData) override;

private:
    friend class TComponent;

    TComponent* parent_ = nullptr;
    TComponent* owner_ = nullptr;
};

}  // namespace ryx
