// Any bytes give a version resource, which holds no more than the bytes did and can be searched.

#include <ryx/forms/system/version_resource.h>

#include "memory_limit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    const ryx::TVersionResource resource(ryx::TByteView(data, size));

    std::size_t held = resource.Translations().size() * 4;
    for (const auto& table : resource.Tables()) {
        held += table.Name.size() * 2;
        for (const auto& [key, value] : table.Strings) {
            held += (key.size() + value.size()) * 2;
            const auto found = resource.Find(table.Name, key);
            if (!found) std::abort();
        }
    }
    if (held > size) std::abort();
    (void)resource.Find(u"040904E4", u"CompanyName");
    return 0;
}
