#include <ryx/foundation/base/buffer.h>

namespace ryx {

void TRYXBuffer::Describe(TClassBuilder<TRYXBuffer>& buffer) {
    buffer.Property("MaxEntries", &TRYXBuffer::MaxEntries, &TRYXBuffer::SetMaxEntries);
}

void TRYXBuffer::SetMaxEntries(int count) {
    maxEntries_ = count;
    if (count == kNoLimit || Count() <= count) return;
    if (count <= 0) return Clear();
    blocks_.resize(static_cast<std::size_t>(count));
    cursor_ = blocks_.size() - 1;
}

bool TRYXBuffer::Insert(TBytes&& block) {
    if (maxEntries_ != kNoLimit && Count() >= maxEntries_) return false;
    const std::size_t place = blocks_.empty() ? 0 : cursor_ + 1;
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(place), std::move(block));
    cursor_ = place;
    return true;
}

void TRYXBuffer::Delete() {
    if (blocks_.empty()) return;
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(cursor_));
    Prev();
}

void TRYXBuffer::Clear() {
    blocks_.clear();
    cursor_ = 0;
}

void TRYXBuffer::Next() {
    if (!blocks_.empty()) cursor_ = (cursor_ + 1) % blocks_.size();
}

void TRYXBuffer::Prev() {
    if (!blocks_.empty()) cursor_ = (cursor_ == 0 ? blocks_.size() : cursor_) - 1;
}

}  // namespace ryx
