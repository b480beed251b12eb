/*
 * Checks default component names, made of a base without its leading T and the lowest number still
 * free at the owner.
 */
#include <ryx/foundation/base/unique_name.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(UniqueName, TakesTheLowestFreeNumber) {
    const auto owner = Create<TComponent>();
    // Case is ignored, so "pane2" takes the 2, and 3 is the first gap.
    for (const char* name : {"Pane1", "pane2", "Pane4"}) owner->Make<TComponent>().SetName(name);
    EXPECT_EQ(RYXUniqueName("TPane", owner.get()), "Pane3");
}

TEST(UniqueName, DropsOneLeadingTAndTakesAnyBase) {
    // "50%s" shows that the base is not used as a format string.
    for (const auto& [base, name] : {std::pair{"Pane", "Pane1"}, {"tTab", "Tab1"}, {"", "1"}, {"50%s", "50%s1"}}) {
        EXPECT_EQ(RYXUniqueName(base, nullptr), name);
    }
}

}  // namespace
}  // namespace ryx::test
