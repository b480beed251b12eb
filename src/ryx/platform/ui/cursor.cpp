#include <ryx/platform/ui/cursor.h>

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
        case Ord(crSizeNS):
        case Ord(crVSplit): return IDC_SIZENS;
        case Ord(crSizeNWSE): return IDC_SIZENWSE;
        case Ord(crSizeWE):
        case Ord(crHSplit): return IDC_SIZEWE;
        case Ord(crUpArrow): return IDC_UPARROW;
        case Ord(crHourGlass): return IDC_WAIT;
        case Ord(crDrag):
        case Ord(crHandPoint): return IDC_HAND;
        case Ord(crNoDrop):
        case Ord(crNo): return IDC_NO;
        case Ord(crAppStart): return IDC_APPSTARTING;
        case Ord(crHelp): return IDC_HELP;
        default: return IDC_ARROW;
    }
}

}  // namespace

HCURSOR StandardCursor(TCursor cursor) {
    return cursor == crNone ? nullptr : LoadCursorA(nullptr, ResourceOf(cursor));
}

TTypeInfo TTypeTraits<TCursor>::Info() {
    return {.Name = "TCursor", .Min = INT16_MIN, .Max = INT16_MAX, .Idents = kCursorNames};
}

}  // namespace ryx
