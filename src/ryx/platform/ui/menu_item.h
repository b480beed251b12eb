#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/ui/short_cut.h>

#include <string>
#include <vector>

namespace ryx {

class TMenu;

/// A line of a menu: a command, a separator, or the head of a submenu.
class RYX_API TMenuItem : public TComponent {
    RYX_CLASS(TMenuItem, TComponent)
    static void Describe(TClassBuilder<TMenuItem>&);

public:
    /// Raises `EOutOfResources` when there is no command number left.
    explicit TMenuItem(const TInit& init);
    ~TMenuItem() override;

    /// "&" marks the accelerator, and "-" alone makes a separator.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    /// Checking a radio item clears its radio siblings of the same `GroupIndex`.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radio);
    std::uint8_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(std::uint8_t group);

    /// The default item is shown in bold. A submenu has at most one.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);

    /// The topic that F1 shows while the item is highlighted. With 0 the item has its submenu head's.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    /// Becomes the application's `Hint` while the item is highlighted.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }

    /// The submenu. An item frees those in it that have an owner, and lets go of the others.
    const std::vector<TMenuItem*>& Items() const { return items_; }
    TMenuItem* Parent() const { return parent_; }
    TComponent* ParentComponent() const override;

    /// Makes an item at the end of the submenu. It belongs to this one's owner, or else to this one.
    TMenuItem& AddItem(const std::string& caption, TNotifyEvent onClick = {});

    /// Raise `EInvalidOperation` for an item that is in a menu already, or that holds this one.
    void Insert(int index, TMenuItem& item);
    void Append(TMenuItem& item) { Insert(static_cast<int>(items_.size()), item); }
    /// Takes an item out without freeing it.
    void Remove(TMenuItem& item);

    /// The item's number in `WM_COMMAND`. No other item has it, and it lies below those of the system menu.
    WORD Command() const { return command_; }

    /// The submenu as Windows knows it.
    HMENU Handle();

    /// Fires `OnClick`, unless the item is disabled.
    virtual void Click();

    /// For the head of a submenu it fires before that opens.
    TNotifyEvent OnClick;

protected:
    void BeforeDestruction() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMenu;

    void Changed();
    void ItemsChanged();
    void ClearRadioSiblings();
    void Unlink();
    void InsertEntry(HMENU menu, int position);
    void Fill();
    void RemoveEntries();

    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  ///< Only for the root of a menu.
    std::vector<TMenuItem*> items_;
    std::string caption_;
    std::string hint_;
    HMENU handle_ = nullptr;
    WORD command_;
    int helpContext_ = 0;
    TShortCut shortCut_ = scNone;
    std::uint8_t groupIndex_ = 0;
    bool checked_ = false;
    bool default_ = false;
    bool enabled_ = true;
    bool radioItem_ = false;
    bool visible_ = true;
};

}  // namespace ryx
