// Keeping the button bar's sections: in a component stream or file, or value by value in a settings store.

#include <ryx/controls/windowed/button_bar/button_bar.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/form_file.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/files.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace ryx {

namespace {

using enum TRYXBBIniSaveOption;

/// A count above this in a store is taken for damage: no bar has so many sections, or items in one.
constexpr int kMaxStoredCount = 10000;

/// The names that follow `IniKey` in the keys of a store.
constexpr std::string_view kSecCount = "SecCount";
constexpr std::string_view kSecName = "SecName";
constexpr std::string_view kSecListIndex = "SecListIndex";
constexpr std::string_view kIconSmall = "IconSmall";
constexpr std::string_view kSecHint = "SecHint";
constexpr std::string_view kSecScrollPos = "SecScrollPos";
constexpr std::string_view kItemCount = "ItemCount";
constexpr std::string_view kItemName = "ItemName";
constexpr std::string_view kItemImageIndex = "ItemImageIndex";
constexpr std::string_view kItemHint = "ItemHint";
constexpr std::string_view kItemEnabled = "ItemEnabled";
constexpr std::string_view kSectionOpen = "SectionOpen";

constexpr std::array kValueNames{kSecCount,  kSecName,  kSecListIndex,   kIconSmall, kSecHint,     kSecScrollPos,
                                 kItemCount, kItemName, kItemImageIndex, kItemHint,  kItemEnabled, kSectionOpen};

/// The key of a section's value: the name and the section's index.
std::string SectionKey(const std::string& prefix, std::string_view name, int section) {
    return prefix + std::string(name) + std::to_string(section);
}

/// The key of an item's value: the section's index, "_" and the item's index within it.
std::string ItemKey(const std::string& prefix, std::string_view name, int section, int item) {
    return SectionKey(prefix, name, section) + "_" + std::to_string(item);
}

/// Whether a key is one that a bar with this prefix writes, and no other component's, nor another bar's with a longer
/// prefix.
bool IsOwnKey(const std::string& key, const std::string& prefix) {
    if (!key.starts_with(prefix)) return false;
    const std::string_view rest = std::string_view(key).substr(prefix.size());
    return std::ranges::any_of(kValueNames, [rest](std::string_view name) {
        if (!rest.starts_with(name)) return false;
        const std::string_view index = rest.substr(name.size());
        return std::ranges::all_of(index, [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
    });
}

/// A count read from a store: a negative one is none, and one that no real bar has is none too, for a damaged store.
std::optional<int> StoredCount(TRYXIniCtrl& store, const std::string& section, const std::string& key) {
    const int count = store.ReadInteger(section, key, 0);
    if (count > kMaxStoredCount) return std::nullopt;
    return std::max(count, 0);
}

/// Copies sections as `Assign` does, and also what it leaves out but a stream keeps: each section's `ShowHint` and
/// `TransparentGlyphs`, and each item's `Tag`.
void CopyStoredSections(const TRYXButtonBarSections& from, TRYXButtonBarSections& to) {
    to.Assign(from);
    for (int i = 0; i < from.Count() && i < to.Count(); ++i) {
        to[i].SetShowHint(from[i].ShowHint());
        to[i].SetTransparentGlyphs(from[i].TransparentGlyphs());
        const TRYXButtonBarItems& items = from[i].Items();
        for (int j = 0; j < items.Count() && j < to[i].Items().Count(); ++j) to[i].Items()[j].SetTag(items[j].Tag());
    }
}

}  // namespace

void TRYXButtonBar::LoadSectionsFromStream(TStream& stream) {
    // Another component's stream would make that component here, with whatever it does when it goes.
    if (&PeekRootClass(stream) != &TRYXButtonBarStoreComp::Class()) {
        throw EReadError("The stream holds no button bar sections");
    }
    auto& carrier = Make<TRYXButtonBarStoreComp>();
    carrier.Sections().SetReading(true);
    try {
        ReadComponent(stream, carrier);
    } catch (...) {
        carrier.Free();
        throw;
    }
    carrier.Sections().SetReading(false);
    CopyStoredSections(carrier.Sections(), sections_);
    carrier.Free();
}

void TRYXButtonBar::StoreSectionsToStream(TStream& stream) {
    auto& carrier = Make<TRYXButtonBarStoreComp>();
    try {
        CopyStoredSections(sections_, carrier.Sections());
        WriteComponent(stream, carrier);
    } catch (...) {
        carrier.Free();
        throw;
    }
    carrier.Free();
}

void TRYXButtonBar::LoadSectionsFromFile(const std::string& fileName) {
    if (!FileExists(fileName)) return;
    TFileStream file(fileName, TFileMode::fmOpenRead);
    LoadSectionsFromStream(file);
}

void TRYXButtonBar::StoreSectionsToFile(const std::string& fileName) {
    TFileStream file(fileName, TFileMode::fmCreate);
    StoreSectionsToStream(file);
}

void TRYXButtonBar::LoadSections() {
    if (!SaveAndRestore) return DoIniLoadSections();
    std::string fileName;
    if (!Fire(OnGetSectionStoreFilename, this, fileName)) return;
    if (!fileName.empty()) LoadSectionsFromFile(fileName);
}

void TRYXButtonBar::StoreSections() {
    if (!SaveAndRestore) return DoIniStoreSections();
    std::string fileName;
    if (OnGetSectionStoreFilename) OnGetSectionStoreFilename(this, fileName);
    if (!fileName.empty()) StoreSectionsToFile(fileName);
}

TRYXIniCtrl* TRYXButtonBar::Store() const {
    return RYXChosenIniCtrl(iniUse_, iniLink_.Get());
}

void TRYXButtonBar::DoIniLoadSections() {
    TRYXIniCtrl* store = Store();
    if (store) ReadStore(*store);
    Fire(OnIniReadData, this, store, iniSection_);
}

void TRYXButtonBar::DoIniStoreSections() {
    TRYXIniCtrl* store = Store();
    if (store) WriteStore(*store);
    // The bar is being destroyed, and `Fire` would hold the event back.
    if (OnIniWriteData) OnIniWriteData(this, store, iniSection_);
}

void TRYXButtonBar::ReadStore(TRYXIniCtrl& store) {
    const std::string& section = iniSection_;
    const TRYXBBIniSaveOptions options = iniSaveOptions_;
    const std::optional<int> stored = StoredCount(store, section, iniKey_ + std::string(kSecCount));
    if (!stored) return;
    const int count = *stored;
    // The values are read aside first, so that a store that fails on the way leaves the bar as it was.
    TRYXButtonBarSections read(nullptr);
    for (int i = 0; i < count; ++i) {
        TRYXButtonBarSection& each = read.Add();
        const auto key = [&](std::string_view name) { return SectionKey(iniKey_, name, i); };
        if (options.Contains(ssSectionName)) each.SetString(0, store.ReadString(section, key(kSecName), ""));
        if (options.Contains(ssSectionListIndex)) each.SetListIndex(store.ReadInteger(section, key(kSecListIndex), 0));
        if (options.Contains(ssIconState)) each.SetUseSmallImages(store.ReadBool(section, key(kIconSmall), false));
        if (options.Contains(ssSectionHint)) each.SetString(1, store.ReadString(section, key(kSecHint), ""));
        // A negative position would push the list down until the next scroll.
        if (options.Contains(ssSectionScrollPos)) {
            each.ScrollPos = std::max(store.ReadInteger(section, key(kSecScrollPos), 0), 0);
        }
        const std::optional<int> items = StoredCount(store, section, key(kItemCount));
        if (!items) return;
        for (int j = 0; j < *items; ++j) {
            TRYXButtonBarItem& item = each.Items().Add();
            const auto itemKey = [&](std::string_view name) { return ItemKey(iniKey_, name, i, j); };
            if (options.Contains(ssItemNames)) item.SetString(0, store.ReadString(section, itemKey(kItemName), ""));
            if (options.Contains(ssItemImageIndex)) {
                item.SetImageIndex(store.ReadInteger(section, itemKey(kItemImageIndex), 0));
            }
            if (options.Contains(ssItemHint)) item.SetString(1, store.ReadString(section, itemKey(kItemHint), ""));
            if (options.Contains(ssItemEnabled)) item.SetEnabled(store.ReadBool(section, itemKey(kItemEnabled), true));
        }
    }
    const int open = store.ReadInteger(section, iniKey_ + std::string(kSectionOpen), 0);
    if (count != 0) {
        sections_.Assign(read);
        for (int i = 0; i < count; ++i) sections_[i].ScrollPos = read[i].ScrollPos;
    }
    // No range check: the next paint opens the first section for an index that names none.
    if (options.Contains(ssSectionOpen)) activeSection_ = open;
}

void TRYXButtonBar::WriteStore(TRYXIniCtrl& store) {
    const std::string& section = iniSection_;
    const TRYXBBIniSaveOptions options = iniSaveOptions_;
    // Only the bar's own old values go: others keep theirs in the same section.
    TStringList keys;
    store.ReadSection(section, keys);
    for (int i = 0; i < keys.Count(); ++i) {
        if (IsOwnKey(keys[i], iniKey_)) store.DeleteKey(section, keys[i]);
    }
    store.WriteInteger(section, iniKey_ + std::string(kSecCount), sections_.Count());
    for (int i = 0; i < sections_.Count(); ++i) {
        const TRYXButtonBarSection& each = sections_[i];
        const auto key = [&](std::string_view name) { return SectionKey(iniKey_, name, i); };
        if (options.Contains(ssSectionName)) store.WriteString(section, key(kSecName), each.Caption());
        if (options.Contains(ssSectionListIndex)) store.WriteInteger(section, key(kSecListIndex), each.ListIndex());
        if (options.Contains(ssIconState)) store.WriteBool(section, key(kIconSmall), each.UseSmallImages());
        if (options.Contains(ssSectionHint)) store.WriteString(section, key(kSecHint), each.Hint());
        if (options.Contains(ssSectionScrollPos)) store.WriteInteger(section, key(kSecScrollPos), each.ScrollPos);
        store.WriteInteger(section, key(kItemCount), each.Items().Count());
        for (int j = 0; j < each.Items().Count(); ++j) {
            const TRYXButtonBarItem& item = each.Items()[j];
            const auto itemKey = [&](std::string_view name) { return ItemKey(iniKey_, name, i, j); };
            if (options.Contains(ssItemNames)) store.WriteString(section, itemKey(kItemName), item.Caption());
            if (options.Contains(ssItemImageIndex)) {
                store.WriteInteger(section, itemKey(kItemImageIndex), item.ImageIndex());
            }
            if (options.Contains(ssItemHint)) store.WriteString(section, itemKey(kItemHint), item.Hint());
            if (options.Contains(ssItemEnabled)) store.WriteBool(section, itemKey(kItemEnabled), item.Enabled());
        }
    }
    if (options.Contains(ssSectionOpen))
        store.WriteInteger(section, iniKey_ + std::string(kSectionOpen), activeSection_);
}

}  // namespace ryx
