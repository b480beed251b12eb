/*
 * Shows what the components that deal with the system report, and reacts to the tray icon, a hot
 * key and dropped files. `Start` fills the texts once: it points the version and file components
 * at a file, reads them, and formats the answers for `Say`. The other handlers each update one
 * part of the page when their event comes, and keep no state outside the components.
 */
#include "pages/system.h"

#include <ryx/controls/graphic/displays/led_label.h>
#include <ryx/forms/system/control_hook.h>
#include <ryx/forms/system/file_ctrl.h>
#include <ryx/forms/system/global_hot_key.h>
#include <ryx/forms/system/sys_info.h>
#include <ryx/forms/system/tray_icon.h>
#include <ryx/forms/system/version_info.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/application.h>

#include "art/art.h"

namespace ryx::gallery {

void TSystemPage::Describe(TClassBuilder<TSystemPage>& page) {
    using T = TSystemPage;
    page.Method("Start", &T::Start);
    page.Method("ToggleTray", &T::ToggleTray);
    page.Method("TrayClick", &T::TrayClick);
    page.Method("HotKeyDown", &T::HotKeyDown);
    page.Method("FilesDropped", &T::FilesDropped);
}

void TSystemPage::Start(TObject*) {
    auto& frames = Component<TRYXImageList>("Frames");
    frames.Items(frames.Add()).ConvertBmpToIML(Picture("SPINNER"), 8, true);
    Component<TRYXTrayIcon>("Tray").SetIcon(Application().Icon());

    Say("HookText", Component<TRYXHookComponent>("Hook").IsHooked() ? "This panel's messages pass the hook first."
                                                                    : "The panel is not hooked.");

    auto& version = Component<TRYXVersionInfo>("Version");
    std::string library(MAX_PATH, '\0');
    // `GetModuleFileNameA` returns the length without the closing null, so `resize` trims the
    // buffer to the path itself: a path of 30 characters leaves 30. On failure it returns 0, which
    // leaves the name empty.
    library.resize(GetModuleFileNameA(LibraryModule(), library.data(), MAX_PATH));
    // The file has to be set before the version fields are read below.
    version.SetRetrieveFile(library);
    Say("VersionText", Format("%s %s\n%s\nBuilt for %s", version.ProductName(), version.FileVersion(),
                              version.FileDescription(), EnumName(version.FileOs())));

    auto& file = Component<TRYXFileCtrl>("Program");
    // The queries below are about this file, the running program, so its name is set first.
    file.SetFileName(TApplication::ExeName());
    Say("FileText", Format("%s\n%s with %d icons\nAttributes %s", file.GetFileNameOnly(), file.GetFileType(),
                           file.GetIconNum(), file.GetShortAttrib()));

    auto& system = Component<TRYXSysInfo>("System");
    const auto onOff = [&system](int lock) { return system.GetBool(lock) ? "on" : "off"; };
    Say("SystemText",
        Format("%s %s\nScreen %d x %d, %d bits, %d dpi\nNum Lock %s, Caps Lock %s\nDates as %s",
               system.GetString(TRYXSysInfo::Platform), system.GetString(TRYXSysInfo::VersionWIN),
               system.GetInteger(TRYXSysInfo::ScreenWidth), system.GetInteger(TRYXSysInfo::ScreenHeight),
               system.ColorDepth(), system.GetInteger(TRYXSysInfo::ScreenPPi), onOff(TRYXSysInfo::NumLockState),
               onOff(TRYXSysInfo::CapsLockState), system.GetLocale(24)));
}

void TSystemPage::ToggleTray(TObject*) {
    auto& tray = Component<TRYXTrayIcon>("Tray");
    tray.SetActive(!tray.Active());
    // `SW_SHOWNA` shows the application's window without activating it, so the window in use stays
    // active.
    if (!tray.Active()) ShowWindow(Application().Handle(), SW_SHOWNA);
    // The caption names what the next click will do, and is taken from the icon's state after the
    // change.
    Component<TControl>("TrayButton").SetCaption(tray.Active() ? "Take it away" : "Show in the tray");
}

void TSystemPage::TrayClick(TObject*) {
    Component<TTile>("TrayTile").SetNote("The icon was clicked");
}

void TSystemPage::HotKeyDown(TObject*, WORD&, TShiftState) {
    auto& presses = Component<TRYXLEDLabel>("Presses");
    // The label holds the count itself; after 999 it starts again at 0.
    presses.SetValue((presses.Value() + 1) % 1000);
}

void TSystemPage::FilesDropped(TObject*, int count, int, int, TStrings& names) {
    std::string text = Format("%d dropped:", count);
    // Lists at most four names, while the first line still gives the full count: six files show "6
    // dropped:" and four names.
    for (int i = 0; i < names.Count() && i < 4; ++i) text += "\n" + names[i];
    Say("DropText", text);
}

void TSystemPage::Say(std::string_view label, const std::string& text) {
    // Goes through `TControl`, so the label may be any control found by that name.
    Component<TControl>(label).SetCaption(text);
}

}  // namespace ryx::gallery
