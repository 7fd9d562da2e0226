#pragma once
// Cuts a track that plays its intro once and then loops without a seam.

#include <cstdint>

#include "tools/content/audio/music/score_render.h"

namespace dusk {

struct LoopedTrack {
  StereoAudio audio;
  int64_t loopStart = 0;   // first frame of the loop (LOOPSTART)
  int64_t loopLength = 0;  // frames in the loop (LOOPLENGTH)
};

// The tail to give CutSeamlessLoop: at least `minimumTail` frames, lengthened so that the
// loop start falls on the Vorbis encoder's 2,048-frame block grid, where the loop end falls
// too when the body is a whole number of blocks.
int64_t AlignedTail(int64_t bodyStart, int64_t minimumTail);

// Frames of the rendering that CutSeamlessLoop reads.
int64_t FramesNeededForLoop(int64_t bodyStart, int64_t bodyLength, int64_t tailFrames);

// The loop starts `tailFrames` into the first pass of the body, where the intro's ringing has
// died away, and is exactly one body long, so the jump back lands where the next pass would
// be. The last frames before the loop end are blended into the frames before the loop start,
// which makes the sample before the jump the true predecessor of the sample after it. After
// the loop end the file carries on with a copy of the loop start, so a decoder sees the same
// continuous sound around the loop end as the player hears.
LoopedTrack CutSeamlessLoop(const RenderedScore& rendered, int64_t tailFrames);

// Scales the track to the common music loudness (RMS) shifted by `levelDb`, never letting the
// peak pass `ceilingDb` below full scale.
void SetTrackLevel(StereoAudio& audio, double levelDb, double ceilingDb);

}  // namespace dusk
