/*
 * Tests TRYXForm, a component that keeps a form's placement, colour and font and also handles its
 * size limits, docking and system messages. The FormExtender tests point the store of a
 * TExtendedForm at an ini file in a temporary folder, then show and destroy the form: settings are
 * read on showing and written on destruction, while a second store object plants or inspects
 * values in the same file. The FormExtenderAtWork tests start the component on a visible form,
 * hand it placement texts or window messages directly, and check the window. Form handlers report
 * through a global log pointer, which the fixture has to set first.
 */
#include <ryx/forms/extenders/form_extender.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFormIniSaveOption;
using enum TRYXFormOption;

// Points at the running fixture's log and owns nothing. The form's handlers have no other way to
// reach the fixture, and they dereference it unchecked, so a fixture must set it before a
// TExtendedForm is shown or destroyed.
constinit TEventLog* events = nullptr;

/// Is read from extended_form.form: an extender that keeps the form's settings in the store beside it.
class TExtendedForm : public TForm {
    RYX_CLASS(TExtendedForm, TForm)
    static void Describe(TClassBuilder<TExtendedForm>&);

public:
    using TForm::TForm;

    // Finds the component by the name it has in the form file. Once the extender has been freed
    // this lookup has nothing to find, so a test that frees it takes its references beforehand.
    TRYXForm& Extender() { return Component<TRYXForm>("Extender"); }
    TRYXIniCtrl& Store() { return Component<TRYXIniCtrl>("Store"); }

    void FormShow() { events->Add("show"); }
    void FormDestroy() { events->Add("destroy"); }
};

// Registers the handlers under their names, which lets the form file bind OnShow and OnDestroy to
// them. The extender then has handlers to take over, and the tests can see whether it still calls
// them.
void TExtendedForm::Describe(TClassBuilder<TExtendedForm>& form) {
    form.Method("FormShow", &TExtendedForm::FormShow);
    form.Method("FormDestroy", &TExtendedForm::FormDestroy);
}

// A new fixture object is made for each test, so log and folder start empty. Forms are locals of
// the test body and die before the fixture does, which lets FormDestroy still write to Log.
class FormExtender : public testing::Test {
protected:
    FormExtender() { events = &Log; }

    /// A form whose settings are kept in `settings.ini` of the test's folder. It is not shown yet.
    std::unique_ptr<TExtendedForm> Load() {
        // The file has to be set before the form is shown, because showing is what reads the
        // settings. Callers use the gap between loading and showing to change the extender's
        // options or to plant stored values.
        auto form = Create<TExtendedForm>();
        form->Store().SetIniFile(Folder.Path("settings.ini"));
        return form;
    }

    // The default "(none)" makes an absent key distinguishable from one stored with an empty
    // value.
    std::string Stored(const std::string& key) { return IniFileOf().ReadString("Common", key, "(none)"); }

    // Makes the fixture's own store on first use and keeps it for later calls. It is a separate
    // object from the form's Store, so what it reads has really reached the file, and it can be
    // used after the form is gone.
    TRYXIniCtrl& IniFileOf() {
        if (!store_) {
            store_ = Create<TRYXIniCtrl>();
            store_->SetTarget(TRYXIniTarget::itIniFile);
            store_->SetIniPrefix(TRYXPathPrefix::ppFixed);
            store_->SetIniFile(Folder.Path("settings.ini"));
        }
        return *store_;
    }

    TTempFolder Folder;
    TEventLog Log;

private:
    std::unique_ptr<TRYXIniCtrl> store_;
};

