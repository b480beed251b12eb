#include <ryx/platform/graphics/dib.h>

#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace ryx {
namespace {

constexpr std::uint16_t kSignature = 0x4D42;  // "BM"
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColorBits = 0x00FFFFFF;

constexpr std::int64_t kMaxSide = 1 << 24;
constexpr std::int64_t kMaxImageBytes = 1 << 30;

// Two bytes of run-length code fill at most 255 pixels, but can skip any number. The allowance is for what is skipped.
constexpr std::int64_t kMaxRunExpansion = 128;
constexpr std::int64_t kSkipAllowance = 4 << 20;

enum class TCompression : std::uint32_t { None, RunLength8, RunLength4, BitFields };

/// Blue, green, red: the order of a pixel's bytes.
using TMasks = std::array<std::uint32_t, 3>;
constexpr TMasks kMasks16 = {0x001F, 0x03E0, 0x7C00};
constexpr TMasks kMasks32 = {0x0000FF, 0x00FF00, 0xFF0000};

/// The fields of the 40-byte header that follow its size. The later headers only add to them.
struct TInfoHeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0;  ///< Negative when the top row comes first.
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 0;
    TCompression Compression = TCompression::None;
    std::uint32_t ImageSize = 0;
    std::int32_t PixelsPerMeterX = 0;
    std::int32_t PixelsPerMeterY = 0;
    std::uint32_t ColorsUsed = 0;
    std::uint32_t ColorsImportant = 0;
};
static_assert(sizeof(TInfoHeader) + sizeof(std::uint32_t) == kInfoHeaderSize);

void Require(bool condition) {
    if (!condition) throw EInvalidGraphic(SInvalidBitmap);
}

std::int64_t ImageBytes(const TDib& dib) {
    return static_cast<std::int64_t>(dib.Stride()) * dib.Height;
}

std::uint32_t PaletteSize(int bitCount) {
    return bitCount <= 8 ? 1U << bitCount : 0;
}

void FlipRows(TDib& dib) {
    const std::size_t stride = dib.Stride();
    for (int low = 0, high = dib.Height - 1; low < high; ++low, --high) {
        std::swap_ranges(&dib.Bits[low * stride], &dib.Bits[low * stride] + stride, &dib.Bits[high * stride]);
    }
}

/// Takes one colour out of a pixel and scales it to eight bits.
class TChannel {
public:
    explicit TChannel(std::uint32_t mask) : shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}

    std::uint8_t operator()(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        return static_cast<std::uint8_t>((((pixel >> shift_) & max_) * 255 + max_ / 2) / max_);
    }

private:
    int shift_;
    std::uint64_t max_;
};

/// Turns pixels of 16 bits into 24, and those of 32 into the usual order.
TDib ApplyMasks(const TDib& source, const TMasks& masks) {
    TDib target{source.Width, source.Height, source.BitCount == 16 ? 24 : 32, {}, {}};
    target.Bits.resize(static_cast<std::size_t>(ImageBytes(target)));
    if (target.Bits.empty()) return target;

    const std::array channels = {TChannel(masks[0]), TChannel(masks[1]), TChannel(masks[2])};
    for (int y = 0; y < source.Height; ++y) {
        const std::uint8_t* from = &source.Bits[y * source.Stride()];
        std::uint8_t* to = &target.Bits[y * target.Stride()];
        for (int x = 0; x < source.Width; ++x, from += source.BitCount / 8, to += target.BitCount / 8) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, from, source.BitCount / 8);
            for (std::size_t i = 0; i < channels.size(); ++i) to[i] = channels[i](pixel);
        }
    }
    return target;
}

/// The colour index of pixel `x` in a row of 1, 4 or 8 bits.
int IndexAt(const std::uint8_t* row, std::int64_t x, int bitCount) {
    const std::int64_t bit = x * bitCount;
    const int shift = 8 - bitCount - static_cast<int>(bit % 8);
    return (row[bit / 8] >> shift) & ((1 << bitCount) - 1);
}

/// Raises unless every pixel's index lies within the first `colorCount` colours.
void CheckIndexes(const TDib& dib, std::int64_t colorCount) {
    if (dib.Bits.empty() || dib.BitCount > 8 || colorCount >= std::int64_t{1} << dib.BitCount) return;
    for (int y = 0; y < dib.Height; ++y) {
        const std::uint8_t* row = &dib.Bits[y * dib.Stride()];
        for (int x = 0; x < dib.Width; ++x) Require(IndexAt(row, x, dib.BitCount) < colorCount);
    }
}

/// Paints run-length code into a blank bitmap of 4 or 8 bits. Code that paints past the end of a row, moves outside
/// the bitmap or names a colour beyond the first `colorCount` raises.
class TRunDecoder {
public:
    TRunDecoder(TStream& code, TDib& dib, std::int64_t colorCount) : code_(code), dib_(dib), colorCount_(colorCount) {}

