#pragma once

#include <ryx/platform/components/persistent.h>

#include <memory>
#include <string>
#include <vector>

namespace ryx {

class TCollection;

/// One entry of a `TCollection`, which makes and owns it. A derived class needs a default constructor.
class RYX_API TCollectionItem : public TPersistent {
    RYX_CLASS(TCollectionItem, TPersistent)
    static void Describe(TClassBuilder<TCollectionItem>&);

public:
    /// Null in the constructor and in the destructor.
    TCollection* Collection() const { return collection_; }

    /// The item's place in its collection; -1 without one. Setting it moves the item.
    int Index() const;
    virtual void SetIndex(int index);

    /// What a designer lists the item as: here, the name of its class. Setting it only reports a change.
    virtual std::string DisplayName() const { return ClassName(); }
    virtual void SetDisplayName(const std::string& name);

    /// Takes the item out of its collection and destroys it.
    void Free();

protected:
    /// The second step of construction: `Collection` holds, and its `Update` comes afterwards. If it throws, the item
    /// is destroyed.
    virtual void AfterConstruction() {}

    /// The first step of destruction, with the item still in its collection. It is left out when the item goes because
    /// the collection itself is being destroyed.
    virtual void BeforeDestruction() {}

    /// Has the collection updated for this item or, with `allItems`, as a whole.
    void Changed(bool allItems);

private:
    friend class TCollection;
    friend class TComponentReference;

    TCollection* collection_ = nullptr;
    std::shared_ptr<TCollectionItem*> self_;  ///< Made for those who must notice that the item has gone.
    bool leaving_ = false;
};

/// An ordered list of items of one class, which form files store as a property.
class RYX_API TCollection : public TPersistent {
    RYX_CLASS(TCollection, TPersistent)
    static void Describe(TClassBuilder<TCollection>&);

public:
    /// Walks the items as references to `Item`.
    template <class Item>
    class TIterator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        TIterator() = default;
        explicit TIterator(const std::unique_ptr<TCollectionItem>* place) : place_(place) {}

        Item& operator*() const { return static_cast<Item&>(**place_); }
        TIterator& operator++() {
            ++place_;
            return *this;
        }
        TIterator operator++(int) { return TIterator(place_++); }
        bool operator==(const TIterator&) const = default;

    private:
        const std::unique_ptr<TCollectionItem>* place_ = nullptr;
    };

    /// `owner` is the object that publishes the collection.
    explicit TCollection(const TClass& itemClass, TPersistent* owner = nullptr);
    ~TCollection() override;

    const TClass& ItemClass() const { return itemClass_; }
    virtual TPersistent* GetOwner() const { return owner_; }

    int Count() const { return static_cast<int>(items_.size()); }

    /// An index that names no item raises `EListError`.
    TCollectionItem& Item(int index) const;
    TIterator<TCollectionItem> begin() const { return TIterator<TCollectionItem>(items_.data()); }
    TIterator<TCollectionItem> end() const { return TIterator<TCollectionItem>(items_.data() + items_.size()); }

    TCollectionItem& Add();
    void Delete(int index);
    void Clear();

    /// Replaces the items by copies of those of another collection.
    void Assign(const TPersistent& source) override;

    /// Holds back `Update` until the last `EndUpdate`, which updates the whole collection.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    /// Runs `change` between `BeginUpdate` and `EndUpdate`, also if it throws.
    void Batch(const std::function<void()>& change);

protected:
    /// Tells that `item` has changed or, for null, that any may have been changed, added, deleted or moved.
    virtual void Update(TCollectionItem* item);

    /// Updates the whole collection, unless updates are held back.
    void Changed();

    template <class Item>
    TIterator<Item> IteratorAt(int index) const {
        return TIterator<Item>(items_.data() + index);
    }

private:
    friend class TCollectionItem;

    void Remove(TCollectionItem& item);

    const TClass& itemClass_;
    TPersistent* owner_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int updateCount_ = 0;
};

/// A collection that hands out its items as `T`. A class derived from it says `RYX_CLASS(TSections, TCollection)`.
template <std::derived_from<TCollectionItem> T>
class TCollectionOf : public TCollection {
public:
    explicit TCollectionOf(TPersistent* owner = nullptr) : TCollection(T::Class(), owner) {}

    T& Add() { return static_cast<T&>(TCollection::Add()); }
    T& Item(int index) const { return static_cast<T&>(TCollection::Item(index)); }
    T& operator[](int index) const { return Item(index); }
    TIterator<T> begin() const { return IteratorAt<T>(0); }
    TIterator<T> end() const { return IteratorAt<T>(Count()); }
};

}  // namespace ryx
