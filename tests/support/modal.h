#pragma once

#include <ryx/platform/runtime/win32.h>

#include <functional>
#include <string>
#include <vector>

namespace ryx::test {

/// Answers the next modal form, message box, dialog or popup menu, from inside its message loop. Fails the test if none
/// has opened by the time this object goes. Several answer one window each, in the order in which they were made.
///
///     TModalAnswer answer(IDYES);
///     Click(deleteButton);
///     EXPECT_EQ(answer.Text(), "Delete the file?");
class TModalAnswer {
public:
    /// Presses the button with that id, or gives a form that modal result.
    explicit TModalAnswer(int button);

    /// Runs `action`, which may use the mouse and the keyboard and must make the window close. A dialog or
    /// menu of the system handles that input only after the action has returned.
    explicit TModalAnswer(std::function<void(HWND)> action);

    ~TModalAnswer();

    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

    /// The window's caption, and the text of a message box, as they were when it was answered.
    const std::string& Caption() const { return caption_; }
    const std::string& Text() const { return text_; }

private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);
    void Answer(HWND window);

    std::function<void(HWND)> action_;
    std::vector<HWND> earlierWindows_;
    std::string caption_;
    std::string text_;
    UINT_PTR timer_;
};

/// Presses `button` in every modal form, message box or dialog that opens while it lives, and closes every popup menu,
/// from inside its message loop; it minds none that does not open. For a step that may show one or not, as a sweep that
/// sets arbitrary values or does random things must not wait for ever in a window that it opened by chance. The newest
/// of several answers.
class TModalCloser {
public:
    explicit TModalCloser(int button = IDCANCEL);
    ~TModalCloser();

    TModalCloser(const TModalCloser&) = delete;
    TModalCloser& operator=(const TModalCloser&) = delete;

private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);

    std::vector<HWND> earlierWindows_;
    int button_;
    UINT_PTR timer_;
};

}  // namespace ryx::test
