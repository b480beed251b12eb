#pragma once

#include <ryx/controls/graphic/images/n_image.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// An image that shows the picture of a blob field of the current record, held there as a BMP file. A field of
/// another kind, a null field and bytes that are no picture show nothing. It never writes to the field.
class RYX_API TRYXDBNImage : public TRYXCustomNImage, public TRYXFieldLink {
    RYX_CLASS(TRYXDBNImage, TRYXCustomNImage)
    static void Describe(TClassBuilder<TRYXDBNImage>&);

public:
    explicit TRYXDBNImage(const TInit& init);

    /// While a copy is painted, `spare` gets the picture of the record that the fields show.
    const TBitmap& GetBitmap(TBitmap* spare) const override;

private:
    void DataChange(TObject* sender);
};

}  // namespace ryx
