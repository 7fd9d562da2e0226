#pragma once
// How well the autopilot flies. The expert is the pilot the campaign check has always used:
// it sees everything at once and aims perfectly. The novice and the average pilot fly with a
// person's limits: they react late, aim with an error that grows with the target's speed and
// distance, look a shorter way ahead, thrust in bursts, now and then miss a threat, and move
// one cursor at a hand's speed between aiming and steering.

#include <cstdint>
#include <optional>
#include <string_view>

namespace dusk {

enum class PilotSkill { kNovice, kAverage, kExpert };

struct SkillProfile {
  int32_t reactionFrames;      // frames before a new threat or target is acted on
  int32_t flightHorizon;       // frames each flight candidate is flown ahead
  int32_t flightReplanFrames;  // frames a thrust decision is held (a burst)
  int32_t dodgeChecks;         // candidates checked against the whole mission
  float missedThreatChance;    // chance a threat check is skipped (a look elsewhere)
  float aimErrorDegrees;       // aim error at rest and close by (one standard deviation)
  float aimErrorPerSpeed;      // more per pixel/frame of the target's speed
  float aimErrorPerDistance;   // more per 100 pixels of distance
  float handTurnDegrees;       // how far the hand swings the cursor round the ship per frame
                               // (0: the expert's cursor is wherever it is wanted)
  int32_t aimBurstFrames;      // frames the cursor stays on a target before flying again
};

const SkillProfile& ProfileOf(PilotSkill skill);

// "novice", "average", "expert"; nullopt for anything else.
std::optional<PilotSkill> ParsePilotSkill(std::string_view name);
const char* PilotSkillName(PilotSkill skill);

}  // namespace dusk
