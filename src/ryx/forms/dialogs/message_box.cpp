/*
 * Builds a modal message box from scratch for each call, shows it and returns its modal result.
 * The public message methods translate their arguments and end in Execute, which makes the form,
 * lets AddText measure the text, lets AddButtons enlarge that size for the button row, and then
 * sizes, places and shows the form. That order matters, since each step works with the size that
 * the one before it left. The component itself holds settings only; the controls on the screen
 * belong to the form, which goes when Execute returns.
 */
#include <ryx/forms/dialogs/message_box.h>

#include <ryx/controls/graphic/labels/glyph_label.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/controls/back_panel.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <array>

namespace ryx {
namespace {

using enum TMsgDlgBtn;

// Buttons start 80 pixels apart, which leaves a gap of 5 after each one 75 wide. AddButtons
// reckons the row's width from the step alone, so the two have to change together.
constexpr int kButtonWidth = 75;
constexpr int kButtonStep = 80;
constexpr int kButtonTop = 5;
constexpr int kButtonPanelHeight = 40;
/// What the frame and the title bar add to the text's size, and to a size that is given.
constexpr TSize kTextFrame{10, 25};
constexpr TSize kBoxFrame{4, 20};

// A row of the table below. The caption is a pointer to the resource string, whose text is fetched
// only when a button is made.
struct TButtonKind {
    TMsgDlgBtn Button;
    const TResourceString* Caption;
    TModalResult Result;
};

/// The buttons in the order in which they are made, and the hints and titles counted. The Help button closes
/// nothing.
constexpr std::array kButtons{
    TButtonKind{mbOK, &SMsgDlgOK, mrOk},
    TButtonKind{mbCancel, &SMsgDlgCancel, mrCancel},
    TButtonKind{mbAbort, &SMsgDlgAbort, mrAbort},
    TButtonKind{mbRetry, &SMsgDlgRetry, mrRetry},
    TButtonKind{mbYes, &SMsgDlgYes, mrYes},
    TButtonKind{mbNo, &SMsgDlgNo, mrNo},
    TButtonKind{mbIgnore, &SMsgDlgIgnore, mrIgnore},
    TButtonKind{mbAll, &SMsgDlgAll, mrAll},
    TButtonKind{mbHelp, &SMsgDlgHelp, mrNone},
};

/// One of the system's icons, which are shared and never destroyed.
const char* IconOf(TMsgDlgType type) {
    switch (type) {
        // These names are integer resource identifiers in the guise of pointers: they may be
        // handed to LoadIconA, but not read as text.
        case TMsgDlgType::mtWarning: return IDI_EXCLAMATION;
        case TMsgDlgType::mtError: return IDI_HAND;
        case TMsgDlgType::mtInformation: return IDI_ASTERISK;
        case TMsgDlgType::mtConfirmation: return IDI_QUESTION;
        case TMsgDlgType::mtCustom: break;
    }
    return nullptr;
}

/// The bitmap stays empty for a message without an icon.
TBitmap GlyphOf(TMsgDlgType type, TColor background) {
    TBitmap bitmap;
    if (const char* name = IconOf(type)) {
        TIcon icon;
        // The null module makes LoadIconA look among the system's own icons.
        icon.SetHandle(LoadIconA(nullptr, name));
        RYXIcon2Bitmap(bitmap, icon, background);
    }
    return bitmap;
}

/// Every "%" doubled, so that `Format` gives the text back as it is.
std::string Literally(const std::string& text) {
    std::string literal;
    // The reserved size is a lower bound, as each "%" adds a character: "50% off" has 7 and
    // becomes "50%% off" with 8.
    literal.reserve(text.size());
    for (const char each : text) {
        literal += each;
        if (each == '%') literal += '%';
    }
    return literal;
}

// The result is a set, so the order within the braces has no effect on the row; AddButtons goes by
// kButtons. MB_OK and the types not listed here give the OK button alone, so the set is never
// empty and Execute does not fall back on Buttons.
TMsgDlgButtons ButtonsOfFlags(UINT flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL: return {mbOK, mbCancel};
        case MB_ABORTRETRYIGNORE: return {mbAbort, mbRetry, mbIgnore};
        case MB_YESNOCANCEL: return {mbYes, mbNo, mbCancel};
        case MB_YESNO: return {mbYes, mbNo};
        case MB_RETRYCANCEL: return {mbRetry, mbCancel};
        default: return {mbOK};
    }
}

// MB_ICONERROR and MB_ICONSTOP have the value of MB_ICONHAND, MB_ICONWARNING that of
// MB_ICONEXCLAMATION and MB_ICONINFORMATION that of MB_ICONASTERISK, so they are covered too.
// Without an icon flag the result is empty, and Execute takes DlgType.
std::optional<TMsgDlgType> TypeOfFlags(UINT flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONHAND: return TMsgDlgType::mtError;
        case MB_ICONQUESTION: return TMsgDlgType::mtConfirmation;
        case MB_ICONEXCLAMATION: return TMsgDlgType::mtWarning;
        case MB_ICONASTERISK: return TMsgDlgType::mtInformation;
        default: return std::nullopt;
    }
}

