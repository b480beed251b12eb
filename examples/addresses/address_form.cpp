#include "address_form.h"

#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/data/sets/db_filter.h>
#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/data/odbc_data_set.h>
#include <ryx/platform/data/odbc_statement.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

using namespace ryx;

namespace {

constexpr const char* kMakeTable =
    "CREATE TABLE IF NOT EXISTS addresses (id INTEGER PRIMARY KEY, Name VARCHAR(40) NOT NULL UNIQUE,"
    " Street VARCHAR(40), City VARCHAR(30), Phone VARCHAR(20), Member BOOLEAN, Birthday DATETIME)";

/// Appends the records of `from` to `to`, field by field of the same name.
void CopyRecords(TDataSet& from, TDataSet& to) {
    for (from.First(); !from.Eof(); from.Next()) {
        to.Append();
        for (const TField* field : from.Fields()) {
            if (TField* target = to.FindField(field->FieldName())) target->SetValue(field->Value());
        }
        to.Post();
    }
    to.First();
}

}  // namespace

void TAddressForm::Describe(TClassBuilder<TAddressForm>& form) {
    form.Method("CloseAsked", &TAddressForm::CloseAsked);
    form.Method("FilterChange", &TAddressForm::FilterChange);
    form.Method("FilterRecord", &TAddressForm::FilterRecord);
}

void TAddressForm::OpenBook(const std::string& connection, const std::string& csvFile) {
    csvFile_ = csvFile;
    try {
        OpenDatabase(connection, csvFile);
        inDatabase_ = true;
    } catch (const EDatabaseError& error) {
        OpenFile(csvFile);
        Component<TControl>("Status").SetCaption("No database (" + error.Message() + "): the addresses are in " +
                                                 csvFile);
    }
}

void TAddressForm::OpenDatabase(const std::string& connection, const std::string& csvFile) {
    RunODBCStatement(connection, kMakeTable);
    auto& database = Component<TODBCDataSet>("Database");
    database.SetConnectionString(connection);
    database.Open();
    if (database.IsEmpty()) {
        auto& file = Component<TMemoryDataSet>("File");
        file.LoadFromFile(csvFile);
        CopyRecords(file, database);
        file.Close();
    }
    Component<TDataSource>("Source").SetDataSet(&database);
}

void TAddressForm::OpenFile(const std::string& csvFile) {
    auto& file = Component<TMemoryDataSet>("File");
    file.LoadFromFile(csvFile);
    Component<TDataSource>("Source").SetDataSet(&file);
}

/// A change that the user has not posted yet is posted first, and the addresses that are kept in memory go back into
/// their file. When either fails, the book stays open and says why.
void TAddressForm::CloseAsked(TObject*, bool& canClose) {
    TDataSet* addresses = Component<TDataSource>("Source").DataSet();
    if (!addresses || !addresses->Active()) return;
    canClose = false;
    addresses->CheckBrowseMode();
    if (!inDatabase_) static_cast<TMemoryDataSet&>(*addresses).SaveToFile(csvFile_);
    canClose = true;
}

/// The filter is on while "Members only" is checked or a name is being looked for; turning it off and on again makes
/// the data set look at every record anew.
void TAddressForm::FilterChange(TObject*) {
    auto& filter = Component<TRYXDBFilter>("Filter");
    if (TDataSet* addresses = Component<TDataSource>("Source").DataSet()) addresses->CheckBrowseMode();
    filter.SetFiltered(false);
    if (Component<TRYXCheckBox>("MembersOnly").GetChecked() || !Component<TRYXEdit>("Find").Text().empty()) {
        filter.SetFiltered(true);
    }
}

/// Members only, when asked; and people whose name holds what is typed into Find, whatever its case.
void TAddressForm::FilterRecord(TDataSet* addresses, bool& accept) {
    if (Component<TRYXCheckBox>("MembersOnly").GetChecked()) {
        const TField& member = addresses->FieldByName("Member");
        accept = !member.IsNull() && member.AsBoolean();
    }
    const std::string& find = Component<TRYXEdit>("Find").Text();
    if (accept && !find.empty()) {
        accept = LowerCase(addresses->FieldByName("Name").AsString()).find(LowerCase(find)) != std::string::npos;
    }
}
