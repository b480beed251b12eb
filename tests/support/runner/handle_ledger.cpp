#include "support/runner/handle_ledger.h"

#include "support/runner/import_table.h"
#include "support/runner/stack_trace.h"

#include <algorithm>
#include <mutex>
#include <ranges>
#include <utility>
#include <vector>

namespace ryx::test {
namespace {

enum class TKind { GdiObject, BorrowedDC, Window, Menu };

struct TSource {
    const char* Function;
    TKind Kind = TKind::GdiObject;
};

constexpr auto kSources = std::to_array<TSource>({
    {"CopyImage"},
    {"CreateBitmap"},
    {"CreateBitmapIndirect"},
    {"CreateBrushIndirect"},
    {"CreateCompatibleBitmap"},
    {"CreateCompatibleDC"},
    {"CreateDCA"},
    {"CreateDIBPatternBrushPt"},
    {"CreateDIBSection"},
    {"CreateDIBitmap"},
    {"CreateEllipticRgn"},
    {"CreateEllipticRgnIndirect"},
    {"CreateFontA"},
    {"CreateFontIndirectA"},
    {"CreateHalftonePalette"},
    {"CreateHatchBrush"},
    {"CreatePalette"},
    {"CreatePatternBrush"},
    {"CreatePen"},
    {"CreatePenIndirect"},
    {"CreatePolyPolygonRgn"},
    {"CreatePolygonRgn"},
    {"CreateRectRgn"},
    {"CreateRectRgnIndirect"},
    {"CreateRoundRectRgn"},
    {"CreateSolidBrush"},
    {"ExtCreatePen"},
    {"ExtCreateRegion"},
    {"LoadBitmapA"},
    {"LoadImageA"},
    {"PathToRegion"},
    {"GetDC", TKind::BorrowedDC},
    {"GetDCEx", TKind::BorrowedDC},
    {"GetWindowDC", TKind::BorrowedDC},
    {"CreateWindowExA", TKind::Window},
    {"CreateMenu", TKind::Menu},
    {"CreatePopupMenu", TKind::Menu},
});

struct TEntry {
    const TSource* Source;
    void* Handle;
    TStackTrace Origin;
};

std::mutex ledgerLock;
std::vector<TEntry> ledger;

bool IsLive(const TEntry& entry) {
    switch (entry.Source->Kind) {
        case TKind::Window: return IsWindow(static_cast<HWND>(entry.Handle));
        case TKind::Menu: return IsMenu(static_cast<HMENU>(entry.Handle));
        case TKind::BorrowedDC: return true;
        case TKind::GdiObject: break;
    }
    return GetObjectType(entry.Handle) != 0;
}

void Note(const TSource& source, void* handle) {
    if (!handle) return;
    const std::lock_guard lock(ledgerLock);
    // The system hands a freed handle out again, and the earlier entry must not come back to life with it.
    std::erase_if(ledger, [&](const TEntry& entry) {
        return entry.Source->Kind == TKind::GdiObject && (entry.Handle == handle || !IsLive(entry));
    });
    ledger.push_back({&source, handle, TStackTrace::Here()});
}

/// Stands in for one of `kSources`. On x86-64 a function ignores surplus arguments, so one signature fits all.
template <std::size_t kIndex, typename... TWords>
struct TStandIn {
    static inline void* (*systemFunction)(TWords...) = nullptr;

    static void Install() { systemFunction = Redirect(kSources[kIndex].Function, Call); }

    static void* Call(TWords... arguments) {
        void* handle = systemFunction(arguments...);
        const DWORD error = GetLastError();
        Note(kSources[kIndex], handle);
        SetLastError(error);
        return handle;
    }
};

template <std::size_t... kIndices>
void InstallStandIns(std::index_sequence<kIndices...>) {
    using W = std::uintptr_t;
    (TStandIn<kIndices, W, W, W, W, W, W, W, W, W, W, W, W, W, W>::Install(), ...);
}

/// Strikes off the latest entry of the handle: a device context is given back in the reverse order of taking, and an
/// older entry of the same value, which a window that keeps its own device context may leave, must not take its place.
void StrikeOff(void* handle) {
    const std::lock_guard lock(ledgerLock);
    const auto entry = std::ranges::find(ledger | std::views::reverse, handle, &TEntry::Handle);
    if (entry != ledger.rend()) ledger.erase(std::next(entry).base());
}

decltype(&ReleaseDC) releaseDC = nullptr;
decltype(&DeleteObject) deleteObject = nullptr;

int NoteReleaseDC(HWND window, HDC dc) {
    StrikeOff(dc);
    return releaseDC(window, dc);
}

/// A null brush, a null pen and an empty bitmap are stock objects, which stay live when they are deleted.
BOOL NoteDeleteObject(HGDIOBJ object) {
    const BOOL deleted = deleteObject(object);
    if (deleted) StrikeOff(object);
    return deleted;
}

}  // namespace

void OpenHandleLedger() {
    InstallStandIns(std::make_index_sequence<kSources.size()>());
    releaseDC = Redirect("ReleaseDC", NoteReleaseDC);
    deleteObject = Redirect("DeleteObject", NoteDeleteObject);
}

std::string TakeLeakedHandles() {
    const std::lock_guard lock(ledgerLock);
    std::string text;
    for (const TEntry& entry : std::exchange(ledger, {})) {
        if (!IsLive(entry)) continue;
        text += std::string("  a handle from ") + entry.Source->Function + "\n" + entry.Origin.Text().data() + "\n";
    }
    return text;
}

}  // namespace ryx::test
