#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/ui/db_ctrl_grid.h>
#include <ryx/platform/ui/edit.h>

#include "sweeps/stage.h"

#include <array>
#include <string_view>

// Every component that works on a data source, bound to a field of each kind (and to one that does not exist), while
// its data set is open, closed, empty, and after it has been freed.

namespace ryx::test {
namespace {

/// A field of each kind, with values at the ends of what they hold, a record of nulls, and a picture that is none.
constexpr std::string_view kEveryKind =
    "Text:String(12),Number:Integer,Real:Float,Flag:Boolean,When:DateTime,Notes:Memo,Picture:Blob\r\n"
    "&Ada & co,-7,-2.5,true,1815-12-10 06:30:00,\"two\r\nlines\",424D00\r\n"
    ",,,,,,\r\n"
    "12abc,2147483647,1e300,false,9999-12-31,\"\",FFFF\r\n";

/// The property that takes the data source, however the class spells it.
bool IsSourceProperty(const TPropertyInfo& property) {
    return property.Type.Kind == TTypeKind::Component &&
           (property.Name == "DataSource" || property.Name == "Datasource");
}

bool WorksOnADataSource(const TClass& type) {
    return std::ranges::any_of(type.Properties(), IsSourceProperty);
}

constexpr std::array kFieldNames = {"Text", "Number", "Real", "Flag", "When", "Notes", "Picture", "Missing"};

/// On a grid of controls, the open data set's other records are painted as copies of the component.
enum class TDataState { Open, OnAGrid, Closed, Empty, Freed };

const char* NameOf(TDataState state) {
    constexpr const char* kNames[] = {"open", "on a grid of controls", "closed", "empty", "freed"};
    return kNames[static_cast<int>(state)];
}

class Bound : public TSweep {
protected:
    static TLeaf SourceLeaf(TComponent& subject) {
        const auto& properties = subject.ClassType().Properties();
        return {"DataSource", &subject, &*std::ranges::find_if(properties, IsSourceProperty)};
    }

    static std::string Records(const TMemoryDataSet& data) {
        TMemoryStream saved;
        data.SaveToStream(saved);
        return saved.Text();
    }

    /// Gives the component the focus, and takes it away again, as the program may.
    static void PassTheFocus(const TWeakPtr<TComponent>& subject, const TStage& stage) {
        auto* control = dynamic_cast<TWinControl*>(subject.Get());
        auto* other = dynamic_cast<TWinControl*>(stage.Props().For(TEdit::Class()));
        if (!control || !other || !control->CanFocus()) return;
        control->SetFocus();
        Pump();
        other->SetFocus();
        Pump();
    }

    /// What a user does to a control: clicks it, types a digit, a space and an arrow, gives up with Escape.
    static void Use(const TWeakPtr<TComponent>& subject) {
        const auto control = [&subject] { return dynamic_cast<TControl*>(subject.Get()); };
        if (control() && control()->Visible()) Click(*control());
        for (const int key : {int{'7'}, VK_SPACE, VK_UP, VK_ESCAPE}) {
            if (control()) TypeKey(key);
        }
        ResetInput();
    }
};

TEST_P(Bound, ShowsEditsAndLetsGoOfItsDataSetInEveryState) {
    for (const TDataState state :
         {TDataState::Open, TDataState::OnAGrid, TDataState::Closed, TDataState::Empty, TDataState::Freed}) {
        SCOPED_TRACE(NameOf(state));
        auto form = Create<TForm>();
        TStage stage = StageOn(*form);
        const TWeakPtr<TComponent> subject = &stage.Enter(Subject());
        const TLeaf source = SourceLeaf(*subject);

        const TWeakPtr<TMemoryDataSet> data = &form->Make<TMemoryDataSet>();
        const TWeakPtr<TDataSource> dataSource = &form->Make<TDataSource>();
        const std::string_view table =
            state == TDataState::Empty ? kEveryKind.substr(0, kEveryKind.find('\n') + 1) : kEveryKind;
        TMemoryStream text(table);
        data->LoadFromStream(text);
        dataSource->SetDataSet(data.Get());
        ASSERT_TRUE(source.TrySet(static_cast<TPersistent*>(dataSource.Get())));
        TDBCtrlGrid* grid = nullptr;
        if (auto* control = dynamic_cast<TControl*>(subject.Get()); control && state == TDataState::OnAGrid) {
            grid = &form->Make<TDBCtrlGrid>();
            grid->SetParent(&stage.Panel());
            grid->SetBounds(0, 0, 150, 105);
            control->SetParent(&grid->Panel());
            grid->SetDataSource(dataSource.Get());
        }
        form->Show();

        const bool hasField = FindLeaf(*subject, "DataField").has_value();
        for (const char* name : kFieldNames) {
            if (!subject) break;
            SCOPED_TRACE(name);
            // Binding a field, showing a record, moving to the others, and the focus coming and going change none.
            const std::string before = data ? Records(*data) : "";
            if (hasField) FindLeaf(*subject, "DataField")->TrySet(std::string(name));
            if (state == TDataState::Closed && data) data->Close();
            if (state == TDataState::Freed && data) data->Free();
            Tolerating([&] {
                if (grid) grid->Repaint();
                if (auto* control = dynamic_cast<TControl*>(subject.Get())) control->Repaint();
                if (data && data->Active()) {
                    data->Last();
                    data->First();
                    data->Next();
                }
                Pump();
                PassTheFocus(subject, stage);
            });
            if (data) {
                EXPECT_EQ(Records(*data), before) << "a record changed that nobody changed";
                EXPECT_TRUE(!data->Active() || data->State() == TDataSetState::dsBrowse);
            }

            Tolerating([&] { Use(subject); });
            Tolerating([&] {
                if (data && data->Active()) data->Post();
            });
            Tolerating([&] {
                if (data && data->Active()) data->Cancel();
                if (data && data->Active()) data->Insert();
                Use(subject);
                if (data && data->Active()) data->Cancel();
            });
        }
        Tolerating([&] {
            if (subject) subject->Free();
        });
        form.reset();
        Pump();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Bound, testing::ValuesIn(RegisteredClassNames(WorksOnADataSource)),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace ryx::test
