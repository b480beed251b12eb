// gallery                 shows every component of the library.
// gallery --shots DIR     checks every page, saves a picture of each, and exits.
// gallery --manual DIR    does the same with the pictures of docs/components.md.

#include <ryx/package.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/ui/application.h>

#include <cstdio>
#include <cstdlib>

#include "art/art.h"
#include "main_form.h"
#include "tour.h"

namespace ryx::gallery {
namespace {

TMainForm& CreateForms() {
    RegisterClasses<TTile>();
    Application().SetTitle("RYX-Kit Gallery");
    Application().Make<TArt>();
    return Application().CreateForm<TMainForm>();
}

void TourAsAsked() {
    const std::string option = ParamStr(1);
    if (ParamCount() != 2 || (option != "--shots" && option != "--manual")) {
        throw Exception("The options are --shots DIR and --manual DIR");
    }
    Tour(CreateForms(), option == "--shots" ? TTourPictures::Pages : TTourPictures::Manual, ParamStr(2));
}

/// Nobody is there to close a message box, so every exception goes to the error stream and into the exit status.
int RunUnattended() {
    int status = EXIT_SUCCESS;
    Application().OnException = [&status](TObject*, const Exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        status = EXIT_FAILURE;
    };
    try {
        TourAsAsked();
    } catch (...) {
        Application().HandleException(nullptr);
    }
    if (TForm* form = Application().MainForm()) form->Free();
    Application().OnException = nullptr;
    return status;
}

}  // namespace
}  // namespace ryx::gallery

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const ryx::TLibrary library;
    if (ryx::ParamCount() > 0) return ryx::gallery::RunUnattended();

    try {
        ryx::gallery::CreateForms();
    } catch (...) {
        ryx::Application().HandleException(nullptr);
        return EXIT_FAILURE;
    }
    ryx::Application().Run();
    return EXIT_SUCCESS;
}
