#include <ryx/platform/ui/cursor.h>

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/resource_stream.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace ryx {
namespace {

constexpr TIdent kCursorNames[] = {
    {"crDefault", Ord(crDefault)},
    {"crNone", Ord(crNone)},
    {"crArrow", Ord(crArrow)},
    {"crCross", Ord(crCross)},
    {"crIBeam", Ord(crIBeam)},
    {"crSize", Ord(crSize)},
    {"crSizeNESW", Ord(crSizeNESW)},
    {"crSizeNS", Ord(crSizeNS)},
    {"crSizeNWSE", Ord(crSizeNWSE)},
    {"crSizeWE", Ord(crSizeWE)},
    {"crUpArrow", Ord(crUpArrow)},
    {"crHourGlass", Ord(crHourGlass)},
    {"crDrag", Ord(crDrag)},
    {"crNoDrop", Ord(crNoDrop)},
    {"crHSplit", Ord(crHSplit)},
    {"crVSplit", Ord(crVSplit)},
    {"crNo", Ord(crNo)},
    {"crAppStart", Ord(crAppStart)},
    {"crHelp", Ord(crHelp)},
    {"crHandPoint", Ord(crHandPoint)},
};

const char* ResourceOf(TCursor cursor) {
    switch (Ord(cursor)) {
        case Ord(crCross): return IDC_CROSS;
        case Ord(crIBeam): return IDC_IBEAM;
        case Ord(crSize): return IDC_SIZEALL;
        case Ord(crSizeNESW): return IDC_SIZENESW;
        case Ord(crSizeNS): return IDC_SIZENS;
        case Ord(crSizeNWSE): return IDC_SIZENWSE;
        case Ord(crSizeWE): return IDC_SIZEWE;
        case Ord(crUpArrow): return IDC_UPARROW;
        case Ord(crHourGlass): return IDC_WAIT;
        case Ord(crHandPoint): return IDC_HAND;
        case Ord(crNo): return IDC_NO;
        case Ord(crAppStart): return IDC_APPSTARTING;
        case Ord(crHelp): return IDC_HELP;
        default: return IDC_ARROW;
    }
}

constexpr int kCursorSide = 32;

/// What a pixel of a drawn cursor shows.
enum class TInk : std::uint8_t { Clear, Black, White };

/// A monochrome cursor, drawn pixel by pixel by `ink`, which the process keeps to its end.
class TDrawnCursor {
public:
    TDrawnCursor(TPoint hotSpot, const std::function<TInk(int x, int y)>& ink) {
        constexpr int kRowBytes = kCursorSide / 8;
        std::array<BYTE, kRowBytes * kCursorSide> keep{};  // 1: the screen shows through
        std::array<BYTE, kRowBytes * kCursorSide> flip{};  // where the screen is hidden, 1 is white
        for (int y = 0; y < kCursorSide; ++y) {
            for (int x = 0; x < kCursorSide; ++x) {
                const TInk pixel = ink(x, y);
                const auto bit = static_cast<BYTE>(0x80 >> (x % 8));
                const auto index = static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(x / 8);
                if (pixel == TInk::Clear) keep[index] |= bit;
                if (pixel == TInk::White) flip[index] |= bit;
            }
        }
        handle_ =
            CreateCursor(LibraryModule(), hotSpot.X, hotSpot.Y, kCursorSide, kCursorSide, keep.data(), flip.data());
    }
    ~TDrawnCursor() {
        if (handle_) DestroyCursor(handle_);
    }

    TDrawnCursor(const TDrawnCursor&) = delete;
    TDrawnCursor& operator=(const TDrawnCursor&) = delete;

    HCURSOR Handle() const { return handle_; }

private:
    HCURSOR handle_ = nullptr;
};

/// The pointer's arrow, with its tip at (0, 0): "X" is black, "." white.
constexpr std::array<std::string_view, 17> kArrow{
    "X",          "XX",          "X.X",     "X..X",     "X...X",    "X....X",    "X.....X",   "X......X", "X.......X",
    "X........X", "X.....XXXXX", "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      XX",
};

TInk ArrowInk(int x, int y) {
    if (y >= std::ssize(kArrow) || x >= std::ssize(kArrow[static_cast<std::size_t>(y)])) return TInk::Clear;
    const char pixel = kArrow[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return pixel == 'X' ? TInk::Black : pixel == '.' ? TInk::White : TInk::Clear;
}

/// The arrow carrying a sheet: something is being dragged, and may be dropped here.
TInk DragInk(int x, int y) {
    const TRect sheet(9, 13, 19, 21);
    if (!sheet.Contains({x, y})) return ArrowInk(x, y);
    const bool edge = x == sheet.Left || y == sheet.Top || x == sheet.Right - 1 || y == sheet.Bottom - 1;
    return edge ? TInk::Black : TInk::White;
}

/// A ring with a bar across it, outlined in white so that it shows on any colour: no drop here.
TInk NoDropInk(int x, int y) {
    constexpr int kCentre = kCursorSide / 2;
    const int dx = x - kCentre;
    const int dy = y - kCentre;
    const int square = dx * dx + dy * dy;
    const auto within = [square](int radius) { return square <= radius * radius + radius; };  // round rings
    if (!within(12)) return TInk::Clear;
    if (!within(11)) return TInk::White;
    if (!within(8)) return TInk::Black;
    if (std::abs(dx - dy) <= 2) return TInk::Black;
    if (std::abs(dx - dy) <= 3 || !within(7)) return TInk::White;
    return TInk::Clear;
}

/// The black strokes of a split bar that moves sideways: two posts with an arrow out of either side.
bool SplitStroke(int x, int y) {
    constexpr int kTop = 6;
    constexpr int kBottom = 25;
    const bool post = (x == 13 || x == 14 || x == 17 || x == 18) && y >= kTop && y <= kBottom;
    const int side = x < kCursorSide / 2 ? x : kCursorSide - 1 - x;  // the left half, mirrored
    const int across = std::abs(2 * y - (kCursorSide - 1));  // odd: the arrows' axis lies between rows 15 and 16
    const bool shaft = across == 1 && side >= 8 && side <= 11;
    const bool head = side >= 3 && side <= 8 && across <= 2 * (side - 3) + 1;
    return post || shaft || head;
}

/// The strokes outlined in white, so that they show on any colour.
TInk OutlinedInk(int x, int y, bool (*stroke)(int, int)) {
    if (stroke(x, y)) return TInk::Black;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (stroke(x + dx, y + dy)) return TInk::White;
        }
    }
    return TInk::Clear;
}

TInk HSplitInk(int x, int y) {
    return OutlinedInk(x, y, SplitStroke);
}

/// The same bar turned a quarter: it moves up and down.
TInk VSplitInk(int x, int y) {
    return OutlinedInk(y, x, SplitStroke);
}

}  // namespace

HCURSOR StandardCursor(TCursor cursor) {
    if (cursor == crDrag) {
        static const TDrawnCursor drag({0, 0}, DragInk);
        return drag.Handle();
    }
    if (cursor == crNoDrop) {
        static const TDrawnCursor noDrop({kCursorSide / 2, kCursorSide / 2}, NoDropInk);
        return noDrop.Handle();
    }
    if (cursor == crHSplit) {
        static const TDrawnCursor hSplit({kCursorSide / 2 - 1, kCursorSide / 2 - 1}, HSplitInk);
        return hSplit.Handle();
    }
    if (cursor == crVSplit) {
        static const TDrawnCursor vSplit({kCursorSide / 2 - 1, kCursorSide / 2 - 1}, VSplitInk);
        return vSplit.Handle();
    }
    return cursor == crNone ? nullptr : LoadCursorA(nullptr, ResourceOf(cursor));
}

TTypeInfo TTypeTraits<TCursor>::Info() {
    return {.Name = "TCursor", .Min = INT16_MIN, .Max = INT16_MAX, .Idents = kCursorNames};
}

}  // namespace ryx