/// Windows counts the default button in its own order of the buttons, which for two kinds differs from the order in
/// which the box makes them (Cancel first). Only the two lower default bits count, as the box has no more than four
/// buttons to choose from.
int DefaultOfFlags(UINT flags) {
    // The mask leaves two bits, so the shift gives 0 to 3, which fits the arrays of four below.
    // MB_DEFBUTTON3, 0x200, gives 2.
    const int windowsIndex = static_cast<int>((flags & (MB_DEFBUTTON2 | MB_DEFBUTTON3 | MB_DEFBUTTON4)) >> 8);
    switch (flags & MB_TYPEMASK) {
        // Windows has Yes, No, Cancel where the box has Cancel, Yes, No. With MB_DEFBUTTON3 the
        // index 2 means Cancel and becomes 0; without a default flag the index 0 means Yes and
        // becomes 1. A 3 stays beyond the three buttons, so none is the default.
        case MB_YESNOCANCEL: return std::array{1, 2, 0, 3}[windowsIndex];
        // Windows puts Retry first, the box puts Cancel first, so the first two change places:
        // without a default flag 0 becomes 1, which is Retry.
        case MB_RETRYCANCEL: return std::array{1, 0, 2, 3}[windowsIndex];
        default: return windowsIndex;
    }
}

}  // namespace

// The defaults given for the plain fields equal the initial values in the class, such as 32 for
// Colors. Change one only together with the other.
void TRYXMessageBoxDlg::Describe(TClassBuilder<TRYXMessageBoxDlg>& box) {
    using T = TRYXMessageBoxDlg;
    box.Publish("About", "ImageList", "ImageIndex", "ListIndex");
    box.Property("DlgType", &T::DlgType, &T::SetDlgType).Default(TMsgDlgType::mtCustom);
    box.Property("Buttons", &T::Buttons, &T::SetButtons).Default(TMsgDlgButtons{mbOK});
    box.Property("Position", &T::Position, &T::SetPosition).Default(TRYXDlgPosition::bpCenter);
    box.Property("RelatePos", &T::RelatePos, &T::SetRelatePos).Default(TRYXDlgPosRel::brScreen);
    box.Property("BoxLeft", &T::BoxLeft, &T::SetBoxLeft).Default(0);
    box.Property("BoxTop", &T::BoxTop, &T::SetBoxTop).Default(0);
    box.Property("BoxWidth", &T::BoxWidth, &T::SetBoxWidth).Default(0);
    box.Property("BoxHeight", &T::BoxHeight, &T::SetBoxHeight).Default(0);
    box.Property("Color", &T::Color, &T::SetColor).Default(clBtnFace);
    box.Property("CaptionTitle", &T::CaptionTitle, &T::SetCaptionTitle);
    box.Property("CaptionFill", &T::CaptionFill, &T::SetCaptionFill).Default(false);
    box.Property("Colors", &T::Colors, &T::SetColors).Default(32);
    box.Property("CaptionFont", &T::CaptionFont, &T::SetCaptionFont);
    box.Property("CaptionFont3D", &T::CaptionFont3D, &T::SetCaptionFont3D);
    box.Property("CaptionAlignment", &T::CaptionAlignment, &T::SetCaptionAlignment).Default(TAlignment::taLeftJustify);
    box.Property("MessageFont", &T::MessageFont, &T::SetMessageFont);
    box.Property("MessageFont3D", &T::MessageFont3D, &T::SetMessageFont3D);
    box.Property("MessageAlignment", &T::MessageAlignment, &T::SetMessageAlignment);
    box.Property("ButtonFont", &T::ButtonFont, &T::SetButtonFont);
    box.Property("ButtonStyle", &T::ButtonStyle, &T::SetButtonStyle).Default(TRYXNormalButtonStyle::nbsAutoDetect);
    box.Property("ButtonTitles", &T::ButtonTitles, &T::SetButtonTitles);
    box.Property("Hints", &T::Hints, &T::SetHints);
    box.Property("ShowHints", &T::ShowHints, &T::SetShowHints).Default(false);
    box.Property("CustomGlyph", &T::CustomGlyph, &T::SetCustomGlyph).Default(false);
    box.Property("CustomGlyphImageList", &T::CustomGlyphImageList, &T::SetCustomGlyphImageList).Stored([](T& self) {
        return self.glyphLink_.IsStored();
    });
    box.Property("CustomGlyphListIndex", &T::CustomGlyphListIndex, &T::SetCustomGlyphListIndex).Default(0);
    box.Property("CustomGlyphImageIndex", &T::CustomGlyphImageIndex, &T::SetCustomGlyphImageIndex).Default(0);
    box.Property("PlayWave", &T::PlayWave, &T::SetPlayWave).Default(false);
    box.Property("WaveList", &T::WaveList, &T::SetWaveList);
    box.Property("WaveIndex", &T::WaveIndex, &T::SetWaveIndex).Default(0);
    box.Event("OnHelpClick", &T::OnHelpClick);
}

