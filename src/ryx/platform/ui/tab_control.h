#pragma once

#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// The edge of the control that the tabs stand on. On the left and the right they always take as many rows as they
/// need.
RYX_ENUM(TTabPosition, tpTop, tpBottom, tpLeft, tpRight);

/// Setting `allowChange` false keeps the tab that is selected.
using TTabChangingEvent = TEvent<void(TObject* sender, bool& allowChange)>;

/// Windows' tab control: a row of tabs over an area in which the controls of the selected tab are shown. The children
/// align within that area, `DisplayRect`.
class RYX_API TCustomTabControl : public TWinControl {
    RYX_CLASS(TCustomTabControl, TWinControl)
    static void Describe(TClassBuilder<TCustomTabControl>&);

public:
    explicit TCustomTabControl(const TInit& init);

    /// One line for each tab, from the first.
    TStrings& Tabs() { return tabs_; }
    const TStrings& Tabs() const { return tabs_; }
    void SetTabs(const TStrings& tabs) { tabs_.Assign(tabs); }

    /// The selected tab; -1 for none. Setting it in code asks `CanChange` nothing and fires no `OnChange`. An index
    /// that names no tab selects none.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);

    /// Whether a tab lights up under the pointer.
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool hotTrack);

    /// Whether tabs that do not fit take further rows, rather than being scrolled through by two arrows.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);

    /// Whether clicking a tab of an earlier row moves the rows before it to the other side of the area.
    bool ScrollOpposite() const { return scrollOpposite_; }
    void SetScrollOpposite(bool scrollOpposite);

    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition position);

    /// The size of each tab; 0 leaves it to the text.
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int height);
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int width);

    /// The area inside the frame, next to the tabs, in client coordinates.
    TRect DisplayRect() const;

    /// Fires when the user has selected another tab.
    TNotifyEvent OnChange;
    /// Fires before the user's choice of another tab takes effect, and may refuse it.
    TTabChangingEvent OnChanging;

protected:
    /// Whether the selection may move to another tab. Here `OnChanging` decides.
    virtual bool CanChange();
    /// After the user has selected another tab. Here it fires `OnChange`.
    virtual void Change();

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;

private:
    /// Lines that show as the control's tabs.
    class TTabStrings : public TStringList {
    public:
        explicit TTabStrings(TCustomTabControl& control) : control_(control) {}

    protected:
        void Changed() override;

    private:
        TCustomTabControl& control_;
    };

    void SendTabs();
    void SendTabIndex();
    void SendTabSize();
    void Notified(TMessage& message);

    TTabStrings tabs_{*this};
    int tabIndex_ = -1;
    int tabHeight_ = 0;
    int tabWidth_ = 0;
    TTabPosition tabPosition_ = TTabPosition::tpTop;
    bool hotTrack_ = false;
    bool multiLine_ = false;
    bool scrollOpposite_ = false;
};

/// A tab control that publishes its tabs.
class RYX_API TTabControl : public TCustomTabControl {
    RYX_CLASS(TTabControl, TCustomTabControl)
    static void Describe(TClassBuilder<TTabControl>&);

public:
    explicit TTabControl(const TInit& init) : TCustomTabControl(init) {}
};

}  // namespace ryx
