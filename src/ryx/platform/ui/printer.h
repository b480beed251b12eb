#pragma once

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/win32.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ryx {

/// There is no printer, or not the one that was asked for.
RYX_EXCEPTION(EPrinter, Exception);

/// The printers that Windows knows, and the one that the program uses.
class RYX_API TPrinter {
public:
    TPrinter();
    ~TPrinter();

    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    /// The names of the installed printers, as Windows lists them when they are first asked for.
    const std::vector<std::string>& Printers() const;
    /// Reads the printers again, as after the user has added one, and chooses the default printer.
    void Refresh();

    /// The chosen printer's place in `Printers`: at first that of the user's default printer. Raises `EPrinter` when
    /// there is none.
    int PrinterIndex() const;
    /// -1 chooses the default printer again. Raises `EPrinter` for any other index outside `Printers`.
    void SetPrinterIndex(int index);

    /// A device context of the chosen printer, which the printer keeps until another one is chosen. Raises `EPrinter`
    /// when there is no printer, or when Windows gives no device context for it.
    HDC Handle();

private:
    struct TDeleteDC {
        void operator()(HDC dc) const { DeleteDC(dc); }
    };

    mutable std::optional<std::vector<std::string>> printers_;
    int index_ = -1;
    std::unique_ptr<std::remove_pointer_t<HDC>, TDeleteDC> dc_;
};

RYX_API TPrinter& Printer();

}  // namespace ryx
