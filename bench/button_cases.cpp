// A form full of speed buttons, against one window that draws as many in a loop.

#include "button_form.h"
#include "cases.h"
#include "pictures.h"
#include "plain_window.h"

#include <ryx/foundation/drawing/mask.h>

namespace ryx::bench {
namespace {

/// The glyph, cut out and ready to be drawn by hand.
class TPlainGlyph {
public:
    explicit TPlainGlyph(const TBitmap& glyph) {
        RYXBmpCreateMasks(glyph, mask_, image_, kBackdrop);
        SelectObject(maskDC_, mask_.Handle());
        SelectObject(imageDC_, image_.Handle());
    }

    void Draw(HDC dc, int x, int y) const {
        // The mask goes first: an AND after the OR would cut into the image just drawn.
        BitBlt(dc, x, y, kGlyphSide, kGlyphSide, maskDC_, 0, 0, SRCAND);
        BitBlt(dc, x, y, kGlyphSide, kGlyphSide, imageDC_, 0, 0, SRCPAINT);
    }

private:
    TBitmap mask_;
    TBitmap image_;
    // The device contexts stand after the bitmaps, so they are destroyed before the bitmaps that
    // are selected into them.
    TMemoryDC maskDC_;
    TMemoryDC imageDC_;
};

// The paint callback keeps a reference to `glyph`, which must therefore outlive the returned
// window.
TPlainWindow OpenPlainButtons(const TPlainGlyph& glyph) {
    return TPlainWindow(kButtonArea, [&glyph](HDC dc) {
        for (int index = 0; index < kButtonCount; ++index) {
            RECT face = ButtonBounds(index);
            // BF_ADJUST shrinks `face` to the inside of the edge, from 48 to 44 pixels in width;
            // the glyph then takes 16 and leaves 28 for the centred number.
            DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
            glyph.Draw(dc, face.left + 1, face.top + 1);
            face.left += kGlyphSide;
            DrawTextA(dc, std::to_string(index).c_str(), -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    });
}

}  // namespace

TFigures RepaintButtons() {
    const TBitmap glyph(BallPixels(kGlyphSide));
    const auto form = CreateButtonForm(glyph);
    ShowAndPaint(*form);
    const TPlainGlyph plainGlyph(glyph);
    const TPlainWindow window = OpenPlainButtons(plainGlyph);
    return Compare(TimeOnTop(form->Handle(), [&] { form->Repaint(); }),
                   TimeOnTop(window.Handle(), [&] { window.Repaint(); }));
}

// The form and the window are temporaries that die inside the timed call, so their destruction
// counts as well. The glyphs are prepared before the clock starts.
TFigures OpenAndCloseButtons() {
    const TBitmap glyph(BallPixels(kGlyphSide));
    const TPlainGlyph plainGlyph(glyph);
    return Compare([&] { return Time([&] { ShowAndPaint(*CreateButtonForm(glyph)); }); },
                   [&] { return Time([&] { OpenPlainButtons(plainGlyph); }); });
}

TFigures ReadButtons() {
    const TBitmap glyph(BallPixels(kGlyphSide));
    const TBytes file = ButtonFormFile(glyph);
    const auto timeMaking = [](const auto& make) {
        // Declared outside the timed lambda, the form outlives the measurement, and its
        // destruction is not counted. The baseline builds the same form in code.
        std::unique_ptr<TForm> freedOffTheClock;
        return Time([&] { freedOffTheClock = make(); });
    };
    return Compare([&] { return timeMaking([&] { return ReadButtonForm(file); }); },
                   [&] { return timeMaking([&] { return CreateButtonForm(glyph); }); });
}

}  // namespace ryx::bench
