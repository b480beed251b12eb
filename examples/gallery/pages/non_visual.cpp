/*
 * Exercises timers, settings, a log, lists and sounds, and writes what comes of them into labels
 * on the page. `Start` prepares the components and runs several of the handlers once, so that the
 * labels have something to show from the outset. The settings, the log and the saved list each
 * have a file named by `ScratchFile`, which `RemoveFiles` deletes by the same names.
 */
#include "pages/non_visual.h"

#include <ryx/controls/graphic/displays/led_label.h>
#include <ryx/controls/graphic/sound/wave_player.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/containers/string_list.h>
#include <ryx/foundation/containers/wave_list.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/system/drives.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/format.h>

#include "art/art.h"
#include "art/chime.h"

namespace ryx::gallery {
namespace {

constexpr double kC = 523.25;
constexpr double kE = 659.26;
constexpr double kG = 783.99;

// The process id keeps two running galleries apart, and within one process an extension gives the
// same name each time. No separator is added, so the folder's path has to end in one.
std::string ScratchFile(const char* extension) {
    return Format("%sryx-gallery-%d%s", RYXSITempPath(), GetCurrentProcessId(), extension);
}

}  // namespace

void TNonVisualPage::Describe(TClassBuilder<TNonVisualPage>& page) {
    using T = TNonVisualPage;
    page.Method("Start", &T::Start);
    page.Method("RemoveFiles", &T::RemoveFiles);
    page.Method("PoolTick", &T::PoolTick);
    page.Method("HiTick", &T::HiTick);
    page.Method("SaveSetting", &T::SaveSetting);
    page.Method("LoadSetting", &T::LoadSetting);
    page.Method("WriteLog", &T::WriteLog);
    page.Method("SaveAndLoadList", &T::SaveAndLoadList);
    page.Method("PlayChime", &T::PlayChime);
    page.Method("PlayFromList", &T::PlayFromList);
}

void TNonVisualPage::Start(TObject*) {
    auto& pool = Component<TRYXTimerPool>("Pool");
    pool.AddTimer(1, 100, nullptr);
    pool.AddTimer(2, 200, nullptr);
    pool.AddTimer(3, 400, nullptr);

    // The file has to be named before `SaveSetting` writes to it, just as the log gets its name
    // before the first `WriteLog`.
    Component<TRYXIniCtrl>("Settings").SetIniFile(ScratchFile(".ini"));
    SaveSetting(nullptr);

    RYXApplication().SetLogPrefix(TRYXPathPrefix::ppFixed);
    RYXApplication().SetLogName(ScratchFile(".log"));
    for (int entry = 0; entry < 3; ++entry) WriteLog(nullptr);

    FillLists();
    SaveAndLoadList(nullptr);
    // Twice the pitch is an octave higher, so the last note repeats the first one octave up.
    ComposeChime(Component<TRYXWaveComp>("Chime").Wave(), {kC, kE, kG, 2 * kC});
}

void TNonVisualPage::FillLists() {
    auto& images = Component<TRYXImageList>("Images");
    images.Items(images.Add()).ConvertBmpToIML(Picture("LARGE_TOOLS"), 8, true);

    auto& bitmaps = Component<TRYXBitmapList>("Bitmaps");
    for (const char* name : {"LANDSCAPE", "BALLOON"}) bitmaps.Items(bitmaps.Add()).SetBitmap(Picture(name));

    auto& sounds = Component<TRYXWaveList>("Sounds");
    // The order matters: `PlayFromList` picks a sound by its index here.
    for (const double pitch : {kC, kE, kG}) ComposeChime(sounds.Items(sounds.Add()).Wave(), {pitch});
}

void TNonVisualPage::RemoveFiles(TObject*) {
    // An extension newly passed to `ScratchFile` must be added here too, or its file stays behind.
    for (const char* extension : {".ini", ".log", ".sll"}) RemoveFile(ScratchFile(extension));
}

void TNonVisualPage::PoolTick(TObject*, TRYXTimerIdent ident, int counter) {
    // The timer's number picks the label, so timer 2 writes to `Calls2`. Only the last two digits
    // are kept: 257 calls show as 57.
    Component<TRYXLEDLabel>(Format("Calls%d", ident)).SetValue(counter % 100);
}

void TNonVisualPage::HiTick(TObject*) {
    auto& ticks = Component<TRYXLEDLabel>("Ticks");
    // The label itself holds the count, which goes from 99999 back to 0.
    ticks.SetValue((ticks.Value() + 1) % 100'000);
}

void TNonVisualPage::SaveSetting(TObject*) {
    Component<TRYXIniCtrl>("Settings").WriteString("Gallery", "Greeting", Component<TControl>("Greeting").Text());
}

void TNonVisualPage::LoadSetting(TObject*) {
    Component<TControl>("Greeting").SetText(Component<TRYXIniCtrl>("Settings").ReadString("Gallery", "Greeting", ""));
}

void TNonVisualPage::WriteLog(TObject*) {
    RYXApplication().LogWrite(Format("Entry %d", ++logEntries_));

    constexpr int kLinesShown = 3;
    TStringList log;
    // The file is read back whole after each entry, then cut from the top, so the newest lines
    // remain.
    log.LoadFromFile(ScratchFile(".log"));
    while (log.Count() > kLinesShown) log.Delete(0);
    Say("LogTail", log.Text());
}

void TNonVisualPage::SaveAndLoadList(TObject*) {
    auto& texts = Component<TRYXStringList>("Texts");
    // `item` refers into the list and must not be used after `Clear` below.
    TRYXStringListItem& item = texts.Items(texts.Add());
    item.SetCompressed(true);
    item.Items().SetLines({"Mercury", "Venus", "Earth", "Mars"});

    const std::string file = ScratchFile(".sll");
    texts.SaveToFile(file);
    // Emptied first, so that the report can only show what came from the file. The loaded items
    // stay, and a further call adds one more to them.
    texts.Clear();
    texts.LoadFromFile(file);
    Say("ListReport",
        Format("Items read back: %d\nThe first begins with \"%s\".", texts.Count(), texts.Items(0).Items()[0]));
}

void TNonVisualPage::PlayChime(TObject*) {
    // A chime that fails to play is reported on its tile.
    if (!Component<TRYXWaveComp>("Chime").Play()) Component<TTile>("ChimeTile").SetNote("There is no sound device");
}

void TNonVisualPage::PlayFromList(TObject* sender) {
    // The sender's `Tag` is the index in the list, so it must be 0, 1 or 2 for the three sounds
    // that `FillLists` adds. Playing is asynchronous, so the handler returns while the sound goes
    // on.
    Component<TRYXWaveList>("Sounds")
        .Items(static_cast<TComponent*>(sender)->Tag())
        .Wave()
        .PlaySound(TRYXSndPlayMode::sdAsync);
}

void TNonVisualPage::Say(std::string_view label, const std::string& text) {
    Component<TControl>(label).SetCaption(text);
}

}  // namespace ryx::gallery
