#include "form_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = ryx::AsText({data, size});
    ryx::test::FuzzConversion(file);
    ryx::test::FuzzLoading(file);
    ryx::test::FuzzMaking(file);
    return 0;
}
