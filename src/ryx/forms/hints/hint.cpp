/*
 * Replaces the window class that the application uses for its hints, and measures and paints those
 * hints with the settings of one component. `SetEnabled` names the class in `HintWindowClass` and
 * then makes the application create its hint window again. That window looks up
 * `TRYXHint::Current` each time it is shown or painted, so changed settings show without another
 * call. Both `HintWindowClass` and `currentHint` are shared by the whole program, so the last
 * component enabled decides.
 */
#include <ryx/forms/hints/hint.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <cstdint>

namespace ryx {
namespace {

/// The one whose window draws. Cleared before it goes.
TRYXHint* currentHint = nullptr;

/// Room that `TRYXHintWindow` adds to the measured text on the right and at the bottom.
constexpr TSize kWindowMargin{6, 2};
/// How far the text lies inside the bevel.
constexpr int kTextIndent = 2;

}  // namespace

void TRYXCustomHint::Describe(TClassBuilder<TRYXCustomHint>& hint) {
    using T = TRYXCustomHint;
    hint.Declare("Color", &T::Color, &T::SetColor).Default(clInfoBk);
    hint.Declare("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
    hint.Declare("Font", &T::Font, &T::SetFont);
    hint.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    hint.Declare("MaxWidth", &T::MaxWidth, &T::SetMaxWidth).Default(-4);
}

TRYXCustomHint::TRYXCustomHint(const TInit& init) : TRYXComponent(init) {
    font_.SetName("MS Sans Serif");
    font_.SetSize(8);
    font_.SetColor(clInfoText);
}

// Done here and not in the constructor, where the virtual `SetEnabled` would not yet reach the
// override of a derived class.
void TRYXCustomHint::AfterConstruction() {
    Inherited::AfterConstruction();
    // A form file sets `Enabled` only when it is false, and `Loaded` applies the default.
    if (enabled_ && !(Owner() && Owner()->IsLoading())) SetEnabled(true);
}

void TRYXCustomHint::Loaded() {
    Inherited::Loaded();
    if (enabled_) SetEnabled(true);
}

const TClass& TRYXCustomHint::WindowClass() const {
    return THintWindow::Class();
}

void TRYXCustomHint::SetEnabled(bool enabled) {
    // Stored in a designer too, so that the property keeps its value there; only the application's
    // hints are left alone.
    enabled_ = enabled;
    if (IsDesigning()) return;
    HintWindowClass() = enabled ? &WindowClass() : &THintWindow::Class();
    // The application makes its hint window anew, of the class now named.
    const bool show = Application().ShowHint();
    // Flipped and put back, so `ShowHint` ends with the value it had, be it true or false.
    Application().SetShowHint(!show);
    Application().SetShowHint(show);
}

int TRYXCustomHint::TextWidthLimit() const {
    // In 64 bits: the lowest int has no opposite.
    const std::int64_t width = maxWidth_ < 0 ? Screen().Width() / -std::int64_t{maxWidth_} : maxWidth_;
    // On a screen 1920 wide, -4 gives 480 and 300 stays 300. 0 gives 1, as does -5000, whose
    // division yields 0.
    return static_cast<int>(std::max<std::int64_t>(width, 1));
}

void TRYXHint::Describe(TClassBuilder<TRYXHint>& hint) {
    using T = TRYXHint;
    hint.Publish("About", "Color", "Enabled", "Font", "Font3D", "MaxWidth");
    hint.Property("Bevel", &T::Bevel, &T::SetBevel).NoDefaultFor("StyleOuter");
}

TRYXHint::TRYXHint(const TInit& init) : TRYXCustomHint(init) {
    bevel_.SetStyleOuter(TRYXBevelStyle::bvLowered);
}

void TRYXHint::AfterConstruction() {
    // Thrown before the inherited call, so a second one that is refused never gets as far as
    // `SetEnabled`.
    if (IsDesigning() && RYXCheckForSameClass(Owner(), &Class(), true)) throw RYXEOneInstError(ClassName());
    Inherited::AfterConstruction();
}

void TRYXHint::BeforeDestruction() {
    // `HintWindowClass` is left as it is: without a current hint the window falls back to the
    // inherited look. Another enabled hint does not move up by itself.
    if (currentHint == this) currentHint = nullptr;
    Inherited::BeforeDestruction();
}

const TClass& TRYXHint::WindowClass() const {
    return TRYXHintWindow::Class();
}

TRYXHint* TRYXHint::Current() {
    return currentHint;
}

void TRYXHint::SetEnabled(bool enabled) {
    Inherited::SetEnabled(enabled);
    if (IsDesigning()) return;
    if (enabled) {
        // With A enabled and then B, B is current, and disabling A afterwards leaves B in
        // `currentHint`.
        currentHint = this;
    } else if (currentHint == this) {
        currentHint = nullptr;
    }
}

void TRYXHintWindow::Describe(TClassBuilder<TRYXHintWindow>&) {}

TRYXHintWindow::TRYXHintWindow(const TInit& init) : THintWindow(init) {
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
}

void TRYXHintWindow::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // Replaces the inherited style instead of adding to it, which drops the border. A disabled
    // window takes no mouse input.
    params.Style = WS_POPUP | WS_DISABLED;
}

void TRYXHintWindow::ActivateHint(const TRect& rect, const std::string& text) {
    const TRYXHint* hint = TRYXHint::Current();
    if (!hint) return Inherited::ActivateHint(rect, text);
    SetColor(hint->Color());
    TRYX3DCaption effect;
    // Measuring works on a copy and leaves the hint's own effect as it is.
    effect.Assign(hint->Font3D());
    // Measured at the origin, with the height open. Word break on and accelerators off have to
    // match the flags in `Paint`, or the text would not fit the window.
    TRect bounds = RYXDrawTextCalc(text, &effect, {0, 0, hint->TextWidthLimit(), 0}, hint->Font(),
                                   {.WordBreak = true, .ShowAccel = false}, hint->Bevel().GetBevelExtend());
    bounds = bounds.Moved(rect.TopLeft());
    // A text measured as 120 by 30 for a hint at (400, 300) ends up as (400, 300, 526, 332).
    bounds.Right += kWindowMargin.Width;
    bounds.Bottom += kWindowMargin.Height;
    Inherited::ActivateHint(bounds, text);
}

void TRYXHintWindow::Paint() {
    const TRYXHint* hint = TRYXHint::Current();
    // Asked again here, because the hint may have been disabled or destroyed since the window was
    // shown.
    if (!hint) return Inherited::Paint();
    TRect inner = hint->Bevel().PaintBevel(Canvas(), ClientRect(), false);
    // The indent uses up 2 by 2 of the 6 by 2 pixels that `ActivateHint` added, which leaves 4 on
    // the right and none at the bottom.
    inner.Left += kTextIndent;
    inner.Top += kTextIndent;
    Canvas().Brush().Set(hint->Color());
    Canvas().Font().Assign(hint->Font());
    RYXDrawTextExt(Canvas(), Caption(), &hint->Font3D(), inner, DT_WORDBREAK | DT_NOPREFIX,
                   {TRYXDrawTextStyle::dtEnabled});
}

}  // namespace ryx