    void Run() {
        // After the last row, only the marks for the end may be missing.
        while (!IsComplete() || code_.Remaining() >= 2) {
            const std::uint8_t count = Next();
            const std::uint8_t value = Next();
            if (count != 0) {
                Repeat(count, value);
            } else if (value == kEndOfBitmap) {
                return;
            } else {
                Escape(value);
            }
        }
    }

private:
    static constexpr std::uint8_t kEndOfLine = 0;
    static constexpr std::uint8_t kEndOfBitmap = 1;
    static constexpr std::uint8_t kMove = 2;

    std::uint8_t Next() { return code_.ReadValue<std::uint8_t>(); }
    bool IsComplete() const { return y_ >= dib_.Height || (y_ == dib_.Height - 1 && x_ >= dib_.Width); }

    void Escape(std::uint8_t kind) {
        if (kind == kEndOfLine) {
            x_ = 0;
            ++y_;
        } else if (kind == kMove) {
            x_ += Next();
            y_ += Next();
            Require(x_ <= dib_.Width && y_ < dib_.Height);
        } else {
            Copy(kind);
        }
    }

    /// With 4 bits, the two halves of `value` take turns.
    void Repeat(int count, std::uint8_t value) {
        Require(x_ + count <= dib_.Width && y_ < dib_.Height);
        for (int i = 0; i < count; ++i) {
            if (dib_.BitCount == 8) {
                Put(value);
            } else {
                Put(i % 2 == 0 ? value >> 4 : value & 0x0F);
            }
        }
    }

    void Copy(int count) {
        Require(x_ + count <= dib_.Width && y_ < dib_.Height);
        const int perByte = 8 / dib_.BitCount;
        int bytes = 0;
        for (; count > 0; count -= perByte, ++bytes) Repeat(std::min(count, perByte), Next());
        if (bytes % 2 != 0) Next();
    }

    void Put(int index) {
        Require(index < colorCount_);
        const std::int64_t x = x_++;
        const int shift = dib_.BitCount == 4 && x % 2 == 0 ? 4 : 0;
        const std::size_t row = static_cast<std::size_t>(y_) * dib_.Stride();
        dib_.Bits[row + static_cast<std::size_t>(x * dib_.BitCount / 8)] |= static_cast<std::uint8_t>(index << shift);
    }

    TStream& code_;
    TDib& dib_;
    std::int64_t colorCount_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

class TDibReader {
public:
    explicit TDibReader(TStream& stream) : stream_(stream) {}

    /// The pixels follow the colour table unless `pixelsAt` points beyond the header.
    TDib Read(std::int64_t pixelsAt) {
        ReadHeader();
        CheckHeader();
        const std::optional<std::int64_t> gap =
            pixelsAt >= stream_.Position() ? std::optional(pixelsAt - stream_.Position()) : std::nullopt;

        TDib dib{info_.Width, std::abs(info_.Height), info_.BitCount, ReadColors(gap), {}};
        Require(ImageBytes(dib) <= kMaxImageBytes);
        if (gap) Skip(pixelsAt - stream_.Position());
        if (IsRunLengthCoded()) {
            ReadRuns(dib);
        } else {
            dib.Bits = stream_.ReadBytes(ImageBytes(dib));
            CheckIndexes(dib, colorCount_);
        }

        if (info_.Height < 0 && !dib.Bits.empty()) FlipRows(dib);
        if (dib.BitCount == 16 || (dib.BitCount == 32 && masks_ != kMasks32)) return ApplyMasks(dib, masks_);
        return dib;
    }

private:
    bool IsRunLengthCoded() const {
        return info_.Compression == TCompression::RunLength4 || info_.Compression == TCompression::RunLength8;
    }

    void Skip(std::int64_t count) {
        Require(count <= stream_.Remaining());
        if (count > 0) stream_.SetPosition(stream_.Position() + count);
    }

    void ReadHeader() {
        const std::int64_t start = stream_.Position();
        const auto size = stream_.ReadValue<std::uint32_t>();
        if (size == kCoreHeaderSize) {
            info_.Width = stream_.ReadValue<std::uint16_t>();
            info_.Height = stream_.ReadValue<std::uint16_t>();
            info_.Planes = stream_.ReadValue<std::uint16_t>();
            info_.BitCount = stream_.ReadValue<std::uint16_t>();
            colorSize_ = 3;
        } else {
            Require(size >= kInfoHeaderSize);
            info_ = stream_.ReadValue<TInfoHeader>();
        }

        // The masks come next both after a 40-byte header and within a longer one.
        masks_ = info_.BitCount == 16 ? kMasks16 : kMasks32;
        if (info_.Compression == TCompression::BitFields) {
            masks_ = stream_.ReadValue<TMasks>();
            std::reverse(masks_.begin(), masks_.end());
        }
        Skip(start + size - stream_.Position());
    }

