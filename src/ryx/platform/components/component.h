#pragma once

#include <ryx/platform/components/persistent.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace ryx {

class TComponent;
class TComponentPart;
class TReader;
class TStream;
struct TMessage;

enum class TOperation : std::uint8_t { opInsert, opRemove };

/// The first argument of every component's constructor. Only the factory can make one, so no component misses its
/// `AfterConstruction`.
class TInit {
public:
    TInit(const TInit&) = delete;
    TInit& operator=(const TInit&) = delete;

    TComponent* Owner() const { return owner_; }

    /// The most derived class, which `ClassType` does not give yet while a constructor runs.
    const TClass& Class() const { return class_; }

    /// The form file that a form or data module is to be read from, in place of its resource; else null.
    TStream* Source() const { return source_; }

private:
    friend class TComponent;

    TInit(TComponent* owner, const TClass& type, TStream* source) : owner_(owner), class_(type), source_(source) {}

    TComponent* owner_;
    const TClass& class_;
    TStream* source_;
};

/// A named object in a tree of ownership, which form files store and the designer edits.
///
/// Make one with `Create` or with its owner's `Make`. Free it with `Free`, through its `std::unique_ptr`, or along with
/// its owner; that is safe even from one of its own event handlers, because of two rules. Its memory stays while code
/// may run in it: one that is freed while a message, a timer or an event is being handled is torn down at once, but
/// its memory goes only when the message loop next turns. And once it is being destroyed, it fires no event through
/// `Fire`, and what it asks of the platform (a window, a timer, painting) is declined, so a method that goes on after a
/// handler freed it finishes harmlessly.
class RYX_API TComponent : public TPersistent {
    RYX_CLASS(TComponent, TPersistent)
    static void Describe(TClassBuilder<TComponent>&);

public:
    /// A constructor sets fields and makes sub-objects. `Owner` and `IsDesigning` hold already, but the owner does not
    /// list the component before `AfterConstruction`.
    explicit TComponent(const TInit& init);
    ~TComponent() override;

    /// Tears the component down while it is still whole, and destroys it once no `TPin` holds it.
    void operator delete(TComponent* component, std::destroying_delete_t);

    /// Frees a component that has an owner. One without an owner is torn down as `Retire` does, and its holder frees
    /// its memory.
    void Free();

    /// Tears down a component that someone else holds. Its memory stays, harmless, until the holder frees it.
    void Retire();

    /// The factory behind `Create` and `Add`. The result belongs to `owner` or, without one, to the caller.
    static TComponent* Construct(const TClass& type, TComponent* owner, TStream* source = nullptr);

    template <std::derived_from<TComponent> T, class... Args>
    static T* Construct(TComponent* owner, TStream* source, Args&&... args) {
        return static_cast<T*>(Complete(::new T(TInit(owner, T::Class(), source), std::forward<Args>(args)...)));
    }

    /// Makes a component that this one owns. The arguments follow `TInit` in the constructor.
    template <std::derived_from<TComponent> T, class... Args>
    T& Make(Args&&... args) {
        return *Construct<T>(this, nullptr, std::forward<Args>(args)...);
    }
    TComponent& Make(const TClass& type) { return *Construct(type, this); }

    /// Takes over a component that had no owner, and gives one up.
    TComponent& InsertComponent(std::unique_ptr<TComponent> component);
    std::unique_ptr<TComponent> RemoveComponent(TComponent& component);

    TComponent* Owner() const { return owner_; }

    /// The owned components, oldest first. To walk them while some may be freed, see `TPinnedList`.
    const std::vector<TComponent*>& Components() const { return components_; }

    /// The owned component of that name, whatever its case; null when there is none.
    TComponent* FindComponent(std::string_view name) const;

    /// As `FindComponent`, for one that must exist and be a `T`; else raises `EComponentError`.
    template <std::derived_from<TComponent> T>
    T& Component(std::string_view name) const {
        return static_cast<T&>(Component(name, T::Class()));
    }

    /// Empty, or an identifier that no other component of the owner has.
    const std::string& Name() const { return name_; }
    virtual void SetName(const std::string& name);

    /// Free for the application's use.
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    /// Where the designer shows a non-visual component: x in the low word, y in the high word.
    std::uint32_t DesignInfo() const { return designInfo_; }
    void SetDesignInfo(std::uint32_t info) { designInfo_ = info; }

    /// From being met in a form file until `Loaded`.
    bool IsLoading() const { return loading_; }
    /// While its own part of the form file is being read.
    bool IsReading() const { return reading_; }
    /// While it is edited in a designer. Owned components take this over.
    bool IsDesigning() const { return designing_; }
    virtual void SetDesigning(bool designing);
    /// From the moment that it or one of its owners begins to be freed.
    bool IsDestroying() const { return destroying_; }
    /// Once it has been torn down and only a `TPin` keeps its memory.
    bool IsFreed() const { return stage_ == TStage::Freed; }

    /// Has `listener` told through `Notification` when this component goes, even if they have different owners.
    void FreeNotification(TComponent& listener);

