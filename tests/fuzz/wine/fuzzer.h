#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ryx::test {

/// A kind of file, and what reads it.
struct TFuzzTarget {
    std::string Name;
    std::vector<std::string> ValidFiles;

    /// Loads the bytes of a file, and uses what it got. It may raise an `Exception`.
    std::function<void(std::string_view file)> Load;
};

/// Checks that the valid files load, and tries the earlier findings in tests/fuzz/corpus/NAME.
///
/// Under `./dev fuzz` it cuts or mutates the valid files instead, as RYX_FUZZ_WAY says, for RYX_FUZZ_SECONDS. Each
/// input must load or raise, leak nothing and take no more than 256 MB. One that fails is saved as NAME-WAY-finding.
void Fuzz(const TFuzzTarget& target);

/// The bytes of the files in and below a folder of the project whose names end in `suffix`, by their names.
std::map<std::string, std::string> ProjectFiles(std::string_view folder, std::string_view suffix = {});

}  // namespace ryx::test
