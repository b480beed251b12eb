#include <ryx/platform/runtime/files.h>
#include <ryx/platform/ui/bevel.h>
#include <ryx/platform/ui/check_box.h>
#include <ryx/platform/ui/directory_list_box.h>
#include <ryx/platform/ui/drive_combo_box.h>
#include <ryx/platform/ui/image.h>

#include "support/temp_folder.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using StockControlsTest = TFormTest;

/// Makes a folder the current one for as long as it lives.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const std::string& path) { SetCurrentDirectoryA(path.c_str()); }
    ~TCurrentFolder() { SetCurrentDirectoryA(old_.c_str()); }
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    std::string old_ = GetDir();
};

TEST_F(StockControlsTest, AFormOfThemAllReadsBackWithItsLinks) {
    // A folder with a name far wider than the label, so that only the names after it fit.
    const TTempFolder folder;
    const std::string wide(40, 'W');
    const std::string start = folder.Path(wide + "\\b\\end");
    folder.Write(wide + "\\b\\end\\file", "");
    const std::string root = start.substr(0, 3);
    const TCurrentFolder current(start);
    ReadFormText(R"(
        object Form: TForm
          object DriveLabel: TLabel
            Left = 8
            Top = 253
            Caption = '&Drive:'
            FocusControl = Drives
            Font.Charset = SYMBOL_CHARSET
            Font.Name = 'Arial'
          end
          object Folders: TDirectoryListBox
            Left = 6
            Top = 20
            Width = 290
            Height = 229
            DirLabel = PathLabel
            ItemHeight = 17
          end
          object Drives: TDriveComboBox
            Left = 6
            Top = 267
            Width = 290
            DirList = Folders
          end
          object PathLabel: TLabel
            Left = 35
            Top = 5
            Width = 186
            Height = 13
            AutoSize = False
            Transparent = True
          end
          object Start: TCheckBox
            Left = 5
            Top = 204
            Width = 13
            Height = 13
            Checked = True
          end
          object Line: TBevel
            Top = 290
            Width = 300
            Height = 2
            Shape = bsTopLine
          end
          object Icon: TImage
            Left = 15
            Top = 7
            Stretch = True
          end
        end)",
                 Form());
    auto& folders = Form().Component<TDirectoryListBox>("Folders");
    auto& drives = Form().Component<TDriveComboBox>("Drives");
    auto& label = Form().Component<TLabel>("PathLabel");
    EXPECT_EQ(folders.DirLabel(), &label);
    EXPECT_EQ(drives.DirList(), &folders);
    EXPECT_EQ(folders.ItemHeight(), 17);
    EXPECT_TRUE(Form().Component<TCheckBox>("Start").Checked());
    EXPECT_EQ(Form().Component<TBevel>("Line").Shape(), TBevelShape::bsTopLine);
    EXPECT_TRUE(Form().Component<TImage>("Icon").Stretch());

    // The label shows the folder that the list has open once the form is loaded, though it comes later in the file,
    // and follows it.
    EXPECT_EQ(folders.Directory(), start);
    EXPECT_EQ(label.Caption(), root + "...\\b\\end");
    folders.SetDirectory(folder.Path(wide + "\\b"));
    EXPECT_EQ(label.Caption(), root + "...\\b");

    // A font's character set comes from its name in the file, and outweighs its face when GDI picks one.
    const TFont& font = Form().Component<TLabel>("DriveLabel").Font();
    EXPECT_EQ(font.Charset(), TFontCharset{SYMBOL_CHARSET});
    const TScreenDC screen;
    const TSelectedObject selected(screen, font.Handle());
    EXPECT_EQ(GetTextCharset(screen), SYMBOL_CHARSET);

    TypeKeys({VK_MENU, 'D'});
    EXPECT_TRUE(drives.Focused());
}

}  // namespace
}  // namespace ryx::test
