/*
 * Publishes the sound as the `Wave` property, so a form can store it.
 */
#include <ryx/controls/graphic/sound/wave_player.h>

namespace ryx {

void TRYXWaveComp::Describe(TClassBuilder<TRYXWaveComp>& player) {
    player.Publish("About");
    player.Property("Wave", &TRYXWaveComp::Wave, &TRYXWaveComp::SetWave);
}

}  // namespace ryx
