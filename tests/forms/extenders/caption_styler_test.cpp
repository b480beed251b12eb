/*
 * Drives a caption styler on a live form window and judges it by the pixels of the window's frame,
 * by the answers to window messages and by the handlers that run. The fixture makes the styler,
 * sets its mode and options, calls Init and then activates the form, so a test begins with an
 * active caption. Places come from the caption area computed for the window, and colours from a
 * snapshot of its frame at those places. Tests that loop over rows free the styler at the end of a
 * row, because the form lives on and the next row starts another one.
 */
#include <ryx/forms/extenders/caption_styler.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/system/caption_area.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFormStyleOption;
using enum TRYXPaintMode;
using enum TRYXCaptionFlag;

// Lacks fsInactiveGradient, so with these options the styler leaves an inactive caption to the
// system. With and Without give a changed set and leave this one as it is.
const TRYXFormStyleOptions kDefaultOptions{fsAdjustRect, fsUseDefaultFont, fsUseFormCaption, fsCheckSystemGradient};

/// A styler that is told which system it runs on.
class TStylerOn : public TRYXFormStyler {
    RYX_CLASS(TStylerOn, TRYXFormStyler)
    static void Describe(TClassBuilder<TStylerOn>&) {}

public:
    using TRYXFormStyler::TRYXFormStyler;

    // Both are read through the overrides below whenever the styler asks, so a test may still
    // change them after Init. The defaults describe a system on which fsCheckSystemGradient does
    // not stop the painting.
    bool Windows98 = false;
    int Depth = 32;

protected:
    bool IsWindows98Family() const override { return Windows98; }
    int ColorDepth() const override { return Depth; }
};

class CaptionStyler : public TFormTest {
protected:
    // An empty caption has no glyphs, so a pixel read inside the text area shows the background
    // and not a letter.
    CaptionStyler() { Form().SetCaption(""); }

    // Mode and options are in place before Init. The activation comes last, so that the styler is
    // already there when the caption is drawn as active.
    TStylerOn& Start(TRYXFormStyleOptions options = kDefaultOptions, TRYXPaintMode mode = pcControl) {
        styler_ = &Make<TStylerOn>();
        styler_->SetPaintMode(mode);
        styler_->SetOptions(options);
        styler_->Init();
        Activate(true);
        return *styler_;
    }

    // WM_NCACTIVATE makes the window draw its caption as active or inactive whichever window has
    // the foreground, so the tests don't depend on the focus.
    void Activate(bool active) { SendMessageA(Form().Handle(), WM_NCACTIVATE, active, 0); }

    // The buttons are left out by default, so the caption's right edge lies before them and its
    // last column shows the caption's own colour.
    TRYXCaptionArea Area(TRYXCaptionFlags flags = {ExcludeButtons}) {
        return RYXNCCalcDrawingArea(Form().Handle(), flags);
    }

    /// The pixel in the middle of the caption bar's height.
    TColor CaptionPixel(int x) {
        const TRect caption = Area().Caption;
        // Each call takes a new snapshot, so two calls around a change compare the frame before it
        // with the frame after it.
        return TSnapshot::OfFrame(Form()).At(x, (caption.Top + caption.Bottom) / 2);
    }

private:
    TStylerOn* styler_ = nullptr;
};

/// The colour as the screen shows it.
TColor Shown(TColor color) {
    // A system colour is an index with a flag, not an RGB value. It has to be resolved before it
    // can equal a pixel of a snapshot.
    return TColor(ColorToRGB(color));
}

/// The colour in which the styler draws an active caption's text by default.
TColor ActiveText() {
    // Black text would be lost on the gradient, which begins near black, so white takes its place.
    // Another colour is used as the system has it.
    return ColorToRGB(clCaptionText) == 0 ? clWhite : Shown(clCaptionText);
}

// The sum of the three channels, from 0 to 765. The tests call a pixel near black below a quarter
// of the caption colour's sum: for RGB(0, 0, 128) that is a sum below 32.
int Brightness(TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    return GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb);
}

