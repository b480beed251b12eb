/*
 * Compresses bytes in blocks and expands them again. A block is a flag byte and then either the
 * plain bytes or groups, each a 16-bit command word followed by up to 16 items; a clear bit marks
 * a literal byte, a set bit a copy or a run. Encoder and decoder mirror each other, so a change to
 * one needs the same change in the other. The stream functions cut longer data into blocks, each
 * after its own length, and put the total in front.
 */
#include <ryx/foundation/storage/compressed_block.h>

#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace ryx {
namespace {

constexpr std::uint8_t kStored = 0x80;
constexpr std::uint8_t kCompressed = 0x40;

constexpr int kItemsInGroup = 16;
constexpr unsigned kFirstItemBit = 0x8000;

// These limits follow from the item layout. A copy packs its offset into 12 bits and `length - 3`
// into 4, so 18 is the longest. A run stores `length - 16`, which must stay below 4096 so that the
// item's first 12 bits read as offset 0.
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4095;
constexpr std::size_t kMinCopy = 3;
constexpr std::size_t kMaxCopy = 18;
constexpr int kMaxOffset = 4095;
constexpr int kCopyLengthBits = 4;
constexpr unsigned kCopyLengthMask = (1U << kCopyLengthBits) - 1;

constexpr std::size_t kHashEntries = 4096;
constexpr std::uint32_t kHashFactor = 40543;

constexpr std::int64_t kLengthSize = sizeof(std::int32_t);

[[noreturn]] void RaiseDamaged() {
    throw EReadError("The compressed data is damaged");
}

/// How many of the first `limit` bytes of `a` equal those of `b`, which is no shorter.
std::size_t CommonLength(TByteView a, TByteView b, std::size_t limit) {
    const TByteView head = a.first(std::min(a.size(), limit));
    return static_cast<std::size_t>(std::mismatch(head.begin(), head.end(), b.begin()).first - head.begin());
}

/// Turns bytes into literals, copies and runs. Every choice that it makes shows in stored files.
class TBlockEncoder {
public:
    explicit TBlockEncoder(TByteView source) : source_(source) {
        lastSeen_.fill(-1);
        block_.reserve(source.size() + 1);
        StartGroup();
    }

    /// Gives up, with a result longer than the source, once encoding does not pay.
    TBytes Encode() && {
        while (position_ < source_.size() && block_.size() <= source_.size()) {
            if (items_ == kItemsInGroup) StartGroup();
            if (!TryRun() && !TryCopy()) block_.push_back(source_[position_++]);
            ++items_;
        }
        return std::move(block_);
    }

private:
    TByteView Rest() const { return source_.subspan(position_); }

    void StartGroup() {
        command_ = block_.size();
        items_ = 0;
        PutWord(0);
    }

    void PutWord(std::size_t word) {
        block_.push_back(static_cast<std::uint8_t>(word >> 8));
        block_.push_back(static_cast<std::uint8_t>(word));
    }

    void Consume(std::size_t length) {
        // The first item owns the highest bit: item 9, counted from 0, sets 0x40 in the second
        // byte. `items_` must still be the item's own index here.
        block_[command_ + items_ / 8] |= 0x80 >> items_ % 8;
        position_ += length;
    }

    bool TryRun() {
        // Comparing the data with itself one byte on counts equal neighbours: AAAB has 2, a run of
        // 3.
        const std::size_t length = 1 + CommonLength(Rest().subspan(1), Rest(), kMaxRun - 1);
        if (length < kMinRun) return false;
        block_.push_back(0);
        PutWord(length - kMinRun);
        block_.push_back(source_[position_]);
        Consume(length);
        return true;
    }

    bool TryCopy() {
        const TByteView rest = Rest();
        if (rest.size() < kMinCopy) return false;
        const auto key = static_cast<std::uint32_t>(rest[0] << 8 ^ rest[1] << 4 ^ rest[2]);
        // The last few positions of a full block turn negative, and so are never copied from.
        const int earlier =
            std::exchange(lastSeen_[(key * kHashFactor >> 4) % kHashEntries], static_cast<std::int16_t>(position_));
        const int offset = static_cast<int>(position_) - earlier;
        if (earlier < 0 || offset > kMaxOffset) return false;

        // Different bytes can share a hash slot, so the match is counted afresh. It may run past
        // the current position.
        const std::size_t length = CommonLength(rest, source_.subspan(earlier), kMaxCopy);
        if (length < kMinCopy) return false;
        // Offset 100 and length 7 give 1600 + 4, or 0x0644. The offset is at least 1, so a copy is
        // never taken for a run.
        PutWord((offset << kCopyLengthBits) + length - kMinCopy);
        Consume(length);
        return true;
    }

