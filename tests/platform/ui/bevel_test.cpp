#include <ryx/platform/ui/bevel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TBevelShape;
using enum TBevelStyle;

using BevelTest = TFormTest;

TEST_F(BevelTest, DrawsEachShapeInEachStyle) {
    // A lowered bevel has its shadow at the top and left, a raised one its light; "W" is the light here.
    struct TCase {
        TBevelShape Shape;
        TBevelStyle Style;
        std::string_view Picture;
    };
    const TCase cases[] = {
        // Each corner where the light meets the shadow belongs to the edge that comes from the top or the left.
        {bsBox, bsLowered, "sssW s..W s..W sWWW"},
        {bsBox, bsRaised, "WWWs W..s W..s Wsss"},
        // A frame is two boxes a pixel apart, and its shadow stays whole where they cross.
        {bsFrame, bsLowered, "sss. sWsW sWsW sssW .WWW"},
        {bsFrame, bsRaised, "WWW. Wsss WsWs WsWs .sss"},
        {bsTopLine, bsLowered, "ssss WWWW .... .... ...."},
        {bsBottomLine, bsRaised, ".... .... .... WWWW ssss"},
        {bsLeftLine, bsLowered, "sW.. sW.. sW.. sW.. sW.."},
        {bsRightLine, bsRaised, "..Ws ..Ws ..Ws ..Ws ..Ws"},
        {bsSpacer, bsRaised, ".... .... .... .... ...."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Shape) * 2 + static_cast<int>(c.Style));
        auto& bevel = Make<TBevel>(Bounds(10, 10, 4, c.Shape == bsBox ? 4 : 5));
        bevel.SetShape(c.Shape);
        bevel.SetStyle(c.Style);
        EXPECT_TRUE(LooksLike(bevel, c.Picture));
        bevel.Free();
    }
}

TEST_F(BevelTest, ComesFromAFormFile) {
    ReadFormText(R"(
        object Form: TForm
          object Line: TBevel
            Left = 6
            Top = 98
            Width = 329
            Height = 7
            Shape = bsTopLine
            Style = bsRaised
          end
        end)",
                 Form());
    const auto& line = Form().Component<TBevel>("Line");
    EXPECT_EQ(line.Shape(), bsTopLine);
    EXPECT_EQ(line.Style(), bsRaised);
    EXPECT_EQ(line.BoundsRect(), TRect(6, 98, 335, 105));
}

}  // namespace
}  // namespace ryx::test
