/*
 * Replaces the global `new` and `delete` to catch memory errors in tests. `Allocate` puts a header
 * and two guards around the caller's bytes and links the block into `live`. `Free` checks the
 * block, fills it with a pattern and moves it to `heldBack`, where it stays for a while so that
 * late writes and second deletes show. One lock guards both lists. Serial numbers grow with each
 * allocation, so a mark splits the live blocks into older and newer ones.
 */
#include "support/runner/checked_heap.h"

#include "support/runner/crash_report.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>

namespace ryx::test {
namespace {

constexpr unsigned char kFreshByte = 0xCD;
constexpr unsigned char kFreedByte = 0xDD;
constexpr unsigned char kGuardByte = 0xFD;
constexpr std::size_t kGuardSize = 32;
// Counts whole footprints, headers and guards included: 32 MiB in total.
constexpr std::size_t kMostHeldBack = 32 << 20;
constexpr std::size_t kLargestBlock = std::size_t{1} << 40;

enum class TState : std::uint32_t { Single = 0x51A61E01, Array = 0xA22A7502, Freed = 0xF2EED003 };

bool IsFilled(const unsigned char* bytes, std::size_t size, unsigned char value) {
    // Compares the bytes with themselves shifted by one: if the first has the value and each
    // equals its neighbour, all have it.
    return size == 0 || (bytes[0] == value && std::memcmp(bytes, bytes + 1, size - 1) == 0);
}

/// Lies in front of each allocation: the block, a guard, the caller's bytes, a guard.
struct alignas(std::max_align_t) TBlock {
    TBlock* Older;
    TBlock* Newer;
    std::size_t Size;
    // Set under the lock just before the block joins `live`, so that list is in ascending order of
    // serials.
    THeapMark Serial;
    TStackTrace Origin;
    // While the block lives this tells `new` from `new[]`; `Free` compares it with the form of
    // `delete`.
    TState State;

    // Steps back over the front guard and then over one header; `Bytes` goes the same way forward.
    // The guard's 32 bytes must stay a multiple of the header's alignment, or the caller's bytes
    // would lose theirs.
    static TBlock* Of(void* bytes) { return reinterpret_cast<TBlock*>(static_cast<char*>(bytes) - kGuardSize) - 1; }
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this + 1) + kGuardSize; }
    std::size_t Footprint() const { return sizeof(TBlock) + Size + 2 * kGuardSize; }
};

// The links lie in the blocks themselves, so the list allocates nothing and can be used inside
// `new` and `delete`. Removing takes the same few steps anywhere in the list.
struct TBlockList {
    TBlock* Oldest = nullptr;
    TBlock* Newest = nullptr;
    std::size_t Footprint = 0;

    void Append(TBlock* block) {
        block->Older = Newest;
        block->Newer = nullptr;
        (Newest ? Newest->Newer : Oldest) = block;
        Newest = block;
        Footprint += block->Footprint();
    }

    void Remove(TBlock* block) {
        (block->Older ? block->Older->Newer : Oldest) = block->Newer;
        (block->Newer ? block->Newer->Older : Newest) = block->Older;
        Footprint -= block->Footprint();
    }
};

/// A lock that works before any constructor has run.
struct TLock {
    SRWLOCK Handle = SRWLOCK_INIT;

    void lock() { AcquireSRWLockExclusive(&Handle); }
    void unlock() { ReleaseSRWLockExclusive(&Handle); }
};

// `new` may be called while other globals are still being constructed; `constinit` makes sure that
// this state is ready before that.
constinit TLock heapLock;
constinit TBlockList live;
constinit TBlockList heldBack;
constinit std::uint64_t nextSerial = 0;
constinit bool recordStacks = false;
constinit std::optional<std::size_t> limit;

const char* GuardDamage(TBlock* block) {
    if (!IsFilled(block->Bytes() - kGuardSize, kGuardSize, kGuardByte)) return "write before the start of a block";
    if (!IsFilled(block->Bytes() + block->Size, kGuardSize, kGuardByte)) return "write past the end of a block";
    return nullptr;
}

void ReleaseOldest() {
    TBlock* block = heldBack.Oldest;
    // Nobody may write to a block after its delete, so a byte that differs from the fill pattern
    // proves a late write. `Origin` is the place of the allocation, if stacks were recorded.
    if (!IsFilled(block->Bytes(), block->Size, kFreedByte)) Die("write to a freed block", block->Origin);
    heldBack.Remove(block);
    std::free(block);
}

