#include <ryx/forms/extenders/form_extender.h>

#include <ryx/foundation/base/coded_string.h>
#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/base/value_text.h>
#include <ryx/foundation/core/explode.h>
#include <ryx/foundation/core/placement.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ranges>
#include <vector>

namespace ryx {
namespace {

using enum TRYXAutoDockSide;
using enum TRYXFormIniSaveOption;
using enum TRYXFormOption;

/// The first field of a stored placement.
constexpr std::string_view kPlacementMark = "200";
constexpr int kPlacementFields = 7;
/// A stored value of -1 to -100 is a share of the screen.
constexpr int kLeastShare = -100;

constexpr bool IsHeight(int index) {
    using enum TRYXForm::TLimit;
    return index == TrackMaxHeight || index == TrackMinHeight || index == MaximizedHeight || index == MaximizedPosY;
}

WINDOWPLACEMENT PlacementOf(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (window) GetWindowPlacement(window, &placement);
    return placement;
}

std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields;
    for (const auto field : std::views::split(text, IDS_DEFAULTDELIMITER))
        fields.emplace_back(field.begin(), field.end());
    return fields;
}

/// Depth first through the windowed controls.
void ScaleControls(const TWinControl& parent, int numerator, int denominator) {
    for (TControl* control : parent.Controls()) {
        const auto scale = [&](int value) { return MulDiv(value, numerator, denominator); };
        control->SetBounds(scale(control->Left()), scale(control->Top()), scale(control->Width()),
                           scale(control->Height()));
        if (const auto* windowed = dynamic_cast<const TWinControl*>(control)) {
            ScaleControls(*windowed, numerator, denominator);
        }
    }
}

}  // namespace

void TRYXAutoDockObject::Describe(TClassBuilder<TRYXAutoDockObject>& autoDock) {
    using T = TRYXAutoDockObject;
    autoDock.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(false);
    autoDock.Property("Sides", &T::Sides, &T::SetSides).Default(TRYXAutoDockSides{adLeft, adTop, adBottom, adRight});
    autoDock.Property("Left", &T::Left, &T::SetLeft).Default(40);
    autoDock.Property("Right", &T::Right, &T::SetRight).Default(40);
    autoDock.Property("Top", &T::Top, &T::SetTop).Default(40);
    autoDock.Property("Bottom", &T::Bottom, &T::SetBottom).Default(40);
}

void TRYXAutoDockObject::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXAutoDockObject*>(&source);
    if (!other) return Inherited::Assign(source);
    if (other == this) return;
    enabled_ = other->enabled_;
    sides_ = other->sides_;
    left_ = other->left_;
    right_ = other->right_;
    top_ = other->top_;
    bottom_ = other->bottom_;
    Change();
}

