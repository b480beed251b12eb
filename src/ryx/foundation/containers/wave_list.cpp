#include <ryx/foundation/containers/wave_list.h>

#include <ryx/foundation/storage/typed_stream.h>

namespace ryx {

void TRYXWaveListItem::Describe(TClassBuilder<TRYXWaveListItem>& item) {
    item.Property("Wave", &TRYXWaveListItem::Wave, &TRYXWaveListItem::SetWave).Stored(false);
    item.Publish("Description", "Ident");
}

void TRYXWaveListItem::Assign(const TPersistent& source) {
    const auto* item = dynamic_cast<const TRYXWaveListItem*>(&source);
    if (!item) return Inherited::Assign(source);
    AssignStd(*item);
    SetWave(item->wave_);
}

std::uint8_t TRYXWaveListItem::WriteFlag() const {
    return Inherited::WriteFlag() | (Empty() ? 0 : kHasData);
}

void TRYXWaveListItem::ReadData(TStream& stream) {
    const std::uint8_t flags = ReadStd(stream);
    (flags & kHasData) != 0 ? stReadWave(stream, wave_, Compressed()) : wave_.FreeWave();
}

void TRYXWaveListItem::WriteData(TStream& stream) {
    WriteStd(stream);
    if (!Empty()) stWriteWave(stream, wave_, Compressed());
}

void TRYXWaveList::Describe(TClassBuilder<TRYXWaveList>& list) {
    list.Publish("About");
}

TRYXWaveList::TRYXWaveList(const TInit& init)
    : TRYXCustomContainer(init, TRYXWaveListItem::Class(), TRYXListItemClassType::icWave) {}

void RYXWVLGetItem(const std::string& fileName, int index, TRYXWave& wave) {
    const auto item = Create<TRYXWaveListItem>();
    RYXListGetItemFromFile(fileName, TRYXListItemClassType::icWave, index, *item);
    wave.Assign(item->Wave());
}

}  // namespace ryx
