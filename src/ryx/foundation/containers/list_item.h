#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/storage/save_pixel_format.h>

#include <cstdint>
#include <string>

namespace ryx {

/// The colour count that `stWriteBitmap` takes for `format`.
RYX_API int RYXPixelFormatColors(TRYXSavePixelFormat format);

class TRYXCustomContainer;

/// One entry of a container. It has the same bytes in a list file as in a form file, where it is the raw property
/// "Internal"; docs/formats.md describes them.
class RYX_API TRYXListItem : public TRYXComponent {
    RYX_CLASS(TRYXListItem, TRYXComponent)
    static void Describe(TClassBuilder<TRYXListItem>&);

public:
    explicit TRYXListItem(const TInit& init) : TRYXComponent(init) {}

    /// Free text, of which a list file keeps 255 characters.
    const std::string& Description() const { return description_; }
    void SetDescription(const std::string& description) { description_ = description; }

    /// A number for the application. A bitmap list also finds a missing bitmap by it.
    std::uint16_t Ident() const { return ident_; }
    void SetIdent(std::uint16_t ident) { ident_ = ident; }

    /// Whether the data is stored compressed.
    bool Compressed() const { return compressed_; }
    void SetCompressed(bool compressed) { compressed_ = compressed; }

    /// The position in the container that owns the item, else -1.
    int GetIndex() const;

    virtual bool GetEmpty() const = 0;
    bool Empty() const { return GetEmpty(); }

    /// Discards the data, and keeps the description and the settings.
    virtual void FreeData() = 0;

    void LoadFromStream(TStream& stream) { ReadData(stream); }
    void SaveToStream(TStream& stream) { WriteData(stream); }

    /// Also fires `OnChange` of the owning container, with the item as the sender.
    void Change() override;

protected:
    /// The flag that a kind adds when its data follows the header.
    static constexpr std::uint8_t kHasData = 0x08;

    static std::uint8_t FlagOf(TRYXSavePixelFormat format);
    static TRYXSavePixelFormat PixelFormatIn(std::uint8_t flags);

    virtual void ReadData(TStream& stream) = 0;
    virtual void WriteData(TStream& stream) = 0;

    /// The first byte of the header. Each kind adds its own flags.
    virtual std::uint8_t WriteFlag() const;

    /// The header and the settings that all kinds share. `ReadStd` returns the flags.
    std::uint8_t ReadStd(TStream& stream);
    void WriteStd(TStream& stream) const;
    void AssignStd(const TRYXListItem& source);

    /// The owner, if that is a container.
    TRYXCustomContainer* Container() const;

    void ReadState(TReader& reader) override;
    void DefineProperties(TFiler& filer) override;

private:
    std::string description_;
    std::uint16_t ident_ = 0;
    bool compressed_ = false;
};

}  // namespace ryx
