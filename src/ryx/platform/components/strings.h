#pragma once

#include <ryx/platform/components/persistent.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ryx {

class TStream;

/// What a line may carry beside its text: nothing, a number of the caller's, or an object that the line does not own.
/// The number 0 is nothing, as a null object is: a flag or an index kept in a line tests against none.
class TLineObject {
public:
    TLineObject() = default;
    template <std::integral N>
    TLineObject(N number)  // NOLINT(google-explicit-constructor)
        : kind_(number != 0 ? TKind::Number : TKind::None), number_(number) {}
    TLineObject(TObject* object) : kind_(object ? TKind::Object : TKind::None), object_(object) {}  // NOLINT

    bool Empty() const { return kind_ == TKind::None; }
    bool IsNumber() const { return kind_ == TKind::Number; }

    /// 0 unless it holds a number.
    std::int64_t Number() const { return number_; }
    /// Null unless it holds an object.
    TObject* Object() const { return object_; }
    template <typename T>
    T* As() const {
        return dynamic_cast<T*>(object_);
    }

    bool operator==(const TLineObject&) const = default;

private:
    enum class TKind : std::uint8_t { None, Number, Object };

    TKind kind_ = TKind::None;
    std::int64_t number_ = 0;
    TObject* object_ = nullptr;
};

/// Lines of text, wherever they are kept. An index outside the list raises `EListError`. Searches ignore case.
class RYX_API TStrings : public TPersistent {
    RYX_CLASS(TStrings, TPersistent)
    static void Describe(TClassBuilder<TStrings>&);

public:
    /// Walks by index and gives copies, so the list may change meanwhile.
    class TIterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = int;
        using pointer = void;
        using reference = std::string;

        TIterator() = default;
        TIterator(const TStrings& strings, int index) : strings_(&strings), index_(index) {}

        std::string operator*() const { return strings_->Get(index_); }
        TIterator& operator++() {
            ++index_;
            return *this;
        }
        TIterator operator++(int) { return {*strings_, index_++}; }
        bool operator==(const TIterator& other) const { return Place() == other.Place(); }

    private:
        int Place() const { return strings_ && index_ < strings_->Count() ? index_ : -1; }

        const TStrings* strings_ = nullptr;
        int index_ = 0;
    };

    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, std::string line) = 0;
    virtual void Insert(int index, std::string line) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    /// What goes with each line. A list that keeps none gives an empty one and ignores what it is given.
    virtual TLineObject Objects(int index) const;
    virtual void SetObjects(int index, TLineObject object);

    /// Returns the line's index.
    virtual int Add(std::string line);
    int AddObject(std::string line, TLineObject object);
    void InsertObject(int index, std::string line, TLineObject object);
    virtual void AddStrings(const TStrings& lines);
    virtual void Exchange(int first, int second);
    void Move(int from, int to);

    bool Empty() const { return Count() == 0; }
    std::string operator[](int index) const { return Get(index); }
    TIterator begin() const { return {*this, 0}; }
    TIterator end() const { return {}; }

    /// -1 when there is no such line.
    virtual int IndexOf(std::string_view line) const;
    int IndexOfObject(const TLineObject& object) const;

    /// All lines at once, without their objects. `Assign` and `AddStrings` take the objects along.
    std::vector<std::string> Lines() const;
    void SetLines(std::vector<std::string> lines);

    /// The lines with CR LF after each. The setter breaks at CR, LF or both.
    virtual std::string Text() const;
    virtual void SetText(std::string_view text);

    /// For lines of the form "Name=Value"; of several with one name, the first counts. `Names` is empty for a line
    /// without "=", and `Values` for an unknown name. Setting an empty value deletes the line.
    int IndexOfName(std::string_view name) const;
    std::string Names(int index) const;
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, std::string_view value);

    /// Loading takes `Text` from the position to the end.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    /// Changes between these count as one. Calls nest. `Update` makes the pair around `changes`, even if that throws.
    void BeginUpdate();
    void EndUpdate();
    void Update(const std::function<void()>& changes);

    void Assign(const TPersistent& source) override;

protected:
    bool IsUpdating() const { return updateCount_ > 0; }

    /// Called by the outermost `BeginUpdate` and `EndUpdate`.
    virtual void SetUpdateState(bool updating);

    void DefineProperties(TFiler& filer) override;

private:
    int updateCount_ = 0;
};

/// What adding a line to a sorted list does when the list has it already.
enum class TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

/// Lines of text in memory.
class RYX_API TStringList : public TStrings {
    RYX_CLASS(TStringList, TStrings)
    static void Describe(TClassBuilder<TStringList>&);

public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines) : lines_(lines.begin(), lines.end()) {}

    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string Get(int index) const override;
    void Put(int index, std::string line) override;
    void Insert(int index, std::string line) override;
    void Delete(int index) override;
    void Clear() override;
    TLineObject Objects(int index) const override;
    void SetObjects(int index, TLineObject object) override;
    int Add(std::string line) override;
    int IndexOf(std::string_view line) const override;

    /// Orders the lines by `CompareText`.
    void Sort();

    /// A sorted list keeps itself in order, and raises `EListError` on `Put`, `Insert`, `Exchange` and `Move`.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

    /// Fires after each change, or once at the end of an update that changed something.
    TNotifyEvent OnChange;

protected:
    /// Fires `OnChange`.
    virtual void Changed();

    void SetUpdateState(bool updating) override;

private:
    struct TLine {
        TLine(std::string text) : Text(std::move(text)) {}  // NOLINT(google-explicit-constructor)

        std::string Text;
        TLineObject Object;
    };

    void NoteChange();
    void CheckNotSorted() const;

    std::vector<TLine> lines_;
    TDuplicates duplicates_ = TDuplicates::dupIgnore;
    bool sorted_ = false;
    bool changePending_ = false;
};

}  // namespace ryx
