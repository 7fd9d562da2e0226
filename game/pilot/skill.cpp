#include "game/pilot/skill.h"

namespace dusk {

namespace {

// Reaction times of about 250 ms (novice) and 180 ms (average) at 60 frames a second; thrust
// held for 150 to 200 ms at a time, as a finger presses a button; the cursor swung half round
// the ship in about 300 ms (novice) and 200 ms (average), and kept on a target for bursts of
// half a second or so.
constexpr SkillProfile kNovice{15, 8, 12, 1, 0.35f, 3.0f, 0.8f, 0.8f, 10.0f, 36};
constexpr SkillProfile kAverage{11, 12, 8, 2, 0.15f, 1.8f, 0.5f, 0.45f, 15.0f, 30};
constexpr SkillProfile kExpert{0, 18, 3, 5, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0};

}  // namespace

const SkillProfile& ProfileOf(PilotSkill skill) {
  switch (skill) {
    case PilotSkill::kNovice: return kNovice;
    case PilotSkill::kAverage: return kAverage;
    case PilotSkill::kExpert: break;
  }
  return kExpert;
}

std::optional<PilotSkill> ParsePilotSkill(std::string_view name) {
  if (name == "novice") return PilotSkill::kNovice;
  if (name == "average") return PilotSkill::kAverage;
  if (name == "expert") return PilotSkill::kExpert;
  return std::nullopt;
}

const char* PilotSkillName(PilotSkill skill) {
  switch (skill) {
    case PilotSkill::kNovice: return "novice";
    case PilotSkill::kAverage: return "average";
    case PilotSkill::kExpert: break;
  }
  return "expert";
}

}  // namespace dusk