    /// The parts that the component holds, in the order in which they were made.
    const std::vector<TComponentPart*>& Parts() const { return parts_; }

    /// Lets go of the memory of the components that were freed while a message, a timer or an event was being handled.
    /// Does nothing while one still is, except between the messages of a `TNestedLoop`. The message loop calls it
    /// between messages, and `Finalize` at the end.
    static void ReleaseKept();

    /// The component under which a form file nests this one: a control's parent, a menu item's menu.
    virtual TComponent* ParentComponent() const { return nullptr; }
    bool HasParent() const { return ParentComponent() != nullptr; }

protected:
    /// Fires one of the component's events: the way for a method that fires one and then goes on, also where nothing
    /// has pinned the component. Its memory stays until the message loop next turns, even if a handler frees it. A
    /// component that is being destroyed fires nothing. Tells whether the component still lives, for a method that has
    /// more to do than finish harmlessly.
    template <class Signature, class... Args>
    bool Fire(const TEvent<Signature>& event, Args&&... args);

    /// The second step of construction, on the whole object: the place to reach an override, look at siblings or refuse
    /// the placement. If it throws, the component is freed.
    virtual void AfterConstruction() {}

    /// The first step of destruction, on the whole object: the place to save state and to unhook. An override calls the
    /// inherited one last. The parts have heard of it just before; the owned components are freed after it.
    virtual void BeforeDestruction() {}

    /// Tells that `component` has entered or is leaving an owner of this one. It may be this one itself.
    virtual void Notification(TComponent* component, TOperation operation);

    /// Runs when the whole form file has been read and its references resolved. It ends `IsLoading`. The parts hear of
    /// it after the last override.
    virtual void Loaded();

    /// Reads the component's properties and children.
    virtual void ReadState(TReader& reader);

    /// The components that a form file of `root` nests under this one, in order.
    virtual std::vector<TComponent*> GetChildren(const TComponent& root) const;

    /// Who owns the children that are read from a form file; null for the root.
    virtual TComponent* GetChildOwner() { return nullptr; }

    /// Tells a component that is being read under which one the form file nests it.
    virtual void SetParentComponent(TComponent* parent);

    /// Tells the owner, through `OwnedParentChanged`, that `ParentComponent` answers otherwise now. A component whose
    /// parent can change after it was made raises it.
    void ParentComponentChanged();

    /// `component`, which this one owns, has another `ParentComponent` now, or none.
    virtual void OwnedParentChanged(TComponent&) {}

    void DefineProperties(TFiler& filer) override;

private:
    friend class TComponentPart;
    friend class TNestedLoop;
    friend class TPin;
    friend class TReader;
    friend class TWeakLink;
    friend class TWriter;

    enum class TStage : std::uint8_t { Alive, TearingDown, Freed };

    /// A pin that the component's own bookkeeping takes: it keeps the memory, but counts as no handling.
    class THold {
    public:
        explicit THold(TComponent* component) : component_(component) {
            if (component_) ++component_->pins_;
        }
        ~THold() {
            if (component_) component_->Unpin();
        }
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TComponent* component_;
    };

    static TComponent* Complete(TComponent* component);
    void FinishLoading();
    void DefineAllProperties(TFiler& filer) final;
    /// `Notification`, and then the parts.
    void Notify(TComponent* component, TOperation operation);
    void KeepAlive();
    TComponent& Component(std::string_view name, const TClass& type) const;
    void CheckNameIsFree(const std::string& name, const TComponent& claimant) const;
    void EnterOwner();
    void LeaveOwner();
    void TearDown();
    void MarkDestroying();
    void ClearWeakLinks();
    void Unlink();
    void Silence();
    /// Destroys a freed component that nothing holds any more, unless it was freed during handling.
    void Unpin(bool handled = false);

    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeListeners_;  ///< Kept on both sides, so that either may go first.
    std::vector<TComponentPart*> parts_;
    class TWeakLink* firstWeakLink_ = nullptr;
    std::string name_;
    int tag_ = 0;
    std::uint32_t designInfo_ = 0;
    std::uint32_t rank_ = 0;  ///< Rises along the owner's list.
    std::uint64_t serial_;    ///< Rises with every component made.
    int pins_ = 0;
    TStage stage_ = TStage::Alive;
    bool loading_ = false;
    bool reading_ = false;
    bool designing_;
    bool destroying_ = false;
    bool retired_ = false;  ///< One of the pins stands for the holder.
    bool kept_ = false;     ///< One of the pins is released when the outermost pin goes.
};

/// A small piece of a component, held as a member or a base, that hears of its holder's life by itself: the holder
/// only declares it. A part registers in its constructor and leaves in its destructor. The hooks have names of their
/// own, so that a holder that derives from a part (or from several) cannot override or call one by mistake.
class RYX_API TComponentPart {
public:
    TComponentPart(const TComponentPart&) = delete;
    TComponentPart& operator=(const TComponentPart&) = delete;

protected:
    explicit TComponentPart(TComponent& holder);
    ~TComponentPart();

    TComponent& Holder() const { return holder_; }

    /// After the holder's `Loaded`.
    virtual void HolderLoaded() {}

