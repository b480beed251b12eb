#pragma once

#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ryx {

/// An ordered list whose every index is checked: one that names no item raises `EListError`. It holds its items by
/// value; a list of pointers owns nothing. A class may derive from it to add operations of its own.
template <typename T>
class TList {
public:
    TList() = default;
    TList(std::initializer_list<T> items) : items_(items) {}
    virtual ~TList() = default;

    TList(const TList&) = default;
    TList& operator=(const TList&) = default;
    TList(TList&&) noexcept = default;
    TList& operator=(TList&&) noexcept = default;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    const T& Get(int index) const { return items_[CheckIndex(index, items_.size())]; }
    T& Get(int index) { return items_[CheckIndex(index, items_.size())]; }
    const T& operator[](int index) const { return Get(index); }
    T& operator[](int index) { return Get(index); }
    void Put(int index, T item) { Get(index) = std::move(item); }

    const T& First() const { return Get(0); }
    const T& Last() const { return Get(Count() - 1); }

    /// Returns the new item's index.
    int Add(T item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    /// `index` may also be `Count`, to append.
    void Insert(int index, T item) {
        CheckIndex(index, items_.size() + 1);
        items_.insert(items_.begin() + index, std::move(item));
    }

    void Delete(int index) { items_.erase(items_.begin() + CheckIndex(index, items_.size())); }
    void Clear() { items_.clear(); }

    void Exchange(int first, int second) {
        CheckIndex(first, items_.size());
        CheckIndex(second, items_.size());
        std::swap(items_[first], items_[second]);
    }

    /// Takes the item out of `from` and puts it back so that it ends up at `to`.
    void Move(int from, int to) {
        CheckIndex(from, items_.size());
        CheckIndex(to, items_.size());
        const auto begin = items_.begin();
        if (from < to) {
            std::rotate(begin + from, begin + from + 1, begin + to + 1);
        } else {
            std::rotate(begin + to, begin + from, begin + from + 1);
        }
    }

    /// -1 when the list does not hold it.
    int IndexOf(const T& item) const {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    /// Deletes the first item equal to `item`, and returns the index that it had, or -1.
    int Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) Delete(index);
        return index;
    }

    /// Deletes the empty items, such as the null pointers of a list of pointers, and keeps the order of the rest.
    void Pack() { std::erase(items_, T{}); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    const std::vector<T>& Items() const { return items_; }

private:
    std::vector<T> items_;
};

}  // namespace ryx
