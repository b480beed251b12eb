#include <ryx/platform/ui/printer.h>

#include <ryx/platform/runtime/text.h>

#include <winspool.h>

#include <algorithm>
#include <cstddef>

namespace ryx {
namespace {

constexpr DWORD kWhichPrinters = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;

std::string TextOf(const char* text) {
    return text ? text : "";
}

std::vector<TPrinterDevice> InstalledPrinters() {
    DWORD needed = 0;
    DWORD count = 0;
    EnumPrintersA(kWhichPrinters, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed == 0) return {};
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(kWhichPrinters, nullptr, 2, buffer.data(), needed, &needed, &count)) return {};
    const auto* infos = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    std::vector<TPrinterDevice> devices;
    for (DWORD i = 0; i < count; ++i) {
        if (infos[i].pPrinterName) {
            devices.push_back({infos[i].pPrinterName, TextOf(infos[i].pDriverName), TextOf(infos[i].pPortName)});
        }
    }
    return devices;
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

/// The settings that Windows keeps for a printer, or null.
TGlobalMemory SettingsOf(const std::string& device) {
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(device.c_str()), &printer, nullptr)) return nullptr;
    const std::unique_ptr<void, decltype(&ClosePrinter)> closer(printer, &ClosePrinter);
    const LONG size = DocumentPropertiesA(nullptr, printer, const_cast<char*>(device.c_str()), nullptr, nullptr, 0);
    if (size <= 0) return nullptr;
    TGlobalMemory memory(GlobalAlloc(GHND, static_cast<SIZE_T>(size)));
    if (!memory) return nullptr;
    auto* settings = static_cast<DEVMODEA*>(GlobalLock(memory.get()));
    const LONG done = settings ? DocumentPropertiesA(nullptr, printer, const_cast<char*>(device.c_str()), settings,
                                                     nullptr, DM_OUT_BUFFER)
                               : -1;
    GlobalUnlock(memory.get());
    return done == IDOK ? std::move(memory) : nullptr;
}

/// A DEVMODE in global memory, locked for as long as this lives. Null when the memory is too small to be one.
class TLockedSettings {
public:
    explicit TLockedSettings(HGLOBAL memory) : memory_(memory) {
        if (memory_ && GlobalSize(memory_) >= offsetof(DEVMODEA, dmFields) + sizeof(DWORD)) {
            settings_ = static_cast<DEVMODEA*>(GlobalLock(memory_));
        }
    }
    ~TLockedSettings() {
        if (settings_) GlobalUnlock(memory_);
    }

    TLockedSettings(const TLockedSettings&) = delete;
    TLockedSettings& operator=(const TLockedSettings&) = delete;

    DEVMODEA* Get() const { return settings_; }

    /// True when the memory holds the field, as its own size says.
    bool Holds(std::size_t end) const { return settings_ && settings_->dmSize >= end && GlobalSize(memory_) >= end; }

    /// The settings when the memory holds all that they say they are, the driver's own part included, else null.
    const DEVMODEA* Whole() const {
        if (!settings_) return nullptr;
        const std::size_t size = std::size_t{settings_->dmSize} + settings_->dmDriverExtra;
        return settings_->dmSize >= offsetof(DEVMODEA, dmFields) + sizeof(DWORD) && size <= GlobalSize(memory_)
                   ? settings_
                   : nullptr;
    }

private:
    HGLOBAL memory_;
    DEVMODEA* settings_ = nullptr;
};

constexpr std::size_t kCopiesEnd = offsetof(DEVMODEA, dmCopies) + sizeof(short);

}  // namespace

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

const std::vector<TPrinterDevice>& TPrinter::Devices() const {
    if (!devices_) {
        devices_ = InstalledPrinters();
        names_.clear();
        for (const TPrinterDevice& device : *devices_) names_.push_back(device.Device);
    }
    return *devices_;
}

const std::vector<std::string>& TPrinter::Printers() const {
    Devices();
    return names_;
}

void TPrinter::Refresh() {
    dc_.reset();
    deviceMode_.reset();
    devices_.reset();
    names_.clear();
    index_ = -1;
}

int TPrinter::CurrentIndex() const {
    try {
        return PrinterIndex();
    } catch (const EPrinter&) {
        return -1;
    }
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
    // The default printer in use, named now by its place, keeps its settings.
    if (index >= 0 && index_ < 0 && CurrentIndex() == index) {
        index_ = index;
        return;
    }
    dc_.reset();
    deviceMode_.reset();
    index_ = index;
}

TPrinterDevice TPrinter::Device() const {
    return Devices()[static_cast<std::size_t>(PrinterIndex())];
}

HGLOBAL TPrinter::DeviceMode() {
    if (!deviceMode_) deviceMode_ = SettingsOf(Device().Device);
    return deviceMode_.get();
}

void TPrinter::SetPrinter(const TPrinterDevice& device, TGlobalMemory deviceMode) {
    Devices();
    const auto found = std::ranges::find_if(*devices_, [&](const TPrinterDevice& known) {
        return SameText(known.Device, device.Device) && SameText(known.Port, device.Port);
    });
    std::size_t index = static_cast<std::size_t>(found - devices_->begin());
    if (found == devices_->end()) {
        devices_->push_back(device);
        names_.push_back(device.Device);
    }
    dc_.reset();
    deviceMode_ = std::move(deviceMode);
    index_ = static_cast<int>(index);
}

template <class Change>
auto TPrinter::WithSettings(Change&& change) {
    const TLockedSettings settings(DeviceMode());
    if (!settings.Get()) throw EPrinter("The printer " + Device().Device + " has no settings");
    return change(settings);
}

int TPrinter::Copies() {
    return WithSettings([](const TLockedSettings& settings) {
        const DEVMODEA& mode = *settings.Get();
        return settings.Holds(kCopiesEnd) && (mode.dmFields & DM_COPIES) ? static_cast<int>(mode.dmCopies) : 1;
    });
}

void TPrinter::SetCopies(int copies) {
    if (copies > SHRT_MAX) throw EPrinter("A printer makes from 1 to 32767 copies");
    copies = std::max(copies, 1);
    WithSettings([&](const TLockedSettings& settings) {
        if (!settings.Holds(kCopiesEnd)) throw EPrinter("The settings of the printer hold no number of copies");
        settings.Get()->dmCopies = static_cast<short>(copies);
        settings.Get()->dmFields |= DM_COPIES;
    });
    dc_.reset();
}

HDC TPrinter::Handle() {
    if (dc_) return dc_.get();
    const TPrinterDevice device = Device();
    {
        const TLockedSettings settings(DeviceMode());
        dc_.reset(CreateDCA(nullptr, device.Device.c_str(), nullptr, settings.Whole()));
    }
    if (!dc_) throw EPrinter("The printer " + device.Device + " cannot be used");
    return dc_.get();
}

}  // namespace ryx
