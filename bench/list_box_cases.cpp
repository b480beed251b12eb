// A list box with a header and 100,000 items in three columns, against Windows' list box with the same lines.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/lists/header_list_box.h>
#include <ryx/platform/ui/form.h>

#include <string>
#include <vector>

namespace ryx::bench {
namespace {

constexpr int kItemCount = 100'000;
// Both lists get this size, so that a page down moves and paints a like area in each.
constexpr TSize kListSize{400, 300};

// Item 200, for example, reads "Item 200;400 KB;Kind 5", as 1,400 leaves 400 and 200 leaves 5
// after the divisions.
std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    lines.reserve(kItemCount);
    for (int index = 0; index < kItemCount; ++index)
        lines.push_back("Item " + std::to_string(index) + ";" + std::to_string(index * 7 % 1000) + " KB;Kind " +
                        std::to_string(index % 13));
    return lines;
}

// Scrolling may leave the new rows to a later WM_PAINT. UpdateWindow has them painted at once, so
// that this cost falls inside the timed run.
void PageDown(HWND list) {
    SendMessageA(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    UpdateWindow(list);
}

}  // namespace

TFigures FillAndScrollList() {
    const std::vector<std::string> lines = Lines();
    const auto form = Create<TForm>();
    form->SetClientSize(kListSize);
    form->Show();
    const TPlainWindow window(kListSize, [](HDC) {});

    const TRun ours = [&] {
        TRYXListBox* box = nullptr;
        // TimeOnTop only builds a run, and the parentheses after the lambda carry it out. The
        // pointer lives outside, so that the box can be freed off the clock and each round starts
        // with an empty form.
        const double took = TimeOnTop(form->Handle(), [&] {
            box = &form->Make<TRYXListBox>();
            box->SetBoundsRect(TRect(kListSize));
            for (const int width : {140, 100, 120}) box->HeaderSections().Add().SetWidth(width);
            box->Items().BeginUpdate();
            for (const std::string& line : lines) box->Items().Add(line);
            box->Items().EndUpdate();
            box->SetParent(form.get());
            form->Update();
            PageDown(box->List().Handle());
        })();
        box->Free();
        return took;
    };
    const TRun baseline = [&] {
        HWND list = nullptr;
        const double took = TimeOnTop(window.Handle(), [&] {
            // Created without WS_VISIBLE, the list stays hidden until it is filled.
            // LBS_NOINTEGRALHEIGHT keeps its height as given, where Windows would otherwise shrink
            // it to whole rows.
            list =
                CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0, kListSize.Width,
                                kListSize.Height, window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
            // Stops the list from redrawing for each string, as BeginUpdate and EndUpdate bracket
            // the filling of the other list.
            SendMessageA(list, WM_SETREDRAW, FALSE, 0);
            for (const std::string& line : lines) SendMessageA(list, LB_ADDSTRING, 0, ToParam(line.c_str()));
            SendMessageA(list, WM_SETREDRAW, TRUE, 0);
            ShowWindow(list, SW_SHOW);
            UpdateWindow(list);
            PageDown(list);
        })();
        DestroyWindow(list);
        return took;
    };
    return Compare(ours, baseline);
}

}  // namespace ryx::bench
