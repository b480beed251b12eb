#pragma once

#include <ryx/forms/base/dropped_files.h>
#include <ryx/forms/base/show_effect.h>
#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/base/standard_event.h>
#include <ryx/foundation/core/form_event_hook.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/core/wnd_proc_component.h>

#include <array>
#include <cstdint>
#include <string>

namespace ryx {

/// The base name of the settings of a form extender whose owner is no form.
inline constexpr const char* IDS_FORMSAVE = "Form";

/// The screen's edges that pull a form that is dragged near them.
RYX_ENUM(TRYXAutoDockSide, adLeft, adTop, adBottom, adRight);
using TRYXAutoDockSides = TSet<TRYXAutoDockSide>;

/// What a form extender keeps of its form from one run to the next.
RYX_ENUM(TRYXFormIniSaveOption, soColor, soFont, soPos, soSize, soState);
using TRYXFormIniSaveOptions = TSet<TRYXFormIniSaveOption>;

/// `foAutoCenter` centres a form that has no stored placement; without `foAutoShow` a stored placement leaves the form
/// hidden; `foTryAdaptRes` scales the controls to the screen once; `foRestoreOnce` restores only at the first show.
RYX_ENUM(TRYXFormOption, foAutoCenter, foAutoShow, foTryAdaptRes, foRestoreOnce);
using TRYXFormOptions = TSet<TRYXFormOption>;

using TRYXSendIntegerEvent = TEvent<void(TObject* sender, int value)>;
using TRYXSendStringEvent = TEvent<void(TObject* sender, const std::string& section)>;
/// The new width and height, and the message's flag (the kind of sizing, or the bits per pixel of the display).
using TRYXSizingChangeEvent =
    TEvent<void(TObject* sender, std::uint16_t xSize, std::uint16_t ySize, std::uint16_t flag)>;
/// May change where and how large the form is when maximized.
using TRYXMaxInfoEvent = TEvent<void(TObject* sender, int& xPos, int& yPos, int& maxWidth, int& maxHeight)>;
/// Setting `cancel` keeps the form where it is.
using TRYXMovingEvent = TEvent<void(TObject* sender, int x, int y, bool& cancel)>;
/// May change the least and the greatest size that the user can drag the form to.
using TRYXTrackInfoEvent = TEvent<void(TObject* sender, int& minWidth, int& minHeight, int& maxWidth, int& maxHeight)>;

/// How a form snaps to the screen's edges: an edge of `Sides` pulls the form when it comes nearer than its distance.
class RYX_API TRYXAutoDockObject : public TRYXObject {
    RYX_CLASS(TRYXAutoDockObject, TRYXObject)
    static void Describe(TClassBuilder<TRYXAutoDockObject>&);

public:
    void Assign(const TPersistent& source) override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { ChangeTo(enabled_, enabled); }

    TRYXAutoDockSides Sides() const { return sides_; }
    void SetSides(TRYXAutoDockSides sides) { ChangeTo(sides_, sides); }

    /// The distances, in pixels.
    int Left() const { return left_; }
    void SetLeft(int distance) { ChangeTo(left_, distance); }
    int Right() const { return right_; }
    void SetRight(int distance) { ChangeTo(right_, distance); }
    int Top() const { return top_; }
    void SetTop(int distance) { ChangeTo(top_, distance); }
    int Bottom() const { return bottom_; }
    void SetBottom(int distance) { ChangeTo(bottom_, distance); }

private:
    bool enabled_ = false;
    TRYXAutoDockSides sides_{TRYXAutoDockSide::adLeft, TRYXAutoDockSide::adTop, TRYXAutoDockSide::adBottom,
                             TRYXAutoDockSide::adRight};
    int left_ = 40;
    int right_ = 40;
    int top_ = 40;
    int bottom_ = 40;
};

/// Gives its owner form what a plain form lacks: limits to its size, snapping to the screen's edges, an effect when it
/// is shown, files dropped from the shell, events for changes of the system, and its placement, colour and font kept
/// in a settings store from one run to the next. A form holds one in a designer.
///
/// The limits and the maximized place are pixels from 0 up, 0 meaning none, or a share of the screen: -n stands for
/// the screen's width or height divided by n (-1 the whole screen, -2 half of it), for n up to 100.
///
/// One that is read from a form file restores the settings as the form is shown (once in its life with
/// `foRestoreOnce`) and saves them as the form is destroyed; one that is made in code does neither by itself.
class RYX_API TRYXForm : public TRYXWndProcComponent {
    RYX_CLASS(TRYXForm, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXForm>&);

public:
    explicit TRYXForm(const TInit& init);

    bool AcceptFiles() const { return acceptFiles_; }
    void SetAcceptFiles(bool accept);
    TRYXCharCase CharCase() const { return charCase_; }
    void SetCharCase(TRYXCharCase charCase) { charCase_ = charCase; }
    TRYXDlgEffect Effect() const { return effect_; }
    void SetEffect(TRYXDlgEffect effect) { effect_ = effect; }

    TRYXAutoDockObject& AutoDock() { return autoDock_; }
    const TRYXAutoDockObject& AutoDock() const { return autoDock_; }
    void SetAutoDock(const TRYXAutoDockObject& autoDock) { autoDock_.Assign(autoDock); }

