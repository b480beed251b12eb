#pragma once

#include <ryx/platform/runtime/stream.h>

#include <functional>
#include <string>

namespace ryx {

enum class TFileMode {
    fmOpenRead,
    fmOpenReadWrite,
    fmCreate,  ///< Makes the file or empties it; it can be written and read.
};

/// What others are refused while the file is open.
enum class TFileShare { fmShareDenyWrite, fmShareDenyRead, fmShareDenyNone, fmShareExclusive };

/// An open file. It has no buffer: read many small values through a `TMemoryStream`.
class RYX_API TFileStream : public TStream {
public:
    /// Throws `EFCreateError` for `fmCreate`, and `EFOpenError` for the other modes.
    TFileStream(const std::string& path, TFileMode mode, TFileShare share = TFileShare::fmShareDenyWrite);
    ~TFileStream() override;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Size() const override;
    std::int64_t Position() const override { return position_; }
    void SetPosition(std::int64_t position) override;

private:
    void* handle_;
    std::int64_t position_ = 0;
};

/// The whole of a file. Throws `EFOpenError` or `EReadError`.
RYX_API TBytes ReadFileBytes(const std::string& path);

/// Gives `write` an empty stream, which becomes the file once `write` has returned. If anything throws, a file that
/// was there before is left as it was; `write` may even read it.
RYX_API void SaveFileSafely(const std::string& path, const std::function<void(TStream&)>& write);

}  // namespace ryx
