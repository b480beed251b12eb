// Apart from strings.cpp, which so builds without Windows.

#include <ryx/platform/components/strings.h>

#include <ryx/platform/runtime/file_stream.h>

namespace ryx {

void TStrings::LoadFromFile(const std::string& path) {
    SetText(AsText(ReadFileBytes(path)));
}

void TStrings::SaveToFile(const std::string& path) const {
    SaveFileSafely(path, [this](TStream& file) { SaveToStream(file); });
}

}  // namespace ryx
