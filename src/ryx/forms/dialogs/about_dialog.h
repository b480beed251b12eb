#pragma once

#include <ryx/forms/dialogs/base_dialog.h>
#include <ryx/platform/graphics/icon.h>

#include <string>

namespace ryx {

/// `bsStandard` is the shell's about box; `bsRYX` the box that the component builds.
RYX_ENUM(TRYXAboutStyle, bsStandard, bsRYX);

/// No icon, the icon at its own size, or the icon at twice its size in a frame with a shadow.
RYX_ENUM(TRYXAboutIconStyle, isNone, isStandard, isExtended);

/// The about box of an application: its icon, name, version, description, copyright and a link, with the memory and
/// the processor of the machine. Texts left empty may come from the program's version resource (`UseResInfo`) or from
/// the company and version that `RYXApplication` holds (`UseDefault`); a line whose text stays empty is left out.
class RYX_API TRYXAboutDlg : public TRYXBaseDialog {
    RYX_CLASS(TRYXAboutDlg, TRYXBaseDialog)
    static void Describe(TClassBuilder<TRYXAboutDlg>&);

public:
    explicit TRYXAboutDlg(const TInit& init);

    /// Shown large; while it is empty, the product name of the version resource with `UseResInfo`, else the
    /// application's title.
    const std::string& Appname() const { return appname_; }
    void SetAppname(const std::string& name) { appname_ = name; }
    int AppNameSize() const { return appNameSize_; }
    void SetAppNameSize(int size) { appNameSize_ = size; }
    const std::string& Copyright() const { return copyright_; }
    void SetCopyright(const std::string& text) { copyright_ = text; }
    const std::string& Description() const { return description_; }
    void SetDescription(const std::string& text) { description_ = text; }
    /// A web or mail address shown as a link; while it is empty, there is no link.
    const std::string& Jump() const { return jump_; }
    void SetJump(const std::string& address) { jump_ = address; }
    /// Shown as it stands.
    const std::string& Version() const { return version_; }
    void SetVersion(const std::string& version) { version_ = version; }
    bool UseResInfo() const { return useResInfo_; }
    void SetUseResInfo(bool use) { useResInfo_ = use; }
    bool UseDefault() const { return useDefault_; }
    void SetUseDefault(bool use) { useDefault_ = use; }

    /// While it is empty, the application's.
    TIcon& Icon() { return icon_; }
    const TIcon& Icon() const { return icon_; }
    void SetIcon(const TIcon& icon) { icon_.Assign(icon); }
    TRYXAboutIconStyle IconStyle() const { return iconStyle_; }
    void SetIconStyle(TRYXAboutIconStyle style) { iconStyle_ = style; }
    TRYXAboutStyle Style() const { return style_; }
    void SetStyle(TRYXAboutStyle style) { style_ = style; }

    bool Execute() override { return ExecuteEnh(nullptr); }

    /// Shows the box over `ownerForm`, which it belongs to, or else where `RelatePos` says. The shell's box gives
    /// whether it could be shown; the component's own is always true once it has closed.
    bool ExecuteEnh(TForm* ownerForm);

private:
    bool RunShellAbout(TForm* ownerForm, const std::string& name, const std::string& copyright) const;
    bool RunOwnBox(TForm* ownerForm, const std::string& name, const std::string& copyright);
    /// `Icon`, else the application's, else Windows' own icon of a program.
    void TakeShownIcon(TIcon& icon) const;

    TIcon icon_;
    std::string appname_;
    std::string copyright_;
    std::string description_;
    std::string jump_;
    std::string version_;
    int appNameSize_ = 22;
    TRYXAboutIconStyle iconStyle_ = TRYXAboutIconStyle::isExtended;
    TRYXAboutStyle style_ = TRYXAboutStyle::bsRYX;
    bool useResInfo_ = false;
    bool useDefault_ = false;
};

}  // namespace ryx