TRYXMessageBoxDlg::TRYXMessageBoxDlg(const TInit& init)
    : TRYXContainerComponent(init), glyphLink_(*this, {this, &TRYXMessageBoxDlg::GetChange}, "CustomGlyphInternal") {
    // Most setters of plain values, such as SetColor, only store them. Execute reads the settings
    // anew for each form, so a change shows in the next box and not in one that is already open.
    Watch(captionFont_, captionFont3D_, messageFont_, messageFont3D_, messageAlignment_, buttonFont_, buttonTitles_,
          hints_);
    waveLink_.OnChange = {this, &TRYXMessageBoxDlg::GetChange};
}

// RYXMessageBoxComponent reads this registration back, and through it the program's message
// routines find the box.
void TRYXMessageBoxDlg::AfterConstruction() {
    Inherited::AfterConstruction();
    RYXApplication().SetMsgBoxDlg(this);
}

void TRYXMessageBoxDlg::BeforeDestruction() {
    // Until another box is made, the messages go back to the platform's own dialogs.
    RYXApplication().SetMsgBoxDlg(nullptr);
    Inherited::BeforeDestruction();
}

void TRYXMessageBoxDlg::SetWaveList(TRYXWaveList* list) {
    if (list == WaveList()) return;
    // WaveList reads the list from the link's sender, so the link leaves the old list before it
    // joins the new one. A null list only detaches the link.
    if (WaveList()) WaveList()->UnRegisterChanges(waveLink_);
    if (list) list->RegisterChanges(waveLink_);
    GetChange(list);
}

// There is no upper limit here, so the index may be set before the list is filled or even
// assigned. WaveListEmpty checks it against the count when a box opens.
void TRYXMessageBoxDlg::SetWaveIndex(int index) {
    if (index < 0 || !SetField(waveIndex_, index)) return;
    if (WaveList()) GetChange(this);
}

// With three sounds the index 2 can be played, while 3 counts as empty because 3 <= 3. Execute has
// to ask this before it takes the item.
bool TRYXMessageBoxDlg::WaveListEmpty() const {
    return !WaveList() || WaveList()->Count() <= waveIndex_;
}

void TRYXMessageBoxDlg::HelpClick(TObject* sender) {
    auto* button = dynamic_cast<TWinControl*>(sender);
    // The context is read before the event fires, so nothing after the handler depends on the
    // button. A sender that is no window control counts as context 0, which opens no help.
    const int context = button ? button->HelpContext() : 0;
    if (!Fire(OnHelpClick, sender)) return;
    if (context > 0) Application().HelpContext(context);
}

// An index past the end gives an empty hint, so the list may be shorter than the row of buttons.
// The index must not be negative.
std::string TRYXMessageBoxDlg::HintAt(int index) const {
    return index < hints_.Count() ? hints_[index] : std::string();
}

// The styler starts disabled, and Execute enables it only for a filled caption, once the form has
// its final size and place.
TRYXFormStyler& TRYXMessageBoxDlg::AddStyler(TForm& form) const {
    auto& styler = form.Make<TRYXFormStyler>();
    styler.SetEnabled(false);
    styler.SetOptions({TRYXFormStyleOption::fsAdjustRect, TRYXFormStyleOption::fsUseDefaultFont,
                       TRYXFormStyleOption::fsUseFormCaption});
    styler.SetColors(colors_);
    styler.Font().Assign(captionFont_);
    styler.Font3D().Assign(captionFont3D_);
    styler.SetAlignment(captionAlignment_);
    return styler;
}

