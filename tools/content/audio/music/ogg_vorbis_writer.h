#pragma once
// Encodes stereo music as an Ogg Vorbis file with comment tags.

#include <string>
#include <utility>
#include <vector>

#include "tools/content/audio/music/score_render.h"

namespace dusk {

// Encodes at 44,100 Hz, two channels, variable bit rate of the given quality (0..1). The
// stream's serial number is fixed by the caller so that the same music gives the same bytes.
// Tags are written as "NAME=value" comments. False when the file cannot be written.
bool WriteOggVorbis(const std::string& path, const StereoAudio& audio, float quality, int serial,
                    const std::vector<std::pair<std::string, std::string>>& tags,
                    std::string& error);

}  // namespace dusk
