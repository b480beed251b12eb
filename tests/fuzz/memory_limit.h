#pragma once

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ryx::test {

/// While one lives, what the current input holds on the heap may not grow beyond 256 MB: more aborts, and libFuzzer
/// keeps the input. libFuzzer's own limit on the memory of the process would also count what the sanitizers keep, such
/// as their quarantine of freed blocks, and its limit on one allocation misses many small ones.
class TMemoryLimit {
public:
    static constexpr std::int64_t kLimit = std::int64_t{256} << 20;

    TMemoryLimit() {
        [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed);
        held_ = 0;
        armed_ = true;
    }
    ~TMemoryLimit() { armed_ = false; }

    TMemoryLimit(const TMemoryLimit&) = delete;
    TMemoryLimit& operator=(const TMemoryLimit&) = delete;

private:
    static void Allocated(const volatile void*, std::size_t size) {
        if (!armed_ || (held_ += static_cast<std::int64_t>(size)) <= kLimit) return;
        armed_ = false;  // Printing allocates.
        std::fprintf(stderr, "==ERROR: an input holds more than %lld MB\n", static_cast<long long>(kLimit >> 20));
        std::abort();
    }

    /// What the input frees of the blocks from before it makes room for its own.
    static void Freed(const volatile void* block) {
        if (armed_ && block) held_ -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
    }

    static inline std::atomic<bool> armed_ = false;
    static inline std::atomic<std::int64_t> held_ = 0;
};

}  // namespace ryx::test