// The glyph, font, layout and text are all set before the label sizes itself, as they decide how
// much room it needs. The size returned includes the frame: a label of 200 by 32 gives 210 by 57.
TSize TRYXMessageBoxDlg::AddText(TForm& form, TWinControl& back, const std::string& text, TMsgDlgType type) {
    auto& glyphs = form.Make<TRYXBitmapList>();
    // With a custom glyph this list stays empty, and the label takes its image from
    // CustomGlyphImageList below.
    if (!customGlyph_) glyphs.Items(glyphs.Add()).SetBitmap(GlyphOf(type, color_));

    auto& label = form.Make<TRYXGlyphLabel>();
    label.SetParent(&back);
    label.Font().Assign(messageFont_);
    label.SetFont3D(messageFont3D_);
    // Measured while it still breaks lines only where the text does: the box is as wide as the widest line.
    label.SetCaption(text);
    label.SetTransparent(true);
    label.SetMultiLine(true);
    label.SetShowHint(showHints_);
    label.SetHint(HintAt(0));
    label.SetAlignment(messageAlignment_);
    if (customGlyph_) {
        label.SetImageList(CustomGlyphImageList());
        label.SetListIndex(CustomGlyphListIndex());
        label.SetImageIndex(CustomGlyphImageIndex());
    } else {
        label.SetImageList(&glyphs);
        label.SetListIndex(0);
        label.SetImageIndex(0);
    }
    label.SetAutoSize(true);

    const TSize size{label.Width() + kTextFrame.Width, label.Height() + kTextFrame.Height};
    // Only now, with the size taken, may the label fill the panel. Aligned earlier, it would be
    // measured while stretched to the panel, which at this point belongs to a form as large as the
    // screen.
    label.SetAlign(TAlign::alClient);
    label.SetAutoSize(false);
    return size;
}

// Takes the size of the text and enlarges it in place. The height grows by 40 for the row, and the
// width grows only if the buttons need more than the text.
void TRYXMessageBoxDlg::AddButtons(TForm& form, TWinControl& back, TMsgDlgButtons buttons, int defaultButton,
                                   int helpContext, TSize& size) {
    auto& row = form.Make<TRYXSimplePanel>();
    row.SetParent(&back);
    row.SetParentColor(true);
    row.SetTransparent(true);
    row.SetAlign(TAlign::alBottom);
    row.SetTop(size.Height);
    size.Height += kButtonPanelHeight;

    // The count goes through the same table as the loop below, so a button that the table does not
    // know takes no room and is not made.
    const auto count = static_cast<int>(
        std::ranges::count_if(kButtons, [&](const TButtonKind& kind) { return buttons.Contains(kind.Button); }));
    // For a text size of 210 by 57, two buttons need 170, so the width stays 210 and they start at
    // (210 - 160) / 2 = 25 and at 105. Three need 250, which becomes the width, and they start at
    // 5, 85 and 165.
    size.Width = std::max(size.Width, kButtonStep * count + kTextFrame.Width);
    int left = (size.Width - kButtonStep * count) / 2;
    int made = 0;
    for (const TButtonKind& kind : kButtons) {
        if (!buttons.Contains(kind.Button)) continue;
        auto& button = form.Make<TRYXButton>();
        button.SetParent(&row);
        // The number counts the buttons made, not the rows of the table. For Yes and No, 0 is Yes,
        // although Yes is the fifth row.
        if (made == defaultButton) {
            button.SetDefault(true);
            form.SetActiveControl(&button);
        }
        if (kind.Button == mbHelp) {
            // Callers pass -1 for no help context, which becomes 0 here, and HelpClick opens no
            // help for 0.
            button.SetHelpContext(std::max(helpContext, 0));
            button.OnClick = {this, &TRYXMessageBoxDlg::HelpClick};
        }
        // Titles go by place in the row, not by kind: with Yes, No and Cancel the first title
        // replaces the caption of Cancel. A list that is too short leaves the standard captions
        // for the rest.
        button.SetCaption(buttonTitles_.Count() > made ? buttonTitles_[made] : kind.Caption->Text());
        // Index 0 is the hint of the text, so the buttons' hints start at 1.
        button.SetHint(HintAt(made + 1));
        button.SetShowHint(showHints_);
        button.Font().Assign(buttonFont_);
        button.SetColor(clBtnFace);
        button.SetModalResult(kind.Result);
        button.SetStyle(buttonStyle_);
        button.SetBounds(left, kButtonTop, kButtonWidth, button.Height());
        left += kButtonStep;
        ++made;
    }
}

