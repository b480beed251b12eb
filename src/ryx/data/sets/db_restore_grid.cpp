#include <ryx/data/sets/db_restore_grid.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/coded_string.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/data/data_set.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>

namespace ryx {
namespace {

/// What the keys of the entries begin with.
constexpr std::string_view kKey = "E";

/// The coded parts of an entry.
constexpr int kNamePart = 0;
constexpr int kWidthPart = 1;
constexpr int kVisiblePart = 2;

/// The store numbers its lists with one byte, or with the letters A to Z.
constexpr int kMostEntries = 255;
constexpr int kMostLetterEntries = 26;

int MostEntries(const TRYXIniCtrl& store) {
    return store.AlphaCounter() ? kMostLetterEntries : kMostEntries;
}

/// Field names are compared as they are written, case included.
TField* FieldNamed(const TDataSet& dataSet, const std::string& name) {
    const auto& fields = dataSet.Fields();
    const auto found = std::ranges::find(fields, name, &TField::FieldName);
    return found == fields.end() ? nullptr : *found;
}

}  // namespace

void TRYXDBRestoreGrid::Describe(TClassBuilder<TRYXDBRestoreGrid>& store) {
    using T = TRYXDBRestoreGrid;
    using enum TRYXDBRestoreGridOption;
    store.Publish("About");
    store.Property("DataSource", &T::DataSource, &T::SetDataSource);
    store.Publish("IniLink", "IniUse");
    store.Property("Options", &T::Options, &T::SetOptions)
        .Default(TRYXDBRestoreGridOptions{rgIndex, rgVisible, rgWidth});
    store.Publish("Section");
}

TRYXDBRestoreGrid::TRYXDBRestoreGrid(const TInit& init) : TRYXCustomIniComponent(init) {}

/// Placed on a form, it takes the form's only data source and store, and names its section after them. A form file
/// says for itself what it is linked to.
void TRYXDBRestoreGrid::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!OwnerReading()) AdoptOnlyDataSource();
    SetSectionDefault();
    if (!OwnerReading()) NotificationStandard(this);
}

bool TRYXDBRestoreGrid::OwnerReading() const {
    return Owner() && Owner()->IsLoading();
}

void TRYXDBRestoreGrid::AdoptOnlyDataSource() {
    if (!Owner()) return;
    TDataSource* only = nullptr;
    for (TComponent* component : Owner()->Components()) {
        auto* source = dynamic_cast<TDataSource*>(component);
        if (!source) continue;
        if (only) return;
        only = source;
    }
    if (only) SetDataSource(only);
}

TDataSet* TRYXDBRestoreGrid::DataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

void TRYXDBRestoreGrid::SetDataSource(TDataSource* source) {
    if (source == dataSource_.Get()) return;
    dataSource_ = source;
    if (source) {
        source->FreeNotification(*this);
    } else {
        SetSection("");
        SetSectionDefault();
    }
}

void TRYXDBRestoreGrid::CreateSectionDefault(std::string& section) {
    if (!RYXEmpty(section)) return;
    const std::string owner = Owner() ? Owner()->Name() : std::string();
    const std::string kind = std::string(ClassName()).substr(4);
    const TDataSet* dataSet = DataSet();
    section = dataSet ? owner + "." + dataSet->Name() + "." + kind : owner + "." + kind;
}

void TRYXDBRestoreGrid::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove) {
        if (component == dataSource_.Get()) dataSource_ = nullptr;
        return;
    }
    // Its own arrival is handled once it is whole.
    if (operation != TOperation::opInsert || component == this || OwnerReading()) return;
    if (auto* source = dynamic_cast<TDataSource*>(component); source && !dataSource_) {
        SetDataSource(source);
        SetSectionDefault();
    }
    NotificationStandard(component);
}

void TRYXDBRestoreGrid::SaveState() {
    if (IsDesigning()) return;
    const TDataSet* dataSet = DataSet();
    // Without fields there is no layout, and the one saved before is kept.
    if (!dataSet || dataSet->FieldCount() == 0) return;
    TRYXIniCtrl* store = RYXChosenIniCtrl(IniUse(), IniLink());
    if (!store) return;
    TStringList lines;
    for (const TField* field : dataSet->Fields()) {
        lines.Add(
            RYXCodeString({field->FieldName(), std::to_string(field->DisplayWidth()), field->Visible() ? "1" : "0"},
                          IDS_DEFAULTDELIMITER));
    }
    store->WriteStringsExt(Section(), std::string(kKey), lines, static_cast<std::uint8_t>(MostEntries(*store)));
}

/// Each entry moves its field to the entry's position, so the fields that the section names end in its order. A
/// damaged part of an entry is passed over, so that settings spoilt outside the program cannot keep its form from
/// being made.
void TRYXDBRestoreGrid::RestoreState() {
    TDataSet* dataSet = DataSet();
    if (!dataSet) return;
    TRYXIniCtrl* store = RYXChosenIniCtrl(IniUse(), IniLink());
    if (!store) return;
    TStringList entries;
    store->ReadSectionValues(Section(), entries);
    if (entries.Count() == 0) return;
    const int count = std::min(dataSet->FieldCount(), MostEntries(*store));
    for (int i = 0; i < count; ++i) {
        const std::string entry = entries.Values(std::string(kKey) + store->GetCounterIdent(i));
        const std::string name = RYXGetCodedString(entry, IDS_DEFAULTDELIMITER, kNamePart);
        if (name.empty()) continue;
        TField* field = FieldNamed(*dataSet, name);
        if (!field) continue;
        if (options_.Contains(TRYXDBRestoreGridOption::rgIndex)) field->SetIndex(i);
        if (options_.Contains(TRYXDBRestoreGridOption::rgWidth)) {
            if (const auto width = TryStrToInt(RYXGetCodedString(entry, IDS_DEFAULTDELIMITER, kWidthPart))) {
                field->SetDisplayWidth(*width);
            }
        }
        if (options_.Contains(TRYXDBRestoreGridOption::rgVisible)) {
            if (const auto visible = TryStrToInt(RYXGetCodedString(entry, IDS_DEFAULTDELIMITER, kVisiblePart))) {
                field->SetVisible(*visible == 1);
            }
        }
    }
}

}  // namespace ryx