    TRYXIniCtrl* IniLink() const { return iniLink_; }
    void SetIniLink(TRYXIniCtrl* store);
    TRYXIniUse IniUse() const { return iniUse_; }
    void SetIniUse(TRYXIniUse use) { iniUse_ = use; }
    TRYXFormIniSaveOptions IniSaveOptions() const { return iniSaveOptions_; }
    void SetIniSaveOptions(TRYXFormIniSaveOptions options) { iniSaveOptions_ = options; }
    const std::string& Section() const { return section_; }
    void SetSection(const std::string& section) { section_ = section; }
    /// The settings' keys start with it: at first the owner's class name without its first letter.
    const std::string& IniKey() const { return iniKey_; }
    void SetIniKey(const std::string& key) { iniKey_ = key; }

    /// The pixels per inch of the screen that the form was laid out on.
    int DesignPPI() const { return designPPI_; }
    void SetDesignPPI(int ppi) { designPPI_ = ppi; }
    TRYXFormOptions Options() const { return options_; }
    void SetOptions(TRYXFormOptions options) { options_ = options; }

    /// The limits of the size, and the place and size when maximized, as stored. A value below -100 is ignored, and
    /// so is a limit that contradicts the opposite one.
    enum TLimit {
        TrackMaxHeight,
        TrackMaxWidth,
        TrackMinHeight,
        TrackMinWidth,
        MaximizedHeight,
        MaximizedWidth,
        MaximizedPosX,
        MaximizedPosY,
        LimitCount
    };
    int GetInteger(int index) const;
    void SetInteger(int index, int value);

    /// Sets, in this order, `MaximizedHeight` to its bottom, `MaximizedWidth` to its right, `MaximizedPosX` to its
    /// left and `MaximizedPosY` to its top: the rectangle holds a place and a size, not two corners.
    void SetMaximizedRect(const TRect& rect);
    /// `y` first, then `x`.
    void SetTrackMaxValues(const TPoint& size);
    void SetTrackMinValues(const TPoint& size);

    /// The owner window's placement as "200,flags,showCmd,left,top,right,bottom", and back. A text that is not
    /// in this form counts as none: `foAutoCenter` centres the form, and `OnNoRestoreData` fires.
    std::string GetIniString() const;
    void SetIniString(const std::string& text);

    /// Restore and save through the store that `IniUse` names.
    void ReadData();
    void WriteData();

    /// Scales the controls from `DesignPPI` to the screen, once in the component's life, if the form is `Scaled`.
    void AdaptResolution();

    TNotifyEvent OnAPMResume;
    TNotifyEvent OnAPMCriticalResume;
    /// Setting `cancel` refuses the suspension.
    TRYXStandardEvent OnAPMSuspendRequest;
    /// With the share of time spent compacting memory.
    TRYXSendIntegerEvent OnCompacting;
    /// With the number of print jobs left.
    TRYXSendIntegerEvent OnSpoolerStatus;
    TRYXSendStringEvent OnDevModeChange;
    TRYXSendStringEvent OnIniChange;
    TRYXSizingChangeEvent OnDisplayChange;
    TRYXSizingChangeEvent OnSize;
    TRYXFMDragDropEvent OnFMDragDrop;
    TNotifyEvent OnFontChange;
    TNotifyEvent OnMove;
    TNotifyEvent OnPaintIcon;
    TNotifyEvent OnSysColorChange;
    TNotifyEvent OnTimeChange;
    /// Fires when settings were to be restored and none were stored.
    TNotifyEvent OnNoRestoreData;
    TRYXMaxInfoEvent OnMaximizeInfo;
    TRYXMovingEvent OnMoving;
    TRYXTrackInfoEvent OnTrackInfo;

    /// Hooks the form, if the component is enabled; then, at run time, lets it take dropped files as `AcceptFiles` says
    /// and works out the limits for the screen as it is.
    void Init() override;

protected:
    void RestoreState() override;
    void WndProc(TMessage& message) override;

    void AfterConstruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    void ReadState(TReader& reader) override;
    void BeforeDestruction() override;

private:
    int RealValue(int value, bool isHeight) const;
    void SetRunTimeValues();
    void AutoDockForm();
    void OwnerFormShow();
    void OwnerFormDestroy();
    bool Acting() const { return Enabled() && !IsDesigning(); }

    void GetMinMaxInfo(MINMAXINFO& info);
    void WindowPosChanging(WINDOWPOS& position);
    void Power(TMessage& message);
    void DropFiles(TMessage& message);

    TRYXAutoDockObject autoDock_;
    TWeakPtr<TRYXIniCtrl> iniLink_;
    std::string section_ = IDS_COMMON;
    std::string iniKey_;
    std::array<int, LimitCount> stored_{};
    std::array<int, LimitCount> real_{};
    TFormEventHook showHook_;
    TFormEventHook destroyHook_;
    int designPPI_ = 96;
    TRYXFormOptions options_{TRYXFormOption::foAutoShow};
    TRYXFormIniSaveOptions iniSaveOptions_{TRYXFormIniSaveOption::soPos, TRYXFormIniSaveOption::soSize,
                                           TRYXFormIniSaveOption::soState};
    TRYXIniUse iniUse_ = TRYXIniUse::ioNone;
    TRYXCharCase charCase_ = TRYXCharCase::ccNormal;
    TRYXDlgEffect effect_ = TRYXDlgEffect::deNone;
    bool acceptFiles_ = false;
    bool restoredOnce_ = false;
    bool resolutionAdapted_ = false;
};

}  // namespace ryx
