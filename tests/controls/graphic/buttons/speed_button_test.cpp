/*
 * Checks the speed buttons and what is built on them: flat and Explorer looks, glyph sources, the
 * split drop-down, buttons docked to another control, and collections that put small buttons on a
 * host control. Looks are compared as pixels, behaviour through a log that is emptied when taken,
 * and storage by reading form text or by a round trip. In the collections an item and its button
 * have separate lives: the host owns the button as a component, and the item stays usable with a
 * null button once the host is gone.
 */
#include <ryx/controls/graphic/buttons/speed_button.h>

#include <ryx/controls/graphic/buttons/dock_speed_button.h>
#include <ryx/controls/graphic/buttons/special_buttons.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/panel.h>

#include "noting_menu.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using namespace std::string_literals;
using enum TRYXGlyphKind;
using enum TRYXUserButtonStyle;

// These are corners, not a size: the button is 30 wide and 20 high, unlike Bounds(10, 10, 40, 30).
constexpr TRect kPlace{10, 10, 40, 30};

/// A red dot of 2 by 2 pixels in the middle of a transparent square.
TBitmap Dot() {
    return BitmapOf("MMMM MRRM MRRM MMMM");
}

using SpeedButtonTest = TFormTest;

TEST_F(SpeedButtonTest, AFlatButtonRisesUnderThePointerAndSinksWithItsGlyph) {
    auto& button = Make<TRYXOfficeButton>(Bounds(10, 10, 8, 8));
    button.SetGlyph(Dot());
    // At rest there is no frame, and the red core sits at (3, 3). Hovering adds a light edge at
    // top left and a dark one at bottom right; pressing swaps them and moves the glyph to (4, 4).
    EXPECT_TRUE(LooksLike(button, "........ ........ ........ ...RR... ...RR... ........ ........ ........"));
    MoveMouse(button);
    EXPECT_TRUE(LooksLike(button, "WWWWWWWs W......s W......s W..RR..s W..RR..s W......s W......s ssssssss"));
    PressMouse();
    EXPECT_TRUE(LooksLike(button, "sssssssW s......W s......W s......W s...RR.W s...RR.W s......W WWWWWWWW"));
}

TEST_F(SpeedButtonTest, ALatchedFlatButtonIsCheckeredExceptUnderThePointer) {
    auto& button = Make<TRYXOfficeButton>(kPlace);
    button.SetGroupIndex(1);
    button.SetPressed(true);
    const TRect middle = Bounds(4, 4, 4, 4);
    // In a checkered area half of the 16 pixels are silver. Under the pointer the pattern gives
    // way to a plain face and all 16 are.
    EXPECT_EQ(TSnapshot(button).Part(middle).Count(clSilver), 8);
    MoveMouse(button);
    EXPECT_EQ(TSnapshot(button).Part(middle).Count(clSilver), 16);
}

TEST_F(SpeedButtonTest, TheCaptionTakesTheEnterColourWhileHot) {
    auto& button = Make<TRYXSpeedButton>(kPlace);
    button.SetCaption("Go");
    button.SetEnterColor(clRed);
    button.SetEnterColorChange(true);
    EXPECT_EQ(TSnapshot(button).Count(clRed), 0);
    MoveMouse(button);
    EXPECT_GT(TSnapshot(button).Count(clRed), 0);
}

TEST_F(SpeedButtonTest, ArrowAndMainPartSinkApart) {
    auto& button = Make<TRYXSpeedButton>(kPlace);
    auto& menu = Make<TNotingMenu>();
    button.SetStyle(ubsFlat);
    button.SetDropDownMenu(&menu);
    // Switching the combo on widens the button by its arrow part: kPlace gives 30 pixels, yet x =
    // 36 is a point on the button below.
    button.SetDropDownCombo(true);
    const auto topEdges = [&] { return std::pair(TSnapshot(button).At(15, 0), TSnapshot(button).At(36, 0)); };

    PressMouse(button, TPoint(5, 5));
    EXPECT_EQ(topEdges(), std::pair(clGray, clWhite));
    ReleaseMouse();

    std::pair<TColor, TColor> whileOpen{};
    // The menu calls this from its Popup, while the arrow part is still held down. After the click
    // the edges could no longer be seen that way.
    menu.WhileOpen = [&] { whileOpen = topEdges(); };
    Click(button, TPoint(36, 5));
    EXPECT_EQ(whileOpen, std::pair(clWhite, clGray));
}

