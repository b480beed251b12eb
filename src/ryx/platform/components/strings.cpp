#include <ryx/platform/components/strings.h>

#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

/// Orders the lines of a sorted list, and a text among them, case-blind.
struct TLineOrder {
    static std::string_view TextOf(std::string_view text) { return text; }
    template <class Line>
    requires requires(const Line& line) { line.Text; }
    static std::string_view TextOf(const Line& line) { return line.Text; }
    bool operator()(const auto& a, const auto& b) const { return TTextLess()(TextOf(a), TextOf(b)); }
};

constexpr std::string_view kLineBreak = "\r\n";

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of(kLineBreak));
        lines.emplace_back(line);
        text.remove_prefix(line.size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

void TStrings::Describe(TClassBuilder<TStrings>&) {}

TLineObject TStrings::Objects(int index) const {
    CheckIndex(index, Count());
    return {};
}

void TStrings::SetObjects(int index, TLineObject) {
    CheckIndex(index, Count());
}

int TStrings::Add(std::string line) {
    const int index = Count();
    Insert(index, std::move(line));
    return index;
}

int TStrings::AddObject(std::string line, TLineObject object) {
    int index = -1;
    Update([&] {
        const int count = Count();
        index = Add(std::move(line));
        // A sorted list that ignores duplicates keeps the line it had, and that line keeps its object.
        if (Count() > count) SetObjects(index, object);
    });
    return index;
}

void TStrings::InsertObject(int index, std::string line, TLineObject object) {
    Update([&] {
        Insert(index, std::move(line));
        SetObjects(index, object);
    });
}

void TStrings::AddStrings(const TStrings& lines) {
    const int count = lines.Count();
    Update([&] {
        for (int index = 0; index < count; ++index) AddObject(lines.Get(index), lines.Objects(index));
    });
}

void TStrings::Exchange(int first, int second) {
    std::string firstLine = Get(first);
    std::string secondLine = Get(second);
    const TLineObject firstObject = Objects(first);
    const TLineObject secondObject = Objects(second);
    Update([&] {
        Put(first, std::move(secondLine));
        SetObjects(first, secondObject);
        Put(second, std::move(firstLine));
        SetObjects(second, firstObject);
    });
}

void TStrings::Move(int from, int to) {
    CheckIndex(from, Count());
    CheckIndex(to, Count());
    if (from == to) return;

    // Inserting first loses no line in a list that refuses it.
    Update([&] {
        InsertObject(to > from ? to + 1 : to, Get(from), Objects(from));
        Delete(to > from ? from : from + 1);
    });
}

int TStrings::IndexOf(std::string_view line) const {
    for (int index = 0; index < Count(); ++index) {
        if (SameText(Get(index), line)) return index;
    }
    return -1;
}

int TStrings::IndexOfObject(const TLineObject& object) const {
    for (int index = 0; index < Count(); ++index) {
        if (Objects(index) == object) return index;
    }
    return -1;
}

std::vector<std::string> TStrings::Lines() const {
    return {begin(), end()};
}

void TStrings::SetLines(std::vector<std::string> lines) {
    Update([&] {
        Clear();
        for (std::string& line : lines) Add(std::move(line));
    });
}

std::string TStrings::Text() const {
    std::string text;
    for (const std::string& line : *this) text.append(line).append(kLineBreak);
    return text;
}

void TStrings::SetText(std::string_view text) {
    SetLines(SplitLines(text));
}

int TStrings::IndexOfName(std::string_view name) const {
    for (int index = 0; index < Count(); ++index) {
        const std::string line = Get(index);
        if (line.find('=') == name.size() && SameText(std::string_view(line).substr(0, name.size()), name))
            return index;
    }
    return -1;
}

std::string TStrings::Names(int index) const {
    const std::string line = Get(index);
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? "" : line.substr(0, equals);
}

std::string TStrings::Values(std::string_view name) const {
    const int index = IndexOfName(name);
    return index < 0 ? "" : Get(index).substr(name.size() + 1);
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
    } else if (index >= 0) {
        Put(index, Format("%s=%s", name, value));
    } else {
        Add(Format("%s=%s", name, value));
    }
}

