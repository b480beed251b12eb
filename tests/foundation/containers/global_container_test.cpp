/*
 * Checks links from components to image lists, and the global container whose lists a form can
 * carry. A link follows its list, reports changes to its owner and is written to a form either as
 * a list of its own or as the ident of a global list. TRYXContainerCtrl writes the global lists
 * into the form at run time; in a designer it edits lists of its own that are mirrored to the
 * global ones. These lists are shared by the tests, so what one leaves there can reach the next.
 */
#include <ryx/foundation/containers/container_ctrl.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/containers/image_link.h>
#include <ryx/package.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class THolder : public TComponent {
    RYX_CLASS(THolder, TComponent)
    static void Describe(TClassBuilder<THolder>&);

public:
    using TComponent::TComponent;

    TEventLog Log;
    /// It stores a list of the global container by itself.
    TRYXImageLink Image{*this, [this](TObject* sender) { Log.Add(sender ? "items" : "address"); }};
};

void THolder::Describe(TClassBuilder<THolder>&) {}

TEST(ImageLink, FollowsItsListUntilThatIsFreed) {
    const auto holder = Create<THolder>();
    TRYXImageLink& image = holder->Image;
    auto list = Create<TRYXImageList>();
    image.SetImageIndex(1);
    image.SetList(list.get());
    // The index -1 is not taken over: the picture found below is image 1 of item 0. Just SetList
    // is reported, as the other calls change nothing that shows.
    image.SetListIndex(-1);
    image.SetImageIndex(1);
    EXPECT_EQ(holder->Log.Take(), "address");
    EXPECT_TRUE(image.Empty());
    EXPECT_TRUE(image.IsStored());

    list->Items(list->Add()).ConvertBmpToIML(BitmapOf("RGB"), 3, false);
    EXPECT_TRUE(LooksLike(image.Bitmap(), "G"));
    image.SetImageIndex(0);
    // Stepping changes the picture without a report; the "address" below comes from SetImageIndex.
    image.StepTo(2);
    EXPECT_TRUE(LooksLike(image.Bitmap(), "B"));
    EXPECT_EQ(holder->Log.Take(), "items, address");

    list.reset();
    EXPECT_EQ(image.List(), nullptr);
    EXPECT_EQ(holder->Log.Take(), "address");
}

TEST(ImageLink, StoresAGlobalListByItsIdent) {
    const auto holder = Create<THolder>();
    const auto local = Create<TRYXBitmapList>();
    holder->Image.SetList(local.get());
    EXPECT_THAT(FormText(*holder), Not(HasSubstr("Internal")));

    const std::pair<TRYXCustomImageList*, std::string> cases[] = {{&RYXContainer().BitmapList(), "RYXBML30"},
                                                                  {&RYXContainer().ImageList(), "RYXIML30"}};
    for (const auto& [list, ident] : cases) {
        holder->Image.SetList(list);
        EXPECT_FALSE(holder->Image.IsStored());
        EXPECT_THAT(FormText(*holder), HasSubstr("Internal = '" + ident + "'"));
        EXPECT_EQ(RoundTrip(*holder)->Image.List(), list);
    }
    // This ident belongs to neither kind of image list, so reading it clears the link.
    ReadFormText("object THolder Internal = 'RYXWVL30' end", *holder);
    EXPECT_EQ(holder->Image.List(), nullptr);
}

TEST(ImageLink, MayOutliveTheGlobalContainer) {
    const auto holder = Create<THolder>();
    holder->Image.SetList(&RYXContainer().ImageList());
    // This frees the global container while the link still points into it, so the link has to let
    // go by itself. Initialize() then brings the container back for later tests.
    Finalize();
    EXPECT_TRUE(holder->Image.Empty());
    EXPECT_FALSE(holder->Image.IsStored());
    Initialize();
}

TEST(ContainerCtrl, CarriesTheGlobalListsInItsForm) {
    const auto form = Create<TForm>();
    form->Make<TRYXContainerCtrl>();
    EXPECT_THAT(FormText(*form), Not(HasSubstr("List")));

    TRYXStringList& texts = RYXContainer().StringList();
    texts.Items(texts.Add()).SetItems(TStringList{"a"});
    RYXContainer().WaveList().Add();
    const std::string text = FormText(*form);
    EXPECT_THAT(text, testing::ContainsRegex("WaveList = \\{\\s*0100000000\\}\\s*StringList = "));

    // Emptied first, so that the "a" found below can come from the form text alone. It outlives
    // the temporary form, because it was read into the global list.
    texts.Clear();
    ReadFormText(text, *Create<TForm>());
    EXPECT_EQ(texts.Items(0).Items().Text(), "a\r\n");
}

TEST(ContainerCtrl, InADesignerItsOwnListsAreMirrored) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    auto& controller = form->Make<TRYXContainerCtrl>();
    TRYXImageList& edited = controller.Container().ImageList();
    const TRYXImageList& global = RYXContainer().ImageList();
    EXPECT_NE(&edited, &global);

    edited.Add();
    EXPECT_EQ(global.Count(), 1);
    edited.Items(0).ConvertBmpToIML(BitmapOf("RG"), 2, false);
    EXPECT_TRUE(LooksLike(global.GetBitmapItem(0, 1), "G"));

    // The second controller fails while being made, and its removal must not empty the global
    // lists that the first still mirrors.
    EXPECT_THROW(form->Make<TRYXContainerCtrl>(), RYXEOneInstError);
    EXPECT_EQ(global.Count(), 1);
    // The mirrored content goes with the controller.
    controller.Free();
    EXPECT_TRUE(global.Empty());
}

}  // namespace
}  // namespace ryx::test
