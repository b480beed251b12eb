/*
 * Runs the life of components, from construction through teardown to the release of their memory.
 * Construction ends in `Complete`, which lists the new object with its owner and runs
 * `AfterConstruction`. Freeing takes two steps: `TearDown` runs the hooks and cuts the links while
 * the object is whole, and `Unpin` destroys it when the last pin goes. If handling is or was under
 * way, `Unpin` keeps the memory for `ReleaseKept` to let go between messages.
 */
#include <ryx/platform/components/component.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

/// Searches from the end, where the component that is being freed usually is.
void Remove(std::vector<TComponent*>& list, const TComponent* component) {
    const auto found = std::find(list.rbegin(), list.rend(), component);
    // `base()` of a reverse iterator lies one element further on, hence the `std::next`. Not
    // finding the component is normal: one whose name was refused never got into its owner's list.
    if (found != list.rend()) list.erase(std::next(found).base());
}

// Components live on the main thread.

/// The pins that exist: while there are any, a message, a timer or an event is being handled.
int livePins = 0;
/// The components whose memory stays until the message loop next turns with no pin left.
std::vector<TComponent*> keptComponents;
bool releasingKept = false;
/// While `ReleaseKept` runs, the components as new as this one are destroyed when the last pin goes.
std::uint64_t releasingSince = 0;
std::uint64_t madeComponents = 0;
TNestedLoop* innermostLoop = nullptr;

/// Compares from the end, where the names of siblings usually differ.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.rbegin(), a.rend(), b.rbegin(), [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

}  // namespace

void TComponent::Describe(TClassBuilder<TComponent>& component) {
    component.Property("Name", &TComponent::Name, &TComponent::SetName).As("TComponentName").Stored(false);
    component.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(const TInit& init)
    : owner_(init.Owner()), serial_(++madeComponents), designing_(owner_ && owner_->designing_) {}

TComponent::~TComponent() {
    // Only a component whose constructor threw, or one that took on more while it was pinned, has links left here.
    owner_ = nullptr;
    stage_ = TStage::TearingDown;
    MarkDestroying();
    ClearWeakLinks();  // First, since what they point to has been destroyed already.
    Unlink();
}

// Runs in place of the destructor, so the object is still whole. `hold` keeps it so during the
// teardown; the destructor is called from `Unpin`.
void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
    if (!component) return;
    const THold hold(component);
    // After `Retire`, one pin stands for the holder, who gives it up here. With no other pins the
    // count goes from 2 to 1, and the end of `hold` takes it to 0.
    if (std::exchange(component->retired_, false)) --component->pins_;
    if (component->stage_ == TStage::Alive) component->TearDown();
}

void TComponent::Free() {
    if (owner_) {
        delete this;
    } else {
        Retire();
    }
}

void TComponent::Retire() {
    if (stage_ != TStage::Alive) return;
    const THold hold(this);
    retired_ = true;
    ++pins_;
    TearDown();
}

/// The caller holds the component.
void TComponent::TearDown() {
    stage_ = TStage::TearingDown;
    MarkDestroying();
    for (std::size_t i = 0; i < parts_.size(); ++i) Guarded(this, [&] { parts_[i]->HolderDestroying(); });
    Guarded(this, [this] { BeforeDestruction(); });
    Unlink();
    // One pin is the caller's hold. Another one, or a live pin elsewhere, means that the object
    // can outlast this call, so its event handlers are cleared.
    if (pins_ > 1 || livePins > 0) Silence();
    stage_ = TStage::Freed;
}

void TComponent::Unpin(bool handled) {
    if (--pins_ > 0 || stage_ != TStage::Freed) return;
    // Code further down the stack, in a handler or in the method that called it, may still be running in it.
    const bool released = releasingKept && serial_ >= releasingSince;
    // `TPin` passes `handled`, as it has already taken itself off `livePins`. While kept
    // components are released, the newer ones go in spite of outer pins: with `releasingSince` 41,
    // serial 45 is destroyed and serial 12 is kept.
    if (handled || (livePins > 0 && !released)) return KeepAlive();
    pins_ = 1;  // So that a pin taken by a destructor does not destroy the component again.
    // The start of the whole object, which may differ from `this`. It must be found before the
    // destructor ends the dynamic type.
    void* memory = dynamic_cast<void*>(this);
    this->~TComponent();
    ::operator delete(memory);
}

void TComponent::KeepAlive() {
    if (std::exchange(kept_, true)) return;
    // Replaces the pin that just went, so that `ReleaseKept` has one to drop.
    ++pins_;
    keptComponents.push_back(this);
}

