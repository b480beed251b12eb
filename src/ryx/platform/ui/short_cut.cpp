#include <ryx/platform/ui/short_cut.h>

#include <array>

namespace ryx {
namespace {

constexpr unsigned kKeyBits = 0xFF;

struct TModifier {
    TShiftKey Key;
    unsigned Bit;
    const char* Prefix;
};

constexpr TModifier kModifiers[] = {
    {TShiftKey::ssShift, 0x2000, "Shift+"},
    {TShiftKey::ssCtrl, 0x4000, "Ctrl+"},
    {TShiftKey::ssAlt, 0x8000, "Alt+"},
};

constexpr std::pair<WORD, const char*> kKeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

std::string KeyName(WORD key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return {static_cast<char>(key)};
    if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
    for (const auto& [known, name] : kKeyNames) {
        if (known == key) return name;
    }
    const UINT scanCode = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    std::array<char, 64> name{};
    if (scanCode != 0) GetKeyNameTextA(MAKELONG(0, scanCode), name.data(), static_cast<int>(name.size()));
    return name.data();
}

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
    if (key == 0 || key > kKeyBits) return scNone;
    unsigned bits = key;
    for (const TModifier& modifier : kModifiers) bits |= shift.Contains(modifier.Key) ? modifier.Bit : 0;
    return static_cast<TShortCut>(bits);
}

TKeyStroke ShortCutToKey(TShortCut shortCut) {
    const auto bits = static_cast<unsigned>(shortCut);
    TKeyStroke stroke{static_cast<WORD>(bits & kKeyBits), {}};
    for (const TModifier& modifier : kModifiers) stroke.Shift.Set(modifier.Key, bits & modifier.Bit);
    return stroke;
}

std::string ShortCutToText(TShortCut shortCut) {
    const auto [key, shift] = ShortCutToKey(shortCut);
    const std::string name = KeyName(key);
    if (name.empty()) return {};
    std::string text;
    for (const TModifier& modifier : kModifiers) text += shift.Contains(modifier.Key) ? modifier.Prefix : "";
    return text + name;
}

}  // namespace ryx
