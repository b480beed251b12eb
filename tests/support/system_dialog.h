#pragma once

#include <ryx/platform/graphics/color.h>
#include <ryx/platform/runtime/win32.h>

#include <functional>
#include <string>
#include <vector>

namespace ryx::test {

/// A dialog of the system, found by its window, as a test reads and answers it: a message box, an open, save,
/// colour or font dialog, or the folder browser. It works from inside the action of a `TModalAnswer`:
///
///     TModalAnswer answer([](HWND window) {
///         TSystemDialog dialog(window);
///         EXPECT_EQ(dialog.Text(TSystemDialog::kMessageBoxText), "Save the changes?");
///         dialog.Press(IDNO);
///     });
///
/// The ids are those of dlgs.h; a message box's text has the id `kMessageBoxText`.
class TSystemDialog {
public:
    static constexpr int kMessageBoxText = 0xFFFF;

    explicit TSystemDialog(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }
    std::string Caption() const;

    /// The control of that id in the dialog, or in a dialog inside it (a program's hook of an open or save dialog
    /// lives in one). Fails the test when there is none.
    HWND Item(int id) const;
    bool Has(int id) const;

    /// The text of a control; for a combo box, that of its edit or of its chosen item.
    std::string Text(int id) const;
    /// Sets the text of a control as typing would, so that the dialog hears of the change.
    void SetText(int id, const std::string& text) const;
    bool IsShown(int id) const;
    bool IsEnabled(int id) const;

    /// The items of a list box or a combo box.
    std::vector<std::string> Items(int id) const;
    /// Chooses the item of a list box or combo box that starts with `item`, as a click on it would. Fails the test
    /// when there is none.
    void Choose(int id, const std::string& item) const;

    /// Presses the button, as a click does. The dialog acts on it once the action has returned.
    void Press(int id) const;

private:
    HWND window_;
};

/// Answers of a line each, for `TModalAnswer`:
///
///     TModalAnswer answer(AnswerFileName(folder.Path("notes.txt")));
///     EXPECT_TRUE(openDialog.Execute());

/// Types the name into an open or save dialog's name field and presses its OK button.
std::function<void(HWND)> AnswerFileName(std::string name);
/// Types the colour's red, green and blue into a colour dialog and presses OK.
std::function<void(HWND)> AnswerColor(TColor color);
/// Chooses the face and types the size in points into a font dialog, and presses OK.
std::function<void(HWND)> AnswerFont(std::string face, int size);
/// Selects the folder, a path from its drive, in the folder browser and presses OK.
std::function<void(HWND)> AnswerFolder(std::string path);

/// Reads each folder on the way to `path`, which a test does before it opens the folder browser on a folder that it has
/// just made. The browser finds a folder by comparing the item parsed from its path with the items of its tree, and
/// these carry each folder's last access: a folder that had something new in it gets a new access time the first time
/// that it is read, which would be while the browser parses the path. Read once beforehand, the folders on the way keep
/// the times that the tree will see.
void ReadFoldersOnTheWay(const std::string& path);

}  // namespace ryx::test
