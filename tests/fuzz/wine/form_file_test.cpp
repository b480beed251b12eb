#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/components/form_source.h>

#include "fuzzer.h"
#include "stock_form.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

constexpr int kStockImageCount = 20;
constexpr int kStockImageExtent = 16;

/// The gallery's forms, in both formats.
std::vector<std::string> ValidFiles() {
    std::vector<std::string> files;
    for (const auto& [name, file] : ProjectFiles("examples/gallery", ".form")) {
        TMemoryStream binary(WithStockClasses(file));
        TMemoryStream text;
        ConvertFormFile(binary, text, TFormFormat::Text);
        files.insert(files.end(), {binary.Text(), text.Text()});
    }
    return files;
}

void AddStockImages(TForm& form) {
    TPixels pixels({kStockImageCount * kStockImageExtent, kStockImageExtent}, ToPixel(clFuchsia));
    for (int x = 0; x < pixels.Width(); ++x) pixels(x, x % kStockImageExtent) = ToPixel(clNavy);
    auto& list = form.Make<TRYXImageList>();
    list.SetName(std::string(kStockImageList));
    list.Items(list.Add()).ConvertBmpToIML(TBitmap(pixels), kStockImageCount, true);
}

/// Much of what is wrong with a control shows only when it paints or moves.
void Load(std::string_view file) {
    // Most damaged texts do not even parse, and need no form.
    TViewStream stream(file);
    ReadFormSource(stream);
    stream.SetPosition(0);

    const auto form = Create<TForm>();
    form->SetBounds(0, 0, 1000, 700);
    AddStockImages(*form);
    ReadComponent(stream, *form);
    form->Show();
    Pump();
    FireTimers();
    Pump();
}

TEST(Fuzzer, form_file) {
    Fuzz({"form_file", ValidFiles(), Load});
}

}  // namespace
}  // namespace ryx::test