    bool DepthFitsCompression() const {
        const int bits = info_.BitCount;
        switch (info_.Compression) {
            case TCompression::None:
                return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
            case TCompression::RunLength8: return bits == 8;
            case TCompression::RunLength4: return bits == 4;
            case TCompression::BitFields: return bits == 16 || bits == 32;
        }
        return false;
    }

    void CheckHeader() const {
        Require(info_.Planes == 1 && DepthFitsCompression());
        Require(info_.Width >= 0 && info_.Width <= kMaxSide);
        Require(info_.Height >= (IsRunLengthCoded() ? 0 : -kMaxSide) && info_.Height <= kMaxSide);
    }

    /// Reads no more than `room` bytes. The colours that the file leaves out are black, and no pixel may use them.
    std::vector<std::uint32_t> ReadColors(std::optional<std::int64_t> room) {
        std::vector<std::uint32_t> colors(PaletteSize(info_.BitCount));
        std::int64_t stored = info_.ColorsUsed != 0 ? std::int64_t{info_.ColorsUsed} : std::ssize(colors);
        if (room) stored = std::min(stored, *room / colorSize_);

        const std::int64_t wanted = std::min<std::int64_t>(stored, std::ssize(colors));
        const TBytes table = stream_.ReadBytes(wanted * colorSize_);
        for (int i = 0; i < wanted; ++i) {
            std::memcpy(&colors[i], &table[static_cast<std::size_t>(i) * colorSize_], colorSize_);
            colors[i] &= kColorBits;
        }
        colorCount_ = wanted;
        Skip((stored - wanted) * colorSize_);
        return colors;
    }

    void ReadRuns(TDib& dib) {
        const std::int64_t start = stream_.Position();
        // The code has an end of its own, so a size beyond the stream is no reason to refuse it.
        const std::int64_t size = info_.ImageSize != 0 ? std::int64_t{info_.ImageSize} : stream_.Remaining();
        const TBytes bytes = stream_.ReadBytes(std::min(size, stream_.Remaining()));
        Require(ImageBytes(dib) <= kSkipAllowance + kMaxRunExpansion * std::ssize(bytes));
        dib.Bits.resize(static_cast<std::size_t>(ImageBytes(dib)));

        TViewStream code(bytes);
        TRunDecoder(code, dib, colorCount_).Run();
        if (info_.ImageSize == 0) stream_.SetPosition(start + code.Position());
    }

    TStream& stream_;
    TInfoHeader info_;
    TMasks masks_{};
    int colorSize_ = 4;
    std::int64_t colorCount_ = 0;  ///< Of the colour table, as far as the file holds it.
};

}  // namespace

TDib ReadBmp(TStream& stream) try {
    const std::int64_t start = stream.Position();
    Require(stream.ReadValue<std::uint16_t>() == kSignature);
    const std::int64_t end = start + stream.ReadValue<std::uint32_t>();
    stream.ReadValue<std::uint32_t>();  // reserved
    const std::int64_t pixelsAt = start + stream.ReadValue<std::uint32_t>();

    TDib dib = TDibReader(stream).Read(pixelsAt);

    // Padding or a colour profile may follow. Many programs get the file's size wrong, so it decides nothing else.
    if (end > stream.Position() && end <= stream.Size()) stream.SetPosition(end);
    return dib;
} catch (const EReadError&) {
    throw EInvalidGraphic(SInvalidBitmap);
}

TDib ReadPackedDib(TStream& stream) try { return TDibReader(stream).Read(0); } catch (const EReadError&) {
    throw EInvalidGraphic(SInvalidBitmap);
}

void WriteBmp(TStream& stream, const TDib& dib) {
    Require(dib.Colors.size() == PaletteSize(dib.BitCount) && std::ssize(dib.Bits) == ImageBytes(dib));
    const auto tableSize = static_cast<std::uint32_t>(dib.Colors.size() * sizeof(std::uint32_t));
    const auto imageSize = static_cast<std::uint32_t>(dib.Bits.size());
    const std::uint32_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + tableSize;

    stream.WriteValue(kSignature);
    stream.WriteValue(pixelsAt + imageSize);
    stream.WriteValue(std::uint32_t{0});
    stream.WriteValue(pixelsAt);
    stream.WriteValue(kInfoHeaderSize);
    stream.WriteValue(TInfoHeader{.Width = dib.Width,
                                  .Height = dib.Height,
                                  .BitCount = static_cast<std::uint16_t>(dib.BitCount),
                                  .ImageSize = imageSize});
    stream.WriteBuffer(dib.Colors.data(), tableSize);
    stream.WriteBytes(dib.Bits);
}

}  // namespace ryx
