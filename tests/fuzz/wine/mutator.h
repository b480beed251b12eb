#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>

namespace ryx::test {

/// Makes damaged copies of valid files. It changes the bytes of any file, and the lines and values of a text form file,
/// so that the result often still parses.
class TMutator {
public:
    /// Both must outlive the mutator.
    TMutator(std::span<const std::string> files, std::mt19937& random) : files_(files), random_(random) {}

    std::string Next();

private:
    /// A stretch of a file.
    struct TPart {
        std::size_t At = 0;
        std::size_t Length = 0;
    };

    std::size_t Below(std::size_t limit) { return random_() % limit; }
    const std::string& AnyFile() { return files_[Below(files_.size())]; }
    std::int32_t AnyNumber();
    TPart AnyBytes(std::string_view file);
    TPart AnyLine(std::string_view text);
    std::string OtherValue(std::string_view value, std::string_view text);

    void ChangeBytes(std::string& file);
    void ChangeLines(std::string& text);

    std::span<const std::string> files_;
    std::mt19937& random_;
};

}  // namespace ryx::test
