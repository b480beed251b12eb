/*
 * Writes components to form files and reads them back, with the text form as the measure of
 * whether two components store the same.
 */
#include "support/round_trip.h"

#include <ryx/platform/components/class_registry.h>

#include <gtest/gtest.h>

namespace ryx::test {

std::string FormText(TComponent& root) {
    TMemoryStream file;
    WriteComponent(file, root, TFormFormat::Text);
    std::string text = file.Text();
    std::erase(text, '\r');
    return text;
}

void ReadFormText(std::string_view text, TComponent& root) {
    TViewStream file(text);
    ReadComponent(file, root);
}

void CopyThroughFormFile(TComponent& root, TComponent& copy) {
    // Reading creates the owned components by class, so their classes are registered first.
    for (const TComponent* component : root.Components()) RegisterClassType(component->ClassType());
    TMemoryStream file;
    WriteComponent(file, root);
    // Writing leaves the position at the end, from where nothing could be read.
    file.SetPosition(0);
    ReadComponent(file, copy);
    EXPECT_EQ(FormText(copy), FormText(root)) << "The form file changed on its way through a copy";
}

}  // namespace ryx::test
