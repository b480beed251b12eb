#pragma once

#include <string>
#include <vector>

// Reaching the machine that Wine runs on: what a test needs of a program that runs there, such as a database driver
// that Wine hands its calls to. On Windows itself the host is Windows.

namespace ryx::test {

/// The path on the host of a file or folder of this program's, such as "/home/user/people.db" for a Windows path under
/// Wine; the path as it stands on Windows.
std::string HostPath(const std::string& path);

/// Runs a program of the host, named by its path there or found on its PATH, with `arguments`, each passed as it
/// stands; waits for it and gives what it wrote to its standard output. Fails the test, and gives nothing, if it can't
/// be started or ends with a status other than 0.
std::string RunOnHost(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace ryx::test
