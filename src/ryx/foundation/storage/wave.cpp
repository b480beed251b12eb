/*
 * Holds a wave file as bytes, loads and saves it in several framings, and plays it from memory.
 * The loading methods meet in `Load`, which checks the format, and changes of content in
 * `Replace`, which stops the sound before it swaps the bytes. Playing uses a second buffer that
 * has to stay alive while the system reads from it.
 */
#include <ryx/foundation/storage/wave.h>

#include <ryx/foundation/storage/data_block.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/files.h>

namespace ryx {
namespace {

UINT PlayFlags(TRYXSndPlayMode mode) {
    // `SND_NODEFAULT` keeps Windows from playing its default sound when the data cannot be played.
    constexpr UINT kFromMemory = SND_MEMORY | SND_NODEFAULT;
    switch (mode) {
        case TRYXSndPlayMode::sdSync: return kFromMemory | SND_SYNC;
        case TRYXSndPlayMode::sdLoop: return kFromMemory | SND_ASYNC | SND_LOOP;
        default: return kFromMemory | SND_ASYNC;
    }
}

}  // namespace

void TRYXWave::Describe(TClassBuilder<TRYXWave>&) {}

TRYXWave::TRYXWave(const std::string& fileName) {
    Load(ReadFileBytes(fileName));
}

TRYXWave::~TRYXWave() {
    // An asynchronous sound still reads `playing_`, so it must stop before the buffer goes.
    if (!Empty()) Stop();
}

void TRYXWave::Assign(const TPersistent& source) {
    const auto* wave = dynamic_cast<const TRYXWave*>(&source);
    if (!wave) return Inherited::Assign(source);
    if (wave == this) return;
    Stop();
    Replace(wave->data_, wave->info_);
}

void TRYXWave::FreeWave() {
    Replace({}, {});
}

void TRYXWave::Load(TBytes file) {
    if (file.empty()) return FreeWave();
    TViewStream stream(file);
    const auto info = RYXGetWaveStreamInfo(stream);
    // The check comes before `Replace`, so a file that fails it leaves the old wave in place.
    if (!info) throw EInvalidWave(ClassName() + ": " + SFOpenError.Text());
    Replace(std::move(file), *info);
}

void TRYXWave::Replace(TBytes file, const TRYXWaveInfo& info) {
    if (!Empty()) Stop();
    // The buffer may go only after the stop; the next `PlaySound` builds it again from the new
    // data.
    playing_ = TBytes();
    data_ = std::move(file);
    info_ = info;
    stored_ = !Empty();
    Change();
}

void TRYXWave::LoadFromFile(const std::string& fileName) {
    Load(ReadFileBytes(fileName));
}

void TRYXWave::SaveToFile(const std::string& fileName) const {
    SaveFileSafely(fileName, [this](TStream& file) { SaveToStream(file); });
}

void TRYXWave::LoadFromStream(TStream& stream) {
    // Takes all that is left of the stream, so nothing can follow the wave; `LoadFromStreamEx`
    // reads a length first.
    Load(stream.ReadBytes(stream.Remaining()));
}

void TRYXWave::SaveToStream(TStream& stream) const {
    stored_ = true;
    stream.WriteBytes(data_);
}

void TRYXWave::LoadFromStreamEx(TStream& stream) {
    Load(ReadDataBlock(stream, false));
}

void TRYXWave::SaveToStreamEx(TStream& stream) const {
    stored_ = true;
    WriteDataBlock(stream, data_, false);
}

void TRYXWave::LoadCompressedFromStream(TStream& stream) {
    TMemoryStream file(ReadDataBlock(stream, true));
    LoadFromStream(file);
}

void TRYXWave::SaveCompressedToStream(TStream& stream) const {
    TMemoryStream file;
    SaveToStream(file);
    WriteDataBlock(stream, file.Bytes(), true);
}

bool TRYXWave::PlaySound(TRYXSndPlayMode mode) {
    if (Empty() || !RYXMMWavePossible()) return false;
    // Built once and kept as a member, because asynchronous and looping play go on after this
    // method returns.
    if (playing_.empty()) playing_ = PlayableWave(data_);
    return !playing_.empty() && sndPlaySoundA(AsText(playing_).data(), PlayFlags(mode));
}

void TRYXWave::Stop() {
    // A null sound stops whatever the process plays this way, not just this wave.
    sndPlaySoundA(nullptr, SND_MEMORY);
}

void TRYXWave::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); }, stored_);
}

bool RYXMMWavePossible() {
    return waveOutGetNumDevs() > 0;
}

std::optional<TRYXWaveInfo> RYXGetWaveFileInfo(const std::string& fileName) {
    // A missing file gives no info instead of an error on opening.
    if (!FileExists(fileName)) return std::nullopt;
    TFileStream file(fileName, TFileMode::fmOpenRead);
    return RYXGetWaveStreamInfo(file);
}

}  // namespace ryx
