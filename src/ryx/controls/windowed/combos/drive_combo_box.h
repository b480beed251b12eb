#pragma once

#include <ryx/controls/windowed/combos/custom_combo_box.h>
#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// The bitmap of a CD-ROM drive, 32 by 32 pixels.
inline constexpr int kCdRomResource = 16900;

/// The logical drives, each with a small picture and, by its kind, its volume label or the name of its network share.
/// A floppy drive shows its letter alone, so that its medium is never touched. The list is made each time the window
/// is.
class RYX_API TRYXDriveComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXDriveComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXDriveComboBox>&);

public:
    explicit TRYXDriveComboBox(const TInit& init);

    /// The letter of the chosen drive, in lower case; 0 for none. It starts as the drive of the current folder, or as
    /// 0 when that folder lies on a network path.
    char Drive() const { return drive_; }
    /// Chooses the drive of that letter whatever its case, and fires `OnChange`; a letter that is not listed keeps the
    /// choice but is taken, and 0 chooses none. The drive that is chosen already changes nothing.
    void SetDrive(char letter);

    /// Fills the list afresh.
    virtual void BuildList();

    /// Takes the drive of the item that was chosen.
    void Click() override;

    /// The message that makes the box read the drives again.
    static constexpr UINT kDeviceChange = 0xB000 + 303;

protected:
    void CreateWnd() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void Dispatch(TMessage& message) override;

private:
    void ResetItemHeight();
    void DrawShellIcon(TCanvas& canvas, const std::string& item, const TRect& place);

    char drive_ = 0;
    TBitmap cdRom_;
    /// Nothing draws it; the library has no such picture.
    TBitmap ramDisk_;
};

}  // namespace ryx
