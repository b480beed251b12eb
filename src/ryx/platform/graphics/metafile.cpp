/*
 * Holds an enhanced metafile in an immutable block that copies share, along with its header.
 * Loading measures the metafile by that header, copies its bytes into a Windows handle and passes
 * this to SetHandle, which takes ownership. New contents go through SetContents, which swaps the
 * block and reports the change. Sizes come from the frame in the header, and drawing plays the
 * commands into the given rectangle.
 */
#include <ryx/platform/graphics/metafile.h>

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/stream.h>

namespace ryx {
namespace {

/// A frame's hundredths of a millimetre, at the screen's pixels per inch.
int ToPixels(LONG hundredths, int pixelsPerInch) {
    // An inch has 2540 hundredths of a millimetre, so 5080 at 96 pixels per inch gives 192. MulDiv
    // multiplies in 64 bits and rounds to the nearest.
    return MulDiv(hundredths, pixelsPerInch, 2540);
}

}  // namespace

constinit TResourceString SInvalidMetafile{"The metafile is not valid"};

/// Never changes, so that copies can share it.
struct TMetafile::TContents {
    struct TDeleter {
        void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
    };
    // The metafile is deleted when the last TMetafile that shares this block lets go of it.
    std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, TDeleter> Handle;
    ENHMETAHEADER Header{};
};

void TMetafile::Describe(TClassBuilder<TMetafile>&) {}

void TMetafile::Assign(const TPersistent& source) {
    const auto* metafile = dynamic_cast<const TMetafile*>(&source);
    metafile ? SetContents(metafile->contents_) : Inherited::Assign(source);
}

void TMetafile::Clear() {
    SetContents(nullptr);
}

TSize TMetafile::MMSize() const {
    if (!contents_) return {};
    const RECTL& frame = contents_->Header.rclFrame;
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The pixel size is worked out on each call from the screen's resolution, whereas MMSize depends
// on the frame alone.
TSize TMetafile::Size() const {
    if (!contents_) return {};
    const TSize mm = MMSize();
    const TScreenDC screen;
    return {ToPixels(mm.Width, GetDeviceCaps(screen, LOGPIXELSX)),
            ToPixels(mm.Height, GetDeviceCaps(screen, LOGPIXELSY))};
}

HENHMETAFILE TMetafile::Handle() const {
    return contents_ ? contents_->Handle.get() : nullptr;
}

// The handle must not belong to another TMetafile, since both would then delete it; Assign is the
// way to share.
void TMetafile::SetHandle(HENHMETAFILE metafile) {
    if (!metafile) return Clear();
    if (metafile == Handle()) return;  // taking it again must not free it
    auto contents = std::make_shared<TContents>();
    contents->Handle.reset(metafile);
    // The header is copied once here, so that the sizes need not ask Windows again.
    if (!GetEnhMetaFileHeader(metafile, sizeof contents->Header, &contents->Header)) {
        contents->Handle.release();  // Not ours to delete: it is no metafile.
        throw EInvalidGraphic(SInvalidMetafile);
    }
    SetContents(std::move(contents));
}

void TMetafile::LoadFromStream(TStream& stream) {
    if (stream.Remaining() <= 0) return Clear();
    // The header tells how long the whole is; read no further, so that what follows in the stream stays there.
    const std::int64_t start = stream.Position();
    // Zeroed because a short stream may fill only part of it; a signature that was not read then
    // fails the test.
    ENHMETAHEADER header{};
    const std::size_t got = stream.Read(&header, sizeof header);
    // Goes back before the test, so that Remaining counts from the metafile's first byte and can
    // be compared with nBytes.
    stream.SetPosition(start);
    // At least the bytes up to and including nBytes must have arrived, or the length means
    // nothing. After that the length must cover the header and fit in what the stream has left.
    if (got < offsetof(ENHMETAHEADER, nBytes) + sizeof header.nBytes || header.iType != EMR_HEADER ||
        header.dSignature != ENHMETA_SIGNATURE || header.nBytes < header.nSize || header.nSize < 88 ||
        header.nBytes > stream.Remaining()) {
        throw EInvalidGraphic(SInvalidMetafile);
    }
    const TBytes bytes = stream.ReadBytes(header.nBytes);
    // Windows makes its own copy of the bytes, so the buffer may go when the method ends.
    HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data());
    if (!metafile) {
        stream.SetPosition(start);
        throw EInvalidGraphic(SInvalidMetafile);
    }
    // From here the handle belongs to the contents, and the picture held before is replaced.
    SetHandle(metafile);
}

void TMetafile::SaveToStream(TStream& stream) const {
    if (!contents_) return;
    // Without a buffer the call returns the size needed; the second call fills it.
    TBytes bytes(GetEnhMetaFileBits(Handle(), 0, nullptr));
    GetEnhMetaFileBits(Handle(), static_cast<UINT>(bytes.size()), bytes.data());
    stream.WriteBytes(bytes);
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) const {
    if (rect.Empty() || !contents_) return;
    const RECT bounds = rect;
    PlayEnhMetaFile(canvas.Handle(), Handle(), &bounds);
    canvas.Changed();
}

void TMetafile::SetContents(std::shared_ptr<const TContents> contents) {
    if (contents == contents_) return;
    // The old block now sits in the parameter, so its handle outlives the OnChange handlers, which
    // may still be using it.
    contents_.swap(contents);
    Changed();
}

}  // namespace ryx
