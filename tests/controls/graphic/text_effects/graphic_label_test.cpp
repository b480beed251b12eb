#include <ryx/controls/graphic/text_effects/graphic_label.h>

#include <ryx/controls/graphic/text_effects/transformed_text.h>
#include <ryx/foundation/containers/bitmap_list.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFillStyle;
using enum TRYXTransLabelAttributes;
using enum TRYXTransLabelTypes;

constexpr TRect kPlace = Bounds(10, 20, 120, 60);
constexpr int kPixels = kPlace.Width() * kPlace.Height();

/// Counts its changes, and draws a text of its own.
class TProbeLabel : public TRYXCustomGraphicLabel {
    RYX_CLASS(TProbeLabel, TRYXCustomGraphicLabel)
    static void Describe(TClassBuilder<TProbeLabel>&);

public:
    using TRYXCustomGraphicLabel::TRYXCustomGraphicLabel;

    void GetChange(TObject* sender) override {
        ++Changes;
        Inherited::GetChange(sender);
    }

    int Changes = 0;

protected:
    std::string GetLabelText() const override { return "HH"; }
};

void TProbeLabel::Describe(TClassBuilder<TProbeLabel>&) {}

class GraphicLabel : public TFormTest {
protected:
    template <class T = TRYXGraphicLabel>
    T& AddLabel(const std::string& caption) {
        T& label = Make<T>(kPlace);
        label.SetColor(clWhite);
        label.Font().SetColor(clRed);
        label.SetCaption(caption);
        return label;
    }

    static void FillWith(TRYXCustomGraphicLabel& label, TColor color, TBrushStyle style = TBrushStyle::bsSolid) {
        label.FillObject().SetStyle(sfBrush);
        label.FillObject().Brush().Set(color, style);
    }
};

TEST_F(GraphicLabel, StartsAsAnOpaqueWaveInLargeArial) {
    auto& label = Make<TRYXGraphicLabel>();
    EXPECT_EQ(label.BoundsRect().Size(), (TSize{350, 48}));
    EXPECT_EQ(label.Font().Name(), "Arial");
    EXPECT_EQ(label.Font().Size(), 24);
    EXPECT_EQ(label.Transform(), tmWave);
    EXPECT_EQ(label.Attributes(), TRYXTransLabelAttr{taAutoToggled});
    EXPECT_FALSE(label.Transparent());
}

TEST_F(GraphicLabel, ReadFromAFormFileItDrawsItsCaptionInsideTheBevel) {
    ReadFormText(R"(object Main: TForm
  object Sign: TRYXGraphicLabel
    Width = 150
    Height = 70
    Bevel.StyleOuter = bvRaised
    Toggle = -15
    FontFx.Style = tdShadow
    Factor = 120
    Transform = tmHalfmoon
    Attributes = [taPerspective, taToggled]
    Perspective = tpFrog
    PerspectiveDepth = 2
    InvertCaption = True
    Color = clWhite
    Caption = 'Open'
  end
end)",
                 Form());
    auto& label = dynamic_cast<TRYXGraphicLabel&>(*Form().FindComponent("Sign"));

    const TRect inner(1, 1, 149, 69);
    TBitmap expected(TSize{150, 70});
    SpecialTextOut(expected.Canvas(), inner, label.Font(), label.FontFx(), "nepO",
                   {tmHalfmoon, {taPerspective, taToggled}, 120, -15, false, TRYXPerspective::tpFrog, 2});
    EXPECT_GT(TSnapshot(expected).Count(clBlack), 0);
    EXPECT_EQ(TSnapshot(label).Part(inner), TSnapshot(expected).Part(inner));
    EXPECT_EQ(TSnapshot(label).At(149, 30), clGray);
}

TEST_F(GraphicLabel, FollowingTheParentsFontSurvivesAFormFile) {
    auto& label = Make<TRYXGraphicLabel>();
    label.SetName("Sign");
    label.SetParentFont(true);
    const auto copy = RoundTrip(Form());
    EXPECT_EQ(dynamic_cast<TRYXGraphicLabel&>(*copy->FindComponent("Sign")).Font().Size(), Form().Font().Size());
}

TEST_F(GraphicLabel, ToggleAndDepthAreChangesOnlyWhileTheyShow) {
    auto& label = AddLabel<TProbeLabel>("ab");
    label.Changes = 0;
    label.SetToggle(10);
    label.SetPerspectiveDepth(2);
    label.SetFactor(label.Factor());
    EXPECT_EQ(label.Changes, 0);

    label.SetAttributes({taToggled, taPerspective});
    label.SetToggle(500);
    label.SetPerspectiveDepth(3);
    EXPECT_EQ(label.Changes, 3);
    EXPECT_EQ(label.Toggle(), 180);
}

TEST_F(GraphicLabel, AutoSizeFollowsEveryChangeAndKeepsThePlace) {
    auto& label = AddLabel("77");
    const auto fitting = [&label](int digits, TSize more = {}) {
        label.Canvas().Font().Assign(label.Font());
        const TSize digit = label.Canvas().TextExtent("7");
        return TRect(kPlace.TopLeft(), {digits * digit.Width + more.Width, digit.Height + more.Height});
    };
    label.SetTransform(tmNone);
    EXPECT_EQ(label.BoundsRect(), kPlace);
    label.SetAutoSize(true);
    EXPECT_EQ(label.BoundsRect(), fitting(2));
    label.SetCaption("777");
    EXPECT_EQ(label.BoundsRect(), fitting(3));
    label.Font().SetSize(12);
    EXPECT_EQ(label.BoundsRect(), fitting(3));
    label.FontFx().SetTracing(2);
    EXPECT_EQ(label.BoundsRect(), fitting(3, {6, 0}));
    label.SetTransform(tmArrow);
    EXPECT_EQ(label.BoundsRect(), fitting(3, {6, 5}));
    label.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    EXPECT_EQ(label.BoundsRect(), fitting(3, {8, 7}));
}

