// dusk_make_sounds: renders every .sfx definition into a WAV file of the archive folder.
//   dusk_make_sounds <output folder> <definition.sfx>...
// Fails when a definition is faulty or when the set of files differs from the effects that
// start-up loads.

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/sound/sound_effect_id.h"
#include "tools/content/audio/pcm_wav.h"
#include "tools/content/audio/sfx/sound_definition.h"
#include "tools/content/audio/sfx/sound_synth.h"

namespace dusk {
namespace {

// Reads the file unchanged in binary mode. `out` is left alone when the file cannot be opened.
bool ReadText(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  out = text.str();
  return true;
}

// Handles the definitions one at a time and stops at the first failure, so files written before it
// stay in the output folder. Returns 2 for wrong usage and 1 for any other failure.
int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dusk_make_sounds <output folder> <definition.sfx>...\n");
    return 2;
  }
  const std::string outDir = argv[1];
  std::set<std::string> expected;
  for (const SoundEffectFile& f : kSoundEffectFiles) expected.insert(std::string(f.fileName));
  std::set<std::string> written;
  for (int i = 2; i < argc; ++i) {
    std::string text, error;
    SoundDefinition sound;
    if (!ReadText(argv[i], text)) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    if (!ParseSoundDefinition(text, argv[i], sound, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    // The order matters: a name is recorded in `written` only after it is known to be expected,
    // and a failed insert reveals a duplicate. Both are settled before rendering, so a rejected
    // definition cannot overwrite a file.
    if (!expected.count(sound.fileName) || !written.insert(sound.fileName).second) {
      std::fprintf(stderr, "%s: %s is not an effect file, or is defined twice\n", argv[i],
                   sound.fileName.c_str());
      return 1;
    }
    const std::string path = outDir + "/" + sound.fileName;
    // RenderSound produces a single channel, hence the 1.
    if (!WritePcmWav(path, FloatToPcm16(RenderSound(sound)), 1)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  // Names outside the set were refused above, so finding none missing here proves that both sets
  // are equal.
  for (const std::string& name : expected) {
    if (!written.count(name)) {
      std::fprintf(stderr, "no definition makes %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace dusk

int main(int argc, char** argv) { return dusk::Run(argc, argv); }
