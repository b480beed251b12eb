#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/graphic_control.h>

#include "support/runner/crash_report.h"
#include "sweeps/stage.h"

#include <tuple>

namespace ryx::test {
namespace {

using enum TTypeKind;

/// A property that is meant not to come back from a form file as it was set.
struct TExemption {
    std::string_view Class;  ///< Or an ancestor.
    std::string_view Path;
    std::string_view Reason;
};

constexpr TExemption kExemptions[] = {
    {"TForm", "PixelsPerInch", "A form is scaled to the screen as it loads."},
    {"TRYXBaseGraphicButton", "NumGlyphs",
     "A list's image is linked last, and one of whole squares has its own count."},
    {"TRYXCustomButton", "NumGlyphs", "Likewise."},
    {"TRYXDockLabel", "Left", "It docks again as it loads."},
    {"TRYXDockLabel", "Top", "Likewise."},
    {"TRYXDockLabel", "Width", "It moves the label when that docks again."},
    {"TRYXDockLabel", "Height", "Likewise."},
    {"TRYXCheckGroup", "Value", "0 is the default and not stored; a new group starts at -1, which also checks none."},
    {"TRYXDBFilter", "Filtered", "A filter starts off: what a form file holds is read while loading, to no effect."},
    {"TRYXListBox", "HorzScrollBar.Range", "The list box takes the range from VirtualWidth."},
    {"TRYXScrollBar", "ThumbMode", "An automatic thumb gives itself a length, which is stored too."},
    {"TRYXStatusBar", "ControlGap", "0 is the declared default and not stored, while a new bar starts at 3."},
    {"TRYXCustomTrackBar", "ThumbStyle", "An item of the image list makes the thumb custom again as it loads."},
    {"TRYXCustomTrackBar", "FocusStyle", "A bar that takes no focus leaves the tab order as it loads."},
    {"TRYXButtonBar", "IniUse", "A bar that uses a store takes its sections from there as it loads."},
    {"TRYXFormStyler", "Options",
     "Without fsUseFormCaption a loaded styler takes the form's caption over, and the form's own text is a blank."},
    {"TRYXFormCommonDialog", "OkButtonCaption", "An empty text is not stored, and a new dialog starts with its own."},
    {"TRYXFormCommonDialog", "CancelButtonCaption", "Likewise."},
    {"TRYXFormCommonDialog", "HelpButtonCaption", "Likewise."},
    {"TRYXFormFontDialog", "SampleCaption", "Likewise."},
    {"TRYXDBNavigator", "Width", "A navigator sizes itself to its buttons as it loads."},
    {"TRYXDBNavigator", "Height", "Likewise."},
    {"TRYXDBSpeedButton", "Enabled", "The state of the data set decides it as the button loads."},
    {"TRYXDBSpeedButton", "Kind", "A new kind keeps the enabled state until the data set tells, a loaded one not."},
    {"TRYXDBEdit", "ReadOnly", "False is the default and not stored, while a new edit starts read-only until edited."},
    {"TRYXDBCalendar", "ReadOnly", "The editing state of the record sets it, and a new calendar starts read-only."},
};

bool IsExempt(const TClass& type, std::string_view path) {
    const auto matches = [&](const TExemption& each) { return each.Class == type.Name() && each.Path == path; };
    return std::ranges::any_of(kExemptions, matches) || (type.Parent() && IsExempt(*type.Parent(), path));
}

/// A form that publishes a method, which a form file can name as the handler of any event.
class TSweepForm : public TForm {
    RYX_CLASS(TSweepForm, TForm)
    static void Describe(TClassBuilder<TSweepForm>&);

public:
    using TForm::TForm;

