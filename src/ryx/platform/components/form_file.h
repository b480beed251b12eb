#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/stream.h>

#include <memory>
#include <string>

// Saving and loading of components. Whatever reads a form file takes either format, from the stream's position on.
// A bad file raises `EReadError` or `EClassNotFound`, and no component that was made from it is left.

namespace ryx {

enum class TFormFormat : std::uint8_t { Binary, Text };

/// Writes `root` and the components nested under it. If that fails, nothing is written.
RYX_API void WriteComponent(TStream& stream, TComponent& root, TFormFormat format = TFormFormat::Binary);

/// Reads the properties of `root` and adds the components nested under it, whose classes must be registered.
RYX_API void ReadComponent(TStream& stream, TComponent& root);

/// As above, but makes the root too, from the registered class that the file names.
RYX_API std::unique_ptr<TComponent> ReadComponent(TStream& stream);

/// The registered class that the form file at the stream's position names for its root. The position stays.
RYX_API const TClass& PeekRootClass(TStream& stream);

/// Copies a form file in the given format, without loss and without making any component.
RYX_API void ConvertFormFile(TStream& input, TStream& output, TFormFormat format);

/// Makes a form or data module from `stream`, in place of its resource.
template <std::derived_from<TComponent> T, class... Args>
std::unique_ptr<T> Load(TStream& stream, Args&&... args) {
    return std::unique_ptr<T>(TComponent::Construct<T>(nullptr, &stream, std::forward<Args>(args)...));
}

template <std::derived_from<TComponent> T, class... Args>
std::unique_ptr<T> LoadFromFile(const std::string& path, Args&&... args) {
    TFileStream file(path, TFileMode::fmOpenRead);
    return Load<T>(file, std::forward<Args>(args)...);
}

}  // namespace ryx