    /// After the holder's `DefineProperties`, in the order in which the parts were made.
    virtual void DefineHolderProperties(TFiler&) {}

    /// `component` is leaving the holder's owner, or is one of which the holder asked `FreeNotification`.
    virtual void ComponentRemoved(TComponent&) {}

    /// Before the holder's `BeforeDestruction`: the place to stop timers and to unhook.
    virtual void HolderDestroying() {}

    /// Sees each message that reaches a holder control's `WndProc`, before its `Dispatch`; true when it has answered
    /// it, so that the holder does not see it.
    virtual bool HolderMessage(TMessage& /*message*/) { return false; }

    /// Fires an event of the part as the holder's `Fire` does, and tells whether the holder still lives.
    template <class Signature, class... Args>
    bool Announce(const TEvent<Signature>& event, Args&&... args) const {
        return holder_.Fire(event, std::forward<Args>(args)...);
    }

private:
    friend class TComponent;
    friend class TControl;

    TComponent& holder_;
};

/// Makes a component without an owner. The arguments follow `TInit` in the constructor.
template <std::derived_from<TComponent> T, class... Args>
std::unique_ptr<T> Create(Args&&... args) {
    return std::unique_ptr<T>(TComponent::Construct<T>(nullptr, nullptr, std::forward<Args>(args)...));
}

inline std::unique_ptr<TComponent> Create(const TClass& type) {
    return std::unique_ptr<TComponent>(TComponent::Construct(type, nullptr));
}

/// Keeps a component's memory for as long as it lives. If the component is freed meanwhile, it is unlinked and its
/// events are cleared at once, so that the code which is still running in it can finish harmlessly. Whatever hands
/// control to a component from outside (a window procedure, a timer, a menu) pins it; the components need not. A
/// component that is freed while a pin exists, or that was pinned, keeps its memory until the message loop next turns.
class RYX_API TPin {
public:
    [[nodiscard]] explicit TPin(TComponent* component);
    ~TPin();

    TPin(TPin&& other) noexcept;
    TPin& operator=(TPin&&) = delete;

private:
    TComponent* component_;
};

/// Marks a message loop that runs while a message is being handled, such as a modal form's. Between its messages,
/// `ReleaseKept` lets go of the components that were made and freed since it began: the code that waits for the loop to
/// end cannot be running in them. Those that are older stay until the outer loop turns.
class RYX_API TNestedLoop {
public:
    TNestedLoop();
    ~TNestedLoop();

    TNestedLoop(const TNestedLoop&) = delete;
    TNestedLoop& operator=(const TNestedLoop&) = delete;

private:
    friend class TComponent;

    TNestedLoop* outer_;
    int pins_;             ///< The pins that existed when it began.
    std::uint64_t since_;  ///< The serial of the first component made in it.
};

template <class Signature, class... Args>
bool TComponent::Fire(const TEvent<Signature>& event, Args&&... args) {
    if (destroying_) return false;
    if (event) {
        const TPin handling(this);
        event(std::forward<Args>(args)...);
    }
    return !destroying_;
}

/// A copy of a list of components that stays valid whatever the handlers called during a walk add, move or free. Those
/// that were freed meanwhile say so through `IsFreed`.
template <class T>
class TPinnedList {
public:
    explicit TPinnedList(std::vector<T*> components) : components_(std::move(components)) {
        pins_.reserve(components_.size());
        for (T* component : components_) pins_.emplace_back(component);
    }

    auto begin() const { return components_.begin(); }
    auto end() const { return components_.end(); }

private:
    std::vector<T*> components_;
    std::vector<TPin> pins_;
};

/// The part of `TWeakPtr` that does not depend on the component's class.
class RYX_API TWeakLink {
public:
    TWeakLink(const TWeakLink&) = delete;
    TWeakLink& operator=(const TWeakLink&) = delete;

protected:
    TWeakLink() = default;
    ~TWeakLink() { Reset(nullptr); }

    TComponent* Target() const { return target_; }
    void Reset(TComponent* target);

private:
    friend class TComponent;

    TComponent* target_ = nullptr;
    TWeakLink* previous_ = nullptr;
    TWeakLink* next_ = nullptr;
};

/// A pointer to a component that becomes null when the component is freed. Where the holder must also act on that, use
/// `FreeNotification`.
template <class T>
class TWeakPtr : TWeakLink {
public:
    TWeakPtr() = default;
    TWeakPtr(T* component) { Reset(component); }
    TWeakPtr(const TWeakPtr& other) : TWeakLink() { Reset(other.Target()); }

    TWeakPtr& operator=(T* component) {
        Reset(component);
        return *this;
    }
    TWeakPtr& operator=(const TWeakPtr& other) {
        Reset(other.Target());
        return *this;
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }
};

namespace detail {

/// A handler bound to a method of a component does nothing once that component has gone.
template <std::derived_from<TComponent> Object>
class TMethodTarget<Object> {
public:
    explicit TMethodTarget(Object* object) : object_(object) {}
    Object* Get() const { return object_.Get(); }

private:
    TWeakPtr<Object> object_;
};

}  // namespace detail

}  // namespace ryx
