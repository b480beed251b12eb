/*
 * Copies painted pixels into memory and translates between them and text pictures, one character
 * per pixel, so that a test can state what it expects as rows of symbols. Capture, OfScreen and
 * OfFrame call Pump first, then hand a device context to the HDC constructor, which does the
 * copying. LooksLike looks for the first mismatch and, on failure, prints the snapshot through
 * Text. Both directions merge the test's legend with the standard colours.
 */
#include "support/snapshot.h"

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/win_control.h>

#include "support/png.h"
#include "support/pump.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ryx::test {
namespace {

constexpr char kAnyColor = '?';
constexpr std::string_view kSpareSymbols = "0123456789abcdefghijkmnopqrtuvwxyz";
// Colours beyond the spare symbols share this one and get no line in the list of invented symbols.
constexpr char kNoSymbolLeft = '*';

TLegend WithStandardColors(TLegend legend) {
    // Insertion leaves existing keys alone, so a test that gives `R` another colour keeps its own
    // meaning.
    legend.insert({{'#', clBlack},
                   {'W', clWhite},
                   {'.', clBtnFace},
                   {'s', clBtnShadow},
                   {'l', cl3DLight},
                   {'R', clRed},
                   {'G', clLime},
                   {'B', clBlue},
                   {'Y', clYellow},
                   {'M', clFuchsia},
                   {'C', clAqua},
                   {'N', clNavy}});
    return legend;
}

/// A colour as a pixel shows it.
TColor Plain(TColor color) {
    return ToColor(ToPixel(color));
}

/// Chooses a character for each colour: the test's own, else the standard one, else a spare one.
class TSymbols {
public:
    explicit TSymbols(const TLegend& own) : legend_(WithStandardColors(own)) {
        // The first symbol stored for a colour stays, so the test's own go in before the standard
        // ones. With `f` for clBtnFace, button face pixels print as `f` and not as `.`.
        for (const auto& [symbol, color] : own) symbols_.emplace(Plain(color), symbol);
        for (const auto& [symbol, color] : legend_) symbols_.emplace(Plain(color), symbol);
    }

    char For(TColor color) {
        if (!symbols_.contains(color)) symbols_[color] = Invent(color);
        return symbols_[color];
    }

    const std::string& Invented() const { return invented_; }

private:
    char Invent(TColor color) {
        for (const char symbol : kSpareSymbols) {
            if (!legend_.emplace(symbol, color).second) continue;
            invented_ += symbol + (" = " + ColorToString(color)) + '\n';
            return symbol;
        }
        return kNoSymbolLeft;
    }

