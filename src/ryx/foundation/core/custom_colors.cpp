/*
 * Copies "Name=Value" lines between a string list and one section of a settings store. The two
 * list functions do the work on any store; the file functions open an INI file for a single call,
 * and the designer functions fix its name and section.
 */
#include <ryx/foundation/core/custom_colors.h>

#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/system/ini_file.h>

namespace ryx {
namespace {

// A name without a path, which the Windows INI functions look for in the Windows folder.
constexpr const char* kDesignerSettings = "RYXDesigner.ini";

}  // namespace

void RYXLoadCustomColorList(const TCustomIniFile* settings, const std::string& section, TStrings& list) {
    if (settings) settings->ReadSectionValues(section, list);
}

void RYXSaveCustomColorList(TCustomIniFile* settings, const std::string& section, const TStrings& list) {
    if (!settings) return;
    for (const std::string& line : list) {
        const std::size_t sign = line.find('=');
        if (sign == std::string::npos) continue;
        const std::string name = line.substr(0, sign);
        // The value is looked up by name, not cut from `line`: with "Red=1" and "Red=2" both
        // rounds write 1.
        settings->WriteString(section, name, list.Values(name));
    }
}

void RYXLoadCustomColorFromIniFile(const std::string& fileName, const std::string& section, TStrings& list) {
    const TIniFile file(fileName);
    RYXLoadCustomColorList(&file, section, list);
}

void RYXSaveCustomColorToIniFile(const std::string& fileName, const std::string& section, const TStrings& list) {
    TIniFile file(fileName);
    RYXSaveCustomColorList(&file, section, list);
}

void RYXLoadIDECustomColor(TStrings& list) {
    RYXLoadCustomColorFromIniFile(kDesignerSettings, SCustomColors, list);
}

void RYXSaveIDECustomColor(const TStrings& list) {
    RYXSaveCustomColorToIniFile(kDesignerSettings, SCustomColors, list);
}

}  // namespace ryx
