#include <ryx/platform/ui/platform.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/data/odbc_data_set.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/system/thread.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/bevel.h>
#include <ryx/platform/ui/buffered_paint.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/check_box.h>
#include <ryx/platform/ui/color_dialog.h>
#include <ryx/platform/ui/combo_box.h>
#include <ryx/platform/ui/db_ctrl_grid.h>
#include <ryx/platform/ui/directory_list_box.h>
#include <ryx/platform/ui/drag_session.h>
#include <ryx/platform/ui/drive_combo_box.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/file_dialog.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/header_control.h>
#include <ryx/platform/ui/hint_window.h>
#include <ryx/platform/ui/image.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/list_box.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/printer.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/scroll_box.h>
#include <ryx/platform/ui/tab_control.h>
#include <ryx/platform/ui/window_table.h>

#include <ranges>

namespace ryx {
namespace {

/// What exists once while the library runs.
struct TDesktop {
    TWindowTable Windows;
    TScreen Screen;
    TMouse Mouse;
    TDragSession Drag;
    TPrinter Printer;
    const TClass* HintWindowClass = &THintWindow::Class();
    TApplication* Application = nullptr;  ///< Stays reachable while it is being freed.
    bool NewStyleControls = true;
};

constinit TDesktop* desktop = nullptr;

TDesktop& Desktop() {
    if (!desktop) throw EInvalidOperation("The library is not running: make a ryx::TLibrary first");
    return *desktop;
}

}  // namespace

void StartPlatform() {
    LoadUserFormatSettings();
    desktop = std::make_unique<TDesktop>().release();
    try {
        desktop->Application = Create<TApplication>().release();
        // Only the desktop's own application: one that a program makes besides it handles no stray exceptions.
        SetExceptionReporter([](TObject* sender) { Application().HandleException(sender); });
        RegisterClasses<TButton, TColorDialog, TComboBox, TDataModule, TEdit, TForm, THeaderControl, TLabel, TListBox,
                        TMainMenu, TMenuItem, TPanel, TPopupMenu, TScrollBox, TTabControl>();
        RegisterClasses<TDataSource, TDBCtrlGrid, TDBCtrlPanel, TMemoryDataSet, TODBCDataSet>();
        RegisterClasses<TBevel, TCheckBox, TDirectoryListBox, TDriveComboBox, TImage>();
        RegisterClasses<TOpenDialog, TSaveDialog>();
    } catch (...) {
        // As if it had never started, so that the program can report the failure.
        if (desktop->Application) {
            StopPlatform();
        } else {
            delete std::exchange(desktop, nullptr);
            ResetFormatSettings();
        }
        throw;
    }
}

bool IsPlatformRunning() {
    return desktop != nullptr;
}

void FreeApplicationComponents() {
    const TPinnedList owned(Application().Components());
    for (TComponent* component : owned | std::views::reverse) component->Free();
    for (TComponent* root : TPinnedList(TRootComponent::All())) root->Free();
}

void StopPlatform() {
    TThread::StopReleasedThreads();
    std::unique_ptr<TDesktop> stopping(desktop);
    FreeApplicationComponents();
    desktop->Windows.CloseAll();
    SetExceptionReporter(nullptr);
    delete desktop->Application;
    TDCLease::EndAll();
    stopping.reset();
    desktop = nullptr;
    TBufferedPaint::ReleaseSpareBuffer();
    ReleaseSharedHandles();
    UnregisterAllClasses();
    TClass::ReleaseTables();
    ResetFormatSettings();
}

TApplication& Application() {
    return *Desktop().Application;
}

TScreen& Screen() {
    return Desktop().Screen;
}

TMouse& Mouse() {
    return Desktop().Mouse;
}

TPrinter& Printer() {
    return Desktop().Printer;
}

TDragSession& DragSession() {
    return Desktop().Drag;
}

const TClass*& HintWindowClass() {
    return Desktop().HintWindowClass;
}

TWindowTable& WindowTable() {
    return Desktop().Windows;
}

bool& NewStyleControls() {
    return Desktop().NewStyleControls;
}

}  // namespace ryx
