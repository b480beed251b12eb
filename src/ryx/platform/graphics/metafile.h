#pragma once

#include <ryx/platform/graphics/graphic.h>
#include <ryx/platform/runtime/resource_string.h>
#include <ryx/platform/runtime/win32.h>

#include <memory>

namespace ryx {

RYX_API extern TResourceString SInvalidMetafile;  ///< "The metafile is not valid"

/// A picture made of drawing commands, held as an enhanced metafile. It draws stretched to whatever rectangle it is
/// given, and its own size is that of its frame on this screen.
class RYX_API TMetafile : public TGraphic {
    RYX_CLASS(TMetafile, TGraphic)
    static void Describe(TClassBuilder<TMetafile>&);

public:
    TMetafile() = default;

    void Assign(const TPersistent& source) override;
    void Clear() override;
    TSize Size() const override;

    /// The frame in hundredths of a millimetre.
    TSize MMSize() const;

    /// Null when empty. It lasts until the metafile changes.
    HENHMETAFILE Handle() const;
    /// Takes `metafile` over and destroys it when done; null clears. Raises `EInvalidGraphic` for a handle that is no
    /// enhanced metafile.
    void SetHandle(HENHMETAFILE metafile);

    /// The format is that of an .EMF file. An empty metafile writes nothing, and nothing left to read gives an empty
    /// one. Reading stops at the metafile's own end.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    struct TContents;

    void SetContents(std::shared_ptr<const TContents> contents);

    std::shared_ptr<const TContents> contents_;
};

}  // namespace ryx
