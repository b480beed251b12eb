/*
 * Owns the one container that all forms share, and lets form files refer to its image lists by a
 * text instead of by a component. `StartGlobalContainer` must run before `RYXContainer` is called,
 * and after `StopGlobalContainer` that call raises again. Other containers may exist beside it,
 * and at design time they push their changed lists into it.
 */
#include <ryx/foundation/containers/global_container.h>

#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

/// Freed by `StopGlobalContainer`, and never by a static destructor.
constinit TRYXContainer* globalContainer = nullptr;

}  // namespace

void TRYXContainer::Describe(TClassBuilder<TRYXContainer>&) {}

TRYXContainer::TRYXContainer(const TInit& init)
    : TRYXBaseContainer(init),
      bitmapList_(Make<TRYXBitmapList>()),
      imageList_(Make<TRYXImageList>()),
      stringList_(Make<TRYXStringList>()),
      waveList_(Make<TRYXWaveList>()) {
    Watch(bitmapList_, imageList_, stringList_, waveList_);
}

void TRYXContainer::BeforeDestruction() {
    // From here on, a change that a list announces while it is torn down no longer reaches a
    // handler.
    for (TRYXCustomContainer* list : Lists()) list->OnChange = nullptr;
    Inherited::BeforeDestruction();
}

void TRYXContainer::GetChange(TObject* sender) {
    if (IsDesigning() && globalContainer && globalContainer != this) {
        const auto* item = dynamic_cast<const TRYXListItem*>(sender);
        // An item stands for the list that owns it. `Lists` has a fixed order, so the same
        // position names the matching list in both containers.
        const TObject* changed = item ? item->Owner() : sender;
        const auto lists = Lists();
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (lists[i] == changed) globalContainer->Lists()[i]->Assign(*lists[i]);
        }
    }
    Inherited::GetChange(sender);
}

TRYXContainer& RYXContainer() {
    if (!globalContainer) throw EInvalidOperation("The library is not initialized");
    return *globalContainer;
}

bool HasGlobalContainer() {
    return globalContainer != nullptr;
}

void StartGlobalContainer() {
    globalContainer = Create<TRYXContainer>().release();
}

void StopGlobalContainer() {
    // The pointer is null before the container is destroyed, so code that runs during its
    // destruction finds `HasGlobalContainer` false.
    const std::unique_ptr<TRYXContainer> container(std::exchange(globalContainer, nullptr));
}

bool RYXIsGlobalIdent(const TRYXCustomImageList* list) {
    return globalContainer && (list == &globalContainer->BitmapList() || list == &globalContainer->ImageList());
}

void RYXWriteGlobalIdent(TWriter& writer, const TRYXCustomImageList* list) {
    // The signature of the item kind serves as the name, and `RYXReadGlobalIdent` compares with
    // the same two signatures.
    if (RYXIsGlobalIdent(list)) writer.WriteString(ListSignature(list->ItemClassType()));
}

TRYXCustomImageList* RYXReadGlobalIdent(TReader& reader) {
    const std::string ident = reader.ReadString();
    if (ident == ListSignature(TRYXListItemClassType::icBitmap)) return &RYXContainer().BitmapList();
    if (ident == ListSignature(TRYXListItemClassType::icImageList)) return &RYXContainer().ImageList();
    return nullptr;
}

}  // namespace ryx