void TRYXForm::Describe(TClassBuilder<TRYXForm>& form) {
    using T = TRYXForm;
    form.Publish("About", "Enabled");
    form.Property("AcceptFiles", &T::AcceptFiles, &T::SetAcceptFiles).Default(false);
    form.Property("CharCase", &T::CharCase, &T::SetCharCase).Default(TRYXCharCase::ccNormal);
    form.Property("Effect", &T::Effect, &T::SetEffect).Default(TRYXDlgEffect::deNone);
    form.Property("AutoDock", &T::AutoDock, &T::SetAutoDock);
    form.Property("IniLink", &T::IniLink, &T::SetIniLink);
    form.Property("IniUse", &T::IniUse, &T::SetIniUse).Default(TRYXIniUse::ioNone);
    form.Property("IniSaveOptions", &T::IniSaveOptions, &T::SetIniSaveOptions)
        .Default(TRYXFormIniSaveOptions{soPos, soSize, soState});
    form.Property("Section", &T::Section, &T::SetSection).Stored([](T& self) {
        return !self.section_.empty() && self.section_ != IDS_COMMON;
    });
    form.Property("IniKey", &T::IniKey, &T::SetIniKey).Stored([](T& self) {
        return !self.iniKey_.empty() && self.iniKey_ != IDS_FORMSAVE;
    });
    form.Property("DesignPPI", &T::DesignPPI, &T::SetDesignPPI).Default(96);
    form.Property("Options", &T::Options, &T::SetOptions).Default(TRYXFormOptions{foAutoShow});
    constexpr const char* kLimits[] = {"TrackMaxHeight",  "TrackMaxWidth",  "TrackMinHeight", "TrackMinWidth",
                                       "MaximizedHeight", "MaximizedWidth", "MaximizedPosX",  "MaximizedPosY"};
    for (int index = 0; index < LimitCount; ++index) {
        form.Property(kLimits[index], Indexed(&T::GetInteger, index), Indexed(&T::SetInteger, index)).Default(0);
    }
    form.Event("OnAPMResume", &T::OnAPMResume);
    form.Event("OnAPMCriticalResume", &T::OnAPMCriticalResume);
    form.Event("OnAPMSuspendRequest", &T::OnAPMSuspendRequest);
    form.Event("OnCompacting", &T::OnCompacting);
    form.Event("OnSpoolerStatus", &T::OnSpoolerStatus);
    form.Event("OnDevModeChange", &T::OnDevModeChange);
    form.Event("OnIniChange", &T::OnIniChange);
    form.Event("OnDisplayChange", &T::OnDisplayChange);
    form.Event("OnSize", &T::OnSize);
    form.Event("OnFMDragDrop", &T::OnFMDragDrop);
    form.Event("OnFontChange", &T::OnFontChange);
    form.Event("OnMove", &T::OnMove);
    form.Event("OnPaintIcon", &T::OnPaintIcon);
    form.Event("OnSysColorChange", &T::OnSysColorChange);
    form.Event("OnTimeChange", &T::OnTimeChange);
    form.Event("OnNoRestoreData", &T::OnNoRestoreData);
    form.Event("OnMaximizeInfo", &T::OnMaximizeInfo);
    form.Event("OnMoving", &T::OnMoving);
    form.Event("OnTrackInfo", &T::OnTrackInfo);
}

TRYXForm::TRYXForm(const TInit& init) : TRYXWndProcComponent(init) {
    // An MDI frame is watched through its own window, not its client's.
    SetUseFrame(true);
    const TForm* form = GetOwnerForm();
    const std::string className = form ? form->ClassName() : "";
    iniKey_ = className.size() > 1 ? className.substr(1) : IDS_FORMSAVE;
}

void TRYXForm::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!IsDesigning() || !Owner()) return;
    const auto isExtender = [](const TComponent* each) { return each->InheritsFrom(TRYXForm::Class()); };
    if (std::ranges::count_if(Owner()->Components(), isExtender) > 1) {
        throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
    }
}

void TRYXForm::BeforeDestruction() {
    // Whoever chained the form's handlers after this one keeps being called, and so does the form's own.
    showHook_.Remove();
    destroyHook_.Remove();
    Inherited::BeforeDestruction();
}

void TRYXForm::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    TForm* form = GetOwnerForm();
    if (!form || !Acting()) return;
    restoredOnce_ = false;
    showHook_.Remove();
    destroyHook_.Remove();
    showHook_ = TFormEventHook(*form, &TForm::OnShow, *this, [this](TObject*) { OwnerFormShow(); });
    destroyHook_ = TFormEventHook(*form, &TForm::OnDestroy, *this, [this](TObject*) { OwnerFormDestroy(); });
}

void TRYXForm::SetAcceptFiles(bool accept) {
    if (!SetField(acceptFiles_, accept) || !Acting() || IsLoading()) return;
    if (HWND window = GetOwnerHandle()) DragAcceptFiles(window, accept);
}

void TRYXForm::SetIniLink(TRYXIniCtrl* store) {
    iniLink_ = store;
    if (store) store->FreeNotification(*this);
}

void TRYXForm::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove) {
        if (component == iniLink_.Get()) iniLink_ = nullptr;
        return;
    }
    if (iniUse_ != TRYXIniUse::ioUseLink) return;
    if (component == this) {
        if (GetOwnerForm()) {
            if (TRYXIniCtrl* store = RYXOnlyIniCtrlOf(*Owner())) SetIniLink(store);
        }
    } else if (!iniLink_) {
        if (auto* store = dynamic_cast<TRYXIniCtrl*>(component)) SetIniLink(store);
    }
}

