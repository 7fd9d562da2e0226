#include "game/shell/progress_save.h"

#include <cstring>

#include "shared/records/records_io.h"

namespace dusk {

bool SaveProgress(GameState& game) {
  // A records file that could not be read is never written over in the run, and a timedemo
  // never writes it at all.
  if (!game.recordsProblem.empty() || game.timedemo) return false;
  if (std::memcmp(&game.records, &game.savedRecords, sizeof(RecordsFile)) == 0) return true;
  if (game.recordsPath.empty() || !WriteRecords(game.records, game.recordsPath)) return false;
  game.savedRecords = game.records;
  return true;
}

}  // namespace dusk