TEST_F(SpeedButtonTest, AnExplorerButtonShowsItsParentAndIsGreyUntilHot) {
    auto& panel = Make<TRYXPanelFill>(Bounds(20, 20, 100, 100));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    // The background is taken before the button covers it. As the fill is a gradient, the button
    // matches only if it shows the parent's pixels at its own position.
    const TSnapshot background = TSnapshot(panel).Part(kPlace);
    auto& button = Make<TRYXExplorerButton>(panel, kPlace);
    EXPECT_EQ(TSnapshot(button), background);

    button.SetGlyph(Dot());
    EXPECT_EQ(TSnapshot(button).Count(clRed), 0);
    MoveMouse(button);
    EXPECT_EQ(TSnapshot(button).Count(clRed), 4);
    MoveMouseAway();
    // The coloured Explorer style shows the four red pixels without the pointer, and leaving the
    // Explorer styles also takes back Transparent.
    button.SetStyle(ubsExplorerColored);
    EXPECT_EQ(TSnapshot(button).Count(clRed), 4);
    EXPECT_TRUE(button.Transparent());
    button.SetStyle(ubsFlat);
    EXPECT_FALSE(button.Transparent());
}

TEST_F(SpeedButtonTest, TheGlyphComesFromTheListOrFromAKind) {
    auto& list = Make<TRYXBitmapList>();
    list.Add();
    list.Items(0).SetBitmap(Dot());
    auto& button = Make<TRYXSpeedButton>(kPlace);
    button.SetImageList(&list);
    EXPECT_EQ(TSnapshot(button).Count(clRed), 4);
    EXPECT_FALSE(button.IsCustom());

    // The button gets back the very glyph that its list supplied. It must keep that as its own
    // picture while letting go of the list, so the four red pixels remain.
    button.SetGlyph(button.Glyph());
    EXPECT_EQ(button.ImageList(), nullptr);
    EXPECT_EQ(TSnapshot(button).Count(clRed), 4);

    button.SetNumGlyphs(2);
    button.SetGlyphKind(gkFolder);
    // A built-in kind goes before the list, and it brings its own glyph count of 1 in place of the
    // 2 set above. The list is remembered and shows up once the kind is gkCustom again.
    button.SetImageList(&list);
    EXPECT_EQ(button.Glyph().Size(), TSize(13, 14));
    EXPECT_EQ(button.NumGlyphs(), 1);
    EXPECT_GT(TSnapshot(button).Count(clYellow), 0);

    button.SetGlyphKind(gkCustom);
    EXPECT_EQ(TSnapshot(button).Count(clRed), 4);
    list.Free();
    EXPECT_TRUE(button.Glyph().Empty());
}

TEST_F(SpeedButtonTest, ReadsAFormFileWithoutGrowing) {
    auto form = Create<TForm>();
    // Width is read before DropDownCombo, and while reading the combo must not add its 14 pixels,
    // or 35 would become 49. The menu is named before it appears in the text, so that link can
    // only be made later.
    ReadFormText(R"(object Main: TForm
          object Tool: TRYXSpeedButton
            Width = 35
            Enabled = False
            GroupIndex = 1
            Pressed = True
            DropDownCombo = True
            DropdownComboWidth = 14
            DropDownMenu = Menu
          end
          object Menu: TPopupMenu
          end
        end)",
                 *form);
    auto& button = form->Component<TRYXSpeedButton>("Tool");
    EXPECT_EQ(button.Width(), 35);
    EXPECT_EQ(button.State(), TRYXButtonState::bsDisabledDown);
    EXPECT_EQ(button.DropDownMenu(), form->FindComponent("Menu"));
}

