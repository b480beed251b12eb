#pragma once

#include <ryx/foundation/containers/custom_container.h>
#include <ryx/foundation/storage/wave.h>

namespace ryx {

/// A sound as an item of a `TRYXWaveList`.
class RYX_API TRYXWaveListItem : public TRYXListItem {
    RYX_CLASS(TRYXWaveListItem, TRYXListItem)
    static void Describe(TClassBuilder<TRYXWaveListItem>&);

public:
    explicit TRYXWaveListItem(const TInit& init) : TRYXListItem(init) {}

    TRYXWave& Wave() { return wave_; }
    const TRYXWave& Wave() const { return wave_; }
    void SetWave(const TRYXWave& wave) { wave_.Assign(wave); }

    void Assign(const TPersistent& source) override;

    bool GetEmpty() const override { return wave_.Empty(); }
    void FreeData() override { wave_.FreeWave(); }

protected:
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) override;
    std::uint8_t WriteFlag() const override;

private:
    TRYXWave wave_;
};

/// A container of sounds.
class RYX_API TRYXWaveList : public TRYXCustomContainer {
    RYX_CLASS(TRYXWaveList, TRYXCustomContainer)
    static void Describe(TClassBuilder<TRYXWaveList>&);

public:
    explicit TRYXWaveList(const TInit& init);

    TRYXWaveListItem& Items(int index) const { return static_cast<TRYXWaveListItem&>(Inherited::Items(index)); }
};

/// Reads one sound of a wave-list file into `wave`.
RYX_API void RYXWVLGetItem(const std::string& fileName, int index, TRYXWave& wave);

}  // namespace ryx
