#pragma once

#include <ryx/platform/components/class_builder.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/graphics/bitmap.h>

#include <string>

namespace ryx::gallery {

/// The lists of pictures that all pages share. A form file names one as in `ImageList = Art.Tools`.
class TArt : public TDataModule {
    RYX_CLASS(TArt, TDataModule)
    static void Describe(TClassBuilder<TArt>&);

public:
    using TDataModule::TDataModule;

private:
    void Fill(TObject* sender);
};

/// One of the bitmaps of art.rc.
TBitmap Picture(const std::string& name);

}  // namespace ryx::gallery
