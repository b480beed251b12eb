#pragma once

#include <ryx/platform/components/object.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/system/ini_file.h>

#include <string>
#include <vector>

namespace ryx {

/// One open key of the registry at a time. Paths start at the root key; backslashes at their ends do not count. What is
/// missing or cannot be read gives the fallback; a write that fails throws `EInOutError`.
class RYX_API TRegistry : public TObject {
public:
    explicit TRegistry(HKEY rootKey = HKEY_CURRENT_USER) : rootKey_(rootKey) {}
    ~TRegistry() override;

    HKEY RootKey() const { return rootKey_; }
    /// Closes the open key.
    void SetRootKey(HKEY rootKey);

    /// When false, closing a key waits until its changes are on the disk.
    bool LazyWrite() const { return lazyWrite_; }
    void SetLazyWrite(bool lazy) { lazyWrite_ = lazy; }

    /// These close the open key and open another, for reading and writing or for reading alone. False when they fail.
    bool OpenKey(const std::string& path, bool canCreate);
    bool OpenKeyReadOnly(const std::string& path);
    void CloseKey();

    /// Deletes a key with all that lies under it, but never the root key. A missing key is no error.
    void DeleteKey(const std::string& path);

    /// Reads a text, or a 32-bit number as decimal text.
    std::string ReadString(const std::string& name, const std::string& fallback = "") const;
    void WriteString(const std::string& name, const std::string& value);
    bool ValueExists(const std::string& name) const;
    void DeleteValue(const std::string& name);

    std::vector<std::string> KeyNames() const;
    std::vector<std::string> ValueNames() const;

private:
    HKEY rootKey_;
    HKEY key_ = nullptr;
    std::string path_;
    bool lazyWrite_ = true;
};

/// Settings under a key of the registry. Each section is a subkey, and the empty section is the key itself: erasing
/// that one deletes its values and keeps the other sections.
class RYX_API TRegIniFile : public TCustomIniFile {
public:
    /// Creates the key when it is missing and the user may do so.
    explicit TRegIniFile(std::string path, HKEY rootKey = HKEY_CURRENT_USER);

    HKEY RootKey() const { return rootKey_; }

    /// When false, each change waits until it is on the disk.
    bool LazyWrite() const { return lazyWrite_; }
    void SetLazyWrite(bool lazy) { lazyWrite_ = lazy; }

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& fallback) const override;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
    void DeleteKey(const std::string& section, const std::string& ident) override;
    void EraseSection(const std::string& section) override;

protected:
    std::vector<std::string> Sections() const override;
    std::vector<std::string> Idents(const std::string& section) const override;

private:
    std::string PathOf(const std::string& section) const;

    HKEY rootKey_;
    bool lazyWrite_ = true;
};

}  // namespace ryx