TEST_F(CaptionStyler, PaintsAGradientFromBlackToTheCaptionColour) {
    struct TCase {
        bool Active;
        bool InactiveGradient;
        bool Painted;
        // The colour at the gradient's right end, which is also the measure for how dark its left
        // end has to be.
        TColor End;
    };
    for (const TCase& row : {TCase{true, false, true, clActiveCaption}, TCase{false, true, true, clInactiveCaption},
                             TCase{false, false, false, clInactiveCaption}}) {
        SCOPED_TRACE(testing::Message() << row.Active << row.InactiveGradient);
        auto& styler = Start(row.InactiveGradient ? kDefaultOptions.With(fsInactiveGradient) : kDefaultOptions);
        // Start has activated the form already, so the inactive rows see the caption change from
        // active to inactive, as it does in use.
        Activate(row.Active);
        const TRect caption = Area().Caption;
        const TRect text = Area().Text;
        // The text area begins where the icon ends, so this is the leftmost place at which the
        // gradient can be read.
        const TColor start = CaptionPixel(text.Left + 1);
        // Unpainted, the system's own caption shows, maybe with a gradient of its own.
        if (row.Painted) {
            // Right lies just past the rectangle, so the last column of the gradient is Right - 1.
            EXPECT_EQ(ColorToRGB(CaptionPixel(caption.Right - 1)), ColorToRGB(row.End));
        }
        // The first steps of the gradient are near black.
        EXPECT_EQ(Brightness(start) < Brightness(row.End) / 4, row.Painted);
        styler.Free();
    }
}

TEST_F(CaptionStyler, RepaintsThroughTheSystemWhenItStopsPainting) {
    auto& styler = Start();
    const TRect text = Area().Text;
    EXPECT_LT(Brightness(CaptionPixel(text.Left + 1)), Brightness(clActiveCaption) / 4);
    // Nothing forces a painting between this call and the next reading, so the setter itself has
    // to get the frame redrawn.
    styler.SetPaintMode(pcNone);
    EXPECT_GE(Brightness(CaptionPixel(text.Left + 1)), Brightness(clActiveCaption) / 4);
    // Painting is switched on again first, so that disabling starts from a styled caption and not
    // from the system's.
    styler.SetPaintMode(pcControl);
    styler.SetEnabled(false);
    EXPECT_GE(Brightness(CaptionPixel(text.Left + 1)), Brightness(clActiveCaption) / 4);
}

TEST_F(CaptionStyler, WithoutTheFormsCaptionItHoldsTheTextAndGivesItBack) {
    Form().SetCaption("Styled");
    auto& styler = Start(kDefaultOptions.Without(fsUseFormCaption));
    EXPECT_EQ(styler.Caption(), "Styled");
    // The window keeps a single blank while the styler holds the real text. The messages below
    // must tell of that blank as well.
    EXPECT_EQ(Form().Caption(), " ");
    HWND window = Form().Handle();
    EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), 1);
    struct TCase {
        WPARAM Room;
        LRESULT Result;
        std::string Text;
    };
    // Room counts the closing null, as WM_GETTEXT does: 2 just holds the blank and its null, while
    // 1 holds the null alone, so the result is 0 characters.
    for (const TCase& row : {TCase{10, 1, " "}, TCase{2, 1, " "}, TCase{1, 0, ""}}) {
        // Eleven x's and a null. The character at index Room, which is 10, 2 or 1, stays an x
        // unless more than Room characters are written.
        char buffer[12] = "xxxxxxxxxxx";
        EXPECT_EQ(SendMessageA(window, WM_GETTEXT, row.Room, reinterpret_cast<LPARAM>(buffer)), row.Result);
        EXPECT_EQ(std::string(buffer), row.Text);
        EXPECT_EQ(buffer[row.Room], 'x') << "written past the room given";
    }
    // With no room there is no buffer either, so the answer has to come without a write through
    // the null pointer.
    EXPECT_EQ(SendMessageA(window, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(nullptr)), 0);

    styler.SetEnabled(false);
    EXPECT_EQ(Form().Caption(), "Styled");
    // The six letters of "Styled": the length is that of the form's own text again, not of the
    // blank.
    EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), 6);
    styler.SetEnabled(true);
    EXPECT_EQ(Form().Caption(), " ");
    // The styler is enabled and holds the text at this point, so its end alone must give the text
    // back.
    styler.Free();
    EXPECT_EQ(Form().Caption(), "Styled");
}

