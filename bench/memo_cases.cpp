// A memo holding 100,000 lines, against a multi-line EDIT window holding the same text in the same font: loading,
// showing, paging down and going to the end, and typing into the middle with a repaint after each key.

#include "cases.h"

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>

#include <string>

namespace ryx::bench {
namespace {

constexpr TSize kClientSize{640, 900};
constexpr int kTypedCharacters = 200;
/// Pages from the top before the caret goes to the end. The system's edit takes longer for each page the further down
/// it is, so that paging through all of the text would take it minutes.
constexpr int kPages = 50;
/// Each line is this long with its line break, so that 100,000 of them make 5 MB; none of them wraps.
constexpr int kLineLength = 52;

std::string Lines(int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * kLineLength);
    for (int line = 0; line < count; ++line) {
        std::string row = "Line " + std::to_string(line) + " of the memo, with some words to show";
        row.resize(kLineLength - 2, '.');
        text += row;
        if (line + 1 < count) text += "\r\n";
    }
    return text;
}

/// The system's own multi-line edit, with its limit lifted and the memo's font.
class TSystemEdit {
public:
    explicit TSystemEdit(HFONT font) {
        const RECT frame = AdjustedFrame();
        handle_ = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VSCROLL | ES_MULTILINE | ES_NOHIDESEL, 0, 0,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SendMessageA(handle_, EM_SETLIMITTEXT, 0, 0);
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
        UpdateWindow(handle_);
    }
    ~TSystemEdit() { DestroyWindow(handle_); }

    TSystemEdit(const TSystemEdit&) = delete;
    TSystemEdit& operator=(const TSystemEdit&) = delete;

    HWND Handle() const { return handle_; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(handle_, message, wParam, lParam);
    }

private:
    static RECT AdjustedFrame() {
        RECT frame{0, 0, kClientSize.Width, kClientSize.Height};
        AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
        return frame;
    }

    HWND handle_ = nullptr;
};

struct TMemoForm {
    TMemoForm() : Form(Create<TForm>()), Memo(Form->Make<TRYXMemo>()) {
        Form->SetClientSize(kClientSize);
        Memo.SetParent(Form.get());
        Memo.SetBoundsRect(TRect(kClientSize));
        Form->Show();
        Application().ProcessMessages();
    }

    std::unique_ptr<TForm> Form;
    TRYXMemo& Memo;
};

void OnTop(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(window);
    Application().ProcessMessages();
}

}  // namespace

TFigures LoadShowAndPageMemo() {
    const std::string text = Lines(100'000);
    const int end = static_cast<int>(text.size());
    TMemoForm ours;
    TRYXMemo& memo = ours.Memo;
    const TSystemEdit edit(memo.Font().Handle());
    const auto oursRun = [&] {
        memo.SetText("");
        OnTop(ours.Form->Handle());
        return Time([&] {
            memo.SetText(text);
            memo.Repaint();
            for (int page = 0; page < kPages; ++page) memo.Perform(WM_KEYDOWN, VK_NEXT, 0);
            memo.SetCursorPos(end + 1);
        });
    };
    const auto baseline = [&] {
        SetWindowTextA(edit.Handle(), "");
        OnTop(edit.Handle());
        return Time([&] {
            SetWindowTextA(edit.Handle(), text.c_str());
            UpdateWindow(edit.Handle());
            for (int page = 0; page < kPages; ++page) {
                edit.Send(WM_KEYDOWN, VK_NEXT);
                UpdateWindow(edit.Handle());
            }
            edit.Send(EM_SETSEL, static_cast<WPARAM>(end), end);
            edit.Send(EM_SCROLLCARET);
            UpdateWindow(edit.Handle());
        });
    };
    TFigures figures = Compare(oursRun, baseline);
    figures.Remark = "the last row is row " + std::to_string(memo.TopRow() + memo.VisibleRows() - 3);
    return figures;
}

TFigures TypeIntoMemo(int lines) {
    const std::string text = Lines(lines);
    const int middle = static_cast<int>(text.size() / 2);
    TMemoForm ours;
    TRYXMemo& memo = ours.Memo;
    const TSystemEdit edit(memo.Font().Handle());
    SetWindowTextA(edit.Handle(), text.c_str());
    const auto oursRun = [&] {
        memo.SetText(text);
        memo.SetCursorPos(middle + 1);
        OnTop(ours.Form->Handle());
        return Time([&] {
            for (int key = 0; key < kTypedCharacters; ++key) memo.Perform(WM_CHAR, 'x', 0);
        });
    };
    const auto baseline = [&] {
        SetWindowTextA(edit.Handle(), text.c_str());
        edit.Send(EM_SETSEL, static_cast<WPARAM>(middle), middle);
        edit.Send(EM_SCROLLCARET);
        OnTop(edit.Handle());
        return Time([&] {
            for (int key = 0; key < kTypedCharacters; ++key) {
                edit.Send(WM_CHAR, 'x');
                UpdateWindow(edit.Handle());
            }
        });
    };
    return Compare(oursRun, baseline);
}

TFigures TypeIntoMemo1MB() {
    return TypeIntoMemo(20'000);
}

TFigures TypeIntoMemo5MB() {
    return TypeIntoMemo(100'000);
}

}  // namespace ryx::bench