TEST_F(GraphicLabel, AFillShowsInTheLettersAndNowhereElse) {
    auto& label = AddLabel("HH");
    FillWith(label, clLime);
    const TSnapshot solid(label);
    EXPECT_GT(solid.Count(clLime), 200);
    EXPECT_LT(solid.Count(clLime), kPixels / 10);
    EXPECT_EQ(solid.Count(clLime) + solid.Count(clWhite), kPixels);

    FillWith(label, clLime, TBrushStyle::bsHorizontal);
    const TSnapshot hatched(label);
    EXPECT_GT(hatched.Count(clLime), 0);
    EXPECT_LT(hatched.Count(clLime), solid.Count(clLime) / 2);
    EXPECT_EQ(hatched.Count(clLime) + hatched.Count(clWhite), kPixels);

    label.SetBrushBackColor(clFuchsia);
    label.SetTransparent(true);
    EXPECT_EQ(TSnapshot(label).Count(clSilver), hatched.Count(clWhite));
}

TEST_F(GraphicLabel, AFillKeepsItsPlaceWhenAPartIsRepainted) {
    auto& label = AddLabel("HHH");
    FillWith(label, clLime, TBrushStyle::bsDiagCross);
    label.FillObject().SetBitmap(BitmapOf("RGB GBY BYM"));
    for (const TRYXFillStyle style : {sfBrush, sfBrushBitmap, sfBitmap, sfGradient}) {
        label.FillObject().SetStyle(style);
        const TSnapshot whole(label);
        Form().InvalidateRect(kPlace.Inflated(-13, -5).Moved(0, 26));
        EXPECT_EQ(TSnapshot(label), whole) << EnumName(style);
    }
}

TEST_F(GraphicLabel, AHugeOneFillsWhatIsInSight) {
    auto& label = AddLabel("HH");
    FillWith(label, clLime);
    const TRect letters = TSnapshot(Form()).BoundsOf(clLime);
    label.SetBounds(kPlace.Left, kPlace.Bottom - kMaxCoordinate, kMaxCoordinate, kMaxCoordinate);
    EXPECT_EQ(TSnapshot(Form()).BoundsOf(clLime), letters);

    label.FillObject().Gradient().SetColor(clBlue);
    label.FillObject().Gradient().SetEndColor(clBlue);
    label.FillObject().SetStyle(sfGradient);
    EXPECT_EQ(TSnapshot(Form()).BoundsOf(clBlue), letters);
}

TEST_F(GraphicLabel, TheLabelTextIsDrawnWithAFillAndWithout) {
    auto& label = AddLabel<TProbeLabel>("");
    EXPECT_GT(TSnapshot(label).Count(clRed), 0);
    FillWith(label, clLime);
    EXPECT_GT(TSnapshot(label).Count(clLime), 0);
    EXPECT_EQ(TSnapshot(label).Count(clRed), 0);
}

TEST_F(GraphicLabel, TheImageFeedsTheFillUntilItsListGoes) {
    auto list = Create<TRYXBitmapList>();
    for (const char* picture : {"G", "B"}) list->Items(list->Add()).SetBitmap(BitmapOf(picture));
    auto& label = AddLabel("HH");
    label.FillObject().SetStyle(sfBitmapList);
    label.SetImageList(list.get());
    const int ink = TSnapshot(label).Count(clLime);
    EXPECT_GT(ink, 0);
    label.SetListIndex(1);
    EXPECT_EQ(TSnapshot(label).Count(clBlue), ink);

    list.reset();
    EXPECT_EQ(TSnapshot(label).Count(clBlue), 0);
    EXPECT_GT(TSnapshot(label).Count(clRed), 0);
}

TEST_F(GraphicLabel, AnEmptyLabelShowsItsOutlineInADesigner) {
    Form().SetDesigning(true);
    auto& label = AddLabel("");
    EXPECT_LT(TSnapshot(label).Count(clWhite), kPixels);
    label.SetCaption("  ");
    EXPECT_EQ(TSnapshot(label).Count(clWhite), kPixels);
}

TEST_F(GraphicLabel, AssignTakesTheLookButNotTheDirectionOrTheBackColor) {
    auto& source = AddLabel("Open");
    source.SetTransform(tmCube);
    source.SetAttributes({taToggled});
    source.SetToggle(12);
    source.Font().SetSize(30);
    source.FontFx().SetTracing(4);
    FillWith(source, clLime);
    source.SetAutoSize(true);
    const TSnapshot look(source);
    source.SetInvertCaption(true);
    source.SetBrushBackColor(clLime);
    source.SetVisible(false);

    auto& label = AddLabel("Open");
    label.Assign(source);
    EXPECT_EQ(TSnapshot(label), look);
}

}  // namespace
}  // namespace ryx::test
