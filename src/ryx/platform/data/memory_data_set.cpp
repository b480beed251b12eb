/*
 * Keeps a data set's records in memory and reads and writes them as CSV text. While the set is
 * closed the records live in `kept_`; `OpenRecords` hands them over and `CloseRecords` takes them
 * back from `Records()`. `shape_` describes the columns by which the record values are laid out,
 * which may differ from the current `FieldDefs`, and `FitKeptRecords` bridges the two at opening.
 * `hasRecords_` tells whether there is content already, in which case `FileName` isn't read.
 */
#include <ryx/platform/data/memory_data_set.h>

#include <ryx/platform/data/csv_table.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {

void TMemoryDataSet::Describe(TClassBuilder<TMemoryDataSet>& set) {
    set.Publish("Active");
    set.Property("FieldDefs", &TMemoryDataSet::FieldDefs, &TMemoryDataSet::SetFieldDefs);
    set.Property("FileName", &TMemoryDataSet::FileName, &TMemoryDataSet::SetFileName);
    set.Publish("Filtered");
    set.Property("ReadOnly", &TMemoryDataSet::ReadOnly, &TMemoryDataSet::SetReadOnly).Default(false);
}

TMemoryDataSet::TMemoryDataSet(const TInit& init) : TDataSet(init) {}

void TMemoryDataSet::SetReadOnly(bool readOnly) {
    // Runs before the flag changes, so if it raises, `readOnly_` keeps its old value.
    if (readOnly && Active()) CheckBrowseMode();
    readOnly_ = readOnly;
}

// Puts the field definitions in the same form as `shape_`, so that the two can be compared
// directly.
std::vector<TCsvColumn> TMemoryDataSet::Definitions() const {
    std::vector<TCsvColumn> columns;
    for (const TFieldDef& def : FieldDefs()) columns.push_back({def.Name(), def.DataType(), def.Size()});
    return columns;
}

// Columns are matched by type and by name regardless of case, so their order may change. If
// `shape_` is (A integer, B string) and the new definitions are (B string, C integer), `from` is
// {1, -1} and the record {5, "x"} becomes {"x", null}. A column whose type has changed counts as
// new and loses its values.
void TMemoryDataSet::FitKeptRecords(const std::vector<TCsvColumn>& definitions) {
    if (definitions == shape_) return;
    std::vector<std::ptrdiff_t> from(definitions.size(), -1);
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        for (std::size_t j = 0; j < shape_.size(); ++j) {
            if (CompareText(definitions[i].Name, shape_[j].Name) == 0 && definitions[i].Type == shape_[j].Type) {
                from[i] = static_cast<std::ptrdiff_t>(j);
                break;
            }
        }
    }
    for (TRecord& record : kept_) {
        std::vector<TFieldValue> values(definitions.size());
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            const auto j = static_cast<std::size_t>(from[i]);
            // The -1 of an unmatched column must be caught before `j` is used as an index. A
            // record with fewer values than `shape_` also leaves the new value null.
            if (from[i] < 0 || j >= record.Values.size()) continue;
            values[i] = std::move(record.Values[j]);
            // A shorter string keeps what fits, so that the file stays readable.
            auto* text = std::get_if<std::string>(&values[i]);
            const int size = definitions[i].Size;
            if (text && definitions[i].Type == TFieldType::ftString && size > 0 && std::ssize(*text) > size) {
                text->resize(static_cast<std::size_t>(size));
            }
        }
        record.Values = std::move(values);
    }
}

std::vector<TRecord> TMemoryDataSet::OpenRecords() {
    if (!hasRecords_ && !fileName_.empty()) {
        TFileStream file(fileName_, TFileMode::fmOpenRead);
        std::string text(static_cast<std::size_t>(file.Size()), '\0');
        file.ReadBuffer(text.data(), text.size());
        Load(ReadCsvTable(text));
    }
    // Taken only now because `Load` above replaces `FieldDefs` with the columns of the file.
    const std::vector<TCsvColumn> definitions = Definitions();
    // Has to run before `shape_` is overwritten, since it compares the new definitions with the
    // old shape.
    FitKeptRecords(definitions);
    shape_ = definitions;
    hasRecords_ = true;
    // Moves the records out, so `kept_` holds nothing useful until `CloseRecords` fills it again.
    return std::move(kept_);
}

void TMemoryDataSet::CloseRecords() {
    kept_ = Records();
}

void TMemoryDataSet::Load(const TCsvTable& table) {
    FieldDefs().Batch([&] {
        FieldDefs().Clear();
        for (const TCsvColumn& column : table.Columns) {
            FieldDefs().Add(column.Name, column.Type, column.Type == TFieldType::ftString ? column.Size : 0);
        }
    });
    // Read back from `FieldDefs` rather than from the table, so the next `OpenRecords` finds equal
    // shapes and leaves the records alone.
    shape_ = Definitions();
    kept_.clear();
    kept_.reserve(table.Rows.size());
    for (const auto& row : table.Rows) kept_.push_back(TRecord{.Id = 0, .Values = row});
    hasRecords_ = true;
}

void TMemoryDataSet::LoadFromStream(TStream& stream) {
    std::string text(static_cast<std::size_t>(std::max<std::int64_t>(stream.Size() - stream.Position(), 0)), '\0');
    stream.ReadBuffer(text.data(), text.size());
    const TCsvTable table = ReadCsvTable(text);  // Raises before anything changes.
    // Closing must come before `Load`: `CloseRecords` writes the old records to `kept_` and would
    // otherwise overwrite the new ones. The set is open afterwards, even if it was closed before.
    Close();
    Load(table);
    Open();
}

void TMemoryDataSet::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    LoadFromStream(file);
}

void TMemoryDataSet::SaveToStream(TStream& stream) const {
    TCsvTable table;
    // Rows are laid out by `shape_`, so it supplies the header whenever there are records, even if
    // `FieldDefs` has been edited since. With no records yet, the result is just the defined
    // columns.
    table.Columns = Active() || hasRecords_ ? shape_ : Definitions();
    const std::vector<TRecord>& records = Active() ? Records() : kept_;
    table.Rows.reserve(records.size());
    for (const TRecord& record : records) table.Rows.push_back(record.Values);
    stream.WriteText(WriteCsvTable(table));
}

void TMemoryDataSet::SaveToFile(const std::string& fileName) const {
    // The text is built in memory first, so an error while building it leaves an existing file
    // untouched; `fmCreate` would already have emptied it.
    TMemoryStream bytes;
    SaveToStream(bytes);
    TFileStream file(fileName, TFileMode::fmCreate);
    file.WriteText(bytes.Text());
}

}  // namespace ryx
