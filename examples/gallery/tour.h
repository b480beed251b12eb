#pragma once

#include <string>

#include "main_form.h"

namespace ryx::gallery {

enum class TTourPictures {
    Pages,   ///< The window with each page, as "01-buttons.png" and so on.
    Manual,  ///< "gallery.png", and in "components" the first tile of each class, as "TRYXButton.png".
};

/// Opens every page, lets it run for a moment and saves pictures into `folder`, which is made if it is missing. Raises
/// when a page cannot be loaded, when a control sticks out of its parent, and when a registered component of the
/// library is on no page.
void Tour(TMainForm& form, TTourPictures pictures, const std::string& folder);

}  // namespace ryx::gallery
