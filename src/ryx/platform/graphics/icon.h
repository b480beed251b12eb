#pragma once

#include <ryx/platform/graphics/graphic.h>
#include <ryx/platform/graphics/icon_file.h>

#include <memory>

namespace ryx {

/// A small picture with a mask. Of the pictures in its file it shows the one nearest to Windows' size for icons.
class RYX_API TIcon : public TGraphic {
    RYX_CLASS(TIcon, TGraphic)
    static void Describe(TClassBuilder<TIcon>&);

public:
    TIcon() = default;

    void Assign(const TPersistent& source) override;
    void Clear() override;
    TSize Size() const override;

    /// Null when empty. It lasts until the icon changes.
    HICON Handle() const;
    /// Copies the picture; `icon` stays the caller's. Null clears.
    void SetHandle(HICON icon);

    /// The format is that of an .ICO file. An empty icon writes nothing, and nothing left to read gives an empty one.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    struct TContents;

    void SetImages(std::vector<TIconImage> images);
    void SetContents(std::shared_ptr<const TContents> contents);

    std::shared_ptr<const TContents> contents_;
};

}  // namespace ryx
