#pragma once

#include <ryx/platform/components/class_builder.h>
#include <ryx/platform/ui/form.h>

#include <span>
#include <string>
#include <vector>

#include "tile.h"

namespace ryx::gallery {

/// The base of the pages: a form that lays its tiles out on an even grid, row by row in the order of its form file.
class TPage : public TForm {
    RYX_CLASS(TPage, TForm)
    static void Describe(TClassBuilder<TPage>&);

public:
    using TForm::TForm;

    /// The sentence under the page's title.
    const std::string& Summary() const { return summary_; }

    std::vector<TTile*> Tiles() const;

protected:
    void Loaded() override;

private:
    std::string summary_;
    int columns_ = 3;
    int rows_ = 3;
};

struct TPageEntry {
    std::string_view Title;
    const TClass& (*Class)();
};

/// In the order of the navigation bar.
std::span<const TPageEntry> Pages();

}  // namespace ryx::gallery