void TComponent::ReleaseKept() {
    if (releasingKept) return;
    std::uint64_t since = 0;
    if (livePins > 0) {
        // A count equal to the loop's start value means that none of its messages is being
        // handled. For a loop begun under 2 pins, a count of 3 returns here and a count of 2 goes
        // on.
        if (!innermostLoop || livePins != innermostLoop->pins_) return;
        since = innermostLoop->since_;
    }
    const TScopedValue releasing(releasingKept, true);
    const TScopedValue newest(releasingSince, since);
    // Repeats, since a destructor may free further components that were pinned, and `Unpin` adds
    // those to the list again.
    for (;;) {
        std::vector<TComponent*> due;
        std::erase_if(keptComponents, [&](TComponent* component) {
            if (component->serial_ < since) return false;
            due.push_back(component);
            return true;
        });
        if (due.empty()) break;
        for (TComponent* component : due) {
            component->kept_ = false;
            component->Unpin();
        }
    }
    if (keptComponents.empty()) keptComponents = std::vector<TComponent*>();  // Gives back its memory.
}

// Marks the whole owned tree before any hook runs, so that owned components fire nothing while
// their owner is still in `BeforeDestruction`.
void TComponent::MarkDestroying() {
    if (std::exchange(destroying_, true)) return;
    for (TComponent* component : components_) component->MarkDestroying();
}

void TComponent::Unlink() {
    // Reads the end of the list afresh each round, because a listener may change it when told.
    while (!freeListeners_.empty()) {
        TComponent* listener = freeListeners_.back();
        freeListeners_.pop_back();
        Remove(listener->freeListeners_, this);
        // The owner and the siblings hear of the removal through `LeaveOwner` below, so they would
        // be told twice.
        const bool toldByOwner = owner_ && (listener == owner_ || listener->owner_ == owner_);
        const THold hold(listener);
        if (!toldByOwner) Guarded(listener, [&] { listener->Notify(this, TOperation::opRemove); });
    }
    while (!components_.empty()) {
        TComponent* component = components_.back();
        // One that is already on its way out may be the very reason why its owner is being freed.
        component->stage_ == TStage::Alive ? component->Free() : component->LeaveOwner();
    }
    LeaveOwner();
    ClearWeakLinks();
}

void TComponent::ClearWeakLinks() {
    while (firstWeakLink_) firstWeakLink_->Reset(nullptr);
}

void TComponent::Silence() {
    const TClassTable& table = ClassType().Table();
    for (const auto* properties : {&table.Published, &table.Unpublished}) {
        for (const TPropertyInfo& property : *properties) {
            if (property.Type.Kind == TTypeKind::Event && property.Setter) property.Setter(*this, THandlerPtr());
        }
    }
}

TComponent* TComponent::Construct(const TClass& type, TComponent* owner, TStream* source) {
    if (!type.InheritsFrom(Class())) throw EComponentError(std::string(type.Name()) + " is not a component");
    const TInit init(owner, type, source);
    return Complete(static_cast<TComponent*>(type.Allocate(&init)));
}

// An exception here makes `unfinished` delete the component. `hold` is declared first and so goes
// last: it keeps the memory for the `IsFreed` test even if `AfterConstruction` freed the
// component.
TComponent* TComponent::Complete(TComponent* component) {
    const THold hold(component);
    std::unique_ptr<TComponent> unfinished(component);
    component->EnterOwner();
    component->AfterConstruction();
    if (component->IsFreed()) throw EComponentError(component->ClassName() + " was freed while it was being made");
    return unfinished.release();
}

void TComponent::EnterOwner() {
    if (!owner_) return;
    const THold hold(owner_);
    owner_->CheckNameIsFree(name_, *this);
    // Ranks rise along the list but may have gaps: when 0, 1, 2 lose 1, the next gets 3.
    // `Notification` depends on that order.
    rank_ = owner_->components_.empty() ? 0 : owner_->components_.back()->rank_ + 1;
    owner_->components_.push_back(this);
    owner_->Notify(this, TOperation::opInsert);
}

// The owner is told while the component is still listed. That call may itself lead to a removal,
// so `owner_` is read again before the list is changed.
void TComponent::LeaveOwner() {
    if (!owner_) return;
    const THold hold(owner_);
    Guarded(owner_, [this] { owner_->Notify(this, TOperation::opRemove); });
    if (TComponent* owner = std::exchange(owner_, nullptr)) Remove(owner->components_, this);
}

void TComponent::ParentComponentChanged() {
    if (owner_ && !owner_->IsDestroying()) owner_->OwnedParentChanged(*this);
}

TComponent& TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
    component->owner_ = this;
    if (designing_) component->SetDesigning(true);
    // If this throws, the `unique_ptr` still holds the component and frees it.
    component->EnterOwner();
    return *component.release();
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent& component) {
    if (component.owner_ != this) throw EComponentError("The component belongs to another owner");
    component.LeaveOwner();
    return std::unique_ptr<TComponent>(&component);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto found = std::ranges::find_if(components_, [name](auto* each) { return SameName(each->name_, name); });
    return found == components_.end() ? nullptr : *found;
}

TComponent& TComponent::Component(std::string_view name, const TClass& type) const {
    TComponent* component = FindComponent(name);
    if (component && component->InheritsFrom(type)) return *component;
    throw EComponentError("There is no " + std::string(type.Name()) + " named " + std::string(name));
}

void TComponent::SetName(const std::string& name) {
    if (!name.empty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_) owner_->CheckNameIsFree(name, *this);
    name_ = name;
}

