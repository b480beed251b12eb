/*
 * Checks that a region mask survives a trip through form text, copes with a wrong size and refuses
 * damaged region data. TMasked owns one mask and publishes it as a property, which is how the form
 * reader and writer reach it. Star supplies an irregular region, and EqualRgn compares the regions
 * built from the masks. The damaged cases spell out the form text by hand, because size, header
 * and rectangles have to disagree there.
 */
#include <ryx/foundation/shapes/region_mask.h>

#include <ryx/foundation/shapes/region_makers.h>
#include <ryx/platform/components/component.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class TMasked : public TComponent {
    RYX_CLASS(TMasked, TComponent)
    static void Describe(TClassBuilder<TMasked>&);

public:
    using TComponent::TComponent;

    TRYXRegionMask& Mask() { return mask_; }

private:
    TRYXRegionMask mask_;
};

void TMasked::Describe(TClassBuilder<TMasked>& masked) {
    masked.Property("Mask", &TMasked::Mask, [](TMasked& self, const TRYXRegionMask& mask) { self.mask_.Assign(mask); });
}

TOwnedRegion Star() {
    return RYXCreateStarRgn({0, 0, 30, 30});
}

TEST(RegionMask, TravelsWithTheFormFile) {
    const auto masked = Create<TMasked>();
    EXPECT_THAT(FormText(*masked), testing::Not(testing::HasSubstr("Mask.")));

    masked->Mask().GetRegionData(Star());
    // Only the general and the down picture are set. The up picture has to come back empty, so a
    // picture that was never set is not filled in from another one.
    masked->Mask().SetBorderBmp(BitmapOf("RG BW"));
    masked->Mask().SetBorderDnBmp(BitmapOf("YYM"));
    for (const bool compressed : {false, true}) {
        masked->Mask().SetCompressed(compressed);
        const auto copy = RoundTrip(*masked);
        EXPECT_TRUE(EqualRgn(copy->Mask().CreateRegion(), Star()));
        EXPECT_TRUE(LooksLike(copy->Mask().BorderBmp(), "RG BW"));
        EXPECT_TRUE(copy->Mask().BorderUpBmp().Empty());
        EXPECT_TRUE(LooksLike(copy->Mask().BorderDnBmp(), "YYM"));
    }
}

TEST(RegionMask, RefusesDamagedRegionData) {
    // The text holds a 32-byte region header and one 16-byte rectangle, 48 bytes in all. The
    // numbers are little-endian: 20000000 is 32 and 04000000 is 4. The same rectangle serves as
    // the bounds in the header and as the single entry after it.
    const auto read = [](int size, const std::string& headerSize, const std::string& count) {
        const std::string rect = "00000000 00000000 04000000 04000000 ";
        const auto masked = Create<TMasked>();
        ReadFormText("object TMasked\n Mask.RegionDataSize = " + std::to_string(size) + "\n Mask.RegionData = {" +
                         headerSize + " 01000000 " + count + " 10000000 " + rect + rect + "}\nend",
                     *masked);
        return masked->Mask().CreateRegion();
    };
    EXPECT_TRUE(EqualRgn(read(48, "20000000", "01000000"), RectRegion({0, 0, 4, 4})));
    // 49 and 47 miss the real length by one byte on either side.
    for (const int size : {49, 47, 8, -1, INT_MAX})
        EXPECT_THROW(read(size, "20000000", "01000000"), EReadError) << size;
    // Two rectangles would need 32 + 2 * 16 = 64 bytes.
    EXPECT_THROW(read(48, "20000000", "02000000"), EReadError);
    // This count is 0x10000000. Times 16 it wraps to 0 in 32 bits, so a length check done in that
    // width would not notice it.
    EXPECT_THROW(read(48, "20000000", "00000010"), EReadError);
    EXPECT_THROW(read(48, "FF000000", "01000000"), EReadError);
}

TEST(RegionMask, ASizeThatIsNotTheBlocksDoesNoHarm) {
    const auto masked = Create<TMasked>();
    masked->Mask().GetRegionData(Star());
    for (const int size : {5, 1'000'000}) {
        masked->Mask().SetRegionDataSize(size);
        const auto read = Create<TMasked>();
        ReadFormText(FormText(*masked), *read);
        EXPECT_TRUE(EqualRgn(read->Mask().CreateRegion(), Star()));

        TRYXRegionMask copy;
        copy.Assign(masked->Mask());
        EXPECT_EQ(copy.RegionData(), masked->Mask().RegionData());
    }
    EXPECT_THROW(masked->Mask().SetRegionDataSize(-1), Exception);
    // The size is still 1,000,000 from the last round, since the refused -1 changed nothing. The
    // order matters: the star could be read back until GetMem was called, and afterwards no region
    // can be made.
    EXPECT_EQ(masked->Mask().GetMem().size(), 1'000'000U);
    EXPECT_EQ(masked->Mask().CreateRegion().Get(), nullptr);
}

TEST(RegionMask, AssignTakesThePicturesOnlyWithARegion) {
    TRYXRegionMask source;
    source.SetBorderUpBmp(BitmapOf("R"));
    source.SetCompressed(true);
    TRYXRegionMask mask;
    mask.GetRegionData(Star());
    mask.SetBorderUpBmp(BitmapOf("B"));
    mask.Assign(source);
    // An empty source still takes the region away from the target, but leaves its picture alone.
    EXPECT_EQ(mask.RegionDataSize(), 0);
    EXPECT_TRUE(LooksLike(mask.BorderUpBmp(), "B"));

    source.GetRegionData(Star());
    mask.Assign(source);
    EXPECT_TRUE(LooksLike(mask.BorderUpBmp(), "R"));
    // The source has been compressed from the start, so Assign does not carry this setting over.
    EXPECT_FALSE(mask.Compressed());
}

}  // namespace
}  // namespace ryx::test
