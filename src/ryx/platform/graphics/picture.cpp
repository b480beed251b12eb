/*
 * Holds one graphic of a changeable kind: bitmap, icon or metafile. The kind is chosen by file
 * extension, by the class name in stored data, by the source of an assignment or by the accessor
 * called. The new graphic is then handed to SetOwned, which replaces the old one, hooks its
 * OnChange to the picture's and reports the change. Loading completes before that step, so a
 * failure keeps the old graphic.
 */
#include <ryx/platform/graphics/picture.h>

#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

// Finds the kind by the exact name that WriteData stored. A new kind of graphic needs a line here,
// in CopyOf and in LoadFromFile.
std::unique_ptr<TGraphic> NewGraphic(std::string_view className) {
    if (className == TBitmap::Class().Name()) return std::make_unique<TBitmap>();
    if (className == TIcon::Class().Name()) return std::make_unique<TIcon>();
    if (className == TMetafile::Class().Name()) return std::make_unique<TMetafile>();
    throw EInvalidGraphic(Format(SUnknownPictureClass, std::string(className)));
}

/// A copy of `graphic` as the kind that it descends from, so that a descendant of a bitmap is copied as a bitmap.
std::unique_ptr<TGraphic> CopyOf(const TGraphic& graphic) {
    std::unique_ptr<TGraphic> copy;
    if (graphic.InheritsFrom(TBitmap::Class())) copy = std::make_unique<TBitmap>();
    if (graphic.InheritsFrom(TIcon::Class())) copy = std::make_unique<TIcon>();
    if (graphic.InheritsFrom(TMetafile::Class())) copy = std::make_unique<TMetafile>();
    if (!copy) throw EInvalidGraphic(Format(SUnknownPictureClass, std::string(graphic.ClassType().Name())));
    // Assign leaves it to the graphic how much is really copied: icons and metafiles just share
    // their contents.
    copy->Assign(graphic);
    return copy;
}

}  // namespace

constinit TResourceString SUnknownPictureExtension{"Unknown picture file extension (.%s)"};
constinit TResourceString SUnknownPictureClass{"Unknown kind of picture: %s"};

void TPicture::Describe(TClassBuilder<TPicture>& picture) {
    picture.DeclareEvent("OnChange", &TPicture::OnChange);
}

TPicture::~TPicture() = default;

// The copy is complete before the old graphic goes, so the picture's own graphic can be passed in.
// Null empties the picture.
void TPicture::SetGraphic(const TGraphic* graphic) {
    SetOwned(graphic ? CopyOf(*graphic) : nullptr);
}

// Asking for a kind that the picture does not hold replaces its graphic with an empty one of that
// kind. Calling Icon on a picture with a bitmap thus discards the bitmap, and references to it end
// there.
template <class T>
T& TPicture::Kind() {
    if (auto* kind = dynamic_cast<T*>(graphic_.get())) return *kind;
    SetOwned(std::make_unique<T>());
    return static_cast<T&>(*graphic_);
}

TBitmap& TPicture::Bitmap() {
    return Kind<TBitmap>();
}

TIcon& TPicture::Icon() {
    return Kind<TIcon>();
}

TMetafile& TPicture::Metafile() {
    return Kind<TMetafile>();
}

void TPicture::Assign(const TPersistent& source) {
    // An empty source picture passes null on and so empties this one.
    if (const auto* picture = dynamic_cast<const TPicture*>(&source)) return SetGraphic(picture->Graphic());
    if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) return SetGraphic(graphic);
    Inherited::Assign(source);
}

void TPicture::AssignTo(TPersistent& target) const {
    // The graphic itself becomes the source, so the target decides whether it accepts that kind.
    if (graphic_ && dynamic_cast<TGraphic*>(&target)) return target.Assign(*graphic_);
    Inherited::AssignTo(target);
}

void TPicture::LoadFromFile(const std::string& path) {
    // The extension keeps its dot, and lower case lets "A.BMP" match ".bmp".
    const std::string extension = LowerCase(ExtractFileExt(path));
    std::unique_ptr<TGraphic> graphic;
    if (extension == ".bmp") graphic = std::make_unique<TBitmap>();
    if (extension == ".ico") graphic = std::make_unique<TIcon>();
    if (extension == ".emf") graphic = std::make_unique<TMetafile>();
    if (!graphic) {
        // The message has a dot of its own, so that of the extension is cut off: ".txt" reads as
        // "(.txt)". An empty extension must not reach substr(1), which would throw.
        throw EInvalidGraphic(
            Format(SUnknownPictureExtension, extension.empty() ? std::string() : extension.substr(1)));
    }
    // Loads while the graphic is not yet hooked up, so the picture reports one change and not two.
    graphic->LoadFromFile(path);
    SetOwned(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& path) const {
    if (!graphic_) throw EInvalidGraphicOperation("The picture is empty");
    graphic_->SaveToFile(path);
}

void TPicture::SetOwned(std::unique_ptr<TGraphic> graphic) {
    // Emptying an empty picture is no change.
    if (!graphic && !graphic_) return;
    graphic_ = std::move(graphic);
    // Lets edits made directly on the graphic reach the picture's listeners. The handler holds
    // this picture's address, so the graphic must not outlive the picture or move to another one
    // with it in place.
    if (graphic_) graphic_->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

void TPicture::DefineProperties(TFiler& filer) {
    // The condition also protects WriteData, which uses the graphic without testing for null.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
        graphic_ && !graphic_->Empty());
}

// Expects one byte with the length of the class name, the name, then the graphic's own data. A
// name of five characters is preceded by the byte 5.
void TPicture::ReadData(TStream& stream) {
    const auto length = stream.ReadValue<std::uint8_t>();
    std::unique_ptr<TGraphic> graphic = NewGraphic(stream.ReadText(length));
    graphic->ReadData(stream);
    SetOwned(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
    // Must mirror ReadData. The length has a single byte, so a class name may have 255 characters
    // at most.
    const std::string_view name = graphic_->ClassType().Name();
    stream.WriteValue(static_cast<std::uint8_t>(name.size()));
    stream.WriteText(name);
    graphic_->WriteData(stream);
}

}  // namespace ryx
