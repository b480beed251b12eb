#include <ryx/platform/ui/printer.h>

#include <ryx/platform/runtime/text.h>

#include <winspool.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr DWORD kWhichPrinters = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;

std::vector<std::string> InstalledPrinters() {
    DWORD needed = 0;
    DWORD count = 0;
    EnumPrintersA(kWhichPrinters, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed == 0) return {};
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(kWhichPrinters, nullptr, 4, buffer.data(), needed, &needed, &count)) return {};
    const auto* infos = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data());
    std::vector<std::string> names;
    for (DWORD i = 0; i < count; ++i) {
        if (infos[i].pPrinterName) names.emplace_back(infos[i].pPrinterName);
    }
    return names;
}

std::string DefaultPrinter() {
    DWORD size = 0;
    GetDefaultPrinterA(nullptr, &size);
    if (size == 0) return {};
    std::string name(size, '\0');
    if (!GetDefaultPrinterA(name.data(), &size)) return {};
    name.resize(strnlen(name.c_str(), name.size()));
    return name;
}

}  // namespace

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

const std::vector<std::string>& TPrinter::Printers() const {
    if (!printers_) printers_ = InstalledPrinters();
    return *printers_;
}

void TPrinter::Refresh() {
    dc_.reset();
    printers_.reset();
    index_ = -1;
}

int TPrinter::PrinterIndex() const {
    if (index_ >= 0) return index_;
    if (Printers().empty()) throw EPrinter("There is no printer");
    const std::string standard = DefaultPrinter();
    const auto found =
        std::ranges::find_if(Printers(), [&](const std::string& name) { return SameText(name, standard); });
    if (standard.empty() || found == Printers().end()) throw EPrinter("There is no default printer");
    return static_cast<int>(found - Printers().begin());
}

void TPrinter::SetPrinterIndex(int index) {
    if (index < -1 || index >= std::ssize(Printers())) throw EPrinter("There is no printer of that index");
    if (index == index_) return;
    dc_.reset();
    index_ = index;
}

HDC TPrinter::Handle() {
    if (dc_) return dc_.get();
    const std::string& name = Printers()[static_cast<std::size_t>(PrinterIndex())];
    dc_.reset(CreateDCA(nullptr, name.c_str(), nullptr, nullptr));
    if (!dc_) throw EPrinter("The printer " + name + " cannot be used");
    return dc_.get();
}

}  // namespace ryx
