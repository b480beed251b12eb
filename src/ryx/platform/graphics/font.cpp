#include <ryx/platform/graphics/font.h>

namespace ryx {
namespace {

using enum TFontStyle;
using enum TFontPitch;

constexpr int kPointsPerInch = 72;
constexpr int kDefaultSize = 8;
constexpr int kPitchMask = 0x03;

/// GDI rasterizes whatever it is asked for, and runs out of memory on letters much taller than a screen.
constexpr int kMaxHeight = 4096;

constexpr TIdent kCharsetNames[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"MAC_CHARSET", MAC_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"BALTIC_CHARSET", BALTIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
};

int HeightOf(int size) {
    return MulDiv(size, -ScreenPixelsPerInch(), kPointsPerInch);
}

}  // namespace

TTypeInfo TTypeTraits<TFontCharset>::Info() {
    return {.Name = "TFontCharset", .Max = UINT8_MAX, .Idents = kCharsetNames};
}

void TFont::Describe(TClassBuilder<TFont>& font) {
    font.Property("Charset", &TFont::Charset, &TFont::SetCharset);
    font.Property("Color", &TFont::Color, &TFont::SetColor);
    font.Property("Height", &TFont::Height, &TFont::SetHeight);
    font.Property("Name", &TFont::Name, &TFont::SetName).As("TFontName");
    font.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    font.Property("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    font.Property("Style", &TFont::Style, &TFont::SetStyle);
}

TFont::TFont() {
    face_.Height = HeightOf(kDefaultSize);
}

void TFont::Assign(const TPersistent& source) {
    const auto* font = dynamic_cast<const TFont*>(&source);
    if (!font) return Inherited::Assign(source);
    const bool sameHandle = (!adopted_ && !font->adopted_) || handle_ == font->handle_;
    if (sameHandle && face_ == font->face_ && color_ == font->color_) return;
    face_ = font->face_;
    color_ = font->color_;
    adopted_ = font->adopted_;
    handle_ = font->handle_;
    Changed();
}

void TFont::SetName(const std::string& name) {
    if (!name.empty() && SetField(face_.Name, name)) FaceChanged();
}

void TFont::SetHeight(int height) {
    if (SetField(face_.Height, height)) FaceChanged();
}

int TFont::Size() const {
    return MulDiv(face_.Height, -kPointsPerInch, ScreenPixelsPerInch());
}

void TFont::SetSize(int size) {
    SetHeight(HeightOf(size));
}

void TFont::SetStyle(TFontStyles style) {
    if (SetField(face_.Style, style)) FaceChanged();
}

void TFont::SetPitch(TFontPitch pitch) {
    if (SetField(face_.Pitch, pitch)) FaceChanged();
}

void TFont::SetCharset(TFontCharset charset) {
    if (SetField(face_.Charset, charset)) FaceChanged();
}

void TFont::SetColor(TColor color) {
    if (SetField(color_, color)) Changed();
}

void TFont::FaceChanged() {
    adopted_ = false;
    handle_.reset();
    Changed();
}

const TSharedHandle<HFONT>& TFont::SharedHandle() const {
    if (handle_) return handle_;
    LOGFONTA description{};
    description.lfHeight = std::clamp(face_.Height, -kMaxHeight, kMaxHeight);
    description.lfWeight = face_.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = face_.Style.Contains(fsItalic);
    description.lfUnderline = face_.Style.Contains(fsUnderline);
    description.lfStrikeOut = face_.Style.Contains(fsStrikeOut);
    description.lfCharSet = static_cast<BYTE>(face_.Charset);
    if (face_.Pitch != fpDefault) description.lfPitchAndFamily = face_.Pitch == fpFixed ? FIXED_PITCH : VARIABLE_PITCH;
    face_.Name.copy(description.lfFaceName, LF_FACESIZE - 1);
    return handle_ = SharedFont(description);
}

LOGFONTA TFont::LogFont() const {
    LOGFONTA description{};
    GetObjectA(Handle(), sizeof description, &description);
    return description;
}

void TFont::SetLogFont(const LOGFONTA& description) {
    LOGFONTA bounded = description;
    bounded.lfHeight = std::clamp<LONG>(description.lfHeight, -kMaxHeight, kMaxHeight);
    bounded.lfWidth = std::clamp<LONG>(description.lfWidth, -kMaxHeight, kMaxHeight);
    Adopt(SharedFont(bounded));
}

void TFont::SetHandle(TOwnedFont handle) {
    if (handle) Adopt(std::make_shared<const TOwnedFont>(std::move(handle)));
}

void TFont::Adopt(TSharedHandle<HFONT> handle) {
    adopted_ = true;
    if (!SetField(handle_, std::move(handle))) return;
    const LOGFONTA description = LogFont();
    const int pitch = description.lfPitchAndFamily & kPitchMask;
    face_.Name.assign(description.lfFaceName, strnlen(description.lfFaceName, LF_FACESIZE));
    face_.Height = description.lfHeight;
    face_.Style.Set(fsBold, description.lfWeight >= FW_BOLD);
    face_.Style.Set(fsItalic, description.lfItalic);
    face_.Style.Set(fsUnderline, description.lfUnderline);
    face_.Style.Set(fsStrikeOut, description.lfStrikeOut);
    face_.Pitch = pitch == FIXED_PITCH ? fpFixed : pitch == VARIABLE_PITCH ? fpVariable : fpDefault;
    face_.Charset = TFontCharset{description.lfCharSet};
    Changed();
}

}  // namespace ryx