TEST_F(CaptionStyler, LeavesAWindows98GradientAloneAboveTwoHundredAndFiftySixColours) {
    struct TCase {
        bool Windows98;
        int Depth;
        bool Check;
        int Paintings;
    };
    // Just the first row stays unpainted, as it meets all three conditions: the Windows 98 family,
    // more than 256 colours and the check switched on. A depth of 8 bits is exactly 256 colours
    // and still gets the styler's painting.
    for (const TCase& row :
         {TCase{true, 16, true, 0}, TCase{true, 8, true, 1}, TCase{false, 32, true, 1}, TCase{true, 16, false, 1}}) {
        SCOPED_TRACE(testing::Message() << row.Windows98 << " " << row.Depth << " " << row.Check);
        auto& styler = Start(row.Check ? kDefaultOptions : kDefaultOptions.Without(fsCheckSystemGradient), pcOwnerDraw);
        // System and depth are set after Start, and the counter and handler after them, so
        // paintings during Start are not counted and ForceNCPaint alone decides the result.
        styler.Windows98 = row.Windows98;
        styler.Depth = row.Depth;
        int paintings = 0;
        styler.OnPaint = [&](TObject*, TCanvas&, const TRect&) { ++paintings; };
        styler.ForceNCPaint();
        EXPECT_EQ(paintings, row.Paintings);
        styler.Free();
    }
}

TEST_F(CaptionStyler, HandsTheCaptionBarToOnPaintAndIgnoresRepaintsMeanwhile) {
    auto& styler = Start(kDefaultOptions, pcOwnerDraw);
    std::vector<TRect> areas;
    styler.OnPaint = [&](TObject* sender, TCanvas& canvas, const TRect& dest) {
        EXPECT_EQ(sender, &styler);
        areas.push_back(dest);
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(TRect(0, 0, 2000, 2000));  // the clip keeps it to the caption bar
        // Asks for another painting from within a painting. If it were heeded, the handler would
        // call itself again and again; the single area asserted below shows that it is ignored.
        styler.PaintTitleBar(true);
    };
    styler.ForceNCPaint();
    ASSERT_EQ(areas.size(), 1U);
    // With fsAdjustRect the handler's rectangle begins after the icon. Without it, as at the end
    // of this test, it is the caption with the icon's place included.
    const TRect caption = Area({ExcludeButtons, ExcludeIcon}).Caption;
    EXPECT_EQ(areas[0], caption);
    const TSnapshot frame = TSnapshot::OfFrame(Form());
    EXPECT_EQ(frame.At(caption.Left + 1, caption.Top + 1), clRed);
    // One pixel below the caption bar, well within the 2000 by 2000 rectangle that was filled, so
    // only the clip can have kept the red away.
    EXPECT_NE(frame.At(caption.Left + 1, caption.Bottom + 1), clRed);

    areas.clear();
    styler.SetColors(100);
    EXPECT_TRUE(areas.empty()) << "the steps count only for the styler's own gradient";
    styler.SetAlignment(TAlignment::taCenter);
    EXPECT_EQ(areas.size(), 1U);
    styler.SetOptions(kDefaultOptions.Without(fsAdjustRect));
    ASSERT_EQ(areas.size(), 2U);
    EXPECT_EQ(areas[1], Area().Caption);
}

TEST_F(CaptionStyler, GivesTheTextsPlaceAndColourToOnCaptionPaint) {
    const TColor white = clWhite;
    struct TCase {
        TRYXFormStyleOptions Options;
        bool Active;
        COLORREF Caption;  ///< The system's caption text colour meanwhile.
        TColor Expected;
    };
    const COLORREF system = GetSysColor(COLOR_CAPTIONTEXT);
    // The system's colours belong to the whole desktop. The guard puts this one back even when a
    // failed ASSERT leaves the test early.
    const TFinally restore([system] {
        const int element = COLOR_CAPTIONTEXT;
        SetSysColors(1, &element, &system);
    });
    const TRYXFormStyleOptions event{fsDrawCaptionEvent, fsUseFormCaption};
    // The rows in turn: the system's colour is used, black gives way to white, fsUseFontColor
    // brings in the font's red, fsUseDefaultFont overrules that red, and an inactive form takes
    // the inactive text colour whatever the font says.
    for (const TCase& row : {
             TCase{event, true, RGB(0, 0, 255), clBlue},
             TCase{event, true, RGB(0, 0, 0), white},
             TCase{event.With(fsUseFontColor), true, RGB(0, 0, 255), clRed},
             TCase{event.With(fsUseFontColor).With(fsUseDefaultFont), true, RGB(0, 0, 255), clBlue},
             TCase{event.With(fsUseFontColor).With(fsInactiveGradient), false, RGB(0, 0, 255), clInactiveCaptionText},
         }) {
        SCOPED_TRACE(testing::Message() << row.Options.Bits() << " " << row.Active);
        const int element = COLOR_CAPTIONTEXT;
        SetSysColors(1, &element, &row.Caption);
        auto& styler = Start(row.Options);
        styler.Font().SetColor(clRed);
        std::vector<std::pair<TRect, COLORREF>> calls;
        styler.OnCaptionPaint = [&](TObject*, TCanvas& canvas, const TRect& dest) {
            calls.emplace_back(dest, ColorToRGB(canvas.Font().Color()));
        };
        Activate(row.Active);
        // Activating may paint too, with the handler already attached. Clearing here leaves the
        // one call that ForceNCPaint has to make.
        calls.clear();
        styler.ForceNCPaint();
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].first, Area().Text);
        EXPECT_EQ(calls[0].second, ColorToRGB(row.Expected));
        styler.Free();
    }
}

