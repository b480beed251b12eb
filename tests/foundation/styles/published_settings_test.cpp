#include <ryx/foundation/styles/bevel.h>
#include <ryx/foundation/styles/caption.h>
#include <ryx/foundation/styles/fill_object.h>
#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/foundation/styles/shadow.h>
#include <ryx/foundation/styles/small_bar.h>
#include <ryx/foundation/styles/transparent.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A property's name, and the value that form files leave out if there is one.
struct TStored : std::pair<std::string_view, std::optional<std::int64_t>> {
    TStored(const char* name) : pair(name, std::nullopt) {}

    template <class Value>
    TStored(const char* name, Value value) : pair(name, std::get<std::int64_t>(TTypeTraits<Value>::ToValue(value))) {}
};

template <class Settings>
void ExpectStored(const std::vector<TStored>& expected) {
    std::vector<TStored::pair> found;
    for (const TPropertyInfo& property : Settings::Class().Properties())
        found.emplace_back(property.Name, property.Default);
    EXPECT_EQ(found, std::vector<TStored::pair>(expected.begin(), expected.end()));
}

TEST(StoredSettings, KeepTheirOrderAndDefaults) {
    using enum TRYXAlignment;
    using enum TRYXFillOption;
    ExpectStored<TRYXBevel>({{"StyleInner", TRYXBevelStyle::bvNone},
                             {"StyleOuter", TRYXBevelStyle::bvNone},
                             {"WidthInner", 1},
                             {"WidthOuter", 1},
                             {"BorderColor", clBtnFace},
                             {"BorderSides", kAllFrameSides},
                             {"BorderWidth", 0},
                             {"BorderInnerWidth", 0},
                             {"EdgeStyle", TRYXEdgeStyle::etEtched},
                             {"LightColor", clBtnHighlight},
                             "Mode",
                             {"ShadowColor", clBtnShadow},
                             "StandardStyle"});
    ExpectStored<TRYXGradient>({{"Color", clBlue},
                                {"ColorCount", 16},
                                {"Style", TRYXGradientStyle::gstVertical},
                                {"EndColor", clBlack},
                                {"PaletteRealize", false}});
    ExpectStored<TRYXTransparent>({{"Color", clBtnFace}, {"Mode", TRYXTransparentMode::tpNone}});
    ExpectStored<TRYXFillObject>({"Bitmap",
                                  "Style",
                                  "Gradient",
                                  {"TileMode", TRYXTileMode::tmTile},
                                  {"Alignment", agTopLeft},
                                  "Brush",
                                  {"OffsetX", 0},
                                  {"OffsetY", 0},
                                  {"Options", TRYXFillOptions{foFillInner, foGrUseBitmap}}});
    ExpectStored<TRYXSmallBar>(
        {{"Autosize", true}, {"BarColor", clNavy}, {"BarCount", 10}, {"HSpace", 3}, {"VSpace", 3}});
    ExpectStored<TRYXShadow>({{"Color", clBtnShadow}, {"Depth", 6}, {"Style", TRYXShadowStyle::hssSolid}});
    ExpectStored<TRYXFxCaption>({{"DisabledStyle", TRYXDisabledStyle::dsAuto},
                                 {"LightDepth", 1},
                                 {"ShadowDepth", 1},
                                 {"LightColor", clBtnHighlight},
                                 {"ShadowColor", clBtnShadow},
                                 {"Style", TRYXThreeDStyle::tdNone},
                                 {"Tracing", 0},
                                 {"Angle", 0},
                                 {"PosX", 0},
                                 {"PosY", 0}});
    ExpectStored<TRYXCaption>({{"Alignment", agCenter}, "Caption", "Font", "FontFx", {"MultiLine", false}});
    ExpectStored<TRYXButtonLayout>({{"Alignment", agCenter},
                                    {"AlignText2Glyph", TRYXTextArrange::taRight},
                                    {"OffsetX", 0},
                                    {"OffsetY", 0},
                                    {"Spacing", 2},
                                    {"Arrow", false},
                                    {"ArrowColor", clBlack},
                                    {"ArrowIndent", 3},
                                    {"ArrowPosition", TRYXArrowPosition::apRightText},
                                    {"ArrowSize", 3}});
}

template <class Settings>
class PlainSettings : public testing::Test {};

using TPlainSettings = testing::Types<TRYXBevel, TRYXGradient, TRYXTransparent, TRYXSmallBar, TRYXShadow, TRYXFxCaption,
                                      TRYXCaption, TRYXGlyphTextLayout, TRYXButtonLayout>;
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
