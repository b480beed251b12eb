#pragma once

#include <ryx/controls/graphic/buttons/push_button.h>
#include <ryx/foundation/containers/wave_list.h>
#include <ryx/foundation/controls/container_component.h>
#include <ryx/foundation/core/placement.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/message_dialog.h>

#include <initializer_list>
#include <optional>
#include <string>

namespace ryx {

class TRYXFormStyler;

/// The arguments of a message's placeholders, as `FormatList` takes them.
using TRYXFormatArguments = std::initializer_list<TFormatArgument>;

/// Shows messages in a box that it builds afresh for each call: a caption that can be painted as a gradient, a
/// background tiled with an image of `ImageList`, the icon of the kind of message (or a glyph of its own) beside the
/// text, a row of the library's buttons and, if wanted, a sound. The box is modal and gives the modal result of the
/// button that closed it; its title bar closes it with `mrCancel`, and it has no button that Esc presses.
///
/// The latest one made serves the message routines (`RYXShowMessage` and the others) of the whole program.
///
/// The images of `ImageList` and of `CustomGlyphImageList` are not owned. A list of `RYXContainer` is stored as
/// "Internal" and "CustomGlyphInternal".
class RYX_API TRYXMessageBoxDlg : public TRYXContainerComponent {
    RYX_CLASS(TRYXMessageBoxDlg, TRYXContainerComponent)
    static void Describe(TClassBuilder<TRYXMessageBoxDlg>&);

public:
    explicit TRYXMessageBoxDlg(const TInit& init);

    /// The kind of message, and the buttons, of a call that names none.
    TMsgDlgType DlgType() const { return dlgType_; }
    void SetDlgType(TMsgDlgType type) { dlgType_ = type; }
    TMsgDlgButtons Buttons() const { return buttons_; }
    void SetButtons(TMsgDlgButtons buttons) { buttons_ = buttons; }

    /// Where the box stands in the rectangle that `RelatePos` names. Only `bpCustom` moves it by `BoxLeft` and
    /// `BoxTop` from that rectangle's corner.
    TRYXDlgPosition Position() const { return position_; }
    void SetPosition(TRYXDlgPosition position) { position_ = position; }
    TRYXDlgPosRel RelatePos() const { return relatePos_; }
    void SetRelatePos(TRYXDlgPosRel relative) { relatePos_ = relative; }
    int BoxLeft() const { return boxLeft_; }
    void SetBoxLeft(int left) { boxLeft_ = left; }
    int BoxTop() const { return boxTop_; }
    void SetBoxTop(int top) { boxTop_ = top; }
    /// 0 sizes the box to its content; any other value makes it that much wider than 4, or higher than 20, pixels.
    int BoxWidth() const { return boxWidth_; }
    void SetBoxWidth(int width) { boxWidth_ = width; }
    int BoxHeight() const { return boxHeight_; }
    void SetBoxHeight(int height) { boxHeight_ = height; }

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    /// The caption of a call that gives none. When it is empty too, the application's title is shown.
    const std::string& CaptionTitle() const { return captionTitle_; }
    void SetCaptionTitle(const std::string& title) { captionTitle_ = title; }
    /// Whether the title bar is painted as a gradient of `Colors` steps, in `CaptionFont`.
    bool CaptionFill() const { return captionFill_; }
    void SetCaptionFill(bool fill) { captionFill_ = fill; }
    int Colors() const { return colors_; }
    void SetColors(int colors) { colors_ = colors; }
    TFont& CaptionFont() { return captionFont_; }
    const TFont& CaptionFont() const { return captionFont_; }
    void SetCaptionFont(const TFont& font) { captionFont_.Assign(font); }
    TRYX3DCaption& CaptionFont3D() { return captionFont3D_; }
    const TRYX3DCaption& CaptionFont3D() const { return captionFont3D_; }
    void SetCaptionFont3D(const TRYX3DCaption& effect) { captionFont3D_.Assign(effect); }
    TAlignment CaptionAlignment() const { return captionAlignment_; }
    void SetCaptionAlignment(TAlignment alignment) { captionAlignment_ = alignment; }

    TFont& MessageFont() { return messageFont_; }
    const TFont& MessageFont() const { return messageFont_; }
    void SetMessageFont(const TFont& font) { messageFont_.Assign(font); }
    TRYX3DCaption& MessageFont3D() { return messageFont3D_; }
    const TRYX3DCaption& MessageFont3D() const { return messageFont3D_; }
    void SetMessageFont3D(const TRYX3DCaption& effect) { messageFont3D_.Assign(effect); }
    /// How the glyph and the text stand together.
    TRYXGlyphTextLayout& MessageAlignment() { return messageAlignment_; }
    const TRYXGlyphTextLayout& MessageAlignment() const { return messageAlignment_; }
    void SetMessageAlignment(const TRYXGlyphTextLayout& layout) { messageAlignment_.Assign(layout); }

    TFont& ButtonFont() { return buttonFont_; }
    const TFont& ButtonFont() const { return buttonFont_; }
    void SetButtonFont(const TFont& font) { buttonFont_.Assign(font); }
    TRYXNormalButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TRYXNormalButtonStyle style) { buttonStyle_ = style; }
    /// Captions in place of the standard ones, in the order in which the buttons are made: OK, Cancel, Abort, Retry,
    /// Yes, No, Ignore, All, Help, each only when the box has it.
    TStringList& ButtonTitles() { return buttonTitles_; }
    const TStringList& ButtonTitles() const { return buttonTitles_; }
    void SetButtonTitles(const TStrings& titles) { buttonTitles_.Assign(titles); }
    /// The hint of the text, then those of the buttons in the order in which they are made.
    TStringList& Hints() { return hints_; }
    const TStringList& Hints() const { return hints_; }
    void SetHints(const TStrings& hints) { hints_.Assign(hints); }
    bool ShowHints() const { return showHints_; }
    void SetShowHints(bool show) { showHints_ = show; }