TEST_F(CaptionStyler, TakesTheSystemsCaptionFontOrInTheOldLookItsSystemFont) {
    auto& styler = Start(TRYXFormStyleOptions{fsUseDefaultFont, fsDrawCaptionEvent, fsUseFormCaption});
    std::vector<LOGFONTA> fonts;
    styler.OnCaptionPaint = [&](TObject*, TCanvas& canvas, const TRect&) { fonts.push_back(canvas.Font().LogFont()); };
    styler.ForceNCPaint();
    const bool newLook = NewStyleControls();
    // NewStyleControls gives a reference to a setting shared by the whole program, so it is put
    // back when the test ends, however it ends.
    const TFinally restore([newLook] { NewStyleControls() = newLook; });
    NewStyleControls() = false;
    styler.ForceNCPaint();
    ASSERT_EQ(fonts.size(), 2U);

    NONCLIENTMETRICSA metrics{};
    // The call fails unless the structure states its own size.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    EXPECT_STREQ(fonts[0].lfFaceName, metrics.lfCaptionFont.lfFaceName);
    EXPECT_EQ(fonts[0].lfWeight, FW_BOLD);
    LOGFONTA system{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system);
    EXPECT_STREQ(fonts[1].lfFaceName, system.lfFaceName);
    // A positive lfHeight is the height of the character cell, so the old look's font fills the
    // text area from top to bottom.
    EXPECT_EQ(fonts[1].lfHeight, Area().Text.Height());
    EXPECT_EQ(fonts[1].lfWeight, FW_BOLD);
}

TEST_F(CaptionStyler, TakesTheCaptionOverOrGivesItBackWhenTheOptionChanges) {
    Form().SetCaption("Styled");
    auto& styler = Start();
    styler.SetOptions(kDefaultOptions.Without(fsUseFormCaption));
    EXPECT_EQ(styler.Caption(), "Styled");
    EXPECT_EQ(Form().Caption(), " ");
    // The form's own caption is a blank by now. Were the text taken over again at a painting, that
    // blank would replace the one held.
    styler.ForceNCPaint();
    EXPECT_EQ(styler.Caption(), "Styled") << "a painting keeps the text held";
    styler.SetOptions(kDefaultOptions);
    EXPECT_EQ(Form().Caption(), "Styled");
    EXPECT_EQ(SendMessageA(Form().Handle(), WM_GETTEXTLENGTH, 0, 0), 6);

    styler.SetEnabled(false);
    // The option changes while the styler is disabled, so the text is taken over later, when the
    // styler is enabled.
    styler.SetOptions(kDefaultOptions.Without(fsUseFormCaption));
    EXPECT_EQ(Form().Caption(), "Styled") << "a disabled styler holds nothing";
    styler.SetEnabled(true);
    EXPECT_EQ(Form().Caption(), " ");
    styler.Free();
    EXPECT_EQ(Form().Caption(), "Styled");
}

TEST_F(CaptionStyler, KeepsItsGradientWhenTheFormsCaptionChanges) {
    Start();
    const int nearBlack = Brightness(clActiveCaption) / 4;
    const TRect text = Area().Text;
    ASSERT_LT(Brightness(CaptionPixel(text.Left + 1)), nearBlack);
    // Blanks: no glyph covers the gradient.
    Form().SetCaption("   ");
    // The system draws the caption itself when a window's text is set, which would cover the
    // gradient, so the styler has to paint again after it.
    EXPECT_LT(Brightness(CaptionPixel(text.Left + 1)), nearBlack);
}

