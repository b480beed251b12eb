#pragma once

#include <ryx/foundation/base/ryx_component.h>

#include <vector>

namespace ryx {

class TRYXBaseContainer;

/// Lets the user of a container that it does not own hear of its changes. Either side may be freed first.
class RYX_API TRYXChangeLink : public TObject {
    RYX_CLASS(TRYXChangeLink, TObject)
    static void Describe(TClassBuilder<TRYXChangeLink>&);

public:
    TRYXChangeLink() = default;
    ~TRYXChangeLink() override;

    /// The container that the link is registered with, or null.
    TRYXBaseContainer* Sender() const { return sender_; }

    /// Fires `OnChange` with the container as the sender.
    virtual void Change();

    TNotifyEvent OnChange;

    /// Fires when the container is being freed. `Sender` is null by then.
    TEvent<void()> OnSenderFreed;

private:
    friend class TRYXBaseContainer;

    TRYXBaseContainer* sender_ = nullptr;
};

/// A component whose contents several others use, each through a change link.
class RYX_API TRYXBaseContainer : public TRYXComponent {
    RYX_CLASS(TRYXBaseContainer, TRYXComponent)
    static void Describe(TClassBuilder<TRYXBaseContainer>&);

public:
    explicit TRYXBaseContainer(const TInit& init) : TRYXComponent(init) {}
    ~TRYXBaseContainer() override;

    /// A link serves one container, so this ends its earlier registration. A container that is being freed takes none.
    void RegisterChanges(TRYXChangeLink& link);
    /// Ignores a link that is not registered here.
    void UnRegisterChanges(TRYXChangeLink& link);

    /// Tells the links, oldest first, then fires `OnChange`. An update holds back the event but not the links.
    void Change() override;

protected:
    void BeforeDestruction() override;

private:
    std::vector<TRYXChangeLink*> links_;  ///< One that leaves during a walk leaves a null until the walk ends.
    int walks_ = 0;
};

}  // namespace ryx
