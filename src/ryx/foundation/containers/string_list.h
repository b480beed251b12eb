#pragma once

#include <ryx/foundation/containers/custom_container.h>
#include <ryx/platform/components/strings.h>

namespace ryx {

/// Lines of text as an item of a `TRYXStringList`.
class RYX_API TRYXStringListItem : public TRYXListItem {
    RYX_CLASS(TRYXStringListItem, TRYXListItem)
    static void Describe(TClassBuilder<TRYXStringListItem>&);

public:
    explicit TRYXStringListItem(const TInit& init) : TRYXListItem(init) {}

    TStrings& Items() { return lines_; }
    const TStrings& Items() const { return lines_; }
    void SetItems(const TStrings& lines);

    /// From a `TStrings` it takes the lines alone.
    void Assign(const TPersistent& source) override;

    bool GetEmpty() const override { return lines_.Empty(); }
    void FreeData() override { lines_.Clear(); }

protected:
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) override;
    std::uint8_t WriteFlag() const override;

private:
    TStringList lines_;
};

/// A container of texts.
class RYX_API TRYXStringList : public TRYXCustomContainer {
    RYX_CLASS(TRYXStringList, TRYXCustomContainer)
    static void Describe(TClassBuilder<TRYXStringList>&);

public:
    explicit TRYXStringList(const TInit& init);

    TRYXStringListItem& Items(int index) const { return static_cast<TRYXStringListItem&>(Inherited::Items(index)); }
};

}  // namespace ryx
