#pragma once

#include <ryx/foundation/base/paths.h>
#include <ryx/foundation/containers/change_link.h>
#include <ryx/foundation/containers/list_file.h>
#include <ryx/foundation/containers/list_item.h>

#include <string>
#include <vector>

namespace ryx {

/// Where a bitmap list finds, at run time, the bitmaps that its items lack: nowhere, in a list file, among the
/// resources of the library's module or of another, or in numbered .BMP files.
RYX_ENUM(TRYXContainerSource, sdComponent, sdFile, sdAppResource, sdLibResource, sdPath);

/// An ordered list of items of one kind, which a form file stores as its children. Whatever changes the list as a whole
/// calls `Change`. An index outside it raises `EListError`.
class RYX_API TRYXCustomContainer : public TRYXBaseContainer {
    RYX_CLASS(TRYXCustomContainer, TRYXBaseContainer)
    static void Describe(TClassBuilder<TRYXCustomContainer>&);

public:
    /// Copies the items of a container of this one's class.
    void Assign(const TPersistent& source) override;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    TRYXListItem& Items(int index) const;

    /// -1 for an item that is not in the list.
    int IndexOf(const TRYXListItem& item) const;

    /// These make an empty item. `Add` returns its index.
    int Add();
    void Insert(int index);

    /// These take an item of `ItemClass` that has an owner, which it keeps; any other raises `EListError`.
    int Add(TRYXListItem& item);
    void Insert(int index, TRYXListItem& item);

    /// Appends copies of all items of `source`.
    void AddList(const TRYXCustomContainer& source);

    /// These free the items, whoever owns them.
    void Delete(int index);
    void Clear();

    void Move(int from, int to);

    /// Fires `OnChange` with `sender`, even during an update. The change links do not hear of it.
    void Update(TObject* sender) { OnChange(sender); }

    const TClass& ItemClass() const { return itemClass_; }
    TRYXListItemClassType ItemClassType() const { return itemClassType_; }

    /// Kept for the code that makes items; the container does not apply it.
    bool DefaultCompressed() const { return defaultCompressed_; }
    void SetDefaultCompressed(bool compressed) { defaultCompressed_ = compressed; }

    /// Changing it discards the data of every item.
    TRYXContainerSource Source() const { return source_; }
    void SetSource(TRYXContainerSource source);

    /// The folder and the name under which `Source` looks.
    TRYXPathPrefix Prefix() const { return prefix_; }
    void SetPrefix(TRYXPathPrefix prefix);
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }

    /// The count and the items. Damaged data raises, and leaves the items that were read before it.
    void LoadFromStream(TStream& stream) { ReadData(stream, false); }
    void SaveToStream(TStream& stream) const { WriteData(stream, false); }

    /// A list file. One of another kind raises and changes nothing; a save that fails leaves the old file.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

protected:
    TRYXCustomContainer(const TInit& init, const TClass& itemClass, TRYXListItemClassType itemClassType);

    virtual void ReadData(TStream& stream, bool withOffsets);
    virtual void WriteData(TStream& stream, bool withOffsets) const;

    /// The part of `Assign` that is not the items. `source` is of this container's class.
    virtual void AssignSettings(const TRYXCustomContainer& source);

    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;
    TComponent* GetChildOwner() override { return this; }

private:
    TRYXListItem& MakeItem();

    const TClass& itemClass_;
    TRYXListItemClassType itemClassType_;
    std::vector<TRYXListItem*> items_;
    std::string fileName_;
    TRYXContainerSource source_ = TRYXContainerSource::sdComponent;
    TRYXPathPrefix prefix_ = TRYXPathPrefix::ppProgram;
    bool defaultCompressed_ = false;
};

}  // namespace ryx