// The limits.

int TRYXForm::GetInteger(int index) const {
    return index >= 0 && index < LimitCount ? stored_[index] : 0;
}

int TRYXForm::RealValue(int value, bool isHeight) const {
    if (value >= 0) return value;
    return (isHeight ? Screen().Height() : Screen().Width()) / -value;
}

void TRYXForm::SetInteger(int index, int value) {
    if (value < kLeastShare || index < 0 || index >= LimitCount || value == stored_[index]) return;
    const int real = RealValue(value, IsHeight(index));
    if (real != 0) {
        switch (index) {
            case TrackMaxHeight:
                if (real < real_[TrackMinHeight]) return;
                break;
            case TrackMaxWidth:
                if (real < real_[TrackMinWidth]) return;
                break;
            case TrackMinHeight:
                if (real_[TrackMaxHeight] > 0 && real > real_[TrackMaxHeight]) return;
                break;
            case TrackMinWidth:
                if (real_[TrackMaxWidth] > 0 && real > real_[TrackMaxWidth]) return;
                break;
            default: break;
        }
    }
    stored_[index] = value;
    real_[index] = real;
}

void TRYXForm::SetMaximizedRect(const TRect& rect) {
    SetInteger(MaximizedHeight, rect.Bottom);
    SetInteger(MaximizedWidth, rect.Right);
    SetInteger(MaximizedPosX, rect.Left);
    SetInteger(MaximizedPosY, rect.Top);
}

void TRYXForm::SetTrackMaxValues(const TPoint& size) {
    SetInteger(TrackMaxHeight, size.Y);
    SetInteger(TrackMaxWidth, size.X);
}

void TRYXForm::SetTrackMinValues(const TPoint& size) {
    SetInteger(TrackMinHeight, size.Y);
    SetInteger(TrackMinWidth, size.X);
}

void TRYXForm::SetRunTimeValues() {
    for (const int index : {TrackMaxHeight, TrackMaxWidth, TrackMinHeight, TrackMinWidth}) {
        real_[index] = RealValue(stored_[index], IsHeight(index));
    }
    real_[TrackMaxWidth] = std::min(real_[TrackMaxWidth], Screen().Width());
    real_[TrackMaxHeight] = std::min(real_[TrackMaxHeight], Screen().Height());
    if (real_[TrackMaxWidth] != 0 && real_[TrackMaxWidth] < real_[TrackMinWidth]) {
        real_[TrackMinWidth] = real_[TrackMaxWidth];
    }
    if (real_[TrackMaxHeight] != 0 && real_[TrackMaxHeight] < real_[TrackMinHeight]) {
        real_[TrackMinHeight] = real_[TrackMaxHeight];
    }
    for (const int index : {MaximizedHeight, MaximizedWidth, MaximizedPosX, MaximizedPosY}) {
        real_[index] = RealValue(stored_[index], IsHeight(index));
    }
}

// Hooking the form.

void TRYXForm::Init() {
    Inherited::Init();
    if (!Acting()) return;
    if (HWND window = GetOwnerHandle()) DragAcceptFiles(window, acceptFiles_);
    SetRunTimeValues();
}

void TRYXForm::RestoreState() {
    if (IsDesigning()) return;
    if (HWND window = GetOwnerHandle()) DragAcceptFiles(window, false);
}

