#include <ryx/controls/graphic/sound/wave_player.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;
using WavePlayer = TFormTest;

TEST_F(WavePlayer, ASoundTravelsThroughAFormFileToTheDevice) {
    const TTempFolder folder;
    const std::string file = WaveFile("ding and dong");
    auto& player = Make<TRYXWaveComp>();
    player.SetName("Bell");
    EXPECT_FALSE(player.Play());
    player.LoadFromFile(folder.Write("bell.wav", file));

    const auto form = Create<TForm>();
    ReadFormText(FormText(Form()), *form);
    auto& bell = form->Component<TRYXWaveComp>("Bell");
    bell.SaveToFile(folder.Path("copy.wav"));
    EXPECT_EQ(folder.Read("copy.wav"), file);

    ForgetPlayedSamples();
    EXPECT_TRUE(bell.Play());
    EXPECT_TRUE(PumpUntil([] { return PlayedSamples().find("ding and dong") != std::string::npos; }));
}

TEST_F(WavePlayer, AnAssignedSoundIsACopyThatABadFileDoesNotReplace) {
    const TTempFolder folder;
    auto& source = Make<TRYXWaveComp>();
    auto& copy = Make<TRYXWaveComp>();
    source.LoadFromFile(folder.Write("good.wav", WaveFile("the good one")));
    copy.SetWave(source.Wave());
    source.Wave().Clear();
    EXPECT_THROW(copy.LoadFromFile(folder.Write("bad.wav", std::string(100, 'x'))), EInvalidWave);

    ForgetPlayedSamples();
    EXPECT_TRUE(copy.PlaySound(TRYXSndPlayMode::sdSync));
    EXPECT_THAT(PlayedSamples(), HasSubstr("the good one"));
}

TEST_F(WavePlayer, StopEndsALoop) {
    const TTempFolder folder;
    const auto deviceIsFree = [] {
        return sndPlaySoundA(WaveFile("next").data(), SND_MEMORY | SND_NOSTOP | SND_NODEFAULT) != FALSE;
    };
    auto& player = Make<TRYXWaveComp>();
    player.LoadFromFile(folder.Write("hum.wav", WaveFile(std::string(400, 'm'))));
    ASSERT_TRUE(player.PlaySound(TRYXSndPlayMode::sdLoop));
    EXPECT_FALSE(deviceIsFree());
    TRYXWaveComp::Stop();
    EXPECT_TRUE(deviceIsFree());
}

}  // namespace
}  // namespace ryx::test
