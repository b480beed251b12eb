#pragma once

#include <ryx/platform/data/data_link.h>
#include <ryx/platform/ui/control.h>

#include <concepts>
#include <string>

namespace ryx {

/// What every control that shows one field of a data set holds, as a base: a `TFieldDataLink` whose source and field
/// name the control publishes as `DataSource` and `DataField`. It lets go of a source that is freed, answers
/// `CM_GETDATALINK` with the link (so that a grid of controls can bind the control to its own source), and falls
/// silent when its holder is freed. The holder wires the link's events to its own operations.
class RYX_API TRYXFieldLink : public TControlPart {
public:
    explicit TRYXFieldLink(TControl& holder);

    TFieldDataLink& Link() { return link_; }
    const TFieldDataLink& Link() const { return link_; }

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }

    /// The bound field: null while no source is set, its data set is closed or no field has the name.
    TField* Field() const { return link_.Field(); }

    /// The field's `DisplayText`; without a field, the holder's name in the designer and nothing at run time.
    std::string FieldText() const;

    /// While the holder paints a copy of itself for another record, as a grid of controls has it do: it then shows
    /// the field rather than its own state.
    bool PaintingCopy() const;

    /// Has the link write the holder's value into the record, as the focus leaves the holder. When that throws (a
    /// value that the field refuses), `refocus` takes the focus back to the holder before the exception goes on, so
    /// that the user stays with the value that was refused.
    template <std::invocable Refocus>
    void UpdateOnExit(Refocus&& refocus) {
        try {
            link_.UpdateRecord();
        } catch (...) {
            refocus();
            throw;
        }
    }

    /// Runs a handler of the user's input. A value that changes meanwhile is the user's, which `ModifiedByUser`
    /// marks; one that the program or the record sets is not.
    template <std::invocable Handler>
    void UserInput(Handler&& handler) {
        ++userInput_;
        const TInputEnd end{userInput_};
        handler();
    }

    /// Marks the link modified when the holder's value changed inside `UserInput`; otherwise does nothing, so that
    /// a value set by the program (a new range, a new list) is not written into the record, nor refused on exit.
    void ModifiedByUser() {
        if (userInput_ > 0) link_.Modified();
    }

private:
    struct TInputEnd {
        int& depth;
        ~TInputEnd() { --depth; }
    };

    bool HolderMessage(TMessage& message) override;
    void ComponentRemoved(TComponent& component) override;
    void HolderDestroying() override;

    TFieldDataLink link_;
    int userInput_ = 0;  ///< How many handlers of the user's input are running.
};

}  // namespace ryx
