#pragma once

// The sweeps walk the class registry, so a component is covered from the day on which it is registered.

#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/platform/components/class_registry.h>

#include "support/test_bed.h"

#include <functional>
#include <optional>

namespace ryx::test {

/// The names of the registered classes, of all or of those that pass `filter`. It may be called while the library is
/// not running.
std::vector<std::string> RegisteredClassNames(const std::function<bool(const TClass&)>& filter = {});

/// Runs the tests of a `TSweep` once for each registered class.
#define RYX_SWEEP_ALL_CLASSES(Suite)                                                 \
    INSTANTIATE_TEST_SUITE_P(Each, Suite, testing::ValuesIn(RegisteredClassNames()), \
                             [](const auto& each) { return each.param; })

/// A published property that is not a sub-object, wherever it lies below a component.
struct TLeaf {
    std::string Path;  ///< As in "Font.Color" or "Buttons[0].Caption".
    TPersistent* Instance;
    const TPropertyInfo* Property;

    const TTypeInfo& Type() const { return Property->Type; }
    TValue Get() const { return Property->Get(*Instance); }

    /// False when the value is refused with a message.
    bool TrySet(const TValue& value) const;
};

/// The leaves that can be set. They are valid until one is.
std::vector<TLeaf> LeavesOf(TPersistent& object);
std::optional<TLeaf> FindLeaf(TPersistent& object, const std::string& path);

/// Each value of a small type; the ends of the range and the values round zero of a large one.
std::vector<TValue> ExtremesOf(const TTypeInfo& type);

std::string Show(const TValue& value);

/// What a component can link to: lists of images, a menu that never opens, a settings store, and what a stage adds.
class TProps {
public:
    /// They belong to `owner`.
    TProps(TForm& owner, const std::string& settingsFile);

    /// One that a property of that type can refer to; null when there is none.
    TComponent* For(const TTypeInfo& type) const { return For(type.ObjectClass()); }
    /// One of that class or a descendant; null when there is none.
    TComponent* For(const TClass& type) const;
    void Add(TComponent& prop);
    void Free() const;

private:
    std::vector<TWeakPtr<TComponent>> props_;
};

/// A panel on a form, with an edit box among the props.
class TStage {
public:
    TStage(TForm& form, TProps props);

    /// Makes a component of the form, puts it on the panel if it is a control, and gives it texts, pictures, items and
    /// links, so that it has something to do.
    TComponent& Enter(const TClass& type, const TRect& bounds = Bounds(30, 30, 90, 50));

    TRYXPanelFill& Panel() const { return panel_; }
    const TProps& Props() const { return props_; }

private:
    void Dress(TPersistent& object);

    /// One that a property of that type can refer to. Where the props hold none, it makes one of the first registered
    /// class that fits; null when there is no such class.
    TComponent* Prop(const TTypeInfo& type);

    TForm& form_;
    TRYXPanelFill& panel_;
    TProps props_;
};

/// A stage with props of its own, whose panel has a gradient to hand out.
TStage FullStage(TForm& form, const TTempFolder& folder);

/// Turns on what is off at first, such as `Active` and `RepeatedClick`.
void SwitchEverythingOn(TComponent& component);

/// Runs `action`. An exception of the library's, raised or reported, is fine.
void Tolerating(const std::function<void()>& action);

/// A test of the class that is its parameter.
class TSweep : public TFormTest, public testing::WithParamInterface<std::string> {
protected:
    TSweep();

    const TClass& Subject() const { return GetClass(GetParam()); }
    TStage StageOn(TForm& form) const { return FullStage(form, Folder); }

    TTempFolder Folder;

private:
    /// For a class whose properties are settings of the system, which it must leave as they were.
    std::optional<TThrowAwayProfile> profile_;
};

}  // namespace ryx::test
