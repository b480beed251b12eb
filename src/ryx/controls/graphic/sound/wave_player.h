#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/storage/wave.h>

namespace ryx {

/// Keeps one sound in a form file, and plays it.
class RYX_API TRYXWaveComp : public TRYXComponent {
    RYX_CLASS(TRYXWaveComp, TRYXComponent)
    static void Describe(TClassBuilder<TRYXWaveComp>&);

public:
    explicit TRYXWaveComp(const TInit& init) : TRYXComponent(init) {}

    TRYXWave& Wave() { return wave_; }
    const TRYXWave& Wave() const { return wave_; }
    void SetWave(const TRYXWave& wave) { wave_.Assign(wave); }

    /// A file that is no WAV file raises `EInvalidWave`, and the old sound stays.
    virtual void LoadFromFile(const std::string& fileName) { wave_.LoadFromFile(fileName); }
    virtual void SaveToFile(const std::string& fileName) const { wave_.SaveToFile(fileName); }

    /// False when there is nothing to play or nothing to play it on. `Play` does not wait for the end.
    bool Play() { return wave_.Play(); }
    bool PlaySound(TRYXSndPlayMode mode) { return wave_.PlaySound(mode); }

    /// Stops whichever wave the program is playing.
    static void Stop() { TRYXWave::Stop(); }

private:
    TRYXWave wave_;
};

}  // namespace ryx