TEST_F(SpeedButtonTest, AFormFileKeepsValuesThatLookLikeDefaults) {
    auto& office = Make<TRYXOfficeButton>();
    office.SetName("Office");
    office.SetStyle(ubsAutoDetect);
    office.SetColor(clWindow);
    auto& explorer = Make<TRYXExplorerButton>();
    explorer.SetName("Explorer");
    explorer.SetStyle(ubsExplorerColored);
    explorer.SetUnColorMain(true);
    auto& dock = Make<TRYXDockOfficeButton>();
    dock.SetName("Dock");
    dock.SetStyle(ubsAutoDetect);
    dock.SetGlyphKind(gkCustom);
    dock.SetGlyph(Dot());
    // This one has the custom kind but no picture, and must come back empty rather than with a
    // built-in glyph.
    auto& bare = Make<TRYXDockSpeedButton>();
    bare.SetName("Bare");
    bare.SetGlyphKind(gkCustom);
    auto& wide = Make<TRYXSpeedButton>();
    wide.SetName("Wide");
    // At 2 by 1 pixels the picture could pass for two square glyphs side by side. The count of 1
    // is set after it, and must hold through the file as well.
    wide.SetGlyph(BitmapOf("RB"));
    wide.SetNumGlyphs(1);

    const auto copy = RoundTrip(Form());
    EXPECT_EQ(copy->Component<TRYXOfficeButton>("Office").Style(), ubsAutoDetect);
    EXPECT_EQ(copy->Component<TRYXOfficeButton>("Office").Color(), clWindow);
    EXPECT_TRUE(copy->Component<TRYXExplorerButton>("Explorer").UnColorMain());
    EXPECT_EQ(copy->Component<TRYXDockOfficeButton>("Dock").Style(), ubsAutoDetect);
    EXPECT_EQ(TSnapshot(copy->Component<TRYXDockOfficeButton>("Dock").Glyph()), TSnapshot(Dot()));
    EXPECT_TRUE(copy->Component<TRYXDockSpeedButton>("Bare").Glyph().Empty());
    EXPECT_EQ(copy->Component<TRYXSpeedButton>("Wide").NumGlyphs(), 1);
}

TEST_F(SpeedButtonTest, AnExplorerButtonReadsTheTransparentByteOfOlderFiles) {
    // The s suffix keeps the zero bytes, where a plain C string would end at the first one. 0x12
    // and 0x0B are the lengths of the names after them, 18 and 11. Both escapes end at the T,
    // which is not a hex digit.
    const std::string file = "TPF0\x12TRYXExplorerButton\0\x0BTransparent\0\0\0"s;
    TMemoryStream stream;
    stream.WriteBuffer(file.data(), file.size());
    // Writing leaves the position at the end, so the stream is rewound before reading.
    stream.SetPosition(0);
    auto button = Create<TRYXExplorerButton>();
    ReadComponent(stream, *button);
    EXPECT_FALSE(button->Transparent());
}

using DockSpeedButtonTest = TFormTest;

TEST_F(DockSpeedButtonTest, FollowsItsControlTakesItAlongAndFocusesIt) {
    auto& field = Make<TPanel>(Bounds(10, 10, 100, 21));
    auto& button = Make<TRYXDockSpeedButton>();
    button.OnClick = Log.Handler("click");
    button.SetControl(&field);
    // The field ends at x = 110 and the button stands one pixel further, with the field's height.
    // Moving either one moves the other: left 121 puts the field at 121 - 1 - 100 = 20.
    EXPECT_EQ(button.BoundsRect(), Bounds(111, 10, 22, 21));
    field.SetTop(50);
    EXPECT_EQ(button.Top(), 50);
    button.SetLeft(121);
    EXPECT_EQ(field.Left(), 20);

    Click(button);
    EXPECT_TRUE(field.Focused());
    EXPECT_EQ(Log.Take(), "click");

    field.SetEnabled(false);
    EXPECT_EQ(button.State(), TRYXButtonState::bsDisabledUp);
    // Freeing the field clears the link but leaves the button alive and visible.
    field.Free();
    EXPECT_EQ(button.Control(), nullptr);
    EXPECT_TRUE(button.Visible());
}

