#pragma once

#include <ryx/platform/components/persistent.h>
#include <ryx/platform/graphics/geometry.h>

#include <string>

namespace ryx {

class TCanvas;
class TStream;

/// A picture that a canvas can draw. A form file holds it as the raw property "Data".
class RYX_API TGraphic : public TPersistent {
    RYX_CLASS(TGraphic, TPersistent)
    static void Describe(TClassBuilder<TGraphic>&);

public:
    /// Fires after the picture was replaced, resized or drawn on.
    TNotifyEvent OnChange;

    virtual TSize Size() const = 0;
    int Width() const { return Size().Width; }
    int Height() const { return Size().Height; }
    TRect Rect() const { return TRect(Size()); }
    bool Empty() const { return Size().Empty(); }

    virtual void Clear() = 0;

    /// Reads from the stream's position. Damaged data raises `EInvalidGraphic` and leaves the picture as it was.
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) const = 0;

    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

protected:
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    /// The contents of "Data": by default what a file holds.
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

    void DefineProperties(TFiler& filer) override;
    void Changed() { OnChange(this); }

private:
    friend class TCanvas;
    friend class TPicture;  // stores its graphic's "Data" as the graphic itself would
};

}  // namespace ryx
