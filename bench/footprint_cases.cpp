// What painted speed buttons hold on to. Each case takes the worse of a form made in code and one read from a file.

#include "button_form.h"
#include "cases.h"
#include "pictures.h"

#include <ryx/platform/ui/application.h>

#include <algorithm>

namespace ryx::bench {
namespace {

/// The index of a GDI handle has 16 bits.
constexpr UINT_PTR kLastGdiIndex = 0xFFFF;

/// The bytes in use on all heaps of the process, with what the heaps spend on keeping track of them.
double HeapBytes() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    double bytes = 0;
    for (HANDLE heap : heaps) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
        }
    }
    return bytes;
}

double GdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
    // Wine keeps no count, but knows a handle by its index alone.
    double count = 0;
    for (UINT_PTR index = 0; index <= kLastGdiIndex; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

/// What `gauge` reads while a painted form holds all the buttons, and while it holds one.
TFigures ReadGauge(double (*gauge)()) {
    const TBitmap glyph(BallPixels(kGlyphSide));
    const auto withForm = [gauge](std::unique_ptr<TForm> form) {
        ShowAndPaint(*form);
        // As a program stands once its loop has turned, which frees what was freed while it painted.
        Application().ProcessMessages();
        return gauge();
    };
    const double one = withForm(CreateButtonForm(glyph, 1));
    const double made = withForm(CreateButtonForm(glyph));
    auto readForm = ReadButtonForm(ButtonFormFile(glyph));
    return {std::max(made, withForm(std::move(readForm))), one};
}

}  // namespace

TFigures ButtonHeap() {
    const TFigures bytes = ReadGauge(HeapBytes);
    return {(bytes.Ours - bytes.Baseline) / (kButtonCount - 1)};
}

TFigures ButtonGdiObjects() {
    return ReadGauge(GdiObjects);
}

}  // namespace ryx::bench