void TStrings::LoadFromStream(TStream& stream) {
    SetText(stream.ReadText(stream.Remaining()));
}

void TStrings::SaveToStream(TStream& stream) const {
    stream.WriteText(Text());
}

void TStrings::BeginUpdate() {
    if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::Update(const std::function<void()>& changes) {
    BeginUpdate();
    try {
        changes();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Assign(const TPersistent& source) {
    const auto* strings = dynamic_cast<const TStrings*>(&source);
    if (!strings) return Inherited::Assign(source);
    if (strings == this) return;
    Update([&] {
        Clear();
        AddStrings(*strings);
    });
}

void TStrings::SetUpdateState(bool) {}

void TStrings::DefineProperties(TFiler& filer) {
    const auto read = [this](TReader& reader) {
        std::vector<std::string> lines;
        reader.ReadListBegin();
        while (!reader.EndOfList()) lines.push_back(reader.ReadString());
        reader.ReadListEnd();
        SetLines(std::move(lines));
    };
    const auto write = [this](TWriter& writer) {
        writer.WriteListBegin();
        for (const std::string& line : *this) writer.WriteString(line);
        writer.WriteListEnd();
    };
    filer.DefineProperty("Strings", read, write, !Empty());
}

void TStringList::Describe(TClassBuilder<TStringList>& list) {
    list.DeclareEvent("OnChange", &TStringList::OnChange);
}

std::string TStringList::Get(int index) const {
    return lines_[CheckIndex(index, lines_.size())].Text;
}

void TStringList::Put(int index, std::string line) {
    CheckNotSorted();
    lines_[CheckIndex(index, lines_.size())].Text = std::move(line);
    NoteChange();
}

TLineObject TStringList::Objects(int index) const {
    return lines_[CheckIndex(index, lines_.size())].Object;
}

void TStringList::SetObjects(int index, TLineObject object) {
    lines_[CheckIndex(index, lines_.size())].Object = object;
    NoteChange();
}

void TStringList::Insert(int index, std::string line) {
    CheckNotSorted();
    CheckIndex(index, lines_.size() + 1);
    lines_.insert(lines_.begin() + index, std::move(line));
    NoteChange();
}

void TStringList::Delete(int index) {
    CheckIndex(index, lines_.size());
    lines_.erase(lines_.begin() + index);
    NoteChange();
}

void TStringList::Clear() {
    if (lines_.empty()) return;
    lines_.clear();
    NoteChange();
}

int TStringList::Add(std::string line) {
    if (!sorted_) return Inherited::Add(std::move(line));

    const auto [first, last] = std::equal_range(lines_.begin(), lines_.end(), line, TLineOrder());
    if (first != last && duplicates_ == TDuplicates::dupIgnore) return static_cast<int>(first - lines_.begin());
    if (first != last && duplicates_ == TDuplicates::dupError) throw EListError(Format(SDuplicateString, line));

    const auto index = static_cast<int>(last - lines_.begin());
    lines_.insert(last, std::move(line));
    NoteChange();
    return index;
}

int TStringList::IndexOf(std::string_view line) const {
    if (!sorted_) return Inherited::IndexOf(line);
    const auto [first, last] = std::equal_range(lines_.begin(), lines_.end(), line, TLineOrder());
    return first == last ? -1 : static_cast<int>(first - lines_.begin());
}

void TStringList::Sort() {
    if (std::is_sorted(lines_.begin(), lines_.end(), TLineOrder())) return;
    std::stable_sort(lines_.begin(), lines_.end(), TLineOrder());
    NoteChange();
}

void TStringList::SetSorted(bool sorted) {
    if (SetField(sorted_, sorted) && sorted) Sort();
}

void TStringList::Changed() {
    OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
    if (!updating && std::exchange(changePending_, false)) Changed();
}

void TStringList::NoteChange() {
    if (IsUpdating()) {
        changePending_ = true;
    } else {
        Changed();
    }
}

void TStringList::CheckNotSorted() const {
    if (sorted_) throw EListError(SSortedListError);
}

}  // namespace ryx
