#pragma once

#include <string>
#include <string_view>

namespace ryx::test {

/// A new, empty folder that goes, with all that is in it, when this object does.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();

    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    /// Without a closing backslash.
    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const;

    /// Writes a file, and the folders that lead to it. Returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

    /// The bytes of a file; none if it does not exist.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace ryx::test
