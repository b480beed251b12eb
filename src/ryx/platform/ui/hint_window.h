#pragma once

#include <ryx/platform/ui/custom_control.h>

#include <string>
#include <string_view>

namespace ryx {

/// The little window that shows a hint, in its `Color` and its canvas's font. It never takes the focus or the mouse.
class RYX_API THintWindow : public TCustomControl {
    RYX_CLASS(THintWindow, TCustomControl)
    static void Describe(TClassBuilder<THintWindow>&);

public:
    explicit THintWindow(const TInit& init);

    /// The rectangle, at (0, 0), that the window needs for `text` when no line may be wider than `maxWidth`.
    virtual TRect CalcHintRect(int maxWidth, const std::string& text);

    /// Shows `text` in a rectangle of the screen, moved as far as it takes to be seen whole. `Hide` ends that.
    virtual void ActivateHint(const TRect& rect, const std::string& text);

    /// Hides the hint and destroys its window.
    void ReleaseHandle();

protected:
    void Paint() override;
    void CreateParams(TCreateParams& params) const override;
    bool IsTopLevel() const override { return true; }
    void Dispatch(TMessage& message) override;
};

/// The class of the application's hint window: `THintWindow` or a descendant. A change holds from the next hint on.
RYX_API const TClass*& HintWindowClass();

/// The part of a hint before its "|", and the part after. Without one, both are the whole text.
RYX_API std::string GetShortHint(std::string_view hint);
RYX_API std::string GetLongHint(std::string_view hint);

}  // namespace ryx
