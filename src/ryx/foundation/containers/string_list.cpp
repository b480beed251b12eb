#include <ryx/foundation/containers/string_list.h>

#include <ryx/foundation/storage/typed_stream.h>

namespace ryx {

void TRYXStringListItem::Describe(TClassBuilder<TRYXStringListItem>& item) {
    item.Property("Items", &TRYXStringListItem::Items, &TRYXStringListItem::SetItems).Stored(false);
    item.Publish("Description", "Ident");
}

void TRYXStringListItem::SetItems(const TStrings& lines) {
    if (&lines != &lines_) lines_.Assign(lines);
}

void TRYXStringListItem::Assign(const TPersistent& source) {
    if (const auto* lines = dynamic_cast<const TStrings*>(&source)) return SetItems(*lines);
    const auto* item = dynamic_cast<const TRYXStringListItem*>(&source);
    if (!item) return Inherited::Assign(source);
    AssignStd(*item);
    SetItems(item->lines_);
}

std::uint8_t TRYXStringListItem::WriteFlag() const {
    return Inherited::WriteFlag() | (Empty() ? 0 : kHasData);
}

void TRYXStringListItem::ReadData(TStream& stream) {
    const std::uint8_t flags = ReadStd(stream);
    (flags & kHasData) != 0 ? stReadStringList(stream, lines_, Compressed()) : lines_.Clear();
}

void TRYXStringListItem::WriteData(TStream& stream) {
    WriteStd(stream);
    if (!Empty()) stWriteStringList(stream, lines_, Compressed());
}

void TRYXStringList::Describe(TClassBuilder<TRYXStringList>& list) {
    list.Publish("About");
}

TRYXStringList::TRYXStringList(const TInit& init)
    : TRYXCustomContainer(init, TRYXStringListItem::Class(), TRYXListItemClassType::icStringList) {}

}  // namespace ryx
