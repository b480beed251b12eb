#include <ryx/foundation/styles/bevel.h>
#include <ryx/foundation/styles/fill_object.h>
#include <ryx/foundation/styles/shadow.h>
#include <ryx/foundation/styles/small_bar.h>
#include <ryx/foundation/styles/transparent.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// The names in their stored order. A star marks a property without a default.
template <class Settings>
std::string PublishedNames() {
    std::string names;
    for (const TPropertyInfo& property : Settings::Class().Properties())
        names += std::string(property.Name) + (property.Default ? " " : "* ");
    return names;
}

TEST(StoredSettings, KeepTheirOrder) {
    EXPECT_EQ(PublishedNames<TRYXBevel>(),
              "StyleInner StyleOuter WidthInner WidthOuter BorderColor BorderSides BorderWidth BorderInnerWidth "
              "EdgeStyle LightColor Mode* ShadowColor StandardStyle* ");
    EXPECT_EQ(PublishedNames<TRYXGradient>(), "Color ColorCount Style EndColor PaletteRealize ");
    EXPECT_EQ(PublishedNames<TRYXTransparent>(), "Color Mode ");
    EXPECT_EQ(PublishedNames<TRYXFillObject>(),
              "Bitmap* Style* Gradient* TileMode Alignment Brush* OffsetX OffsetY Options ");
    EXPECT_EQ(PublishedNames<TRYXSmallBar>(), "Autosize BarColor BarCount HSpace VSpace ");
    EXPECT_EQ(PublishedNames<TRYXShadow>(), "Color Depth Style ");
}

template <class Settings>
class PlainSettings : public testing::Test {};

using TPlainSettings = testing::Types<TRYXBevel, TRYXGradient, TRYXTransparent, TRYXSmallBar, TRYXShadow>;
TYPED_TEST_SUITE(PlainSettings, TPlainSettings);

TYPED_TEST(PlainSettings, StartAtTheirDefaultsAnnounceEachChangeOnceAndAreAssignedWhole) {
    for (const TPropertyInfo& property : TypeParam::Class().Properties()) {
        if (!property.Default) continue;
        SCOPED_TRACE(property.Name);
        TEventLog log;
        TypeParam settings;
        TypeParam copy;
        settings.OnChange = log.Handler("set");
        copy.OnChange = log.Handler("assign");
        EXPECT_EQ(std::get<std::int64_t>(settings.PropertyValue(property.Name)), property.Default);

        const std::int64_t other = *property.Default ^ 1;
        settings.SetPropertyValue(property.Name, other);
        settings.SetPropertyValue(property.Name, other);
        copy.Assign(settings);
        copy.Assign(copy);
        EXPECT_EQ(std::get<std::int64_t>(copy.PropertyValue(property.Name)), other);
        EXPECT_EQ(log.Take(), "set, assign");
    }
}

TEST(Transparency, AsksForTheBackgroundInTwoModes) {
    using enum TRYXTransparentMode;
    TRYXTransparent transparent;
    for (const auto& [mode, expected] :
         {std::pair{tpNone, false}, {tpRestoreBack, true}, {tpTransparentColor, false}, {tpRBTranspColor, true}}) {
        transparent.SetMode(mode);
        EXPECT_EQ(transparent.GetTransparent(), expected);
    }
}

}  // namespace
}  // namespace ryx::test
