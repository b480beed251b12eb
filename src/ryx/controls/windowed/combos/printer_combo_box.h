#pragma once

#include <ryx/controls/windowed/combos/custom_combo_box.h>
#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// Kept for form files; neither changes how the box draws or what it chooses.
RYX_ENUM(TRYXPrinterCBOption, poDisplaySymbol, poActivatePrinter);
using TRYXPrinterCBOptions = TSet<TRYXPrinterCBOption>;

/// A sorted list of the installed printers, filled once it has been loaded or by `BuildList`.
class RYX_API TRYXPrinterComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXPrinterComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXPrinterComboBox>&);

public:
    explicit TRYXPrinterComboBox(const TInit& init);

    TRYXPrinterCBOptions Options() const { return options_; }
    /// Fires `OnChange` on a change.
    void SetOptions(TRYXPrinterCBOptions options);

    /// The text of the box.
    const std::string& SelectedPrinter() const { return Text(); }
    /// Chooses the first printer of that name whatever its case, or none, and fires `OnChange`; the name that shows
    /// already changes nothing.
    void SetSelectedPrinter(const std::string& name);

    /// Takes the names of the printers that Windows knows.
    void BuildList();

protected:
    void Loaded() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void Dispatch(TMessage& message) override;

private:
    void Init();

    TBitmap glyphs_;
    TRYXPrinterCBOptions options_{TRYXPrinterCBOption::poDisplaySymbol};
};

}  // namespace ryx
