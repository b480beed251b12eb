// Scrolling through 10,000 records on a form of ten data-aware controls, each record shown and painted, against the
// same controls without a data source, given the same values in code and painted the same way; and the same form over
// a SQLite file reached through ODBC, against the records in memory.

#include "cases.h"

#include <ryx/data/choices/db_check_box.h>
#include <ryx/data/edits/db_edit.h>
#include <ryx/data/labels/db_labels.h>
#include <ryx/data/meters/db_progress.h>
#include <ryx/data/values/db_calendar.h>
#include <ryx/data/values/db_color_combo_box.h>
#include <ryx/data/values/db_spin_edit.h>
#include <ryx/data/values/db_track_bar.h>
#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/data/odbc_data_set.h>
#include <ryx/platform/data/odbc_statement.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/ui/form.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ryx::bench {
namespace {

constexpr int kRecords = 10'000;
/// A run scrolls on through this many records, and the next run goes on from where it stopped.
constexpr int kRecordsPerRun = 25;
constexpr TSize kFormSize{520, 255};

/// The table's columns, as a table file declares them.
constexpr const char* kColumns =
    "Name:String(20),City:String(20),Age:Integer,Member:Boolean,Born:DateTime,Score:Integer,Color:Integer\r\n";

/// One record, as the controls show it.
struct TRow {
    std::string Name;
    std::string City;
    int Age = 0;
    bool Member = false;
    TDateTime Born = 0;
    int Score = 0;
    int Color = 0;
};

/// The record of number `i` (from 1), made the same way by the SQL statement below.
TRow RowOf(int i) {
    return {.Name = "Person " + std::to_string(i),
            .City = "City " + std::to_string(i % 50),
            .Age = i % 90,
            .Member = i % 3 == 0,
            .Born = EncodeDate(1950, 1, 1) + (i * 7 % 20'000),
            .Score = i % 101,
            .Color = static_cast<int>(i * 40'503 % 16'777'216)};
}

/// The same records, in the rows of a table "people" that one statement fills.
constexpr const char* kCreateTable =
    "CREATE TABLE people (id INTEGER PRIMARY KEY, Name VARCHAR(20) NOT NULL, City VARCHAR(20), Age INTEGER,"
    " Member BOOLEAN, Born DATETIME, Score INTEGER, Color INTEGER)";
constexpr const char* kFillTable =
    "INSERT INTO people (id, Name, City, Age, Member, Born, Score, Color)"
    " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
    " SELECT i, 'Person ' || i, 'City ' || (i % 50), i % 90, i % 3 = 0,"
    " datetime('1950-01-01', '+' || (i * 7 % 20000) || ' days'), i % 101, i * 40503 % 16777216 FROM n";

std::string TableText() {
    std::string text = kColumns;
    for (int i = 1; i <= kRecords; ++i) {
        const TRow row = RowOf(i);
        const TDateParts born = DecodeDate(row.Born);
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", born.Year, born.Month, born.Day);
        text += row.Name + ',' + row.City + ',' + std::to_string(row.Age) + ',' + (row.Member ? "true" : "false") +
                ',' + date + ',' + std::to_string(row.Score) + ',' + std::to_string(row.Color) + "\r\n";
    }
    return text;
}

/// The path of a file of this program's on the machine that Wine runs on, where the SQLite driver runs; on Windows
/// itself the path as it stands.
std::string HostPath(const std::string& path) {
    using TUnixFileName = char*(CDECL*)(const WCHAR* path);
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const auto unixFileName = kernel ? reinterpret_cast<TUnixFileName>(
                                           reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")))
                                     : nullptr;
    if (!unixFileName) return path;
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    char* host = unixFileName(wide.c_str());
    if (!host) return path;
    std::string result = host;
    HeapFree(GetProcessHeap(), 0, host);
    return result;
}

/// A SQLite file of the 10,000 records, made through the ODBC driver. It goes with the object.
class TDatabaseFile {
public:
    TDatabaseFile() {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        path_ = std::string(temp) + "ryx-bench-scroll-" + std::to_string(GetCurrentProcessId()) + ".db";
        DeleteFileA(path_.c_str());
        RunODBCStatement(ConnectionString(), kCreateTable);
        RunODBCStatement(ConnectionString(), kFillTable);
    }
    ~TDatabaseFile() { DeleteFileA(path_.c_str()); }
    TDatabaseFile(const TDatabaseFile&) = delete;
    TDatabaseFile& operator=(const TDatabaseFile&) = delete;

    std::string ConnectionString() const { return "Driver=SQLite3;Database=" + HostPath(path_) + ";"; }

private:
    std::string path_;
};

/// The form: ten controls of the kinds that a form of records holds, each bound to a field, or given its value in
/// code.
class TRecordForm {
public:
    TRecordForm() : form_(Create<TForm>()) {
        form_->SetClientSize(kFormSize);
        name_ = &Place<TRYXDBEdit>(10, 10, 240, 21);
        city_ = &Place<TRYXDBEdit>(10, 40, 240, 21);
        heading_ = &Place<TRYXDBLabel>(10, 70, 240, 21);
        cityLabel_ = &Place<TRYXDBSimpleLabel>(10, 100, 240, 17);
        age_ = &Place<TRYXDBSpinEdit>(10, 125, 80, 21);
        color_ = &Place<TRYXDBColorComboBox>(100, 125, 150, 21);
        score_ = &Place<TRYXDBTrackBar>(10, 155, 240, 30);
        scoreMeter_ = &Place<TRYXDBProgress>(10, 195, 240, 20);
        member_ = &Place<TRYXDBCheckBox>(10, 225, 240, 20);
        born_ = &Place<TRYXDBCalendar>(260, 10, 250, 200);
        score_->SetMaxValue(100);
        age_->SetMaxValue(100);
        form_->Show();
    }

    /// Binds each control to its field of `source`, or to none.
    void Bind(TDataSource* source) {
        Bind(*name_, "Name", source);
        Bind(*city_, "City", source);
        Bind(*heading_, "Name", source);
        Bind(*cityLabel_, "City", source);
        Bind(*age_, "Age", source);
        Bind(*color_, "Color", source);
        Bind(*score_, "Score", source);
        Bind(*scoreMeter_, "Score", source);
        Bind(*member_, "Member", source);
        Bind(*born_, "Born", source);
    }

    /// Gives each control the value that it shows of the record, as a form without a data source does.
    void Show(const TRow& row) {
        name_->SetText(row.Name);
        city_->SetText(row.City);
        heading_->SetCaption(row.Name);
        cityLabel_->SetCaption(row.City);
        age_->SetValue(row.Age);
        color_->SetSelectedColor(static_cast<TColor>(row.Color));
        score_->SetPosition(row.Score);
        scoreMeter_->SetPosition(row.Score);
        member_->SetState(row.Member ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
        born_->SetDate(row.Born);
    }

    /// Paints the whole form now, as a record that is shown is painted.
    void Paint() const {
        RedrawWindow(form_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    HWND Handle() const { return form_->Handle(); }

private:
    template <class T>
    T& Place(int left, int top, int width, int height) {
        auto& control = form_->Make<T>();
        control.SetParent(form_.get());
        control.SetBounds(left, top, width, height);
        return control;
    }

    static void Bind(TRYXFieldLink& control, const char* field, TDataSource* source) {
        control.SetDataField(field);
        control.SetDataSource(source);
    }

    std::unique_ptr<TForm> form_;
    TRYXDBEdit* name_ = nullptr;
    TRYXDBEdit* city_ = nullptr;
    TRYXDBLabel* heading_ = nullptr;
    TRYXDBSimpleLabel* cityLabel_ = nullptr;
    TRYXDBSpinEdit* age_ = nullptr;
    TRYXDBColorComboBox* color_ = nullptr;
    TRYXDBTrackBar* score_ = nullptr;
    TRYXDBProgress* scoreMeter_ = nullptr;
    TRYXDBCheckBox* member_ = nullptr;
    TRYXDBCalendar* born_ = nullptr;
};

/// A run that binds the form to `source` off the clock, and then shows and paints its data set's next records, going
/// round at the end.
TRun BoundScroll(TRecordForm& form, TDataSource& source) {
    const TRun timed = TimeOnTop(form.Handle(), [&form, &source] {
        TDataSet& records = *source.DataSet();
        for (int i = 0; i < kRecordsPerRun; ++i) {
            if (records.Eof()) {
                records.First();
            } else {
                records.Next();
            }
            form.Paint();
        }
    });
    return [&form, &source, timed] {
        form.Bind(&source);
        return timed();
    };
}

std::unique_ptr<TDataSource> SourceOf(TDataSet& records) {
    auto source = Create<TDataSource>();
    source->SetDataSet(&records);
    return source;
}

std::unique_ptr<TMemoryDataSet> MemoryRecords() {
    auto records = Create<TMemoryDataSet>();
    TMemoryStream table(TableText());
    records->LoadFromStream(table);
    return records;
}

std::unique_ptr<TODBCDataSet> DatabaseRecords(const TDatabaseFile& file) {
    auto records = Create<TODBCDataSet>();
    records->SetConnectionString(file.ConnectionString());
    records->SQL().SetText("SELECT Name, City, Age, Member, Born, Score, Color, id FROM people ORDER BY id");
    records->Open();
    if (records->RecordCount() != kRecords) throw std::runtime_error("the database file lacks records");
    return records;
}

}  // namespace

TFigures ScrollBoundForm() {
    const auto records = MemoryRecords();
    const auto source = SourceOf(*records);
    std::vector<TRow> rows;
    rows.reserve(kRecords);
    for (int i = 1; i <= kRecords; ++i) rows.push_back(RowOf(i));

    // The very same controls, without their data source.
    TRecordForm form;
    std::size_t next = 0;
    const TRun timed = TimeOnTop(form.Handle(), [&] {
        for (int i = 0; i < kRecordsPerRun; ++i) {
            form.Show(rows[next]);
            next = (next + 1) % rows.size();
            form.Paint();
        }
    });
    const TRun unbound = [&form, &timed] {
        form.Bind(nullptr);
        return timed();
    };
    TFigures figures = Compare(BoundScroll(form, *source), unbound);
    figures.Remark = std::to_string(kRecordsPerRun) + " records a run";
    return figures;
}

TFigures ScrollBoundFormOverODBC() {
    const TDatabaseFile file;
    const auto database = DatabaseRecords(file);
    const auto overODBC = SourceOf(*database);
    const auto memory = MemoryRecords();
    const auto inMemory = SourceOf(*memory);
    TRecordForm form;
    TFigures figures = Compare(BoundScroll(form, *overODBC), BoundScroll(form, *inMemory));
    figures.Remark = std::to_string(kRecordsPerRun) + " records a run";
    return figures;
}

}  // namespace ryx::bench