void* Allocate(std::size_t size, TState kind) {
    // `size > *limit` comes first so that the subtraction can't wrap below zero. With a limit of
    // 100 and 80 in use, 30 more bytes fail, since 80 > 70.
    if (limit && (size > *limit || live.Footprint > *limit - size)) Die("too much memory", TStackTrace::Here());
    // The bound on `size` keeps the sum from overflowing, and a larger request ends in
    // `bad_alloc`. `malloc` is used because `new` would lead back here.
    void* memory = size <= kLargestBlock ? std::malloc(sizeof(TBlock) + size + 2 * kGuardSize) : nullptr;
    if (!memory) throw std::bad_alloc();

    auto* block =
        new (memory) TBlock{nullptr, nullptr, size, {}, recordStacks ? TStackTrace::Here() : TStackTrace(), kind};
    std::memset(block->Bytes() - kGuardSize, kGuardByte, kGuardSize);
    std::memset(block->Bytes(), kFreshByte, size);
    std::memset(block->Bytes() + size, kGuardByte, kGuardSize);

    const std::lock_guard lock(heapLock);
    block->Serial = THeapMark{nextSerial++};
    live.Append(block);
    return block->Bytes();
}

void Free(void* bytes, TState kind) {
    if (!bytes) return;
    TBlock* block = TBlock::Of(bytes);

    const std::lock_guard lock(heapLock);
    // Comes before the comparison with `kind`, which a freed block would fail too, with a
    // misleading message.
    if (block->State == TState::Freed) Die("second delete of a block", TStackTrace::Here());
    if (block->State != kind) Die("delete does not match new", TStackTrace::Here());
    if (const char* damage = GuardDamage(block)) Die(damage, TStackTrace::Here());

    live.Remove(block);
    block->State = TState::Freed;
    // The fill makes stale reads stand out and is what `ReleaseOldest` later compares with.
    std::memset(bytes, kFreedByte, block->Size);
    heldBack.Append(block);
    while (heldBack.Footprint > kMostHeldBack) ReleaseOldest();
}

}  // namespace

THeapMark MarkHeap() {
    const std::lock_guard lock(heapLock);
    // This is the serial that the next block will get, so blocks with `Serial >= mark` are those
    // allocated since.
    return THeapMark{nextSerial};
}

std::size_t CountLiveBlocks(THeapMark mark) {
    const std::lock_guard lock(heapLock);
    std::size_t count = 0;
    // Walks from the newest block and stops at the first one older than the mark. With serials 3,
    // 5, 6 and a mark of 5 it counts 2.
    for (TBlock* block = live.Newest; block && block->Serial >= mark; block = block->Older) ++count;
    return count;
}

std::string DescribeLiveBlocks(THeapMark mark) {
    // Copies of at most three headers are taken under the lock, and the text is built after it is
    // released: strings allocate, and `Allocate` would wait forever for a lock that its own thread
    // holds.
    std::array<TBlock, 3> oldest{};
    std::size_t count = 0;
    {
        const std::lock_guard lock(heapLock);
        for (TBlock* block = live.Oldest; block && count < oldest.size(); block = block->Newer) {
            if (block->Serial >= mark) oldest[count++] = *block;
        }
    }
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "  a block of " + std::to_string(oldest[i].Size) + " bytes\n" + oldest[i].Origin.Text().data() + "\n";
    }
    return text;
}

// Finds damage that no delete has come across yet: the guards of each live block are checked, then
// all held-back blocks are checked and released.
void VerifyHeap() {
    const std::lock_guard lock(heapLock);
    for (TBlock* block = live.Oldest; block; block = block->Newer) {
        if (const char* damage = GuardDamage(block)) Die(damage, block->Origin);
    }
    while (heldBack.Oldest) ReleaseOldest();
}

void LimitHeap(std::size_t bytes) {
    // Holds for later allocations, but blocks that are already live count towards it.
    limit = bytes;
}

void RecordAllocationStacks(bool record) {
    recordStacks = record;
}

}  // namespace ryx::test

// The standard library's sized and non-throwing forms call these four.

void* operator new(std::size_t size) {
    return ryx::test::Allocate(size, ryx::test::TState::Single);
}

void* operator new[](std::size_t size) {
    return ryx::test::Allocate(size, ryx::test::TState::Array);
}

void operator delete(void* bytes) noexcept {
    ryx::test::Free(bytes, ryx::test::TState::Single);
}

void operator delete[](void* bytes) noexcept {
    ryx::test::Free(bytes, ryx::test::TState::Array);
}

// The size isn't needed, as the header has it.
void operator delete(void* bytes, std::size_t) noexcept {
    operator delete(bytes);
}

void operator delete[](void* bytes, std::size_t) noexcept {
    operator delete[](bytes);
}