    /// Whether the glyph beside the text comes from `CustomGlyphImageList` rather than from the kind of message.
    bool CustomGlyph() const { return customGlyph_; }
    void SetCustomGlyph(bool custom) { customGlyph_ = custom; }
    TRYXCustomImageList* CustomGlyphImageList() const { return glyphLink_.List(); }
    void SetCustomGlyphImageList(TRYXCustomImageList* list) {
        if (list != CustomGlyphImageList()) glyphLink_.SetList(list);
    }
    /// A negative index is ignored.
    int CustomGlyphListIndex() const { return glyphLink_.ListIndex(); }
    void SetCustomGlyphListIndex(int index) { glyphLink_.SetListIndex(index); }
    int CustomGlyphImageIndex() const { return glyphLink_.ImageIndex(); }
    void SetCustomGlyphImageIndex(int index) { glyphLink_.SetImageIndex(index); }

    /// Whether the sound of item `WaveIndex` of `WaveList` plays as the box opens. It does not wait for the end.
    bool PlayWave() const { return playWave_; }
    void SetPlayWave(bool play) { playWave_ = play; }
    /// Not owned, and dropped when it is freed.
    TRYXWaveList* WaveList() const { return static_cast<TRYXWaveList*>(waveLink_.Sender()); }
    void SetWaveList(TRYXWaveList* list);
    /// A negative index is ignored.
    int WaveIndex() const { return waveIndex_; }
    void SetWaveIndex(int index);

    /// Builds the box and shows it; returns the modal result, as an integer. The message is `Format`ted with the
    /// arguments; a placeholder that they do not fit raises `EConvertError`, and shows nothing.
    ///
    /// An empty caption, no type and no buttons take `CaptionTitle`, `DlgType` and `Buttons`. The button that was
    /// made `defaultButton`-th (from 0) is pressed by Enter and has the focus; a number beyond them makes none the
    /// default. A help context above 0 is shown by F1 and by the Help button; the Help button also fires
    /// `OnHelpClick`, and does not close the box. A coordinate of 0 or more puts the box's left or top edge there on
    /// the screen, in place of where `Position` would put it.
    int Execute(const std::string& caption, const std::string& message, TRYXFormatArguments arguments,
                TMsgDlgButtons buttons, std::optional<TMsgDlgType> type, int helpContext, int x, int y,
                int defaultButton);

    /// These show the text exactly as it is given: a "%" in it is no placeholder.
    bool ShowMessage(const std::string& message);
    int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
    int MessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x,
                      int y);
    /// As Windows' own: `flags` choose the buttons (`MB_YESNOCANCEL`, ...), the icon (`MB_ICONWARNING`, ...) and the
    /// default button (`MB_DEFBUTTON2`, ... counting in Windows' order of the buttons). Returns `IDOK` to `IDNO`, or 0
    /// when no button closed the box. The buttons stand in the box's own order.
    int MessageBox(const std::string& text, const std::string& caption, UINT flags);

    /// Formats the message with the arguments.
    bool ShowMessageFmt(const std::string& message, TRYXFormatArguments arguments);

    /// Whether there is no image at (`CustomGlyphListIndex`, `CustomGlyphImageIndex`) of `CustomGlyphImageList`.
    bool CustomGlyphIMLEmpty() const { return glyphLink_.Empty(); }
    /// Whether `WaveList` has no item `WaveIndex`.
    bool WaveListEmpty() const;

    /// Fires with the Help button as the sender.
    TNotifyEvent OnHelpClick;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    std::string HintAt(int index) const;
    /// The parts of the box, which its form owns. `AddText` returns the size that the text needs, and `AddButtons`
    /// adds what the row takes.
    TRYXFormStyler& AddStyler(TForm& form) const;
    TSize AddText(TForm& form, TWinControl& back, const std::string& text, TMsgDlgType type);
    void AddButtons(TForm& form, TWinControl& back, TMsgDlgButtons buttons, int defaultButton, int helpContext,
                    TSize& size);
    void Place(TForm& form, int x, int y) const;
    void HelpClick(TObject* sender);

    TRYXImageLink glyphLink_;
    TRYXChangeLink waveLink_;
    TFont captionFont_;
    TRYX3DCaption captionFont3D_;
    TFont messageFont_;
    TRYX3DCaption messageFont3D_;
    TRYXGlyphTextLayout messageAlignment_;
    TFont buttonFont_;
    TStringList buttonTitles_;
    TStringList hints_;
    std::string captionTitle_;
    TMsgDlgType dlgType_ = TMsgDlgType::mtCustom;
    TMsgDlgButtons buttons_{TMsgDlgBtn::mbOK};
    TRYXDlgPosition position_ = TRYXDlgPosition::bpCenter;
    TRYXDlgPosRel relatePos_ = TRYXDlgPosRel::brScreen;
    int boxLeft_ = 0;
    int boxTop_ = 0;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
    TColor color_ = clBtnFace;
    int colors_ = 32;
    TAlignment captionAlignment_ = TAlignment::taLeftJustify;
    TRYXNormalButtonStyle buttonStyle_ = TRYXNormalButtonStyle::nbsAutoDetect;
    int waveIndex_ = 0;
    bool captionFill_ = false;
    bool showHints_ = false;
    bool customGlyph_ = false;
    bool playWave_ = false;
};

}  // namespace ryx
