#include "form_fuzzing.h"
#include "memory_limit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    const std::string_view file = ryx::AsText({data, size});
    ryx::test::FuzzConversion(file);
    ryx::test::FuzzLoading(file);
    ryx::test::FuzzMaking(file);
    // What a message loop does between messages: components freed while a reference was set go now.
    ryx::TComponent::ReleaseKept();
    return 0;
}
