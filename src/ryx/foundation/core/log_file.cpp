#include <ryx/foundation/core/log_file.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>

#include <utility>

namespace ryx {

TRYXLogFile::TRYXLogFile(std::string path, TMode mode) : path_(std::move(path)) {
    const bool append = mode == TMode::Append;
    file_ = AdoptKernelHandle(CreateFileA(path_.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void TRYXLogFile::Write(std::string_view text) {
    DWORD written = 0;
    if (!WriteFile(file_.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size()) {
        throw EInOutError(Format(SSettingWriteError, path_));
    }
}

void TRYXLogFile::WriteLine(std::string_view text) {
    Write(std::string(text) + "\r\n");
}

}  // namespace ryx
