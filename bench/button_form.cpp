/*
 * Builds a form of numbered speed buttons laid out in a grid, and turns it into bytes and back.
 * The writer serialises a form freshly built by the same function, so a form that is read matches
 * one that is made in code.
 */
#include "button_form.h"

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/platform/components/form_file.h>

namespace ryx::bench {

// Fills row by row: index 30 falls in column 5 of row 1, so its left is 240 and its top 22.
TRect ButtonBounds(int index) {
    return {{index % kButtonColumns * kButtonSize.Width, index / kButtonColumns * kButtonSize.Height}, kButtonSize};
}

std::unique_ptr<TForm> CreateButtonForm(const TBitmap& glyph, int count) {
    auto form = Create<TForm>();
    form->SetClientSize(kButtonArea);
    for (int index = 0; index < count; ++index) {
        const std::string number = std::to_string(index);
        auto& button = form->Make<TRYXSpeedButton>();
        button.SetName("Button" + number);
        button.SetParent(form.get());
        button.SetBoundsRect(ButtonBounds(index));
        button.SetCaption(number);
        button.SetGlyph(glyph);
    }
    return form;
}

TBytes ButtonFormFile(const TBitmap& glyph) {
    TMemoryStream file;
    WriteComponent(file, *CreateButtonForm(glyph));
    return {file.Bytes().begin(), file.Bytes().end()};
}

std::unique_ptr<TForm> ReadButtonForm(const TBytes& file) {
    TViewStream stream(file);
    return Load<TForm>(stream);
}

void ShowAndPaint(TForm& form) {
    form.Show();
    form.Update();
}

}  // namespace ryx::bench
