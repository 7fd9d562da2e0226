#pragma once
// A stage as written in its readable source file: a few header lines, a terrain grid and a
// list of placements. The grid language and the placement syntax are described in
// tools/content/README.md; ParseStageSource turns the text into this record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// What the defeat of a placement's enemy does (stored as its defeat code).
enum class DefeatAction {
  Vanish,    // code 0
  Drop,      // code 1: the called placement appears where this enemy died
  Spawn,     // code 2: the called placement appears at its own cell
  Target,    // code 3: a mission-clear target
  Penalty,   // code 4
  GameOver,  // code 9
  Delayed,   // codes 10..409: the called placement appears at its own cell after a delay
};

// Which surface a placement sits on. Auto: ground bodies stand on the floor, the rest
// stays where the marker is.
enum class Anchor { Auto, Floor, Ceiling, LeftWall, RightWall, Air };

struct PlacementSpec {
  int line = 0;              // source line, for error messages
  char marker = 0;           // grid marker letter, or 0 when x, y are given
  int x = -1, y = -1;        // explicit cell (scaled map cells)
  std::vector<int> parts;    // part rows
  DefeatAction action = DefeatAction::Vanish;
  int delayHalfSeconds = 0;  // for Delayed: 0..399
  std::string calls;         // label of the placement that Drop, Spawn and Delayed bring in
  std::vector<int> carry;    // parts of a hidden placement dropped where this one dies
  bool hidden = false;
  std::string label;
  Anchor anchor = Anchor::Auto;
  std::string comment;       // UTF-8; written to the comment file
};

struct StageSource {
  std::string title;
  std::string idea;
  std::string theme = "rock";     // theme of '#' cells
  std::string altTheme = "metal"; // theme of '%' cells
  int scale = 1;                  // map cells per grid character (both axes)
  std::uint32_t seed = 1;         // seed of the generated detail
  int roughness = 0;              // 0..100: how far generated edges wander from the grid
  bool autoSlopes = true;         // round outer rock corners with 45-degree slopes
  bool decorate = true;           // scatter open decoration chips along rock faces
  std::vector<std::string> grid;  // rows of equal length
  std::vector<PlacementSpec> placements;
};

// Parses a stage source; on failure returns false and puts "line N: what" into error.
bool ParseStageSource(std::string_view text, StageSource& out, std::string& error);

}  // namespace dusk