    THandlerPtr Method() { return ClassType().FindMethod("Handle")->Bind(*this); }

private:
    void Handle() {}
};

void TSweepForm::Describe(TClassBuilder<TSweepForm>& form) {
    form.Method("Handle", &TSweepForm::Handle);
}

/// Ordinary values, among them those that a form file leaves out. An event's is null here, and the form's method
/// later.
std::vector<TValue> ChangesOf(const TLeaf& leaf) {
    switch (leaf.Type().Kind) {
        case Event: return {THandlerPtr()};
        case Float: return {0.0L, 0.5L};
        case String: return {std::string(), std::string("Other")};
        case Char:
        case Integer: {
            const auto present = std::get<std::int64_t>(leaf.Get());
            return {present + 1, present - 1, leaf.Property->Default.value_or(0)};
        }
        default: return ExtremesOf(leaf.Type());
    }
}

std::string FirstDifference(const std::string& before, const std::string& after) {
    const std::size_t start = before.rfind('\n', std::ranges::mismatch(before, after).in1 - before.begin() - 1) + 1;
    const auto line = [start](const std::string& text) {
        return Trim(text.substr(start, text.find('\n', start) - start));
    };
    return "the line \"" + line(before) + "\" becomes \"" + line(after) + '"';
}

class Properties : public TSweep {
protected:
    /// Runs `check` on a new component, on a stage of its own, after each change of each property.
    void ForEachChange(const std::function<void(TForm&, const std::string& path, const TValue& value)>& check) {
        Form().SetName("Shared");
        const TProps props(Form(), Folder.Path("settings.ini"));
        // The sample goes before the trials, as some classes allow one at a time in a program.
        TStage sampler(Form(), props);
        TComponent& sample = sampler.Enter(Subject());
        std::vector<std::tuple<std::string, bool, std::vector<TValue>>> trials;
        for (const TLeaf& leaf : LeavesOf(sample)) {
            if (!IsExempt(Subject(), leaf.Path))
                trials.emplace_back(leaf.Path, leaf.Type().Kind == Event, ChangesOf(leaf));
        }
        sample.Free();
        for (const auto& [path, isEvent, values] : trials) {
            // A class with many settings takes long, but each of them is quick: only one that is not is a hang.
            RestartWatchdog();
            for (TValue value : values) {
                const auto form = Create<TSweepForm>();
                if (isEvent) value = form->Method();
                TComponent& subject = TStage(*form, props).Enter(Subject());
                subject.SetName("Subject");
                // A control that sizes itself does so again as it loads.
                if (const auto autoSize = FindLeaf(subject, "AutoSize")) autoSize->TrySet(std::int64_t{0});
                const TLeaf leaf = *FindLeaf(subject, path);
                if (leaf.TrySet(value) && leaf.Property->IsStored(*leaf.Instance)) check(*form, leaf.Path, leaf.Get());
            }
        }
    }
};

TEST_P(Properties, ComeBackFromAFormFile) {
    ForEachChange([](TForm& form, const std::string& path, const TValue& value) {
        TMemoryStream first;
        WriteComponent(first, form);
        first.SetPosition(0);
        // The copy is read once the component written is gone, as some classes allow one at a time in a program.
        const std::string written = FormText(form);
        form.FindComponent("Subject")->Free();
        const auto copy = Load<TSweepForm>(first);
        const auto leaf = FindLeaf(*copy->FindComponent("Subject"), path);
        ASSERT_TRUE(leaf) << path;
        if (Show(leaf->Get()) != Show(value)) {
            ADD_FAILURE() << path << " = " << Show(value) << " comes back as " << Show(leaf->Get());
            return;
        }

        TMemoryStream second;
        WriteComponent(second, *copy);
        if (second.Bytes() != first.Bytes()) {
            ADD_FAILURE() << "With " << path << " = " << Show(value) << ", "
                          << FirstDifference(written, FormText(*copy));
        }
    });
}

bool SameOutside(const TRect& hole, const TSnapshot& a, const TSnapshot& b) {
    const TRect all(a.Size());
    const TRect inner = hole.Intersection(all);
    const TRect strips[] = {{0, 0, all.Right, inner.Top},
                            {0, inner.Top, inner.Left, inner.Bottom},
                            {inner.Right, inner.Top, all.Right, inner.Bottom},
                            {0, inner.Bottom, all.Right, all.Bottom}};
    return std::ranges::all_of(strips,
                               [&](const TRect& strip) { return strip.Empty() || a.Part(strip) == b.Part(strip); });
}

/// `bare` is the panel without the control. It is taken afresh when it differs, since docking changes the edit box.
bool DrawsOutside(TControl& control, TControl& panel, TSnapshot& bare) {
    const TRect bounds = control.BoundsRect();
    const TSnapshot with(panel);
    if (SameOutside(bounds, with, bare)) return false;
    const bool visible = control.Visible();
    control.Hide();
    panel.Invalidate();
    bare = panel;
    control.SetVisible(visible);
    return !SameOutside(bounds, with, bare);
}

TEST_P(Properties, MayTakeTheirExtremes) {
    TStage stage = StageOn(Form());
    TSnapshot bare(stage.Panel());
    TComponent& sample = stage.Enter(Subject());
    std::vector<std::pair<std::string, std::vector<TValue>>> trials;
    for (const TLeaf& leaf : LeavesOf(sample)) trials.emplace_back(leaf.Path, ExtremesOf(leaf.Type()));
    sample.Free();

    for (const auto& [path, values] : trials) {
        TComponent& subject = stage.Enter(Subject());
        for (const TValue& value : values) {
            SCOPED_TRACE(path + " = " + Show(value));
            Tolerating([&] {
                FindLeaf(subject, path)->TrySet(value);
                stage.Panel().Repaint();
                FireTimers();
                Pump();
            });
            auto* control = dynamic_cast<TGraphicControl*>(&subject);
            EXPECT_FALSE(control && DrawsOutside(*control, stage.Panel(), bare));
        }
        subject.Free();
    }
}

RYX_SWEEP_ALL_CLASSES(Properties);

}  // namespace
}  // namespace ryx::test
