#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/kernel_handle.h>

#include <string>
#include <string_view>

namespace ryx {

/// The text file of the log while an entry is being written. Others may read and write it meanwhile.
class RYX_API TRYXLogFile {
public:
    enum class TMode { Rewrite, Append };

    /// Makes the file if it is missing. Ask `IsOpen` whether that worked.
    TRYXLogFile(std::string path, TMode mode);

    bool IsOpen() const { return file_ != nullptr; }

    /// These raise `EInOutError` when they fail.
    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});

private:
    std::string path_;
    TKernelHandle file_;
};

}  // namespace ryx
