// Any bytes are either refused or give pictures that survive being written and read again.

#include <ryx/platform/graphics/icon_file.h>
#include <ryx/platform/runtime/exception.h>

#include "memory_limit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    std::vector<ryx::TIconImage> images;
    try {
        ryx::TViewStream input(ryx::TByteView(data, size));
        images = ryx::ReadIco(input);
    } catch (const ryx::EInvalidGraphic&) {
        return 0;
    }

    ryx::TMemoryStream copy;
    ryx::WriteIco(copy, images);
    copy.SetPosition(0);
    if (ryx::ReadIco(copy) != images) std::abort();
    return 0;
}
