#pragma once

#include <ryx/platform/data/data_set.h>
#include <ryx/platform/ui/form.h>

#include <string>

/// An address book: one person at a time in edits, a check box and a calendar, a navigator to move, edit and keep
/// bookmarks with, and a filter for members or for a name. The addresses live in a SQLite database reached through
/// ODBC; without the driver, or when the database can't be opened, they come from a file of comma-separated values
/// and go back there when the book closes.
class TAddressForm : public ryx::TForm {
    RYX_CLASS(TAddressForm, ryx::TForm)
    static void Describe(ryx::TClassBuilder<TAddressForm>&);

public:
    using TForm::TForm;

    /// Opens the database that `connection` names, making its table if it has none, and fills a new one with the
    /// addresses of `csvFile`. When that fails, shows the addresses of `csvFile` from memory, and says so.
    void OpenBook(const std::string& connection, const std::string& csvFile);

    /// Whether the addresses come from the database, rather than from memory.
    bool InDatabase() const { return inDatabase_; }

private:
    void OpenDatabase(const std::string& connection, const std::string& csvFile);
    void OpenFile(const std::string& csvFile);
    void CloseAsked(ryx::TObject* sender, bool& canClose);
    void FilterChange(ryx::TObject* sender);
    void FilterRecord(ryx::TDataSet* addresses, bool& accept);

    std::string csvFile_;
    bool inDatabase_ = false;
};
