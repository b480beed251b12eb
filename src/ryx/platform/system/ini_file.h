#pragma once

#include <ryx/platform/components/object.h>

#include <string>
#include <vector>

namespace ryx {

class TStrings;

/// Settings as named values in named sections, wherever they are kept. Names compare without case, and nothing is
/// cached. What is missing or cannot be read gives the fallback; a write that fails throws `EInOutError`.
class RYX_API TCustomIniFile : public TObject {
public:
    /// The file's name, or the registry key's path.
    const std::string& FileName() const { return fileName_; }

    virtual std::string ReadString(const std::string& section, const std::string& ident,
                                   const std::string& fallback) const = 0;
    virtual void WriteString(const std::string& section, const std::string& ident, const std::string& value) = 0;

    /// These are kept as decimal text, true as "1".
    int ReadInteger(const std::string& section, const std::string& ident, int fallback) const;
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    bool ReadBool(const std::string& section, const std::string& ident, bool fallback) const;
    void WriteBool(const std::string& section, const std::string& ident, bool value);

    virtual void DeleteKey(const std::string& section, const std::string& ident) = 0;
    virtual void EraseSection(const std::string& section) = 0;

    /// These replace the lines of `strings`: with the sections' names, with the names in one section, and with its
    /// "Name=Value" lines.
    void ReadSections(TStrings& strings) const;
    void ReadSection(const std::string& section, TStrings& strings) const;
    void ReadSectionValues(const std::string& section, TStrings& strings) const;

protected:
    explicit TCustomIniFile(std::string fileName);

    virtual std::vector<std::string> Sections() const = 0;
    virtual std::vector<std::string> Idents(const std::string& section) const = 0;

private:
    std::string fileName_;
};

/// Settings in an INI file. A name without a folder means the Windows folder.
class RYX_API TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(std::string fileName);

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& fallback) const override;

    /// Refuses what would break the file's lines up: a line break anywhere, or "=" in `ident`.
    void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;

    void DeleteKey(const std::string& section, const std::string& ident) override;
    void EraseSection(const std::string& section) override;

protected:
    std::vector<std::string> Sections() const override;
    std::vector<std::string> Idents(const std::string& section) const override;

private:
    std::string Query(const char* section, const char* ident, const char* fallback) const;
    void Change(const char* section, const char* ident, const char* value);
    [[noreturn]] void RaiseWriteError() const;
};

}  // namespace ryx
