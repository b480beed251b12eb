#include <ryx/data/sets/db_restore_grid.h>

#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/form.h>

#include "fuzzer.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

constexpr std::string_view kTable =
    "Name:String(20),Age:Integer,Member:Boolean,Born:DateTime,Weight:Float,Color:Integer\r\n"
    "Ada,36,true,1815-12-10,61.5,255\r\n";

/// A form whose fields take their layout from the settings file at `path`.
struct TLayoutStage {
    explicit TLayoutStage(const std::string& path) {
        store.SetTarget(TRYXIniTarget::itIniFile);
        store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        store.SetIniFile(path);
        TMemoryStream table(kTable);
        people.LoadFromStream(table);
        source.SetDataSet(&people);
        grid.SetDataSource(&source);
        grid.SetIniLink(&store);
        grid.SetIniUse(TRYXIniUse::ioUseLink);
        grid.SetSection("Layout");
    }

    /// Each field's name, width and visibility, in field order.
    std::string Layout() const {
        std::string layout;
        for (const TField* field : people.Fields()) {
            layout += field->FieldName() + " " + std::to_string(field->DisplayWidth()) +
                      (field->Visible() ? "; " : " hidden; ");
        }
        return layout;
    }

    std::unique_ptr<TForm> form = Create<TForm>();
    TRYXIniCtrl& store = form->Make<TRYXIniCtrl>();
    TMemoryDataSet& people = form->Make<TMemoryDataSet>();
    TDataSource& source = form->Make<TDataSource>();
    TRYXDBRestoreGrid& grid = form->Make<TRYXDBRestoreGrid>();
};

/// Layouts as the store writes them: moved, hidden and widened fields, under numbers and under letters.
std::vector<std::string> ValidFiles() {
    const TTempFolder folder;
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        const std::string path = folder.Path("layout" + std::to_string(i) + ".ini");
        {
            TLayoutStage stage(path);
            stage.store.SetAlphaCounter(i == 2);
            if (i > 0) {
                stage.people.FieldByName("Color").SetIndex(0);
                stage.people.FieldByName("Age").SetVisible(false);
                stage.people.FieldByName("Name").SetDisplayWidth(40 * i);
            }
            stage.grid.WriteData();
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
        }
        files.push_back(folder.Read("layout" + std::to_string(i) + ".ini"));
    }
    return files;
}

/// Whatever the file holds, the data set keeps its fields, and the layout that came of it is saved and restored as
/// it is.
void Load(const std::string& path) {
    TLayoutStage stage(path);
    stage.grid.ReadData();
    ASSERT_EQ(stage.people.FieldCount(), 6);
    for (const char* name : {"Name", "Age", "Member", "Born", "Weight", "Color"}) {
        EXPECT_NE(stage.people.FindField(name), nullptr) << name;
    }
    const std::string layout = stage.Layout();
    stage.grid.WriteData();
    stage.people.Close();
    stage.people.Open();
    stage.grid.ReadData();
    EXPECT_EQ(stage.Layout(), layout);
}

TEST(Fuzzer, grid_layout_settings) {
    const TTempFolder folder;
    int count = 0;
    // A new name for each input, so that no cached copy of an earlier one is read.
    Fuzz({"grid_layout_settings", ValidFiles(), [&](std::string_view file) {
              Load(folder.Write("layout" + std::to_string(++count % 1000) + ".ini", file));
          }});
}

}  // namespace
}  // namespace ryx::test
