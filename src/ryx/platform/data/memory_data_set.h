#pragma once

#include <ryx/platform/data/csv_table.h>
#include <ryx/platform/data/data_set.h>

#include <string>
#include <vector>

namespace ryx {

class TStream;

/// A data set whose records live in memory: what a program fills in code, or reads from a file of comma-separated
/// values (see `ReadCsvTable`), and writes back only when asked.
///
/// Its fields come from `FieldDefs`, made in code or read from a form file, or from the header of the file that it
/// loads. The records stay while the data set is closed, and come back when it opens again.
class RYX_API TMemoryDataSet : public TDataSet {
    RYX_CLASS(TMemoryDataSet, TDataSet)
    static void Describe(TClassBuilder<TMemoryDataSet>&);

public:
    explicit TMemoryDataSet(const TInit& init);

    /// A file that the data set loads when it opens and holds no records yet. It writes nothing there by itself.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    bool CanModify() const override { return Active() && !readOnly_; }

    /// Replace the field definitions and the records by those of the file, and open the data set. What cannot be read
    /// raises and leaves the data set as it was.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(TStream& stream);

    /// Write the definitions and the posted records, all of them whatever the filter, in the same form.
    void SaveToFile(const std::string& fileName) const;
    void SaveToStream(TStream& stream) const;

protected:
    std::vector<TRecord> OpenRecords() override;
    void CloseRecords() override;

private:
    void Load(const TCsvTable& table);
    /// The current definitions, as columns of a table file.
    std::vector<TCsvColumn> Definitions() const;
    /// Moves each kept value to the definition of its name and type; the others become null.
    void FitKeptRecords(const std::vector<TCsvColumn>& definitions);

    std::string fileName_;
    std::vector<TCsvColumn> shape_;  ///< The definitions that the records were made with.
    std::vector<TRecord> kept_;      ///< The records while the data set is closed.
    bool hasRecords_ = false;        ///< `kept_` holds what was loaded or posted, even if that is no record.
    bool readOnly_ = false;
};

}  // namespace ryx