    TByteView source_;
    TBytes block_{kCompressed};
    std::array<std::int16_t, kHashEntries> lastSeen_{};
    std::size_t position_ = 0;
    std::size_t command_ = 0;  ///< Where the current group's command word lies.
    int items_ = 0;            ///< In the current group.
};

class TBlockDecoder {
public:
    explicit TBlockDecoder(TByteView groups) : rest_(groups) {}

    TBytes Decode() && {
        do {
            const unsigned command = TakeWord();
            for (unsigned bit = kFirstItemBit; bit != 0 && !rest_.empty(); bit >>= 1) {
                (command & bit) == 0 ? bytes_.push_back(TakeByte()) : Expand();
                // One item adds at most 4111 bytes, so a check after each keeps the output
                // bounded.
                if (bytes_.size() > kMaxBlockSource) RaiseDamaged();
            }
        } while (!rest_.empty());
        return std::move(bytes_);
    }

private:
    std::uint8_t TakeByte() {
        if (rest_.empty()) RaiseDamaged();
        return std::exchange(rest_, rest_.subspan(1)).front();
    }

    unsigned TakeWord() {
        // Two statements, because C++ does not fix the order in which the operands of `|` are
        // evaluated.
        const unsigned high = TakeByte();
        return high << 8 | TakeByte();
    }

    void Expand() {
        const unsigned word = TakeWord();
        const std::size_t offset = word >> kCopyLengthBits;
        if (offset == 0) {
            // The word holds the run's zero byte and the high byte of its length; one more byte
            // completes it. A run of 300 is stored as 00 01 1C: 0x011C is 284, plus 16.
            const std::size_t length = (word << 8 | TakeByte()) + kMinRun;
            bytes_.insert(bytes_.end(), length, TakeByte());
            return;
        }
        if (offset > bytes_.size()) RaiseDamaged();
        // Byte by byte, since a copy may overlap its own output.
        for (std::size_t left = (word & kCopyLengthMask) + kMinCopy; left > 0; --left)
            bytes_.push_back(bytes_[bytes_.size() - offset]);
    }

    TByteView rest_;
    TBytes bytes_;
};

}  // namespace

TBytes RYXLZRWCompress(TByteView source) {
    if (source.size() > kMaxBlockSource) throw EWriteError(SWriteError);
    TBytes block = TBlockEncoder(source).Encode();
    // A block no longer than the source is complete, because the encoder stops early only once it
    // is longer. An empty source ends up as the flag byte alone.
    if (block.size() <= source.size()) return block;
    block.assign(1, kStored);
    block.insert(block.end(), source.begin(), source.end());
    return block;
}

TBytes RYXLZRWDecompress(TByteView block) {
    if (block.empty() || block.size() > kMaxBlockSource + 1) RaiseDamaged();
    const TByteView body = block.subspan(1);
    return block.front() == kStored ? TBytes(body.begin(), body.end()) : TBlockDecoder(body).Decode();
}

void SaveCompressedStream(TStream& source, TStream& dest, std::int64_t count) {
    const std::int64_t start = dest.Position();
    // Holds the place of the total, which is known only at the end, so `dest` must allow seeking
    // back.
    dest.WriteValue<std::int32_t>(0);

    count = std::min(count, source.Remaining());
    // 40000 bytes make blocks of 32781 and 7219; the last step takes `count` below 0 and so ends
    // the loop.
    for (; count > 0; count -= std::int64_t{kMaxBlockSource}) {
        const TBytes block = RYXLZRWCompress(source.ReadBytes(std::min<std::int64_t>(count, kMaxBlockSource)));
        dest.WriteValue(static_cast<std::int32_t>(block.size()));
        dest.WriteBytes(block);
    }

    const std::int64_t end = dest.Position();
    const std::int64_t total = end - start - kLengthSize;
    if (total > std::numeric_limits<std::int32_t>::max()) throw EWriteError(SWriteError);
    dest.SetPosition(start);
    dest.WriteValue(static_cast<std::int32_t>(total));
    dest.SetPosition(end);
}

void LoadCompressedStream(TStream& source, TStream& dest) {
    std::int64_t total = source.ReadValue<std::int32_t>();
    if (total < 0) RaiseDamaged();
    while (total > 0) {
        const auto length = source.ReadValue<std::int32_t>();
        // Each block uses up its 4-byte length and its bytes, and the blocks must add up to the
        // total exactly.
        total -= kLengthSize + length;
        if (total < 0) RaiseDamaged();
        dest.WriteBytes(RYXLZRWDecompress(source.ReadBytes(length)));
    }
}

}  // namespace ryx
