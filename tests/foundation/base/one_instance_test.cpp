/*
 * Checks the rule that an owner holds at most one component of a class, descendants included.
 * RYXCheckForSameClass returns true when the owner must be refused, either for its kind or for a
 * second instance. TLoner turns that answer into an exception while it is being made, and the last
 * test covers the text of that exception.
 */
#include <ryx/foundation/base/one_instance.h>

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class TLoner : public TRYXComponent {
    RYX_CLASS(TLoner, TRYXComponent)
    static void Describe(TClassBuilder<TLoner>&);

public:
    using TRYXComponent::TRYXComponent;

protected:
    // The new component already belongs to its owner here and is counted too, so one instance
    // passes and two are refused.
    void AfterConstruction() override {
        if (RYXCheckForSameClass(Owner(), &Class(), false)) throw RYXEOneInstError(ClassName());
    }
};

void TLoner::Describe(TClassBuilder<TLoner>&) {}

TEST(OneInstance, OnlyFormsAndAllowedDataModulesMayOwn) {
    const auto form = Create<TForm>();
    const auto dataModule = Create<TDataModule>();
    const auto plain = Create<TComponent>();
    dataModule->Make<TRYXComponent>();
    const TClass* type = &TRYXComponent::Class();

    // Without a class just the owner is judged: a form passes, no owner fails. The last argument
    // admits data modules, but not a plain component.
    EXPECT_FALSE(RYXCheckForSameClass(form.get(), nullptr, false));
    EXPECT_TRUE(RYXCheckForSameClass(nullptr, nullptr, true));
    EXPECT_TRUE(RYXCheckForSameClass(plain.get(), type, true));
    EXPECT_TRUE(RYXCheckForSameClass(dataModule.get(), type, false));
    EXPECT_FALSE(RYXCheckForSameClass(dataModule.get(), type, true));

    dataModule->Make<TRYXComponent>();
    EXPECT_TRUE(RYXCheckForSameClass(dataModule.get(), type, true));
}

TEST(OneInstance, TheSecondIsRefusedAndDescendantsCount) {
    const auto form = Create<TForm>();
    form->Make<TRYXComponent>();
    form->Make<TLoner>();

    EXPECT_THAT([&] { form->Make<TLoner>(); }, testing::ThrowsMessage<RYXEOneInstError>(testing::StrEq(
                                                   "TLoner:\rInvalid owner (<>TForm) or second instance on a form")));
    // The refused TLoner has left the form again, so the first two components remain.
    EXPECT_EQ(form->Components().size(), 2U);
    // TLoner descends from TRYXComponent, so the form holds two of that class although just one
    // was made directly.
    EXPECT_TRUE(RYXCheckForSameClass(form.get(), &TRYXComponent::Class(), false));
}

TEST(OneInstance, MessagesFollowTheModeAndAReplacedText) {
    EXPECT_EQ(RYXEOneInstError("TRYXForm", TRYXOneInstMode::PerProject).Message(),
              "TRYXForm:\rAlready one TRYXForm control in this project!");

    IDS_INVALIDOWNER.Replace("Nur einmal");
    EXPECT_EQ(RYXEOneInstError("TRYXForm").Message(), "TRYXForm:\rNur einmal");
    // The replaced text would otherwise show up in later tests. The check above is an EXPECT, so
    // this line is reached even when it fails.
    IDS_INVALIDOWNER.Restore();
}

}  // namespace
}  // namespace ryx::test
