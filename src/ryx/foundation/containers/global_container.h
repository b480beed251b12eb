#pragma once

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/containers/string_list.h>
#include <ryx/foundation/containers/wave_list.h>

#include <array>

namespace ryx {

class TWriter;

/// One list of each kind. The setters copy. It announces every change of a list as its own.
class RYX_API TRYXContainer : public TRYXBaseContainer {
    RYX_CLASS(TRYXContainer, TRYXBaseContainer)
    static void Describe(TClassBuilder<TRYXContainer>&);

public:
    explicit TRYXContainer(const TInit& init);

    TRYXBitmapList& BitmapList() const { return bitmapList_; }
    void SetBitmapList(const TRYXBitmapList& list) { bitmapList_.Assign(list); }

    TRYXImageList& ImageList() const { return imageList_; }
    void SetImageList(const TRYXImageList& list) { imageList_.Assign(list); }

    TRYXWaveList& WaveList() const { return waveList_; }
    void SetWaveList(const TRYXWaveList& list) { waveList_.Assign(list); }

    TRYXStringList& StringList() const { return stringList_; }
    void SetStringList(const TRYXStringList& list) { stringList_.Assign(list); }

    /// All four, in the order in which a form file holds them.
    std::array<TRYXCustomContainer*, 4> Lists() const { return {&bitmapList_, &imageList_, &waveList_, &stringList_}; }

    /// In a designer, also copies the changed list to `RYXContainer`, from which the controls on show are served.
    void GetChange(TObject* sender) override;

protected:
    void BeforeDestruction() override;

private:
    TRYXBitmapList& bitmapList_;
    TRYXImageList& imageList_;
    TRYXStringList& stringList_;
    TRYXWaveList& waveList_;
};

/// The lists that all forms share. Outside `Initialize` and `Finalize` it raises `EInvalidOperation`.
RYX_API TRYXContainer& RYXContainer();

/// Whether `RYXContainer` exists.
RYX_API bool HasGlobalContainer();

/// For `Initialize` and `Finalize`.
void StartGlobalContainer();
void StopGlobalContainer();

/// Whether `list` is one of `RYXContainer`. These belong to no form, so a form file names them by a short text.
RYX_API bool RYXIsGlobalIdent(const TRYXCustomImageList* list);

/// Writes nothing for a list that is not global.
RYX_API void RYXWriteGlobalIdent(TWriter& writer, const TRYXCustomImageList* list);

/// Null for a text that names no global list of images.
RYX_API TRYXCustomImageList* RYXReadGlobalIdent(TReader& reader);

}  // namespace ryx
