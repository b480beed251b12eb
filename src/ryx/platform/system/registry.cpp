#include <ryx/platform/system/registry.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>

#include <cstring>
#include <utility>

namespace ryx {
namespace {

/// The longest name of a value, in double-byte characters, and its terminator. Those of keys are shorter.
constexpr DWORD kNameCapacity = 2 * 16383 + 1;

std::string TrimBackslashes(const std::string& path) {
    const std::size_t first = path.find_first_not_of('\\');
    return first == std::string::npos ? "" : path.substr(first, path.find_last_not_of('\\') + 1 - first);
}

void CheckChange(LSTATUS status, const std::string& path) {
    if (status != ERROR_SUCCESS) throw EInOutError(Format(SSettingWriteError, path));
}

template <class Enumerate>
std::vector<std::string> Names(Enumerate enumerate) {
    std::vector<std::string> names;
    std::string buffer(kNameCapacity, '\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = kNameCapacity;
        if (enumerate(index, buffer.data(), &length) != ERROR_SUCCESS) return names;
        names.emplace_back(buffer.data(), length);
    }
}

}  // namespace

TRegistry::~TRegistry() {
    CloseKey();
}

void TRegistry::SetRootKey(HKEY rootKey) {
    CloseKey();
    rootKey_ = rootKey;
}

bool TRegistry::OpenKey(const std::string& path, bool canCreate) {
    CloseKey();
    path_ = TrimBackslashes(path);
    const REGSAM access = KEY_READ | KEY_WRITE;
    const LSTATUS status =
        canCreate ? RegCreateKeyExA(rootKey_, path_.c_str(), 0, nullptr, 0, access, nullptr, &key_, nullptr)
                  : RegOpenKeyExA(rootKey_, path_.c_str(), 0, access, &key_);
    if (status != ERROR_SUCCESS) key_ = nullptr;
    return key_ != nullptr;
}

bool TRegistry::OpenKeyReadOnly(const std::string& path) {
    CloseKey();
    path_ = TrimBackslashes(path);
    if (RegOpenKeyExA(rootKey_, path_.c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS) key_ = nullptr;
    return key_ != nullptr;
}

void TRegistry::CloseKey() {
    if (!key_) return;
    if (!lazyWrite_) RegFlushKey(key_);
    RegCloseKey(std::exchange(key_, nullptr));
}

void TRegistry::DeleteKey(const std::string& path) {
    const std::string subkey = TrimBackslashes(path);
    const LSTATUS status = subkey.empty() ? ERROR_ACCESS_DENIED : RegDeleteTreeA(rootKey_, subkey.c_str());
    if (status != ERROR_FILE_NOT_FOUND) CheckChange(status, path);
    if (!lazyWrite_) RegFlushKey(rootKey_);
}

std::string TRegistry::ReadString(const std::string& name, const std::string& fallback) const {
    std::string data;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    }
    if (status != ERROR_SUCCESS) return fallback;
    data.resize(size);

    if (type == REG_SZ || type == REG_EXPAND_SZ) return data.substr(0, data.find('\0'));
    std::int32_t number = 0;
    if (type != REG_DWORD || size != sizeof number) return fallback;
    std::memcpy(&number, data.data(), sizeof number);
    return std::to_string(number);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(value.c_str());
    CheckChange(RegSetValueExA(key_, name.c_str(), 0, REG_SZ, bytes, static_cast<DWORD>(value.size() + 1)), path_);
}

bool TRegistry::ValueExists(const std::string& name) const {
    return RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

void TRegistry::DeleteValue(const std::string& name) {
    const LSTATUS status = RegDeleteValueA(key_, name.c_str());
    if (status != ERROR_FILE_NOT_FOUND) CheckChange(status, path_);
}

std::vector<std::string> TRegistry::KeyNames() const {
    return Names([this](DWORD index, char* name, DWORD* length) {
        return RegEnumKeyExA(key_, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::string> TRegistry::ValueNames() const {
    return Names([this](DWORD index, char* name, DWORD* length) {
        return RegEnumValueA(key_, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

TRegIniFile::TRegIniFile(std::string path, HKEY rootKey) : TCustomIniFile(std::move(path)), rootKey_(rootKey) {
    TRegistry(rootKey_).OpenKey(FileName(), true);
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& fallback) const {
    TRegistry registry(rootKey_);
    return registry.OpenKeyReadOnly(PathOf(section)) ? registry.ReadString(ident, fallback) : fallback;
}

void TRegIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    TRegistry registry(rootKey_);
    registry.SetLazyWrite(lazyWrite_);
    registry.OpenKey(PathOf(section), true);
    registry.WriteString(ident, value);
}

void TRegIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    TRegistry registry(rootKey_);
    if (!registry.OpenKeyReadOnly(PathOf(section)) || !registry.ValueExists(ident)) return;
    registry.OpenKey(PathOf(section), false);
    registry.SetLazyWrite(lazyWrite_);
    registry.DeleteValue(ident);
}

void TRegIniFile::EraseSection(const std::string& section) {
    if (TrimBackslashes(section).empty()) {
        for (const std::string& ident : Idents(section)) DeleteKey(section, ident);
        return;
    }
    TRegistry registry(rootKey_);
    registry.SetLazyWrite(lazyWrite_);
    registry.DeleteKey(PathOf(section));
}

std::vector<std::string> TRegIniFile::Sections() const {
    TRegistry registry(rootKey_);
    return registry.OpenKeyReadOnly(FileName()) ? registry.KeyNames() : std::vector<std::string>();
}

std::vector<std::string> TRegIniFile::Idents(const std::string& section) const {
    TRegistry registry(rootKey_);
    return registry.OpenKeyReadOnly(PathOf(section)) ? registry.ValueNames() : std::vector<std::string>();
}

std::string TRegIniFile::PathOf(const std::string& section) const {
    return TrimBackslashes(FileName()) + '\\' + TrimBackslashes(section);
}

}  // namespace ryx
