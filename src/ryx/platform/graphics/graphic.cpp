/*
 * Connects a graphic to files and form data, while the concrete class's stream methods define the
 * format.
 */
#include <ryx/platform/graphics/graphic.h>

#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/file_stream.h>

namespace ryx {

void TGraphic::Describe(TClassBuilder<TGraphic>& graphic) {
    graphic.DeclareEvent("OnChange", &TGraphic::OnChange);
}

void TGraphic::DefineProperties(TFiler& filer) {
    // The lambdas reach the virtual ReadData and WriteData, so a descendant can store something
    // else. An empty graphic reports that it has nothing to write.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
        !Empty());
}

void TGraphic::LoadFromFile(const std::string& path) {
    TFileStream file(path, TFileMode::fmOpenRead);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::string& path) const {
    SaveFileSafely(path, [this](TStream& stream) { SaveToStream(stream); });
}

}  // namespace ryx
