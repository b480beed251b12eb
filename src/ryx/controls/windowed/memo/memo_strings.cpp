/*
 * Presents a memo's text as a list of lines while holding only a reference to the memo, which must
 * outlive this object. Reads and edits are handed straight to the memo, so there is no copy to
 * keep in step. Adding goes through Insert, and the file methods go through the stream methods.
 */
#include <ryx/controls/windowed/memo/memo_strings.h>

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/controls/windowed/memo/memo_text_stream.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/file_stream.h>

namespace ryx {

void TRYXMemoStrings::Describe(TClassBuilder<TRYXMemoStrings>&) {}

void TRYXMemoStrings::Assign(const TPersistent& source) {
    // Tested apart from TStrings because this class derives from TRYXObject; a source of neither
    // kind is left to the base class.
    if (const auto* lines = dynamic_cast<const TRYXMemoStrings*>(&source)) return memo_.SetLines(*lines);
    if (const auto* strings = dynamic_cast<const TStrings*>(&source)) return SetText(strings->Text());
    Inherited::Assign(source);
}

std::string TRYXMemoStrings::GetText() const {
    return memo_.Text();
}

void TRYXMemoStrings::SetText(const std::string& text) {
    memo_.SetText(text);
}

std::string TRYXMemoStrings::GetLine(int index) const {
    return memo_.GetLine(index);
}

void TRYXMemoStrings::SetLine(int index, std::string_view line) {
    memo_.SetLine(index, line);
}

int TRYXMemoStrings::GetRows() const {
    return memo_.RowCount();
}

void TRYXMemoStrings::Insert(int index, std::string_view line) {
    memo_.InsertAtLine(index, line);
}

int TRYXMemoStrings::Add(std::string_view line) {
    Insert(memo_.RowCount(), line);
    // Asked again after the insertion, as the new text may take several rows or none of its own.
    return memo_.RowCount();
}

void TRYXMemoStrings::Append(std::string_view line) {
    Insert(memo_.RowCount(), line);
}

void TRYXMemoStrings::AddStrings(const TStrings& strings) {
    Add(strings.Text());
}

void TRYXMemoStrings::Delete(int index) {
    memo_.DeleteLine(index);
}

void TRYXMemoStrings::Move(int from, int to) {
    memo_.MoveLine(from, to);
}

void TRYXMemoStrings::Exchange(int first, int second) {
    memo_.ExchangeLines(first, second);
}

void TRYXMemoStrings::Clear() {
    memo_.Clear();
}

void TRYXMemoStrings::SaveToStream(TStream& stream) const {
    RYXWriteMemoText(stream, memo_.Text());
}

void TRYXMemoStrings::LoadFromStream(TStream& stream) {
    // The stream is read in full before the memo is touched, so an exception while reading leaves
    // the old text in place.
    memo_.SetText(RYXReadMemoText(stream));
}

void TRYXMemoStrings::SaveToFile(const std::string& path) const {
    TFileStream file(path, TFileMode::fmCreate);
    SaveToStream(file);
}

void TRYXMemoStrings::LoadFromFile(const std::string& path) {
    TFileStream file(path, TFileMode::fmOpenRead);
    LoadFromStream(file);
}

}  // namespace ryx