    TLegend legend_;
    std::map<TColor, char> symbols_;
    std::string invented_;
};

std::vector<std::string> Rows(std::string_view picture) {
    std::istringstream text{std::string(picture)};
    std::vector<std::string> rows;
    // Extraction splits at any run of white space, so `R.  .o` gives the rows `R.` and `.o`, and
    // indentation does not count.
    for (std::string row; text >> row;) rows.push_back(row);
    return rows;
}

/// Empty if there is none.
std::string FirstDifference(const TSnapshot& found, const std::vector<std::string>& rows, const TLegend& legend) {
    const auto fits = [&](const std::string& row) { return std::ssize(row) == found.Width(); };
    // Checked first, as the loops below index every row by the snapshot's size.
    if (std::ssize(rows) != found.Height() || !std::ranges::all_of(rows, fits)) {
        return "The picture is not " + std::to_string(found.Width()) + " by " + std::to_string(found.Height());
    }
    for (int y = 0; y < found.Height(); ++y) {
        for (int x = 0; x < found.Width(); ++x) {
            const char symbol = rows[y][x];
            if (symbol == kAnyColor) continue;
            if (!legend.contains(symbol)) return std::string("The legend lacks ") + symbol;
            if (Plain(legend.at(symbol)) == found.At(x, y)) continue;
            return "The first difference is at " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return {};
}

TSnapshot Capture(TControl& control) {
    Pump();
    TWinControl* parent = control.Parent();
    // A control without a parent must be a window control itself, else the cast throws
    // std::bad_cast.
    const HWND window = (parent ? *parent : dynamic_cast<TWinControl&>(control)).ExistingHandle();
    if (!IsWindowVisible(window)) throw std::logic_error("The control is not on a form that shows");
    const TRect area = parent ? control.BoundsRect().Moved(parent->ClientOrigin())
                              : control.ClientRect().Moved(control.ClientOrigin());

    const HWND outermost = GetAncestor(window, GA_ROOT);
    RECT frame{};
    GetWindowRect(outermost, &frame);
    // A window's device context starts at the corner of its frame, so screen coordinates are
    // shifted by it: an area at 130 in a window at 100 is read from 30.
    return {TWindowDC(outermost), area.Moved(-frame.left, -frame.top)};
}

}  // namespace

TSnapshot::TSnapshot(TControl& control) : TSnapshot(Capture(control)) {}

TSnapshot TSnapshot::OfScreen(const TRect& area) {
    Pump();
    return {TScreenDC(), area};
}

TSnapshot TSnapshot::OfFrame(TWinControl& control) {
    Pump();
    RECT window{};
    GetWindowRect(control.Handle(), &window);
    return {TWindowDC(control.Handle()), TRect(TRect(window).Size())};
}

TSnapshot::TSnapshot(HDC source, const TRect& area) : pixels_(area.Size()) {
    if (area.Empty()) return;
    // The negative height stores the top row first, and 32-bit rows have no padding, so the bits
    // can be walked in one run, row after row.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), Width(), -Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* bits = nullptr;
    const TOwnedBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    EXPECT_TRUE(BitBlt(TMemoryDC(bitmap), 0, 0, Width(), Height(), source, area.Left, area.Top, SRCCOPY));
    // GDI may still hold the copy in its batch, and it must be finished before the bits are read
    // directly.
    GdiFlush();

    // The top byte of a BI_RGB pixel is unused and may hold anything. Left in, it would make equal
    // colours differ: 0xFF00FF00 must become 0x00FF00.
    constexpr TPixel kColorBits = 0xFFFFFF;
    const auto* copied = static_cast<const TPixel*>(bits);
    for (TPixel& pixel : pixels_.All()) pixel = *copied++ & kColorBits;
}

TColor TSnapshot::At(int x, int y) const {
    if (!TRect(Size()).Contains({x, y})) {
        throw std::out_of_range("There is no pixel at " + std::to_string(x) + ", " + std::to_string(y));
    }
    return ToColor(pixels_(x, y));
}

TSnapshot TSnapshot::Part(const TRect& area) const {
    TPixels part(area.Size());
    for (int y = 0; y < part.Height(); ++y) {
        for (int x = 0; x < part.Width(); ++x) part(x, y) = ToPixel(At(area.Left + x, area.Top + y));
    }
    return part;
}

int TSnapshot::Count(TColor color) const {
    return static_cast<int>(std::ranges::count(pixels_.All(), ToPixel(color)));
}

TRect TSnapshot::BoundsOf(TColor color) const {
    const TPixel wanted = ToPixel(color);
    // Starts inside out, so that the first match sets all four sides. Right and bottom lie one
    // past the last match: red at 2, 1 and 1, 2 gives 1, 1, 3, 3. Rows come in rising order, so
    // the bottom needs no maximum.
    TRect bounds(Width(), Height(), 0, 0);
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (pixels_(x, y) != wanted) continue;
            bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1), y + 1};
        }
    }
    return bounds.Empty() ? TRect() : bounds;
}

std::string TSnapshot::Text(const TLegend& legend) const {
    TSymbols symbols(legend);
    std::string text;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) text += symbols.For(At(x, y));
        text += '\n';
    }
    // Read after the loop, since For adds to this list as it meets new colours.
    return text + symbols.Invented();
}

void TSnapshot::SavePng(const std::string& path, int zoom) const {
    // Integer division repeats each pixel: with a zoom of 3, columns 3 to 5 all read pixel 1.
    const auto colorAt = [&](int x, int y) { return ColorToRGB(At(x / zoom, y / zoom)); };
    std::ofstream file(path, std::ios::binary);
    EXPECT_TRUE(file << EncodePng({Width() * zoom, Height() * zoom}, colorAt)) << "Cannot write " << path;
}

testing::AssertionResult LooksLike(const TSnapshot& found, std::string_view picture, const TLegend& legend) {
    const std::vector<std::string> rows = Rows(picture);
    const std::string difference = FirstDifference(found, rows, WithStandardColors(legend));
    if (difference.empty()) return testing::AssertionSuccess();

    testing::AssertionResult failure = testing::AssertionFailure() << difference << "\nExpected:\n";
    for (const std::string& row : rows) failure << row << '\n';
    return failure << "Found:\n" << found.Text(legend);
}

TBitmap BitmapOf(std::string_view picture, const TLegend& legend) {
    const std::vector<std::string> rows = Rows(picture);
    const TLegend colors = WithStandardColors(legend);
    // The first row sets the width. A picture without rows, a shorter row further down or a symbol
    // without a colour, `?` included unless the legend defines it, throws std::out_of_range.
    TPixels pixels(TSize(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())));
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) pixels(x, y) = ToPixel(colors.at(rows[y].at(x)));
    }
    return TBitmap(pixels);
}

void PrintTo(const TSnapshot& snapshot, std::ostream* out) {
    constexpr int kLargestShown = 120;
    *out << snapshot.Width() << " by " << snapshot.Height() << " pixels";
    if (snapshot.Width() <= kLargestShown && snapshot.Height() <= kLargestShown) *out << '\n' << snapshot.Text();
}

}  // namespace ryx::test
