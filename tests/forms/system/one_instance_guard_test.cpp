#include <ryx/forms/system/one_instance_guard.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/label.h>

#include "support/test_bed.h"

#include <cstdio>

namespace ryx::test {
namespace {

void Say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

class TGuardedForm : public TForm {
    RYX_CLASS(TGuardedForm, TForm)
    static void Describe(TClassBuilder<TGuardedForm>&);

public:
    using TForm::TForm;

    void Custom() { Say("custom action"); }
};

void TGuardedForm::Describe(TClassBuilder<TGuardedForm>& form) {
    form.Method("Custom", &TGuardedForm::Custom);
}

/// The exit code of a copy that was not ended by its guard.
constexpr DWORD kWentOn = 7;

/// Reads a form with a guard of these settings, as a second copy of the program does at its start.
[[noreturn]] void PlayTheSecondCopy(const std::string& settings) {
    if (!RYXApplication().AlreadyRunning()) Say("not seen as a second copy");
    std::optional<TModalAnswer> answer;
    if (settings.find("oiDefaultMessage") != std::string::npos) {
        answer.emplace([](HWND window) {
            auto& dialog = dynamic_cast<TForm&>(*FindControl(window));
            for (TComponent* each : dialog.Components()) {
                if (auto* label = dynamic_cast<TLabel*>(each)) Say("message: " + label->Caption());
            }
            dialog.SetModalResult(mrOk);
        });
    }
    auto form = Create<TGuardedForm>();
    ReadFormText("object GuardedForm: TGuardedForm\n object Guard: TRYXOneInstance\n" + settings + " end\nend", *form);
    Say("went on");
    answer.reset();
    form.reset();
    ExitProcess(kWentOn);
}

TEST(OneInstanceGuard, AProgramHoldsOnlyOne) {
    auto form = Create<TForm>();
    auto& guard = form->Make<TRYXOneInstance>();
    auto second = Create<TForm>();
    try {
        second->Make<TRYXOneInstance>();
        ADD_FAILURE() << "a second guard was taken";
    } catch (const RYXEOneInstError& error) {
        EXPECT_EQ(std::string(error.Message()),
                  "TRYXOneInstance:\rAlready one TRYXOneInstance control in this project!");
    }
    guard.Free();
    EXPECT_NO_THROW(second->Make<TRYXOneInstance>());
}

TEST(OneInstanceGuard, TheFirstCopyGoesOn) {
    ASSERT_FALSE(RYXApplication().AlreadyRunning());
    auto form = Create<TGuardedForm>();
    ReadFormText("object GuardedForm: TGuardedForm\n object Guard: TRYXOneInstance\n end\nend", *form);
    EXPECT_TRUE(form->Component<TRYXOneInstance>("Guard").Enabled());
}

TEST(OneInstanceGuard, ASecondCopyEndsAsItsFormIsRead) {
    if (const auto role = SecondProcessArgument()) PlayTheSecondCopy(*role);
    struct TCase {
        std::string Settings;
        DWORD ExitCode;
        std::string Output;
    };
    const std::string title = '"' + Application().Title() + "\" was already started...";
    for (const auto& [settings, exitCode, output] : {
             TCase{"Enabled = False\n", kWentOn, "went on\r\n"},
             TCase{"Mode = oiCustom\nOnCustom = Custom\n", 0, "custom action\r\n"},
             TCase{"Mode = oiCustom\n", 0, ""},
             TCase{"Mode = oiActivateOnly\n", 0, ""},
             TCase{"Mode = oiDefaultMessage\n", 0, "message: " + title + "\r\n"},
         }) {
        const TSecondProcessResult result = RunSecondProcess(settings);
        EXPECT_EQ(result.ExitCode, exitCode) << settings;
        EXPECT_EQ(result.Output, output) << settings;
    }
}

TEST(OneInstanceGuard, ASecondCopyBringsTheFirstForwardUnlessItsOwnActionIsTaken) {
    if (const auto role = SecondProcessArgument()) PlayTheSecondCopy(*role);
    for (const auto& [settings, restored] :
         {std::pair{"Mode = oiActivateOnly\n", true}, std::pair{"Mode = oiCustom\n", true},
          std::pair{"Mode = oiCustom\nOnCustom = Custom\n", false}}) {
        HWND application = Application().Handle();
        ShowWindow(application, SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(application));
        RunSecondProcess(settings);
        EXPECT_EQ(!IsIconic(application), restored) << settings;
        ShowWindow(application, SW_HIDE);
    }
}

}  // namespace
}  // namespace ryx::test
