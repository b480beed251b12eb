#include <ryx/foundation/base/ancestry.h>

#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using Ancestry = TFormTest;

TEST_F(Ancestry, RunsUpTheParents) {
    auto& outer = Make<TPanel>();
    auto& inner = Make<TPanel>(outer, {});
    EXPECT_TRUE(RYXIsChild(&inner, &inner));
    EXPECT_TRUE(RYXIsChild(&inner, &Form()));
    EXPECT_FALSE(RYXIsChild(&outer, &inner));
    EXPECT_FALSE(RYXIsChild(&outer, nullptr));
    EXPECT_FALSE(RYXIsChild(nullptr, nullptr));
}

}  // namespace
}  // namespace ryx::test
