#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/storage/wave_format.h>
#include <ryx/platform/runtime/win32.h>

#include <optional>
#include <string>

namespace ryx {

/// Whether playing waits for the end of the sound, returns at once, or repeats until `Stop`.
RYX_ENUM(TRYXSndPlayMode, sdSync, sdAsync, sdLoop);

/// One sound, held as the bytes of a WAV file. A form file stores it as the raw property "Data".
///
/// Loading raises `EInvalidWave`, `EErrorCheckingWave` or `EReadError` for bad data, and then keeps the old sound.
class RYX_API TRYXWave : public TRYXObject {
    RYX_CLASS(TRYXWave, TRYXObject)
    static void Describe(TClassBuilder<TRYXWave>&);

public:
    TRYXWave() = default;
    explicit TRYXWave(const std::string& fileName);
    ~TRYXWave() override;

    void Assign(const TPersistent& source) override;

    /// Both empty the wave.
    void FreeWave();
    void Clear() { FreeWave(); }

    bool Empty() const { return data_.empty(); }
    int Size() const { return static_cast<int>(data_.size()); }

    /// All zero for an empty wave.
    const TRYXWaveInfo& Info() const { return info_; }
    int SampleRate() const { return info_.SampleRate; }
    TRYXChannelMode ChannelMode() const { return info_.ChannelMode; }
    TRYXWaveFormat Format() const { return info_.Format; }
    std::uint16_t Bits() const { return info_.Bits; }

    virtual void LoadFromFile(const std::string& fileName);
    virtual void SaveToFile(const std::string& fileName) const;

    /// The bare WAV file, which reaches to the end of the stream.
    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;

    /// The WAV file after its 4-byte length.
    void LoadFromStreamEx(TStream& stream);
    void SaveToStreamEx(TStream& stream) const;

    void LoadCompressedFromStream(TStream& stream);
    void SaveCompressedToStream(TStream& stream) const;

    /// False when there is nothing to play or nothing to play it on.
    bool Play() { return PlaySound(TRYXSndPlayMode::sdAsync); }
    bool PlaySound(TRYXSndPlayMode mode);

    /// Stops whichever wave the program is playing. Replacing or freeing a sound does so too.
    static void Stop();

protected:
    virtual void ReadData(TStream& stream) { LoadFromStreamEx(stream); }
    virtual void WriteData(TStream& stream) const { SaveToStreamEx(stream); }

    void DefineProperties(TFiler& filer) override;

private:
    void Load(TBytes file);
    void Replace(TBytes file, const TRYXWaveInfo& info);

    TBytes data_;
    TBytes playing_;  ///< What Windows reads while it plays.
    TRYXWaveInfo info_;
    mutable bool stored_ = false;  ///< Also set for an empty wave once it has been saved.
};

/// Whether the machine has a device to play waves on.
RYX_API bool RYXMMWavePossible();

/// As `RYXGetWaveStreamInfo`. Gives nothing for a file that does not exist.
RYX_API std::optional<TRYXWaveInfo> RYXGetWaveFileInfo(const std::string& fileName);

}  // namespace ryx