// The destructor at the end of the first block writes the settings; the second form has to pick
// them up from the file alone.
TEST_F(FormExtender, ThePlacementSavedOnClosingComesBackOnTheNextStart) {
    {
        auto form = Load();
        form->Extender().SetIniSaveOptions({soColor, soFont, soPos, soSize, soState});
        form->Show();
        form->SetBounds(120, 90, 420, 310);
        form->SetColor(clYellow);
        form->Font().SetName("Courier New");
        form->Font().SetSize(14);
    }
    // The last four fields are edges, not a size: left 120, top 90, then 120 + 420 = 540 and 90 +
    // 310 = 400.
    EXPECT_EQ(Stored("ExtendedForm"), "200,0,1,120,90,540,400");
    EXPECT_EQ(Stored("ExtendedFormColor"), "clYellow");
    EXPECT_EQ(Log.Take(), "show, destroy");

    // The options are set again because they belong to the component and are not among the stored
    // values. Without them the second form would not restore the same things.
    auto form = Load();
    form->Extender().SetIniSaveOptions({soColor, soFont, soPos, soSize, soState});
    form->Show();
    EXPECT_EQ(form->BoundsRect(), Bounds(120, 90, 420, 310));
    EXPECT_EQ(form->Color(), clYellow);
    EXPECT_EQ(form->Font().Name(), "Courier New");
    EXPECT_EQ(form->Font().Size(), 14);
    // The second form is still alive here, so no "destroy" has been logged yet.
    EXPECT_EQ(Log.Take(), "show");
}

// No save options are set here, so the form runs with those it was loaded with. Showing and
// destroying it must then remove keys left from earlier, or an old colour would return once saving
// was switched on again.
TEST_F(FormExtender, ForgetsTheColourAndTheFontWhenTheyAreNoLongerKept) {
    IniFileOf().WriteString("Common", "ExtendedFormColor", "clRed");
    IniFileOf().WriteString("Common", "ExtendedFormFont", "stale");
    {
        auto form = Load();
        form->Show();
    }
    EXPECT_EQ(Stored("ExtendedFormColor"), "(none)");
    EXPECT_EQ(Stored("ExtendedFormFont"), "(none)");
}

// A stored value counts as a whole or not at all. The font text begins with a usable name, but its
// last field "maybe" spoils it, so not even "Courier New" may reach the form. Neither failure
// stops the form's own OnShow.
TEST_F(FormExtender, KeepsTheFormsOwnColourAndFontForStoredOnesThatCannotBeRead) {
    IniFileOf().WriteString("Common", "ExtendedFormColor", "clNoSuchColour");
    IniFileOf().WriteString("Common", "ExtendedFormFont", "Courier New,14,clRed,1,0,0,maybe");
    auto form = Load();
    form->Extender().SetIniSaveOptions({soColor, soFont});
    const TColor color = form->Color();
    const std::string fontName = form->Font().Name();
    form->Show();
    EXPECT_EQ(form->Color(), color);
    EXPECT_EQ(form->Font().Name(), fontName);
    EXPECT_EQ(Log.Take(), "show");
}

// The first show moves the form to 10,20 as stored. The second leaves it at 50,60, where a second
// reading would have put it back at 10,20.
TEST_F(FormExtender, WithRestoreOnceASecondShowReadsNothingButStillRunsTheFormsHandler) {
    auto form = Load();
    form->Extender().SetOptions({foAutoShow, foRestoreOnce});
    // Written after the form was loaded but before it is shown, so the value is found only if
    // reading waits for the show.
    IniFileOf().WriteString("Common", "ExtendedForm", "200,0,1,10,20,410,320");
    form->Show();
    EXPECT_EQ(form->BoundsRect().TopLeft(), TPoint(10, 20));
    form->Hide();
    form->SetBounds(50, 60, 400, 300);
    form->Show();
    EXPECT_EQ(form->BoundsRect().TopLeft(), TPoint(50, 60));
    EXPECT_EQ(Log.Take(), "show, show");
}

// The exception from the bad field must not escape Show, nor keep FormShow from running after it.
// It ends up as a reported error that quotes the offending field.
TEST_F(FormExtender, AStoredPlacementThatCannotBeReadIsReportedAndTheFormsHandlerStillRuns) {
    IniFileOf().WriteString("Common", "ExtendedForm", "200,0,1,ten,20,410,320");
    auto form = Load();
    EXPECT_THAT(ReportedErrors([&form] { form->Show(); }), testing::HasSubstr("'ten'"));
    EXPECT_EQ(Log.Take(), "show");
}

