#include <ryx/forms/dialogs/about_dialog.h>

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/system/computer.h>
#include <ryx/foundation/system/memory.h>
#include <ryx/foundation/system/program_version.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/bevel.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/image.h>

#include <shellapi.h>
#include <algorithm>
#include <cstdint>

namespace ryx {
namespace {

/// What the shell's about box takes of each text.
constexpr std::size_t kShellTextLength = 255;
constexpr TColor kShadowGrey{0x808080};
constexpr int kShadowWidth = 6;

TRYXSimpleLabel& AddLabel(TForm& form) {
    auto& label = form.Make<TRYXSimpleLabel>();
    label.SetParent(&form);
    label.SetMultiLine(true);
    label.SetShowAccelChar(false);
    return label;
}

/// The icon at twice its size on the button face, framed in black, with a grey shadow below and to the right.
TBitmap FramedIcon(const TIcon& icon) {
    TBitmap plain;
    RYXIcon2Bitmap(plain, icon, clBtnFace);
    const TSize size = icon.Size();
    TBitmap framed(TSize{2 * size.Width + 8, 2 * size.Height + 8});
    const int width = framed.Width();
    const int height = framed.Height();
    TCanvas& canvas = framed.Canvas();
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect({0, 0, width, height});
    canvas.Brush().SetColor(kShadowGrey);
    canvas.FillRect({kShadowWidth, height - kShadowWidth, width, height});
    canvas.FillRect({width - kShadowWidth, kShadowWidth, width, height});
    if (!plain.Empty()) canvas.StretchDraw({1, 1, width - 6, height - 6}, plain);
    canvas.Brush().SetColor(clBlack);
    canvas.FrameRect({0, 0, width - 5, height - 5});
    return framed;
}

}  // namespace

void TRYXAboutDlg::Describe(TClassBuilder<TRYXAboutDlg>& about) {
    using T = TRYXAboutDlg;
    about.Property("Appname", &T::Appname, &T::SetAppname);
    about.Property("AppNameSize", &T::AppNameSize, &T::SetAppNameSize).Default(22);
    about.Property("Copyright", &T::Copyright, &T::SetCopyright);
    about.Property("Description", &T::Description, &T::SetDescription);
    about.Property("Jump", &T::Jump, &T::SetJump);
    about.Property("Version", &T::Version, &T::SetVersion);
    about.Property("UseResInfo", &T::UseResInfo, &T::SetUseResInfo).Default(false);
    about.Property("UseDefault", &T::UseDefault, &T::SetUseDefault).Default(false);
    about.Property("Icon", &T::Icon, &T::SetIcon).Stored([](T& self) { return !self.icon_.Empty(); });
    about.Property("IconStyle", &T::IconStyle, &T::SetIconStyle).Default(TRYXAboutIconStyle::isExtended);
    about.Property("Style", &T::Style, &T::SetStyle).Default(TRYXAboutStyle::bsRYX);
}

TRYXAboutDlg::TRYXAboutDlg(const TInit& init) : TRYXBaseDialog(init) {}

void TRYXAboutDlg::TakeShownIcon(TIcon& icon) const {
    if (!icon_.Empty()) return icon.Assign(icon_);
    if (!Application().Icon().Empty()) return icon.Assign(Application().Icon());
    icon.SetHandle(LoadIcon(nullptr, IDI_APPLICATION));
}

bool TRYXAboutDlg::ExecuteEnh(TForm* ownerForm) {
    const TPin running(this);
    std::string name = appname_;
    if (name.empty()) name = useResInfo_ ? RYXSIVersionInfo(TRYXVersionInfoType::viName) : Application().Title();
    std::string copyright = copyright_;
    if (copyright.empty() && useResInfo_) {
        // A resource without the text leaves the line out, as if there were no resource.
        const std::string stored = RYXSIVersionInfo(TRYXVersionInfoType::viCopyright);
        if (!stored.empty()) copyright = "\r" + stored;
    }
    if (copyright.empty() && useDefault_) copyright = "\rCopyright \xA9 by " + RYXApplication().Company();

    if (style_ == TRYXAboutStyle::bsStandard) return RunShellAbout(ownerForm, name, copyright);
    return RunOwnBox(ownerForm, name, copyright);
}

bool TRYXAboutDlg::RunShellAbout(TForm* ownerForm, const std::string& name, const std::string& copyright) const {
    // The shell puts what stands before "#" into the title bar.
    const std::string app = (CaptionTitle().empty() ? name : CaptionTitle() + "#" + name).substr(0, kShellTextLength);
    const std::string other = copyright.substr(0, kShellTextLength);
    HWND owner = ownerForm ? ownerForm->Handle() : nullptr;
    TIcon icon;
    TakeShownIcon(icon);
    return ShellAboutA(owner, app.c_str(), other.c_str(), icon.Handle()) != 0;
}

bool TRYXAboutDlg::RunOwnBox(TForm* ownerForm, const std::string& name, const std::string& copyright) {
    auto form = NewDialogForm(-11);
    form->SetWidth(Trunc(form->PixelsPerInch() / 96.0L * 440));

    auto& image = form->Make<TImage>();
    image.SetParent(form.get());
    image.SetBounds(15, 7, image.Width(), image.Height());
    image.SetStretch(true);
    TButton& ok = AddButton(*form, Bounds(0, 0, 75, 25), "OK", mrOk, 0);
    ok.SetDefault(true);
    ok.SetCancel(true);
    form->SetActiveControl(&ok);
    TButton& custom = AddButton(*form, Bounds(0, 0, 75, 25), "", mrNone, 1);
    custom.SetVisible(false);
    auto& separator = form->Make<TBevel>();
    separator.SetParent(form.get());
    separator.SetShape(TBevelShape::bsTopLine);
    TRYXSimpleLabel& nameLabel = AddLabel(*form);
    nameLabel.Font().SetName(RYX_DEFAULTFONT);
    nameLabel.Font().SetStyle({TFontStyle::fsBold});
    nameLabel.Font().SetSize(appNameSize_);
    nameLabel.Font3D().SetStyle(TRYXThreeDStyle::tdSunken);
    TRYXSimpleLabel& versionLabel = AddLabel(*form);
    versionLabel.Font().SetStyle({TFontStyle::fsBold});
    TRYXSimpleLabel& descriptionLabel = AddLabel(*form);
    TRYXSimpleLabel& copyrightLabel = AddLabel(*form);
    TRYXSimpleLabel& infoCaption = AddLabel(*form);
    TRYXSimpleLabel& infoValue = AddLabel(*form);
    TRYXSimpleLabel& link = AddLabel(*form);
    link.Font().SetColor(clBlue);
    link.Font().SetStyle({TFontStyle::fsUnderline});
    link.SetJumpMode(TRYXJumpModes::jmInternet);
    TRYXFormStyler& styler = AddStyler(*form);
    TRYXBack& back = AddBack(*form);

    int x = 0;
    int y = 0;
    int w = 0;
    const auto place = [&](TRYXSimpleLabel& label, const std::string& text, int gap) {
        if (text.empty()) return;
        label.SetCaption(text);
        const int width = x + w > form->ClientWidth() ? form->ClientWidth() - 6 : w;
        label.SetBounds(x, y, width, label.Height());
        label.AdjustSize();
        if (gap != 0) y += label.Height() + gap;
    };

    // Made before the form is shown and freed just before the form itself, once the box has closed.
    TBitmap framed;
    TIcon icon;
    TakeShownIcon(icon);
    switch (iconStyle_) {
        case TRYXAboutIconStyle::isNone:
            form->SetWidth(340);
            image.SetVisible(false);
            x = 10;
            y = 10;
            w = form->ClientWidth() - 20;
            place(nameLabel, name, 10);
            y = std::max(y, 60);
            break;
        case TRYXAboutIconStyle::isStandard:
            image.SetLeft(13);
            image.Picture().Icon().Assign(icon);
            image.SetSize(icon.Width(), icon.Height());
            form->SetWidth(form->Width() - 30);
            x = 60;
            y = 12;
            w = form->ClientWidth() - 70;
            place(nameLabel, name, 10);
            y = std::max(y, 66);
            break;
        case TRYXAboutIconStyle::isExtended:
            framed = FramedIcon(icon);
            image.Picture().Bitmap().Assign(framed);
            image.SetSize(framed.Width(), framed.Height());
            x = image.Left() + image.Width() + 8;
            y = 24;
            w = form->ClientWidth() - x - 6;
            place(nameLabel, name, 10);
            y = std::max(y, image.Top() + image.Height());
            break;
    }

    for (TRYXSimpleLabel* label : {&versionLabel, &descriptionLabel, &copyrightLabel}) {
        label->SetWidth(w);
    }
    // The resource, when asked for, answers alone: without one the line goes rather than showing another version.
    std::string version = version_;
    if (version.empty() && useResInfo_) {
        const std::string stored = RYXSIVersionInfo(TRYXVersionInfoType::viVersion);
        if (!stored.empty()) version = "Version " + stored;
    } else if (version.empty() && useDefault_) {
        version = "Version " + RYXApplication().Version();
    }
    place(versionLabel, version, 4);
    std::string description = description_;
    if (description.empty() && useResInfo_) description = RYXSIVersionInfo(TRYXVersionInfoType::viDescription);
    if (description.empty()) {
        y += 24;
    } else {
        place(descriptionLabel, description, 24);
    }
    place(copyrightLabel, copyright, 1);
    if (jump_.empty()) {
        link.SetVisible(false);
        y += 6;
    } else {
        place(link, jump_, 6);
    }

    separator.SetBounds(x, y, w, 2);
    y += 9;
    w = Trunc(form->PixelsPerInch() / 96.0L * 150);

    // In full: the int figures stop at 2 GB, which every machine of today has.
    const std::uint64_t memoryKB = RYXSIMemoryStatus().ullTotalPhys / 1024;
    if (RYXSIWindowsNT()) {
        place(infoCaption, Format("%s\r%s", IDS_AboutAvailMemory.Text(), IDS_AboutPlatform.Text()), 0);
        x += infoCaption.Width();
        place(infoValue,
              Format("%d KB\r%dx %s", memoryKB, RYXSIProcessorCount(),
                     RYXSIProcessorTypeStr() + " " + IDS_AboutCompatible.Text()),
              0);
    } else {
        place(infoCaption, Format("%s\r%s", IDS_AboutAvailMemory.Text(), IDS_AboutSysRes.Text()), 0);
        x += infoCaption.Width();
        place(infoValue, Format("%d KB\r%d%% %s", memoryKB, RYXSIFreeSysRes(), IDS_FREE.Text()), 0);
    }
    y += std::max(infoCaption.Height(), infoValue.Height()) + 24;

    ok.SetBounds(form->ClientWidth() - ok.Width() - 6, y, ok.Width(), ok.Height());
    custom.SetBounds(ok.Left() - 6 - custom.Width(), y, custom.Width(), custom.Height());

    if (StartHints(*form)) {
        GiveHint(0, ok);
        GiveHint(1, custom);
        GiveHint(2, image);
    }
    form->SetClientHeight(ok.Top() + ok.Height() + 6);

    BaseExecute(*form, ownerForm, custom, styler, back, IDS_AboutInfo.Text() + Application().Title() + "...");
    return true;
}

}  // namespace ryx