void TRYXForm::OwnerFormShow() {
    TForm* form = GetOwnerForm();
    if (!form || !Acting() || (options_.Contains(foRestoreOnce) && restoredOnce_)) return;
    ReadData();
    restoredOnce_ = true;
    switch (form->WindowState()) {
        case TWindowState::wsNormal:
            if (real_[TrackMaxWidth] > 0 && form->Width() > real_[TrackMaxWidth]) form->SetWidth(real_[TrackMaxWidth]);
            if (real_[TrackMaxHeight] > 0 && form->Height() > real_[TrackMaxHeight]) {
                form->SetHeight(real_[TrackMaxHeight]);
            }
            if (real_[TrackMinWidth] > 0 && form->Width() < real_[TrackMinWidth]) form->SetWidth(real_[TrackMinWidth]);
            if (real_[TrackMinHeight] > 0 && form->Height() < real_[TrackMinHeight]) {
                form->SetHeight(real_[TrackMinHeight]);
            }
            break;
        case TWindowState::wsMaximized:
            if (real_[MaximizedPosX] > 0) form->SetLeft(real_[MaximizedPosX]);
            if (real_[MaximizedPosY] > 0) form->SetTop(real_[MaximizedPosY]);
            if (real_[MaximizedWidth] > 0) form->SetWidth(real_[MaximizedWidth]);
            if (real_[MaximizedHeight] > 0) form->SetHeight(real_[MaximizedHeight]);
            break;
        case TWindowState::wsMinimized: break;
    }
    if (options_.Contains(foTryAdaptRes)) AdaptResolution();
}

void TRYXForm::OwnerFormDestroy() {
    if (Acting()) WriteData();
}

// The settings.

void TRYXForm::ReadData() {
    TRYXIniCtrl* store = RYXChosenIniCtrl(iniUse_, iniLink_);
    TForm* form = GetOwnerForm();
    if (!store) return;
    SetIniString(store->ReadString(section_, iniKey_, ""));
    if (!form) return;
    // A colour or a font that cannot be read, as one written by hand, leaves the form's own: the form still opens.
    if (iniSaveOptions_.Contains(soColor)) {
        const std::string color = store->ReadString(section_, iniKey_ + "Color", "");
        if (!color.empty()) {
            try {
                form->SetColor(StringToColor(color));
            } catch (const EConvertError&) {
            }
        }
    }
    if (iniSaveOptions_.Contains(soFont)) {
        const std::string text = store->ReadString(section_, iniKey_ + "Font", "");
        if (!text.empty()) {
            TFont font;
            font.Assign(form->Font());
            try {
                RYXStringToFont(text, font);
                form->Font().Assign(font);
            } catch (const EConvertError&) {
            }
        }
    }
}

void TRYXForm::WriteData() {
    TRYXIniCtrl* store = RYXChosenIniCtrl(iniUse_, iniLink_);
    const TForm* form = GetOwnerForm();
    if (!store) return;
    store->WriteString(section_, iniKey_, GetIniString());
    if (iniSaveOptions_.Contains(soColor) && form) {
        store->WriteString(section_, iniKey_ + "Color", ColorToString(form->Color()));
    } else {
        store->DeleteKey(section_, iniKey_ + "Color");
    }
    if (iniSaveOptions_.Contains(soFont) && form) {
        store->WriteString(section_, iniKey_ + "Font", RYXFontToString(form->Font()));
    } else {
        store->DeleteKey(section_, iniKey_ + "Font");
    }
}

std::string TRYXForm::GetIniString() const {
    const WINDOWPLACEMENT placement = PlacementOf(GetOwnerHandle());
    const RECT& normal = placement.rcNormalPosition;
    std::string text(kPlacementMark);
    for (const long field : {static_cast<long>(placement.flags), static_cast<long>(placement.showCmd), normal.left,
                             normal.top, normal.right, normal.bottom}) {
        text += IDS_DEFAULTDELIMITER + std::to_string(field);
    }
    return text;
}