TEST_F(DockSpeedButtonTest, HidesWithTheControlsWindowButOutlastsIt) {
    auto& field = Make<TPanel>(Bounds(10, 10, 100, 21));
    auto& button = Make<TRYXDockSpeedButton>();
    button.SetControl(&field);
    // Hiding the window directly goes past the panel's own Visible property, so the button has to
    // follow the window itself.
    ShowWindow(field.Handle(), SW_HIDE);
    EXPECT_FALSE(button.Visible());
    ShowWindow(field.Handle(), SW_SHOWNA);

    // Building the window anew ends the docking, so the button is on its own afterwards and must
    // not stay hidden.
    field.RecreateWnd();
    EXPECT_EQ(button.Control(), nullptr);
    EXPECT_TRUE(button.Visible());
}

TEST_F(DockSpeedButtonTest, DocksOnceItsFormFileIsRead) {
    // The button names its field before the field exists, so docking has to wait for the end of
    // reading. The top is then 10 + 21 + 1 = 32, and without AdjustSize the button keeps its 23 by
    // 22.
    ReadFormText(R"(object Main: TForm
          object Browse: TRYXDockOfficeButton
            Control = Field
            Position = dpBottom
            AdjustSize = False
          end
          object Field: TPanel
            Left = 10
            Top = 10
            Width = 100
            Height = 21
          end
        end)",
                 Form());
    EXPECT_EQ(Form().Component<TRYXDockOfficeButton>("Browse").BoundsRect(), Bounds(10, 32, 23, 22));
}

/// A control that offers its special buttons in form files, as an edit does.
class TToolPanel : public TPanel {
    RYX_CLASS(TToolPanel, TPanel)
    static void Describe(TClassBuilder<TToolPanel>&);

public:
    using TPanel::TPanel;

    // As a member it is destroyed before the TPanel part, so the panel it refers to still exists
    // at that point.
    TRYXSpecialButtons Buttons{*this};
};

}  // namespace

void TToolPanel::Describe(TClassBuilder<TToolPanel>& panel) {
    // Handing out a reference lets the reader fill the panel's own collection in place, and no
    // setter is needed.
    panel.Property("Buttons", [](TToolPanel& self) -> TCollection& { return self.Buttons; });
}

namespace {

using SpecialButtonsTest = TFormTest;

TEST_F(SpecialButtonsTest, ItemsReadFromAFormFilePutTheirButtonsOnTheControl) {
    // The form text names the class, so it has to be registered before reading.
    RegisterClasses<TToolPanel>();
    ReadFormText(R"(object Main: TForm
          object Tools: TToolPanel
            Buttons = <
              item
                Caption = 'One'
                Enabled = False
              end
              item
                Hint = 'Two'
                Cursor = crHandPoint
              end>
          end
        end)",
                 Form());
    auto& panel = Form().Component<TToolPanel>("Tools");
    // A wrong count ends the test here, before the items are indexed.
    ASSERT_EQ(panel.Buttons.Count(), 2);
    const TRYXSpeedButton& first = *panel.Buttons[0].Btn();
    const TRYXSpeedButton& second = *panel.Buttons[1].Btn();
    EXPECT_EQ(first.Parent(), &panel);
    EXPECT_EQ(first.Caption(), "One");
    EXPECT_FALSE(first.Enabled());
    EXPECT_EQ(second.Hint(), "Two");
    EXPECT_EQ(second.Cursor(), crHandPoint);

    const auto copy = RoundTrip(Form());
    EXPECT_EQ(copy->Component<TToolPanel>("Tools").Buttons[1].Btn()->Hint(), "Two");
    // Two components mean that the buttons come back through their items alone. Had they also been
    // stored as children of the panel, there would be more.
    EXPECT_EQ(copy->Component<TToolPanel>("Tools").Components().size(), 2U);
}