TEST_F(CaptionStyler, TakesTheIconFromAFreshFrameWhenASettingChanges) {
    struct TCase {
        const char* Name;
        std::function<void(TRYXFormStyler&)> Change;
    };
    for (const TCase& row : {
             TCase{"options", [](TRYXFormStyler& styler) { styler.SetOptions(kDefaultOptions.With(fsUseFontColor)); }},
             TCase{"paint mode",
                   [](TRYXFormStyler& styler) {
                       // Passing through pcNone hands the frame to the system, and pcControl then
                       // starts the styler's painting afresh.
                       styler.SetPaintMode(pcNone);
                       styler.SetPaintMode(pcControl);
                   }},
         }) {
        SCOPED_TRACE(row.Name);
        auto& styler = Start();
        const TRect area = Area().Caption;
        const TRect icon(area.Left, area.Top, Area().Text.Left, area.Bottom);
        // Without an icon the two parts compared below would be empty, and equal whatever the
        // styler did.
        ASSERT_FALSE(icon.Empty());
        const TSnapshot clean = TSnapshot::OfFrame(Form()).Part(icon);
        {
            // Something drawn over the icon's place since the system last painted the frame.
            const TWindowDC dc(Form().Handle());
            // The device context lives no longer than this block, so it is released before the
            // setting changes.
            TCanvas canvas(dc);
            canvas.Brush().SetColor(clLime);
            canvas.FillRect(icon);
        }
        row.Change(styler);
        // Had the styler copied the icon from what the screen showed, the lime would still be
        // here.
        EXPECT_EQ(TSnapshot::OfFrame(Form()).Part(icon), clean);
        styler.Free();
    }
}

TEST_F(CaptionStyler, GivesBackTheInactiveLookOfAnInactiveForm) {
    Activate(false);
    const TRect text = Area().Text;
    // Measured before a styler exists, as the look that both ways of switching off must bring
    // back.
    const TColor unstyled = CaptionPixel(text.Left + 1);
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "no painting");
        auto& styler = Start(kDefaultOptions.With(fsInactiveGradient));
        Activate(false);
        // If the styled caption looked like the unstyled one here, the comparison after switching
        // off would prove nothing.
        ASSERT_NE(CaptionPixel(text.Left + 1), unstyled);
        if (disable) {
            styler.SetEnabled(false);
        } else {
            styler.SetPaintMode(pcNone);
        }
        EXPECT_EQ(CaptionPixel(text.Left + 1), unstyled);
        styler.Free();
    }
}