// The claimant may hold the name already, which lets `SetName` change just the case, from `ok` to
// `OK`.
void TComponent::CheckNameIsFree(const std::string& name, const TComponent& claimant) const {
    const TComponent* holder = FindComponent(name);
    if (holder && holder != &claimant) throw EComponentError("A component named " + name + " already exists");
}

void TComponent::SetDesigning(bool designing) {
    designing_ = designing;
    for (TComponent* component : components_) component->SetDesigning(designing);
}

// The link works both ways: whichever of the two goes first, the other is told. A second call, or
// one with the roles swapped, adds nothing.
void TComponent::FreeNotification(TComponent& listener) {
    if (&listener == this || IsFreed() || listener.IsFreed()) return;
    if (std::ranges::find(listener.freeListeners_, this) != listener.freeListeners_.end()) return;
    listener.freeListeners_.push_back(this);
    freeListeners_.push_back(&listener);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // When a listener frees some, going from the end skips none, and the rank keeps any from being told twice.
    std::uint32_t lastTold = UINT32_MAX;
    // Say the listener of rank 3, out of ranks 0 to 3, frees 1 and 2. Two are left, so `i` becomes
    // 2 and meets rank 3 again, which `lastTold` skips; then comes rank 0.
    for (std::size_t i = components_.size(); i > 0; i = std::min(i - 1, components_.size())) {
        TComponent* listener = components_[i - 1];
        if (listener->rank_ >= lastTold) continue;
        lastTold = listener->rank_;
        const THold hold(listener);
        const auto tell = [&] { listener->Notify(component, operation); };
        // An arrival can be refused, but one who misses a departure keeps a dangling pointer.
        operation == TOperation::opRemove ? Guarded(listener, tell) : tell();
    }
}

void TComponent::Notify(TComponent* component, TOperation operation) {
    Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i]->ComponentRemoved(*component);
}

void TComponent::Loaded() {
    loading_ = false;
}

void TComponent::FinishLoading() {
    Loaded();
    for (std::size_t i = 0; i < parts_.size() && !IsFreed(); ++i) parts_[i]->HolderLoaded();
}

void TComponent::DefineAllProperties(TFiler& filer) {
    DefineProperties(filer);
    for (TComponentPart* part : parts_) part->DefineHolderProperties(filer);
}

void TComponent::ReadState(TReader& reader) {
    reader.ReadContents(*this);
}

void TComponent::DefineProperties(TFiler& filer) {
    const auto defineWord = [this, &filer](std::string_view name, int shift) {
        const auto word = static_cast<std::int16_t>(designInfo_ >> shift);
        const auto read = [this, shift](TReader& reader) {
            // The cast keeps the sign of a negative value out of the upper half: -5 becomes
            // 0xFFFB, not 0xFFFFFFFB.
            const std::uint32_t value = static_cast<std::uint16_t>(reader.ReadInteger());
            designInfo_ = (designInfo_ & ~(0xFFFFU << shift)) | value << shift;
        };
        const auto write = [word](TWriter& writer) { writer.WriteInteger(word); };
        filer.DefineProperty(name, read, write, word != 0);
    };
    defineWord("Left", 0);
    defineWord("Top", 16);
}

std::vector<TComponent*> TComponent::GetChildren(const TComponent&) const {
    return {};
}

void TComponent::SetParentComponent(TComponent*) {}

TComponentPart::TComponentPart(TComponent& holder) : holder_(holder) {
    holder_.parts_.push_back(this);
}

// Needs the holder's `TComponent` base to be alive still, as it is for a member of a derived
// class: members are destroyed before bases.
TComponentPart::~TComponentPart() {
    std::erase(holder_.parts_, this);
}

// `since_` is the serial that the next component gets: after 40 made, 41. Loops must end in the
// reverse order of their start, since each just puts its outer one back.
TNestedLoop::TNestedLoop() : outer_(innermostLoop), pins_(livePins), since_(madeComponents + 1) {
    innermostLoop = this;
}

TNestedLoop::~TNestedLoop() {
    innermostLoop = outer_;
}

TPin::TPin(TComponent* component) : component_(component) {
    ++livePins;
    if (component_) ++component_->pins_;
}

// The count still rises, because the emptied `other` lowers it too when it is destroyed.
TPin::TPin(TPin&& other) noexcept : component_(std::exchange(other.component_, nullptr)) {
    ++livePins;
}

TPin::~TPin() {
    --livePins;
    if (component_) component_->Unpin(true);
}

// Leaves the old target's list, then joins the new one at its head. A null `previous_` marks the
// head, which `firstWeakLink_` points to. A freed target counts as null.
void TWeakLink::Reset(TComponent* target) {
    if (target_) {
        (previous_ ? previous_->next_ : target_->firstWeakLink_) = next_;
        if (next_) next_->previous_ = previous_;
    }
    target_ = target && !target->IsFreed() ? target : nullptr;
    previous_ = nullptr;
    next_ = target_ ? std::exchange(target_->firstWeakLink_, this) : nullptr;
    if (next_) next_->previous_ = this;
}

}  // namespace ryx
