#include <ryx/foundation/containers/list_item.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/containers/custom_container.h>
#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/components/reader.h>

#include <array>

namespace ryx {
namespace {

constexpr std::uint8_t kCompressed = 0x01;
constexpr std::uint8_t kHasDescription = 0x02;
constexpr std::uint8_t kHasIdent = 0x04;

struct TStoredDepth {
    std::uint8_t Flag;
    int Colors;
};

/// In the order of `TRYXSavePixelFormat`.
constexpr std::array<TStoredDepth, 4> kDepths = {{{0, kKeepColors}, {0x10, 2}, {0x20, 16}, {0x40, 256}}};

}  // namespace

int RYXPixelFormatColors(TRYXSavePixelFormat format) {
    return kDepths.at(Ord(format)).Colors;
}

void TRYXListItem::Describe(TClassBuilder<TRYXListItem>& item) {
    item.Declare("Description", &TRYXListItem::Description, &TRYXListItem::SetDescription);
    item.Declare("Ident", &TRYXListItem::Ident, &TRYXListItem::SetIdent);
}

TRYXCustomContainer* TRYXListItem::Container() const {
    return dynamic_cast<TRYXCustomContainer*>(Owner());
}

int TRYXListItem::GetIndex() const {
    return Container() ? Container()->IndexOf(*this) : -1;
}

void TRYXListItem::Change() {
    Inherited::Change();
    if (TRYXCustomContainer* container = Container()) container->Update(this);
}

std::uint8_t TRYXListItem::FlagOf(TRYXSavePixelFormat format) {
    return kDepths.at(Ord(format)).Flag;
}

TRYXSavePixelFormat TRYXListItem::PixelFormatIn(std::uint8_t flags) {
    for (const TRYXSavePixelFormat format : EnumValues<TRYXSavePixelFormat>()) {
        if ((flags & FlagOf(format)) != 0) return format;
    }
    return TRYXSavePixelFormat::spfDefault;
}

std::uint8_t TRYXListItem::WriteFlag() const {
    return (compressed_ ? kCompressed : 0) | (description_.empty() ? 0 : kHasDescription) |
           (ident_ == 0 ? 0 : kHasIdent);
}

std::uint8_t TRYXListItem::ReadStd(TStream& stream) {
    const std::uint8_t flags = stReadByte(stream);
    compressed_ = (flags & kCompressed) != 0;
    description_ = (flags & kHasDescription) != 0 ? stReadString(stream) : std::string();
    ident_ = static_cast<std::uint16_t>((flags & kHasIdent) != 0 ? stReadInteger(stream) : 0);
    return flags;
}

void TRYXListItem::WriteStd(TStream& stream) const {
    const std::uint8_t flags = WriteFlag();
    stWriteByte(stream, flags);
    if ((flags & kHasDescription) != 0) stWriteString(stream, description_);
    if ((flags & kHasIdent) != 0) stWriteInteger(stream, ident_);
}

void TRYXListItem::AssignStd(const TRYXListItem& source) {
    compressed_ = source.compressed_;
    description_ = source.description_;
    ident_ = source.ident_;
}

void TRYXListItem::ReadState(TReader& reader) {
    if (auto* container = dynamic_cast<TRYXCustomContainer*>(reader.Parent())) {
        // The file of a derived form may name an item again.
        const bool listed = !Name().empty() && container->IndexOf(*this) >= 0;
        if (!listed) container->Add(*this);
    }
    Inherited::ReadState(reader);
}

void TRYXListItem::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    const auto read = [this](TStream& stream) { ReadData(stream); };
    const auto write = [this](TStream& stream) { WriteData(stream); };
    filer.DefineBinaryProperty(IDS_INTERNAL, read, write, true);
}

}  // namespace ryx