TEST_F(CaptionStyler, ShowsTheCaptionItHoldsOnAnInactiveForm) {
    Form().SetCaption("Held");
    // fsInactiveGradient is not set, yet the styler still has to draw the text on an inactive
    // form, as the window itself has no more than a blank to show.
    auto& styler = Start(kDefaultOptions.Without(fsUseFormCaption));
    const TRect caption = Area().Caption;
    const TRect icon(caption.Left, caption.Top, Area().Text.Left, caption.Bottom);
    const auto inked = [this] {
        return TSnapshot::OfFrame(Form()).Part(Area().Text).Count(Shown(clInactiveCaptionText)) > 0;
    };
    Activate(false);
    EXPECT_TRUE(inked()) << "deactivated";
    const TSnapshot deactivated = TSnapshot::OfFrame(Form()).Part(icon);
    // Reaches the styler by the painting of the frame, where the deactivation above came by
    // WM_NCACTIVATE. Both ways must show the text and the same icon.
    RedrawWindow(Form().Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(inked()) << "frame painted";
    const TSnapshot repainted = TSnapshot::OfFrame(Form()).Part(icon);

    // The icon as the system draws it for the inactive form with its blank text, not one taken from the active
    // caption.
    styler.Free();
    // Gives the form the blank that it had while the styler held the text, so that the system
    // draws the icon under equal conditions.
    Form().SetCaption(" ");
    Activate(false);
    const TSnapshot unstyled = TSnapshot::OfFrame(Form()).Part(icon);
    EXPECT_EQ(deactivated, unstyled);
    EXPECT_EQ(repainted, unstyled);
}

TEST_F(CaptionStyler, DrawsTheTextWhereAndHowItIsAsked) {
    using enum TAlignment;
    struct TCase {
        const char* Name;
        TRYXFormStyleOptions Options;
        TAlignment Alignment = taLeftJustify;
        bool Active = true;
        TRYXPaintMode Mode = pcControl;
        TRYXThreeDStyle Effect = TRYXThreeDStyle::tdNone;
        int Ink = 1;     ///< Whether pixels of the text's colour are expected: 1 yes, 0 none.
        int Shadow = 0;  ///< The same for the 3D effect's shadow colour.
    };
    // Font3D shows its effect with the styler's own font and not with the default one, so the
    // shadow rows need a set without fsUseDefaultFont.
    const TRYXFormStyleOptions own = kDefaultOptions.Without(fsUseDefaultFont);
    const TRYXFormStyleOptions held = kDefaultOptions.Without(fsUseFormCaption);
    for (const TCase& row : {
             TCase{"left", kDefaultOptions, taLeftJustify},
             TCase{"right", kDefaultOptions, taRightJustify},
             TCase{"centre", kDefaultOptions, taCenter},
             TCase{"own font, plain", own, taLeftJustify, true, pcControl, TRYXThreeDStyle::tdNone, 1, 0},
             TCase{"own font, shadow", own, taLeftJustify, true, pcControl, TRYXThreeDStyle::tdRaisedShadow, 1, 1},
             TCase{"default font ignores the effect", kDefaultOptions, taLeftJustify, true, pcControl,
                   TRYXThreeDStyle::tdRaisedShadow, 1, 0},
             TCase{"held, inactive", held, taLeftJustify, false},
             TCase{"owner-drawn without a handler", kDefaultOptions, taLeftJustify, true, pcOwnerDraw,
                   TRYXThreeDStyle::tdNone, 0},
         }) {
        SCOPED_TRACE(row.Name);
        Form().SetCaption("Hello");
        auto& styler = Start(row.Options, row.Mode);
        styler.SetAlignment(row.Alignment);
        styler.Font3D().SetStyle(row.Effect);
        // Colour and depth are set in each row, so a row without lime shows that the effect is off
        // or ignored, not that it lacked a colour.
        styler.Font3D().SetShadowColor(clLime);
        styler.Font3D().SetShadowDepth(2);
        // The system's own caption is covered, so that only the styler's text can show.
        styler.OnPaint = [](TObject*, TCanvas& canvas, const TRect& dest) {
            canvas.Brush().SetColor(clBlack);
            canvas.FillRect(dest);
        };
        Activate(row.Active);
        styler.ForceNCPaint();
        const TRect text = Area().Text;
        const TSnapshot shown = TSnapshot::OfFrame(Form()).Part(text);
        const TColor ink = row.Active ? ActiveText() : Shown(clInactiveCaptionText);
        EXPECT_EQ(shown.Count(ink) > 0, row.Ink == 1);
        EXPECT_EQ(shown.Count(clLime) > 0, row.Shadow == 1);
        if (row.Ink == 1) {
            // The bounds count from the left edge of the part cut out, so half the text area's
            // width is the middle to compare them with.
            const TRect bounds = shown.BoundsOf(ink);
            const int middle = text.Width() / 2;
            switch (row.Alignment) {
                case taLeftJustify: EXPECT_LT(bounds.Right, middle); break;
                case taRightJustify: EXPECT_GT(bounds.Left, middle); break;
                // The ink of the letters does not fill their cells evenly, hence the few pixels
                // allowed.
                case taCenter: EXPECT_NEAR((bounds.Left + bounds.Right) / 2, middle, 4); break;
            }
        }
        styler.Free();
        Form().SetCaption("");
    }
}

TEST_F(CaptionStyler, InTheOldLookUsesTheSystemFontAndLeavesAnIconicFormAlone) {
    const TScopedValue oldLook(NewStyleControls(), false);
    auto& styler = Start(kDefaultOptions.With(fsDrawCaptionEvent));
    int height = 0;
    int paintings = 0;
    styler.OnCaptionPaint = [&](TObject*, TCanvas& canvas, const TRect&) {
        ++paintings;
        height = canvas.Font().Height();
    };
    styler.ForceNCPaint();
    EXPECT_EQ(paintings, 1);
    // A font's height may be negative, so the size is compared without its sign.
    EXPECT_EQ(std::abs(height), Area().Text.Height());

    ShowWindow(Form().Handle(), SW_MINIMIZE);
    // Minimizing may cause paintings of its own, so the count starts again after it.
    paintings = 0;
    styler.ForceNCPaint();
    EXPECT_EQ(paintings, 0);
    ShowWindow(Form().Handle(), SW_RESTORE);
}

TEST(CaptionStylerInDesigner, IsTheOnlyOneOnItsForm) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    form->Make<TRYXFormStyler>();
    EXPECT_THROW(form->Make<TRYXFormStyler>(), RYXEOneInstError);
    // The second one threw while it was being made and must not stay behind among the form's
    // components.
    EXPECT_EQ(form->Components().size(), 1U);
}

}  // namespace
}  // namespace ryx::test
