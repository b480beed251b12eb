/*
 * Checks how a wave object loads, describes, stores and plays a sound. Loading looks at the marks
 * at the start but keeps the bytes as they came, so saving gives them back even if their lengths
 * are false. Playing is stricter and works on a corrected copy or refuses. TSpeaker publishes a
 * wave as a property for the form file test, and the tests that play a sound look at the samples
 * that were played.
 */
#include <ryx/foundation/storage/wave.h>

#include "support/hex.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXChannelMode;
using enum TRYXWaveFormat;

// Offsets into a file whose format block of 16 bytes comes first. Its samples start at 44.
constexpr std::size_t kRiffLength = 4;
constexpr std::size_t kFormatLength = 16;
constexpr std::size_t kFormatTag = 20;
constexpr std::size_t kBlockAlign = 32;
constexpr std::size_t kDataLength = 40;

// Overwrites bytes in place, so the length of the file and the offsets behind the patch stay
// valid.
std::string Patched(std::string file, std::size_t offset, const std::string& bytes) {
    return file.replace(offset, bytes.size(), bytes);
}

void Load(TRYXWave& wave, const std::string& file) {
    TMemoryStream stream(file);
    wave.LoadFromStream(stream);
}

std::string Saved(const TRYXWave& wave) {
    TMemoryStream stream;
    wave.SaveToStream(stream);
    return stream.Text();
}

class TSpeaker : public TComponent {
    RYX_CLASS(TSpeaker, TComponent)
    static void Describe(TClassBuilder<TSpeaker>&);

public:
    using TComponent::TComponent;

    TRYXWave& Wave() { return wave_; }
    void SetWave(const TRYXWave& wave) { wave_.Assign(wave); }

private:
    TRYXWave wave_;
};

void TSpeaker::Describe(TClassBuilder<TSpeaker>& speaker) {
    speaker.Property("Wave", &TSpeaker::Wave, &TSpeaker::SetWave);
}

TEST(Wave, TellsWhatItsHeaderSays) {
    const std::string file =
        "RIFF" + Sized("WAVEfmt " + Sized(Hex("0100 0200 44AC0000 10B10200 0400 1000")) + "data" + Int32(0));
    const TTempFolder folder;
    TRYXWave wave(folder.Write("a.wav", file));
    EXPECT_EQ(wave.Size(), 44);
    // The first number is the RIFF length, which leaves out the 8 bytes before it: 44 - 8 = 36.
    EXPECT_EQ(wave.Info(), (TRYXWaveInfo{36, 44100, cmStereo, wfPCM, 16}));
    EXPECT_EQ(RYXGetWaveFileInfo(folder.Path("a.wav")), wave.Info());
    EXPECT_FALSE(RYXGetWaveFileInfo(folder.Path("missing.wav")));

    wave.SaveToFile(folder.Path("b.wav"));
    EXPECT_EQ(folder.Read("b.wav"), file);

    Load(wave, Patched(file, kFormatTag, Hex("0200 0600")));
    EXPECT_EQ(wave.Info(), (TRYXWaveInfo{36, 44100, cmUnknown, wfUnknown, 16}));
    // Loading nothing is no error. It leaves an empty wave whose header values are all at their
    // defaults.
    Load(wave, "");
    EXPECT_EQ(wave.Info(), TRYXWaveInfo());
}

