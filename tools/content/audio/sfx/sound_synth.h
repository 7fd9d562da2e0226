#pragma once
// Renders a sound definition into mono float samples at 44,100 Hz.

#include <vector>

#include "tools/content/audio/sfx/sound_definition.h"

namespace dusk {

// Mixes the layers, applies drive and echo, normalises the peak to the definition's level and
// fades the first and last milliseconds so the sound starts and ends on silence.
std::vector<float> RenderSound(const SoundDefinition& sound);

}  // namespace dusk
