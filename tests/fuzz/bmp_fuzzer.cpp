// Any bytes are either refused or give a bitmap that survives being written and read again.

#include <ryx/platform/graphics/dib.h>
#include <ryx/platform/runtime/exception.h>

#include "memory_limit.h"

#include <cstdlib>

namespace ryx {
namespace {

void Check(TByteView bytes, TDib (*read)(TStream&)) {
    TDib dib;
    try {
        TViewStream input(bytes);
        dib = read(input);
    } catch (const EInvalidGraphic&) {
        return;
    }

    TMemoryStream copy;
    WriteBmp(copy, dib);
    copy.SetPosition(0);
    const TDib again = ReadBmp(copy);
    if (again.Width != dib.Width || again.Height != dib.Height || again.Colors != dib.Colors ||
        again.Bits != dib.Bits) {
        std::abort();
    }
}

}  // namespace
}  // namespace ryx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::Check({data, size}, ryx::ReadBmp);
    ryx::Check({data, size}, ryx::ReadPackedDib);
    return 0;
}