// The form must have its final size by now, since the position within the target depends on it.
void TRYXMessageBoxDlg::Place(TForm& form, int x, int y) const {
    TRect target = RYXDlgGetTargetRect(IsDesigning() ? TRYXDlgPosRel::brScreen : relatePos_);
    if (position_ == TRYXDlgPosition::bpCustom) {
        target.Left += boxLeft_;
        target.Top += boxTop_;
    }
    RYXPositionWindow(form.Handle(), target, position_, true);
    // The coordinates work one by one: 100 and -1 move only the left edge and keep the top that
    // the position gave.
    if (x >= 0) form.SetLeft(x);
    if (y >= 0) form.SetTop(y);
}

int TRYXMessageBoxDlg::Execute(const std::string& caption, const std::string& message, TRYXFormatArguments arguments,
                               TMsgDlgButtons buttons, std::optional<TMsgDlgType> type, int helpContext, int x, int y,
                               int defaultButton) {
    if (buttons.Empty()) buttons = buttons_;
    std::string title = caption.empty() ? captionTitle_ : caption;
    if (title.empty()) title = Application().Title();

    auto form = Create<TForm>();
    form->SetColor(color_);
    TRYXFormStyler& styler = AddStyler(*form);
    auto& back = form->Make<TRYXBackPanel>();
    back.SetParent(form.get());
    back.SetParentColor(true);
    back.SetAlign(TAlign::alClient);
    back.SetImageList(ImageList());
    back.SetListIndex(ListIndex());
    back.SetImageIndex(ImageIndex());

    form->SetCaption(title);
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->SetScaled(false);
    form->SetShowHint(showHints_);
    if (helpContext > 0) form->SetHelpContext(helpContext);
    // Room for the text to take the size that it needs.
    form->SetSize(Screen().Width(), Screen().Height());

    TSize size = AddText(*form, back, FormatList(message, arguments), type.value_or(dlgType_));
    // The set can still be empty here, when the Buttons property is empty too. The box then has no
    // button row, and its height is that of the text alone.
    if (!buttons.Empty()) AddButtons(*form, back, buttons, defaultButton, helpContext, size);
    // Width and height are chosen separately: a BoxWidth of 300 gives 304 while a BoxHeight of 0
    // still follows the content. A given size replaces the measured one even if the text needs
    // more.
    form->SetSize(boxWidth_ != 0 ? boxWidth_ + kBoxFrame.Width : size.Width,
                  boxHeight_ != 0 ? boxHeight_ + kBoxFrame.Height : size.Height);
    Place(*form, x, y);

    if (captionFill_) {
        styler.SetOptions(styler.Options().With(TRYXFormStyleOption::fsCheckSystemGradient));
        styler.SetEnabled(true);
    }
    // The sound has to start before ShowModal, which returns only when the box is closed.
    if (playWave_ && !WaveListEmpty()) WaveList()->Items(waveIndex_).Wave().Play();
    return form->ShowModal();
}

bool TRYXMessageBoxDlg::ShowMessage(const std::string& message) {
    // The single 0 is a filler argument: Literally has doubled each "%", so no placeholder asks
    // for it. The three -1 stand for no help context and no coordinates, and the last 0 makes the
    // OK button the default.
    Execute("", Literally(message), {0}, {mbOK}, dlgType_, -1, -1, -1, 0);
    return true;
}

// The message goes to Execute without Literally, so a percent sign that is meant as text has to be
// written as "%%".
bool TRYXMessageBoxDlg::ShowMessageFmt(const std::string& message, TRYXFormatArguments arguments) {
    Execute("", message, arguments, {mbOK}, dlgType_, -1, -1, -1, 0);
    return true;
}

int TRYXMessageBoxDlg::MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                                  int helpContext) {
    return Execute("", Literally(message), {0}, buttons, type, helpContext, -1, -1, 0);
}

int TRYXMessageBoxDlg::MessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                                     int helpContext, int x, int y) {
    return Execute("", Literally(message), {0}, buttons, type, helpContext, x, y, 0);
}

// An empty caption falls back as in Execute, to CaptionTitle and then to the application's title.
int TRYXMessageBoxDlg::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
    const int result = Execute(caption, Literally(text), {0}, ButtonsOfFlags(flags), TypeOfFlags(flags), -1, -1, -1,
                               DefaultOfFlags(flags));
    // Windows' button identifiers are the first seven modal results.
    return result >= IDOK && result <= IDNO ? result : 0;
}

}  // namespace ryx