// Saving is switched off in both halves, so the resulting bounds come from the limits and not from
// the ini file. In the first, the size is cut to 350 by 250 while the position stays.
TEST_F(FormExtender, KeepsTheShownFormWithinItsLimits) {
    {
        auto form = Load();
        form->Extender().SetIniSaveOptions({});
        form->Extender().SetTrackMaxValues({350, 250});
        form->Show();
        EXPECT_EQ(form->BoundsRect(), Bounds(100, 80, 350, 250));
    }
    auto form = Load();
    form->Extender().SetIniSaveOptions({});
    // The last two numbers work as width and height although they stand in a rectangle: the
    // maximized form reaches from 30,40 to 530,490, not to 500,450.
    form->Extender().SetMaximizedRect({30, 40, 500, 450});
    form->SetWindowState(TWindowState::wsMaximized);
    form->Show();
    EXPECT_EQ(form->BoundsRect(), Bounds(30, 40, 500, 450));
}

// While it lives, the extender stands in front of the form's OnShow and OnDestroy. Freed early it
// must put the originals back, or the form would later call into a dead object. With it gone
// nothing is written, so the key stays absent.
TEST_F(FormExtender, FreedBeforeItsFormItGivesTheFormItsOwnHandlersBack) {
    auto form = Load();
    form->Extender().Free();
    EXPECT_EQ(form->OnShow, TNotifyEvent(form.get(), &TExtendedForm::FormShow));
    EXPECT_EQ(form->OnDestroy, TNotifyEvent(form.get(), &TExtendedForm::FormDestroy));
    form->Show();
    form.reset();
    EXPECT_EQ(Log.Take(), "show, destroy");
    EXPECT_EQ(Stored("ExtendedForm"), "(none)");
}

// Both extenders hook the same two events, the later one on top of the earlier. Whichever is
// freed, the handler of the form must still run exactly once and the other extender must still
// save under its own key.
TEST_F(FormExtender, AnyOfAChainOfExtendersMayBeFreed) {
    for (const bool firstGoesFirst : {true, false}) {
        auto form = Load();
        // A second extender, read from the same form file, comes after the first in the chain of handlers.
        ReadFormText(
            "object ExtendedForm: TExtendedForm\n object Second: TRYXForm\n IniKey = 'Second'\n"
            " IniLink = Store\n IniUse = ioUseLink\n end\nend",
            *form);
        // Both references are taken before either object is freed, since the choice below needs
        // the two of them.
        TComponent& first = form->Extender();
        TComponent& second = *form->FindComponent("Second");
        (firstGoesFirst ? first : second).Free();
        form->Show();
        form.reset();
        EXPECT_EQ(Log.Take(), "show, destroy");
        EXPECT_NE(Stored(firstGoesFirst ? "Second" : "ExtendedForm"), "(none)");
        EXPECT_EQ(Stored(firstGoesFirst ? "ExtendedForm" : "Second"), "(none)");
        // The second pass expects "Second" to be absent, but the first pass has just stored it.
        // Without deleting the file that check would fail.
        DeleteFileA(Folder.Path("settings.ini").c_str());
    }
}

// Designing has to be on before the first extender is made. The refused one must also leave no
// trace among the form's components, hence the count of 1 after the exception.
TEST(FormExtenderInDesigner, IsTheOnlyOneOnItsForm) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    form->Make<TRYXForm>();
    EXPECT_THROW(form->Make<TRYXForm>(), RYXEOneInstError);
    EXPECT_EQ(form->Components().size(), 1U);
}

// The key is the owner's class name without its leading T: TExtendedForm gives "ExtendedForm". An
// owner that is not a form, like the data module, gives the fixed key "Form" instead of its class
// name.
TEST_F(FormExtender, NamesItsKeysForTheOwnersClass) {
    const auto form = Create<TExtendedForm>();
    EXPECT_EQ(form->Extender().IniKey(), "ExtendedForm");
    EXPECT_EQ(form->Extender().Section(), "Common");
    const auto plain = Create<TDataModule>();
    EXPECT_EQ(plain->Make<TRYXForm>().IniKey(), "Form");
}

/// An extender made in code on a form that is shown.
class FormExtenderAtWork : public TFormTest {
protected:
    // Extender is a member initialized before this body runs, so it is already bound here. Nothing
    // reads it from a form file, so Init has to be called by hand.
    FormExtenderAtWork() {
        events = &Log;
        Extender.Init();
    }

    /// The form's normal rectangle, as the window's placement gives it.
    TRect Normal() {
        // GetWindowPlacement requires the length field to be filled in first. The normal position
        // it returns is the restored one even while the window is minimized or maximized.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(Form().Handle(), &placement);
        const RECT& r = placement.rcNormalPosition;
        return {r.left, r.top, r.right, r.bottom};
    }

