/*
 * Shows the bitmap held in a blob field. A data change loads it into the image's own bitmap, while
 * painting a copy loads it into a bitmap that the caller lends.
 */
#include <ryx/data/images/db_image.h>

#include <ryx/platform/data/field_kinds.h>

namespace ryx {
namespace {

/// The picture in `field`; empty for one that holds no picture.
void LoadPicture(TBitmap& bitmap, const TField& field) {
    try {
        bitmap.Assign(field);
    } catch (const Exception&) {
        // Assigning an empty bitmap drops whatever a failed load left behind, and the exception
        // ends here so that moving between records goes on.
        bitmap.Assign(TBitmap());
    }
}

}  // namespace

void TRYXDBNImage::Describe(TClassBuilder<TRYXDBNImage>& image) {
    using T = TRYXDBNImage;
    image.Property("DataSource", &T::DataSource, &T::SetDataSource);
    image.Property("DataField", &T::DataField, &T::SetDataField);
}

TRYXDBNImage::TRYXDBNImage(const TInit& init) : TRYXCustomNImage(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBNImage::DataChange};
}

void TRYXDBNImage::DataChange(TObject*) {
    TBitmap picture;
    if (const TField* field = Field(); field && field->IsBlob()) LoadPicture(picture, *field);
    SetBitmap(picture);
    if (!Transparent()) Repaint();
}

const TBitmap& TRYXDBNImage::GetBitmap(TBitmap* spare) const {
    // Without a spare the image's own bitmap is returned; otherwise that one stays untouched.
    if (!spare) return Inherited::GetBitmap(nullptr);
    if (const TField* field = Field(); field && field->IsBlob()) LoadPicture(*spare, *field);
    return *spare;
}

}  // namespace ryx
