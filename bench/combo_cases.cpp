// The font combo box filling its list from the screen's fonts, against a combo box of Windows that a plain program
// fills with the same names: it asks the screen for its fonts and adds each face once.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/combos/font_combo_box.h>
#include <ryx/platform/ui/form.h>

#include <string>

namespace ryx::bench {
namespace {

constexpr TSize kFormSize{300, 100};

int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM combo) {
    auto* window = FromParam<HWND>(combo);
    if (SendMessageA(window, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), ToParam(font->lfFaceName)) == CB_ERR) {
        SendMessageA(window, CB_ADDSTRING, 0, ToParam(font->lfFaceName));
    }
    return 1;
}

}  // namespace

TFigures FillFontCombo() {
    const auto form = Create<TForm>();
    form->SetClientSize(kFormSize);
    auto& fonts = form->Make<TRYXFontComboBox>();
    fonts.SetParent(form.get());
    fonts.SetBounds(10, 10, 200, 21);
    form->Show();
    fonts.CreateFontList();

    const TPlainWindow window(kFormSize, [](HDC) {});
    HWND plain = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
                                 10, 10, 200, 200, window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    const auto fill = [&] {
        SendMessageA(plain, WM_SETREDRAW, FALSE, 0);
        SendMessageA(plain, CB_RESETCONTENT, 0, 0);
        const TScreenDC screen;
        EnumFontsA(screen, nullptr, reinterpret_cast<FONTENUMPROCA>(&AddFace), ToParam(plain));
        SendMessageA(plain, WM_SETREDRAW, TRUE, 0);
    };
    TFigures figures =
        Compare(TimeOnTop(form->Handle(), [&] { fonts.CreateFontList(); }), TimeOnTop(window.Handle(), fill));
    const auto count = SendMessageA(plain, CB_GETCOUNT, 0, 0);
    figures.Remark = std::to_string(count) + " fonts, " + std::to_string(fonts.Items().Count()) + " listed";
    DestroyWindow(plain);
    return figures;
}

}  // namespace ryx::bench