    // The maxima start at 9999, so a value the extender leaves alone is easy to tell from one it
    // sets. The message is sent, not posted, so the local structure is filled by the time the call
    // returns.
    MINMAXINFO AskSizes() {
        MINMAXINFO info{};
        info.ptMaxTrackSize = {9999, 9999};
        info.ptMaxSize = {9999, 9999};
        SendMessageA(Form().Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        return info;
    }

    TRYXForm& Extender = Make<TRYXForm>();
};

TEST_F(FormExtenderAtWork, AppliesAStoredPlacementByItsOptions) {
    Form().SetBounds(300, 200, 250, 150);
    // With the start at 300,200 and 250 by 150, the text 10,20,410,320 gives 10,20,260,170 for
    // position alone and 300,200,700,500 for size alone. A rectangle that runs past the screen's
    // right or bottom edge is slid back at its full size: 1000 to 1400 becomes the last 400
    // columns.
    const TRect start = Normal();
    struct TCase {
        TRYXFormIniSaveOptions Options;
        std::string Text;
        TRect Expected;
    } cases[] = {
        {{soPos}, "200,0,1,10,20,410,320", {10, 20, 10 + start.Width(), 20 + start.Height()}},
        {{soSize}, "200,0,1,10,20,410,320", {start.Left, start.Top, start.Left + 400, start.Top + 300}},
        {{soPos, soSize}, "200,0,1,10,20,410,320", {10, 20, 410, 320}},
        {{soPos, soSize}, "200,0,1,1000,20,1400,320", {Screen().Width() - 400, 20, Screen().Width(), 320}},
        {{soPos, soSize}, "200,0,1,10,900,410,1200", {10, Screen().Height() - 300, 410, Screen().Height()}},
        // One stored on a screen that has gone lies wholly before this one, and comes onto it.
        {{soPos, soSize}, "200,0,1,-900,-700,-500,-400", {0, 0, 400, 300}},
        {{soState}, "200,0,1,10,20,410,320", start},
        // Fields as large as they go, which no sum may overflow.
        {{soPos},
         "200,0,1,2147483647,0,0,100",
         {Screen().Width() - start.Width(), 0, Screen().Width(), start.Height()}},
    };
    // Each case begins from the same rectangle again, because an option that is left out keeps
    // whatever the form has at that moment. SetIniString applies the text at once, without a show.
    for (const TCase& each : cases) {
        Form().SetBoundsRect(start);
        Extender.SetIniSaveOptions(each.Options);
        Extender.SetIniString(each.Text);
        EXPECT_EQ(Normal(), each.Expected) << each.Text;
    }
}

// The width here, 2147483647 minus -2147483648, does not fit in 32 bits. No particular rectangle
// is expected, just a window that still exists.
TEST_F(FormExtenderAtWork, SurvivesAPlacementOfTheLargestNumbers) {
    Extender.SetIniSaveOptions({soPos, soSize});
    // The checked build stops at an overflow; the window itself takes what it can.
    Extender.SetIniString("200,0,1,-2147483648,-2147483648,2147483647,2147483647");
    EXPECT_TRUE(IsWindow(Form().Handle()));
}

TEST_F(FormExtenderAtWork, TakesAWrongTextAsNoStoredPlacement) {
    Extender.OnNoRestoreData = [this](TObject*) { Log.Add("no data"); };
    Extender.SetOptions({foAutoShow, foAutoCenter});
    Form().SetBounds(0, 0, 200, 100);
    // An empty text, one field too few, a different first field, and an eighth field that is empty
    // after the last comma. In all four cases the form is centred and OnNoRestoreData fires.
    for (const char* text : {"", "200,0,1,10,20,410", "199,0,1,10,20,410,320", "200,0,1,10,20,410,320,"}) {
        Form().SetBounds(0, 0, 200, 100);
        Extender.SetIniString(text);
        EXPECT_EQ(Form().BoundsRect(), Bounds((Screen().Width() - 200) / 2, (Screen().Height() - 100) / 2, 200, 100))
            << text;
    }
    EXPECT_EQ(Log.Take(), "no data, no data, no data, no data");
    // The number of fields is right here, so the text is taken as a placement and the bad number
    // raises. Called directly, the error reaches the caller; during a show it is reported instead.
    EXPECT_THROW(Extender.SetIniString("200,0,1,ten,20,410,320"), EConvertError);
}

// The form is visible beforehand. Applying a stored state without foAutoShow takes it off the
// screen, so code that leaves the option out has to show the form itself.
TEST_F(FormExtenderAtWork, WithoutAutoShowAStoredStateHidesTheForm) {
    Extender.SetIniSaveOptions({soState});
    Extender.SetOptions({});
    Extender.SetIniString("200,0,1,10,20,410,320");
    EXPECT_FALSE(IsWindowVisible(Form().Handle()));
}

// A negative limit is relative to the screen: -2 gives half its width, yet GetInteger still
// returns -2. Comparisons use the resolved value, so on a screen 1024 wide a minimum of 513 is
// refused against that maximum and 512 is accepted. A refused call keeps the old value and raises
// nothing.
TEST_F(FormExtenderAtWork, RefusesLimitsThatContradictEachOther) {
    const int half = Screen().Width() / 2;
    Extender.SetInteger(TRYXForm::TrackMaxWidth, -2);
    EXPECT_EQ(AskSizes().ptMaxTrackSize.x, half);

    Extender.SetInteger(TRYXForm::TrackMinWidth, half + 1);
    EXPECT_EQ(Extender.GetInteger(TRYXForm::TrackMinWidth), 0);
    Extender.SetInteger(TRYXForm::TrackMinWidth, half);
    EXPECT_EQ(AskSizes().ptMinTrackSize.x, half);
    Extender.SetInteger(TRYXForm::TrackMaxWidth, half - 1);
    EXPECT_EQ(Extender.GetInteger(TRYXForm::TrackMaxWidth), -2);

    // Zero means no maximum, so the minimum may now rise to the full width.
    Extender.SetInteger(TRYXForm::TrackMaxWidth, 0);
    Extender.SetInteger(TRYXForm::TrackMinWidth, 2 * half);
    EXPECT_EQ(Extender.GetInteger(TRYXForm::TrackMinWidth), 2 * half);

    Extender.SetInteger(TRYXForm::TrackMaxHeight, -101);
    Extender.SetInteger(TRYXForm::LimitCount, 5);
    EXPECT_EQ(Extender.GetInteger(TRYXForm::TrackMaxHeight), 0);
}

// The limit is kept as it was set, 5000, and is cut only in the sizes given to the window. The
// display message brings the cut about, and the result follows Screen(), not the 800 by 600 in the
// message.
TEST_F(FormExtenderAtWork, CutsTheLimitsToTheScreenWhenItStarts) {
    Extender.SetTrackMaxValues({5000, 4000});
    Extender.SetTrackMinValues({300, 200});
    Extender.SetMaximizedRect({10, 20, 600, 500});
    EXPECT_EQ(Extender.GetInteger(TRYXForm::TrackMaxWidth), 5000);
    SendMessageA(Form().Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600));
    const MINMAXINFO info = AskSizes();
    EXPECT_EQ(info.ptMaxTrackSize.x, Screen().Width());
    EXPECT_EQ(info.ptMaxTrackSize.y, Screen().Height());
    EXPECT_EQ(info.ptMinTrackSize.x, 300);
    EXPECT_EQ(info.ptMinTrackSize.y, 200);
    EXPECT_EQ(info.ptMaxPosition.x, 10);
    EXPECT_EQ(info.ptMaxPosition.y, 20);
    EXPECT_EQ(info.ptMaxSize.x, 600);
    EXPECT_EQ(info.ptMaxSize.y, 500);
}

