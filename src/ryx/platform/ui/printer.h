#pragma once

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/win32.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ryx {

/// There is no printer, or not the one that was asked for, or it cannot be used.
RYX_EXCEPTION(EPrinter, Exception);

/// Global memory, freed with its holder, in which Windows hands printer settings over.
struct TGlobalFree {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using TGlobalMemory = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, TGlobalFree>;

/// The names by which Windows knows a printer. For a printer of the system, `Device` is the name that
/// `TPrinter::Printers` lists.
struct TPrinterDevice {
    std::string Device;
    std::string Driver;
    std::string Port;

    bool operator==(const TPrinterDevice&) const = default;
};

/// The printers that Windows knows, and the one that the program uses with its settings.
class RYX_API TPrinter {
public:
    TPrinter();
    ~TPrinter();

    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    /// The names of the installed printers, as Windows lists them when they are first asked for, and those that
    /// `SetPrinter` has added.
    const std::vector<std::string>& Printers() const;
    /// Reads the printers again, as after the user has added one, and chooses the default printer with its settings.
    void Refresh();

    /// The chosen printer's place in `Printers`: at first that of the user's default printer. Raises `EPrinter` when
    /// there is none.
    int PrinterIndex() const;
    /// -1 chooses the default printer again. Raises `EPrinter` for any other index outside `Printers`. Another
    /// printer comes with its own settings.
    void SetPrinterIndex(int index);

    /// The chosen printer's names. Raises `EPrinter` when there is none.
    TPrinterDevice Device() const;
    /// The chosen printer's settings, a DEVMODE in global memory that the printer keeps and may change; copy it to
    /// keep it. At first the printer's own, as Windows gives them; null when Windows has none for it.
    HGLOBAL DeviceMode();
    /// Chooses the printer of these names, which joins `Printers` when it is not there, with these settings, which
    /// the printer takes over; null settings are those that Windows gives.
    void SetPrinter(const TPrinterDevice& device, TGlobalMemory deviceMode);

    /// How many copies the printer makes of each page. Raises `EPrinter` when there are no settings to keep it in. A
    /// number below 1 sets 1, as a dialog does that leaves the number unset; above 32767 raises `EPrinter`.
    int Copies();
    void SetCopies(int copies);

    /// A device context of the chosen printer with its settings, which the printer keeps until another printer or
    /// other settings are chosen. Raises `EPrinter` when there is no printer, or when Windows gives no device context
    /// for it. Settings whose memory is smaller than they say, with the driver's part, are not handed on: the device
    /// context then has the printer's own.
    HDC Handle();

private:
    struct TDeleteDC {
        void operator()(HDC dc) const { DeleteDC(dc); }
    };

    const std::vector<TPrinterDevice>& Devices() const;
    /// `PrinterIndex`, or -1 when there is no printer to use.
    int CurrentIndex() const;
    /// Changes the settings through `change`; raises `EPrinter` when there are none.
    template <class Change>
    auto WithSettings(Change&& change);

    mutable std::optional<std::vector<TPrinterDevice>> devices_;
    mutable std::vector<std::string> names_;
    int index_ = -1;
    TGlobalMemory deviceMode_;
    std::unique_ptr<std::remove_pointer_t<HDC>, TDeleteDC> dc_;
};

RYX_API TPrinter& Printer();

}  // namespace ryx