void TRYXForm::SetIniString(const std::string& text) {
    TForm* form = GetOwnerForm();
    const bool placing = iniSaveOptions_.Contains(soPos) || iniSaveOptions_.Contains(soSize);
    const bool centring = form && form->Position() == TPosition::poScreenCenter;
    if (!placing && !iniSaveOptions_.Contains(soState) && !centring) return;

    HWND window = GetOwnerHandle();
    WINDOWPLACEMENT placement = PlacementOf(window);
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() != kPlacementFields || fields[0] != kPlacementMark) {
        if (options_.Contains(foAutoCenter)) RYXCenterForm(form);
        OnNoRestoreData(this);
        return;
    }
    if (iniSaveOptions_.Contains(soState)) {
        placement.flags = static_cast<UINT>(StrToInt(fields[1]));
        placement.showCmd = options_.Contains(foAutoShow) ? static_cast<UINT>(StrToInt(fields[2])) : SW_HIDE;
    }
    if (placing) {
        // In 64 bits: the fields come from outside, and any of them may be as large as a LONG goes.
        const std::int64_t left = StrToInt(fields[3]), top = StrToInt(fields[4]);
        const std::int64_t right = StrToInt(fields[5]), bottom = StrToInt(fields[6]);
        const TRect bounds = form ? form->BoundsRect() : TRect();
        RECT& normal = placement.rcNormalPosition;
        std::int64_t newLeft = normal.left, newTop = normal.top, newRight = normal.right, newBottom = normal.bottom;
        if (iniSaveOptions_.Contains(soPos)) {
            newLeft = left;
            newTop = top;
            if (!iniSaveOptions_.Contains(soSize)) {
                newRight = left + bounds.Width();
                newBottom = top + bounds.Height();
            }
        }
        if (iniSaveOptions_.Contains(soSize)) {
            if (iniSaveOptions_.Contains(soPos)) {
                newRight = right;
                newBottom = bottom;
            } else {
                newRight = bounds.Left + (right - left);
                newBottom = bounds.Top + (bottom - top);
            }
        }
        const auto keepBefore = [](std::int64_t& low, std::int64_t& high, std::int64_t limit) {
            if (high > limit) {
                low = limit - std::abs(high - low);
                high = limit;
            }
            // A place that lies wholly before the screen, as one stored on a screen that has gone, comes onto it.
            if (high <= 0) {
                high -= low;
                low = 0;
            }
        };
        keepBefore(newLeft, newRight, Screen().Width());
        keepBefore(newTop, newBottom, Screen().Height());
        const auto fit = [](std::int64_t value) {
            return static_cast<LONG>(
                std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
        };
        normal = {fit(newLeft), fit(newTop), fit(newRight), fit(newBottom)};
    }
    if (window) SetWindowPlacement(window, &placement);
}

// What the form is told.

void TRYXForm::AutoDockForm() {
    TForm* form = GetOwnerForm();
    if (!form) return;
    const TRYXAutoDockSides sides = autoDock_.Sides();
    const int width = Screen().Width();
    const int height = Screen().Height();
    int left = form->Left();
    int top = form->Top();
    if (sides.Contains(adLeft) && left < autoDock_.Left()) left = 0;
    if (sides.Contains(adRight) && form->Left() + form->Width() > width - autoDock_.Right())
        left = width - form->Width();
    if (sides.Contains(adTop) && top < autoDock_.Top()) top = 0;
    if (sides.Contains(adBottom) && form->Top() + form->Height() > height - autoDock_.Bottom()) {
        top = height - form->Height();
    }
    if (left != form->Left() || top != form->Top()) form->SetBounds(left, top, form->Width(), form->Height());
}

void TRYXForm::AdaptResolution() {
    TForm* form = GetOwnerForm();
    if (!form || resolutionAdapted_ || !form->Scaled()) return;
    resolutionAdapted_ = true;
    form->SetPixelsPerInch(Screen().PixelsPerInch());
    if (form->PixelsPerInch() != designPPI_) ScaleControls(*form, designPPI_, form->PixelsPerInch());
}

void TRYXForm::GetMinMaxInfo(MINMAXINFO& info) {
    const auto give = [this](int index, LONG& field) {
        if (real_[index] > 0) field = real_[index];
    };
    if (OnTrackInfo) {
        int minWidth = info.ptMinTrackSize.x, minHeight = info.ptMinTrackSize.y;
        int maxWidth = info.ptMaxTrackSize.x, maxHeight = info.ptMaxTrackSize.y;
        OnTrackInfo(this, minWidth, minHeight, maxWidth, maxHeight);
        info.ptMinTrackSize = {minWidth, minHeight};
        info.ptMaxTrackSize = {maxWidth, maxHeight};
    } else {
        give(TrackMinWidth, info.ptMinTrackSize.x);
        give(TrackMinHeight, info.ptMinTrackSize.y);
        give(TrackMaxWidth, info.ptMaxTrackSize.x);
        give(TrackMaxHeight, info.ptMaxTrackSize.y);
    }
    if (OnMaximizeInfo) {
        int x = info.ptMaxPosition.x, y = info.ptMaxPosition.y;
        int width = info.ptMaxSize.x, height = info.ptMaxSize.y;
        OnMaximizeInfo(this, x, y, width, height);
        info.ptMaxPosition = {x, y};
        info.ptMaxSize = {width, height};
    } else {
        give(MaximizedPosX, info.ptMaxPosition.x);
        give(MaximizedPosY, info.ptMaxPosition.y);
        give(MaximizedWidth, info.ptMaxSize.x);
        give(MaximizedHeight, info.ptMaxSize.y);
    }
}

