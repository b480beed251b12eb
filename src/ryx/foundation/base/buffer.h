#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/runtime/stream.h>

#include <vector>

namespace ryx {

/// A ring of memory blocks, of a limited number, with a cursor.
class RYX_API TRYXBuffer : public TRYXObject {
    RYX_CLASS(TRYXBuffer, TRYXObject)
    static void Describe(TClassBuilder<TRYXBuffer>&);

public:
    static constexpr int kNoLimit = -1;

    int Count() const { return static_cast<int>(blocks_.size()); }

    /// A limit below `Count` deletes blocks from the end, and leaves the cursor on the last one.
    int MaxEntries() const { return maxEntries_; }
    void SetMaxEntries(int count);

    /// The block at the cursor; null in an empty buffer.
    const TBytes* Current() const { return blocks_.empty() ? nullptr : &blocks_[cursor_]; }

    /// Takes the block in after the cursor, which moves to it. A full buffer returns false and leaves it untouched.
    bool Insert(TBytes&& block);

    /// Deletes the block at the cursor, which moves to the one before it.
    void Delete();
    void Clear();

    /// These move the cursor round the ring.
    void Next();
    void Prev();

private:
    std::vector<TBytes> blocks_;
    std::size_t cursor_ = 0;
    int maxEntries_ = 1;
};

}  // namespace ryx