// The handlers run last and get the sizes by reference, so 111 replaces the configured minimum of
// 300. Parameters they leave untouched keep their values.
TEST_F(FormExtenderAtWork, LetsItsEventsDecideTheSizes) {
    Extender.SetTrackMinValues({300, 200});
    Extender.OnTrackInfo = [](TObject*, int& minWidth, int&, int& maxWidth, int&) {
        minWidth = 111;
        maxWidth = 999;
    };
    Extender.OnMaximizeInfo = [](TObject*, int& x, int&, int&, int& height) {
        x = 7;
        height = 77;
    };
    const MINMAXINFO info = AskSizes();
    EXPECT_EQ(info.ptMinTrackSize.x, 111);
    EXPECT_EQ(info.ptMaxTrackSize.x, 999);
    EXPECT_EQ(info.ptMaxPosition.x, 7);
    EXPECT_EQ(info.ptMaxSize.y, 77);
}

// An edge near the screen's edge is pulled onto it while the other direction is left alone: 30,500
// becomes 0,500. At the bottom, a top of height - 220 with a form 200 high leaves a gap of 20,
// which closes.
TEST_F(FormExtenderAtWork, SnapsToTheScreensEdges) {
    Extender.AutoDock().SetEnabled(true);
    Form().SetBounds(30, 500, 300, 200);
    EXPECT_EQ(Form().BoundsRect().TopLeft(), TPoint(0, 500));
    Form().SetBounds(500, 30, 300, 200);
    EXPECT_EQ(Form().BoundsRect().TopLeft(), TPoint(500, 0));
    Form().SetBounds(500, Screen().Height() - 220, 300, 200);
    EXPECT_EQ(Form().BoundsRect().TopLeft(), TPoint(500, Screen().Height() - 200));

    // Both side edges pull a form wider than the screen; the right one wins.
    Form().SetBounds(10, 500, Screen().Width() + 100, 200);
    // The window may refuse to grow beyond the screen, and then the next check would prove
    // nothing. At 100 wider than the screen, the expected left is -100.
    ASSERT_GT(Form().Width(), Screen().Width());
    EXPECT_EQ(Form().Left(), Screen().Width() - Form().Width());

    Extender.AutoDock().SetSides({TRYXAutoDockSide::adTop});
    Form().SetBounds(30, 500, 300, 200);
    EXPECT_EQ(Form().Left(), 30);
}