void TRYXForm::WindowPosChanging(WINDOWPOS& position) {
    bool cancel = false;
    OnMoving(this, position.x, position.y, cancel);
    if (cancel) position.flags |= SWP_NOMOVE;
}

void TRYXForm::Power(TMessage& message) {
    switch (message.WParam) {
        case PWR_SUSPENDREQUEST: {
            bool cancel = false;
            OnAPMSuspendRequest(this, cancel);
            Inherited::WndProc(message);
            if (cancel) message.Result = PWR_FAIL;
            return;
        }
        case PWR_SUSPENDRESUME: OnAPMResume(this); break;
        case PWR_CRITICALRESUME: OnAPMCriticalResume(this); break;
        default: break;
    }
    Inherited::WndProc(message);
}

void TRYXForm::DropFiles(TMessage& message) {
    if (OnFMDragDrop) RYXFireFileDrop(reinterpret_cast<HDROP>(message.WParam), charCase_, this, OnFMDragDrop);
    Inherited::WndProc(message);
    // The form takes drops because this component asked for them; the form itself frees none.
    if (acceptFiles_) RYXFinishFileDrop(message);
}

void TRYXForm::WndProc(TMessage& message) {
    if (!Enabled()) return Inherited::WndProc(message);
    const auto low = static_cast<std::uint16_t>(LOWORD(message.LParam));
    const auto high = static_cast<std::uint16_t>(HIWORD(message.LParam));
    const auto text = [&message] {
        return std::string(message.LParam ? reinterpret_cast<const char*>(message.LParam) : "");
    };
    switch (message.Msg) {
        case WM_MOVE:
            if (autoDock_.Enabled()) AutoDockForm();
            OnMove(this);
            break;
        case WM_SIZE: OnSize(this, low, high, static_cast<std::uint16_t>(message.WParam)); break;
        case WM_SYSCOLORCHANGE: OnSysColorChange(this); break;
        case WM_SHOWWINDOW:
            if (message.WParam != 0 && message.LParam == 0) {
                if (effect_ == TRYXDlgEffect::deExplode) RYXExplodeForm(GetOwnerForm());
                if (effect_ == TRYXDlgEffect::deExplodeExt) RYXExplodeForm2(GetOwnerForm());
            }
            break;
        case WM_WININICHANGE: OnIniChange(this, text()); break;
        case WM_DEVMODECHANGE: OnDevModeChange(this, text()); break;
        case WM_FONTCHANGE: OnFontChange(this); break;
        case WM_TIMECHANGE: OnTimeChange(this); break;
        case WM_GETMINMAXINFO:
            GetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(message.LParam));
            message.Result = 0;
            break;
        case WM_PAINTICON: OnPaintIcon(this); break;
        case WM_SPOOLERSTATUS: OnSpoolerStatus(this, low); break;
        case WM_COMPACTING: OnCompacting(this, static_cast<int>(message.WParam)); break;
        case WM_WINDOWPOSCHANGING:
            if (OnMoving) WindowPosChanging(*reinterpret_cast<WINDOWPOS*>(message.LParam));
            break;
        case WM_POWER: return Power(message);
        case WM_DISPLAYCHANGE:
            SetRunTimeValues();
            OnDisplayChange(this, low, high, static_cast<std::uint16_t>(message.WParam));
            break;
        case WM_DROPFILES: return DropFiles(message);
        default: break;
    }
    Inherited::WndProc(message);
}

}  // namespace ryx
