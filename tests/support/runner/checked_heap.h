#pragma once

// The test programs' operator new and delete. New memory is filled with 0xCD and has a guard at each end. Freed memory
// is filled with 0xDD and held back for a while. A damaged guard, a write to freed memory, a second delete and a delete
// of the wrong kind end the program.

#include <cstddef>
#include <cstdint>
#include <string>

namespace ryx::test {

/// A moment in the heap's history.
enum class THeapMark : std::uint64_t {};

THeapMark MarkHeap();

/// How many of the blocks that were allocated since `mark` are still live.
std::size_t CountLiveBlocks(THeapMark mark);

/// The sizes and origins of the oldest of those blocks.
std::string DescribeLiveBlocks(THeapMark mark);

/// Checks the guards of all live blocks, and checks and releases the freed ones that are held back.
void VerifyHeap();

/// From now on, an allocation that takes the live blocks beyond that many bytes ends the program.
void LimitHeap(std::size_t bytes);

/// Makes each block remember the calls that allocated it, which takes time.
void RecordAllocationStacks(bool record);

}  // namespace ryx::test