TEST_F(FormExtenderAtWork, CanKeepTheFormWhereItIs) {
    Extender.OnMoving = [this](TObject*, int x, int y, bool& cancel) {
        Log.Add(Format("moving to %d,%d", x, y));
        cancel = true;
    };
    Form().SetBounds(100, 100, 300, 200);
    // Read back rather than assumed to be 100,100, since the handler is already in place and may
    // have refused that move too.
    const TPoint start = Form().BoundsRect().TopLeft();
    SetWindowPos(Form().Handle(), nullptr, 150, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT where{};
    GetWindowRect(Form().Handle(), &where);
    EXPECT_EQ(TPoint(where.left, where.top), start);
    EXPECT_THAT(Log.Take(), testing::HasSubstr("moving to 150,160"));
}

TEST_F(FormExtenderAtWork, HandsOnWhatTheSystemSays) {
    Extender.OnSysColorChange = [this](TObject*) { Log.Add("colours"); };
    Extender.OnFontChange = [this](TObject*) { Log.Add("fonts"); };
    Extender.OnTimeChange = [this](TObject*) { Log.Add("time"); };
    Extender.OnPaintIcon = [this](TObject*) { Log.Add("icon"); };
    Extender.OnCompacting = [this](TObject*, int value) { Log.Add(Format("compacting %d", value)); };
    Extender.OnSpoolerStatus = [this](TObject*, int jobs) { Log.Add(Format("jobs %d", jobs)); };
    Extender.OnIniChange = [this](TObject*, const std::string& section) { Log.Add("ini " + section); };
    Extender.OnDevModeChange = [this](TObject*, const std::string& device) { Log.Add("device " + device); };
    Extender.OnDisplayChange = [this](TObject*, std::uint16_t x, std::uint16_t y, std::uint16_t bits) {
        Log.Add(Format("display %dx%dx%d", x, y, bits));
    };
    Extender.OnAPMResume = [this](TObject*) { Log.Add("resume"); };
    Extender.OnAPMCriticalResume = [this](TObject*) { Log.Add("critical resume"); };
    Extender.OnAPMSuspendRequest = [this](TObject*, bool& cancel) {
        Log.Add("suspend?");
        cancel = true;
    };
    const char intl[] = "intl";
    const char printer[] = "Printer";
    // SendMessageA returns after the handler has run, so each entry can be checked straight away,
    // and Take empties the log for the next one. The spooler case carries its job count in the low
    // word of LParam, the display case its colour depth in WParam and its size in LParam.
    struct TCase {
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
        const char* Expected;
    } cases[] = {
        {WM_SYSCOLORCHANGE, 0, 0, "colours"},
        {WM_FONTCHANGE, 0, 0, "fonts"},
        {WM_TIMECHANGE, 0, 0, "time"},
        {WM_PAINTICON, 0, 0, "icon"},
        {WM_COMPACTING, 5, 0, "compacting 5"},
        {WM_SPOOLERSTATUS, 1, MAKELPARAM(3, 0), "jobs 3"},
        {WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(intl), "ini intl"},
        {WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(printer), "device Printer"},
        {WM_DISPLAYCHANGE, 16, MAKELPARAM(800, 600), "display 800x600x16"},
        {WM_POWER, PWR_SUSPENDRESUME, 0, "resume"},
        {WM_POWER, PWR_CRITICALRESUME, 0, "critical resume"},
        {WM_POWER, PWR_SUSPENDREQUEST, 0, "suspend?"},
    };
    for (const TCase& each : cases) {
        const LRESULT result = SendMessageA(Form().Handle(), each.Msg, each.WParam, each.LParam);
        EXPECT_EQ(Log.Take(), each.Expected);
        // The handler's cancel flag must come back to the sender as PWR_FAIL, which is how a
        // window refuses a suspend request.
        if (each.Msg == WM_POWER && each.WParam == PWR_SUSPENDREQUEST) {
            EXPECT_EQ(result, PWR_FAIL);
        }
    }

    Extender.SetEnabled(false);
    SendMessageA(Form().Handle(), WM_FONTCHANGE, 0, 0);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(FormExtenderAtWork, HandsOnDroppedFilesLeavingOutOverlongNames) {
    Extender.SetAcceptFiles(true);
    EXPECT_TRUE(GetWindowLongA(Form().Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    Extender.SetCharCase(TRYXCharCase::ccUpperCase);
    Extender.OnFMDragDrop = [this](TObject*, int count, int x, int y, TStrings& files) {
        std::string names;
        for (int i = 0; i < files.Count(); ++i) names += (i > 0 ? "," : "") + files[i];
        Log.Add(Format("%d at %d,%d: ", count, x, y) + names);
    };
    // The second name has 303 characters, beyond the 260 of MAX_PATH. It is left out of the list,
    // but the count still says 3, so a handler must loop over files.Count() and not over count.
    HDROP drop = MakeFileDrop({"C:\\a.txt", "C:\\" + std::string(300, 'x'), "C:\\dir\\b.Txt"}, {12, 34});
    SendMessageA(Form().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(Log.Take(), "3 at 12,34: C:\\A.TXT,C:\\DIR\\B.TXT");
    // The form took the drop because the extender asked for it, so the extender frees it.
    EXPECT_EQ(GlobalFlags(drop), GMEM_INVALID_HANDLE);

    Extender.SetEnabled(false);
    EXPECT_FALSE(GetWindowLongA(Form().Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// The button inside the panel is scaled in the panel's own coordinates, 4,6,30,20 to 8,12,60,40,
// and not a second time for its parent. The repeated call changes nothing; scaling again would put
// the first button at 40,40,200,80.
TEST_F(FormExtenderAtWork, ScalesTheControlsOnceFromTheDesignedResolution) {
    auto& button = Make<TButton>(Bounds(10, 10, 50, 20));
    auto& panel = Make<TPanel>(Bounds(100, 10, 80, 60));
    auto& inner = Make<TButton>(panel, Bounds(4, 6, 30, 20));
    Form().SetScaled(true);
    Extender.SetDesignPPI(2 * Screen().PixelsPerInch());
    Extender.AdaptResolution();
    EXPECT_EQ(button.BoundsRect(), Bounds(20, 20, 100, 40));
    EXPECT_EQ(panel.BoundsRect(), Bounds(200, 20, 160, 120));
    EXPECT_EQ(inner.BoundsRect(), Bounds(8, 12, 60, 40));
    Extender.AdaptResolution();
    EXPECT_EQ(button.BoundsRect(), Bounds(20, 20, 100, 40));
}

}  // namespace
}  // namespace ryx::test