TEST(Wave, KeepsItsSoundWhenALoadFails) {
    const std::string file = WaveFile("kept");
    TRYXWave wave;
    Load(wave, file);
    TEventLog log;
    wave.OnChange = log.Handler("change");

    // The three marks fall into "RIFF", "WAVE" and "fmt ".
    for (const std::size_t mark : {3, 8, 12}) EXPECT_THROW(Load(wave, Patched(file, mark, "X")), EInvalidWave);
    // Twenty bytes end right before the format data. The marks are right but the header is cut
    // short, which is a different exception.
    EXPECT_THROW(Load(wave, file.substr(0, 20)), EErrorCheckingWave);
    for (const int length : {-1, INT_MAX}) {
        TMemoryStream stream(Int32(length) + file);
        EXPECT_THROW(wave.LoadFromStreamEx(stream), EReadError);
    }
    // Assigning a wave to itself must keep the sound and stay silent.
    wave.Assign(wave);
    EXPECT_EQ(Saved(wave), file);
    EXPECT_EQ(log.Take(), "");

    wave.Clear();
    EXPECT_TRUE(wave.Empty());
    EXPECT_EQ(log.Take(), "change");
}

TEST(Wave, IsStoredInAFormFile) {
    const auto speaker = Create<TSpeaker>();
    EXPECT_THAT(FormText(*speaker), testing::Not(testing::HasSubstr("Wave.Data")));
    Load(speaker->Wave(), WaveFile("ding"));
    EXPECT_EQ(Saved(RoundTrip(*speaker)->Wave()), WaveFile("ding"));

    // The speaker still holds the sound, so a stored length of 0 has to clear it.
    ReadFormText("object TSpeaker Wave.Data = {00000000} end", *speaker);
    EXPECT_TRUE(speaker->Wave().Empty());
}

TEST(Wave, PlaysOnlyWhatItHolds) {
    // Both lengths claim far more than the 8 bytes of samples that are there.
    const std::string lying =
        Patched(Patched(WaveFile("a sound."), kRiffLength, Int32(INT_MAX)), kDataLength, Int32(1 << 30));
    TRYXWave wave;
    EXPECT_FALSE(wave.Play());
    Load(wave, lying);

    ForgetPlayedSamples();
    EXPECT_TRUE(wave.PlaySound(TRYXSndPlayMode::sdSync));
    EXPECT_THAT(PlayedSamples(), testing::HasSubstr("a sound."));
    // The corrected lengths go only to the player. The wave itself still has the bytes that were
    // loaded.
    EXPECT_EQ(Saved(wave), lying);
    EXPECT_EQ(AsText(PlayableWave(AsBytes(lying))), WaveFile("a sound."));
}

TEST(Wave, LoopsUntilItIsFreed) {
    // The first and the last "again" differ only if there are at least two. With none, both
    // searches give npos and the result is false.
    const auto repeated = [] {
        const std::string played = PlayedSamples();
        return played.find("again") != played.rfind("again");
    };
    ForgetPlayedSamples();
    {
        TRYXWave wave;
        Load(wave, WaveFile("again" + std::string(395, '\x80')));
        ASSERT_TRUE(wave.PlaySound(TRYXSndPlayMode::sdLoop));
        EXPECT_TRUE(PumpUntil(repeated));
    }
    // SND_NOSTOP makes the call fail while another sound is playing, so success shows that the
    // loop has ended.
    EXPECT_TRUE(sndPlaySoundA(WaveFile("next").data(), SND_MEMORY | SND_NOSTOP | SND_NODEFAULT));
}

TEST(Wave, AFormatThatWouldMisleadThePlayerIsNotPlayed) {
    const std::string file = WaveFile("samples.");
    // All of these load, and only playing refuses them. In the last one the format block has 18
    // bytes and ends with a count of 255 extra bytes that are not there.
    const std::string cases[] = {
        Patched(file, kFormatLength, Int32(INT_MAX)),
        Patched(file, kBlockAlign, Hex("0000")),
        Patched(file, kFormatTag, Hex("0200")),
        "RIFF" + Sized("WAVEfmt " + Sized(Hex("0200") + file.substr(22, 14) + Hex("FF00")) + "data" + Sized("ab")),
    };
    for (const std::string& damaged : cases) {
        TRYXWave wave;
        Load(wave, damaged);
        EXPECT_FALSE(wave.Play());
    }
}

}  // namespace
}  // namespace ryx::test
