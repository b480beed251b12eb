#pragma once

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/graphics/metafile.h>

#include <memory>

namespace ryx {

RYX_API extern TResourceString SUnknownPictureExtension;  ///< "Unknown picture file extension (.%s)"
RYX_API extern TResourceString SUnknownPictureClass;      ///< "Unknown kind of picture: %s"

/// Holds one picture of any kind: a bitmap, an icon or a metafile, or none. Asking for one kind puts an empty picture
/// of that kind in place of another.
///
/// A form file holds it as the raw property "Data": the length of the kind's class name in one byte, the name, and
/// then what that kind holds in its own "Data" (a bitmap's starts with its length).
class RYX_API TPicture : public TPersistent {
    RYX_CLASS(TPicture, TPersistent)
    static void Describe(TClassBuilder<TPicture>&);

public:
    TPicture() = default;
    ~TPicture() override;

    /// Null when empty.
    TGraphic* Graphic() const { return graphic_.get(); }
    /// Takes a copy of `graphic`, as the bitmap, icon or metafile that it descends from; null empties the picture.
    void SetGraphic(const TGraphic* graphic);

    TBitmap& Bitmap();
    TIcon& Icon();
    TMetafile& Metafile();

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    /// Takes a picture or a graphic.
    void Assign(const TPersistent& source) override;

    /// The kind comes from the extension: .bmp, .ico or .emf. Raises `EInvalidGraphic` for another, and leaves the
    /// picture as it was when the file cannot be read.
    void LoadFromFile(const std::string& path);
    /// Raises `EInvalidGraphicOperation` when empty.
    void SaveToFile(const std::string& path) const;

    /// Fires after the picture was replaced or its graphic changed.
    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent& target) const override;
    void DefineProperties(TFiler& filer) override;

private:
    template <class T>
    T& Kind();
    void SetOwned(std::unique_ptr<TGraphic> graphic);
    void ReadData(TStream& stream);
    void WriteData(TStream& stream) const;
    void Changed() { OnChange(this); }

    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace ryx