TEST_F(SpecialButtonsTest, EachItemHasAButtonThatReportsItsIndex) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 100, 30));
    TRYXSpecialButtons buttons(panel);
    buttons.Add();
    auto& item = buttons.Add();
    item.Btn()->SetLeft(30);
    item.OnClick = [&](TObject* sender, int index) {
        EXPECT_EQ(sender, &item);
        Log.Add(std::to_string(index));
    };
    Click(panel, TPoint(35, 5));
    // Deleting the first item leaves the second button where it is, but the index it reports drops
    // from 1 to 0.
    buttons.Delete(0);
    Click(panel, TPoint(35, 5));
    EXPECT_EQ(Log.Take(), "1, 0");
    EXPECT_EQ(panel.Components().size(), 1U);

    // The handler deletes the item and the button whose click is still running, so nothing may
    // touch either of them after it returns. From here on item is a dead reference.
    item.OnClick = [&] { buttons.Clear(); };
    Click(panel, TPoint(35, 5));
    EXPECT_TRUE(panel.Components().empty());
}

TEST_F(SpecialButtonsTest, ACopyTakesTheSettingsButNotTheEventAndOutlivesItsControl) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 100, 30));
    TRYXSpecialButtons source(Form());
    auto& item = source.Add();
    item.SetCaption("a");
    item.SetHint("b");
    item.SetEnabled(false);
    item.SetCursor(crCross);
    item.Layout().SetSpacing(7);
    item.Glyph() = Dot();
    item.OnClick = Log.Handler("click");

    TRYXSpecialButtons copy(panel);
    copy.Assign(source);
    const TRYXSpeedButton& button = *copy[0].Btn();
    EXPECT_EQ(button.Caption() + button.Hint(), "ab");
    EXPECT_FALSE(button.Enabled());
    EXPECT_EQ(button.Cursor(), crCross);
    EXPECT_EQ(button.ButtonLayout().Spacing(), 7);
    EXPECT_EQ(TSnapshot(button.Glyph()), TSnapshot(Dot()));
    EXPECT_FALSE(copy[0].OnClick);

    // The panel takes its button along, so the reference above must not be used any more. The item
    // lives on and still accepts a caption.
    panel.Free();
    copy[0].SetCaption("c");
    EXPECT_EQ(copy[0].Btn(), nullptr);
}

/// Settings that know how to go into a speed button.
class TCaptionSetting : public TPersistent {
protected:
    // The source writes itself into the target, so the button needs to know nothing about this
    // class. Other targets go to the base class, which deals with the ones that are not supported.
    void AssignTo(TPersistent& target) const override {
        auto* button = dynamic_cast<TRYXSpeedButton*>(&target);
        if (!button) return TPersistent::AssignTo(target);
        button->SetCaption("set");
    }
};

TEST_F(SpecialButtonsTest, WhatIsAssignedToTheButtonGoesIntoTheSameButton) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 100, 30));
    TRYXSpecialButtons buttons(panel);
    auto& item = buttons.Add();
    const TRYXSpeedButton* button = item.Btn();

    // The pointer stays the same because the settings are copied into the existing button and the
    // button is not replaced.
    item.SetBtn(TCaptionSetting());
    EXPECT_EQ(item.Btn(), button);
    EXPECT_EQ(button->Caption(), "set");
    // Another speed button does not know how to write itself into this one, so the call throws and
    // the item keeps its button. The second item has been added by then, which makes two
    // components.
    EXPECT_THROW(item.SetBtn(*buttons.Add().Btn()), EConvertError);
    EXPECT_EQ(item.Btn(), button);
    EXPECT_EQ(panel.Components().size(), 2U);

    panel.Free();
    // With the panel gone there is no button to write to. The call must pass quietly and must not
    // create a new one.
    item.SetBtn(TCaptionSetting());
    EXPECT_EQ(item.Btn(), nullptr);
}

}  // namespace
}  // namespace ryx::test
