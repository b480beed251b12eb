#pragma once

#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// Windows' push button. To paint it yourself, add `BS_OWNERDRAW` in `CreateParams`, answer `CN_DRAWITEM` and override
/// `SetButtonStyle`.
class RYX_API TButton : public TWinControl {
    RYX_CLASS(TButton, TWinControl)
    static void Describe(TClassBuilder<TButton>&);

public:
    explicit TButton(const TInit& init);

    /// Whether Enter clicks it while no other button has the focus.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    /// Whether Esc clicks it.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }

    /// What a click gives the form. `OnClick` runs before that takes effect, and may take it back.
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    void Click() override;

protected:
    /// Tells whether Enter would now click this button. Here it shows that by the heavy border.
    virtual void SetButtonStyle(bool isDefault);

    void CreateParams(TCreateParams& params) const override;
    void Dispatch(TMessage& message) override;

private:
    bool TakesEnter() const;
    bool TakesDialogKey(const TMessage& message) const;
    void ClickByKey(TMessage& message, bool wanted);

    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ryx
