/*
 * Walks through the gallery's pages, takes pictures and checks the layout and the coverage on the
 * way. `Tour` keeps two sets between pages: the classes not yet shown, which shrinks, and the
 * captions of tiles already saved, which grows. Each page first gets time to run its messages, as
 * the pictures are copied from the painted window. A failed check ends the tour with an exception.
 */
#include "tour.h"

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/application.h>

#include <algorithm>
#include <set>

#include "screenshot.h"

namespace ryx::gallery {
namespace {

/// In milliseconds. It is long enough for the timers of a page to fire.
constexpr DWORD kStay = 500;

void Linger() {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kStay;) {
        // Sleeps until a message comes, but for 50 ms at most, so that the loop also ends when
        // nothing happens.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kStay / 10, QS_ALLINPUT);
        Application().ProcessMessages();
    }
}

void CheckNothingSticksOut(const TWinControl& parent) {
    for (const TControl* control : parent.Controls()) {
        if (control->Name() == "TabWindow") continue;  // its strip of tabs is taller than it, and scrolls
        // Only a control that lies wholly inside equals its intersection: one from 90 to 110 in a
        // parent 100 wide is cut to 90 to 100, and so differs.
        if (control->BoundsRect().Intersection(parent.ClientRect()) != control->BoundsRect()) {
            throw Exception(
                Format("A %s sticks out of its %s", control->ClassType().Name(), parent.ClassType().Name()));
        }
        if (const auto* window = dynamic_cast<const TWinControl*>(control)) CheckNothingSticksOut(*window);
    }
}

// Searches the whole tree of owned components. The class must match exactly; a descendant of
// `type` does not count.
bool Holds(const TComponent& owner, const TClass& type) {
    return std::ranges::any_of(owner.Components(), [&type](const TComponent* component) {
        return component->ClassType() == type || Holds(*component, type);
    });
}

/// Whether the page has a component of the class, and a tile that says so.
bool Shows(const TPage& page, const TClass& type) {
    // Owning the component is not enough, as it may be a mere helper on the page: a tile must also
    // name it, as its caption or at the end of its note.
    return Holds(page, type) && std::ranges::any_of(page.Tiles(), [&type](const TTile* tile) {
               return tile->Caption() == type.Name() || tile->Note().ends_with(type.Name());
           });
}

std::vector<const TClass*> LibraryComponents() {
    std::vector<const TClass*> types;
    for (const TClass* type : RegisteredClasses()) {
        if (type->Name().starts_with("TRYX")) types.push_back(type);
    }
    return types;
}

// Makes one level only, so the parent must exist. That is why `Tour` makes `folder` before
// `SaveNewTiles` makes a folder inside it.
void MakeFolder(const std::string& folder) {
    if (!DirectoryExists(folder) && !CreateDirectoryA(folder.c_str(), nullptr))
        throw EInOutError("Cannot make " + folder);
}

void SavePage(TMainForm& form, int index, const std::string& folder) {
    std::string name = LowerCase(Pages()[index].Title);
    std::ranges::replace(name, ' ', '-');
    // The number counts from 1 and has two digits, so that the files sort in page order: index 0
    // gives "01-".
    SavePng(Screenshot(form), Format("%s/%.2d-%s.png", folder, index + 1, name));
}

void SaveNewTiles(const TPage& page, const std::string& folder, std::set<std::string>& saved) {
    MakeFolder(folder);
    for (TTile* tile : page.Tiles()) {
        // `insert` reports true only for a caption it has not met, so a later tile with the same
        // caption does not overwrite the first picture.
        if (saved.insert(tile->Caption()).second) SavePng(Screenshot(*tile), folder + '/' + tile->Caption() + ".png");
    }
}

}  // namespace

void Tour(TMainForm& form, TTourPictures pictures, const std::string& folder) {
    MakeFolder(folder);
    form.Show();

    std::vector<const TClass*> unseen = LibraryComponents();
    std::set<std::string> savedTiles;
    for (int index = 0; index < std::ssize(Pages()); ++index) {
        const TPage& page = form.OpenPage(index);
        Linger();
        if (pictures == TTourPictures::Pages) {
            SavePage(form, index, folder);
        } else {
            if (index == 0) SavePng(Screenshot(form), folder + "/gallery.png");
            SaveNewTiles(page, folder + "/components", savedTiles);
        }
        // Comes after the saving, so that the picture of a page that fails is there to look at.
        CheckNothingSticksOut(form);
        std::erase_if(unseen, [&page](const TClass* type) { return Shows(page, *type); });
    }

    // Whatever is left was on no page. All names go into one message, so a single run tells the
    // whole list.
    std::string names;
    for (const TClass* type : unseen) names += Format(" %s", type->Name());
    if (!names.empty()) throw Exception("No page shows" + names);
}

}  // namespace ryx::gallery
