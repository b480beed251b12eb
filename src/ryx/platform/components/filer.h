#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/extended.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace ryx {

class TComponent;
class TReader;
class TStream;
class TWriter;

/// The byte before each value in a binary form file.
enum class TValueType : std::uint8_t {
    vaNull,  ///< Ends a list or a collection.
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
};

/// The first bytes of a binary form file.
inline constexpr std::string_view kFormSignature = "TPF0";

/// The bytes of a `vaExtended` value.
inline constexpr std::size_t kExtendedSize = std::tuple_size_v<TExtendedBytes>;

/// How deep components, collections, lists and sub-objects may lie within each other in a form file.
inline constexpr int kMaxFormDepth = 100;

/// The depth after `depth`. Raises `EStreamError` beyond `kMaxFormDepth`.
RYX_API int Deeper(int depth);

/// What `TPersistent::DefineProperties` names its data to, whether a form file is being read or written.
///
///     filer.DefineProperty("Count", [this](TReader& reader) { count_ = reader.ReadInteger(); },
///                          [this](TWriter& writer) { writer.WriteInteger(count_); }, count_ != 0);
///
/// `read` or `write` runs inside the call, if at all. Data without `write` is only read; without `read` it is skipped.
/// Of two definitions with one name, the first reads the data.
class RYX_API TFiler {
public:
    using TReadProc = std::function<void(TReader&)>;
    using TWriteProc = std::function<void(TWriter&)>;
    using TStreamProc = std::function<void(TStream&)>;

    virtual ~TFiler() = default;
    TFiler(const TFiler&) = delete;
    TFiler& operator=(const TFiler&) = delete;

    /// Data that is one value, which may be a list. It is written only if `hasData`.
    virtual void DefineProperty(std::string_view name, const TReadProc& read, const TWriteProc& write,
                                bool hasData) = 0;

    /// Data that is a block of bytes. The stream holds that block alone and starts at position 0.
    virtual void DefineBinaryProperty(std::string_view name, const TStreamProc& read, const TStreamProc& write,
                                      bool hasData) = 0;

    /// The component that the form file describes; null while there is none.
    TComponent* Root() const { return root_; }

protected:
    TFiler() = default;

    void SetRoot(TComponent* root) { root_ = root; }

private:
    TComponent* root_ = nullptr;
};

}  // namespace ryx
