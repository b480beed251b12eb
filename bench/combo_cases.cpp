// The font combo box filling its list from the screen's fonts, against a combo box of Windows that a plain program
// fills with the same names: it asks the screen for its fonts and adds each face once.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/combos/font_combo_box.h>
#include <ryx/platform/ui/combo_box.h>
#include <ryx/platform/ui/form.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace ryx::bench {
namespace {

constexpr TSize kFormSize{300, 100};

/// Each face once, as the font combo box takes them: a search of the box for each would cost it more than ours.
int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM faces) {
    FromParam<std::set<std::string>*>(faces)->insert(font->lfFaceName);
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
    const std::vector<std::string> names = fonts.Items().Lines();
    auto& simple = form->Make<TComboBox>();
    simple.SetParent(form.get());
    simple.SetBounds(10, 50, 200, 21);
    simple.SetStyle(TComboBoxStyle::csDropDownList);
    simple.SetSorted(true);
    const auto fillSimple = [&] { simple.Items().Update([&] { simple.Items().SetLines(names); }); };

    const TPlainWindow window(kFormSize, [](HDC) {});
    HWND plain = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
                                 10, 10, 200, 200, window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    const auto fill = [&] {
        SendMessageA(plain, WM_SETREDRAW, FALSE, 0);
        SendMessageA(plain, CB_RESETCONTENT, 0, 0);
        std::set<std::string> faces;
        const TScreenDC screen;
        EnumFontsA(screen, nullptr, reinterpret_cast<FONTENUMPROCA>(&AddFace), ToParam(&faces));
        for (const std::string& face : faces) SendMessageA(plain, CB_ADDSTRING, 0, ToParam(face.c_str()));
        SendMessageA(plain, WM_SETREDRAW, TRUE, 0);
    };
    // The limit holds against Windows' own combo box; the kit's plain one is the remark.
    const TRun ours = TimeOnTop(form->Handle(), [&] { fonts.CreateFontList(); });
    TFigures figures = Compare(ours, TimeOnTop(window.Handle(), fill));
    const TFigures kits = Compare(ours, TimeOnTop(form->Handle(), fillSimple));
    char remark[80];
    std::snprintf(remark, sizeof remark, "%d fonts; %.3f ms, %.1f x for the kit's TComboBox", fonts.Items().Count(),
                  kits.Baseline, kits.Ours / kits.Baseline);
    figures.Remark = remark;
    DestroyWindow(plain);
    return figures;
}

}  // namespace ryx::bench
