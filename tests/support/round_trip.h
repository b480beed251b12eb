#pragma once

#include <ryx/platform/components/form_file.h>

#include <memory>
#include <string>
#include <string_view>

namespace ryx::test {

/// The text form file of `root`, with "\n" at the end of each line.
std::string FormText(TComponent& root);

/// Reads a text form file into `root`. The classes of the components in it must be registered.
void ReadFormText(std::string_view text, TComponent& root);

/// Writes `root` to a binary form file and reads that into `copy`. Fails the test unless the copy stores the same.
/// Registers the classes of the components that `root` owns.
void CopyThroughFormFile(TComponent& root, TComponent& copy);

/// As `CopyThroughFormFile`, into a new object of the same class.
template <std::derived_from<TComponent> T>
std::unique_ptr<T> RoundTrip(T& root) {
    std::unique_ptr<T> copy(static_cast<T*>(Create(root.ClassType()).release()));
    CopyThroughFormFile(root, *copy);
    return copy;
}

}  // namespace ryx::test
