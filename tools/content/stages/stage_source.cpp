/*
 * Reads the text line by line with one piece of state: inside the grid or outside it. Grid lines
 * are kept as raw rows, while other lines go by their first word to ParsePlacement or ParseHeader.
 * Parsing works on string_views into the caller's text and copies only what the record keeps.
 * Errors travel through LineError, which writes the message and returns false, so each level stops
 * at the first failure. Checks here cover syntax and number ranges; theme names, markers and
 * labels are stored as text for later stages to resolve.
 */
#include "tools/content/stages/stage_source.h"

#include <charconv>
#include <cmath>

#include "tools/content/stages/part_names.h"

namespace dusk {
namespace {

// Longest delay a timed defeat code can hold: codes 10..409 are 0..399 half seconds.
constexpr int kMaxDelayHalfSeconds = 399;

// Returning false lets a parser report and leave in one statement, `return fail(...)`.
struct LineError {
  std::string& error;
  int line;
  bool operator()(std::string_view what) const {
    error = "line " + std::to_string(line) + ": " + std::string(what);
    return false;
  }
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first whitespace-separated word of s.
std::string_view NextWord(std::string_view& s) {
  // An empty or blank s yields an empty word, which callers then reject as an unknown name or
  // treat as the end.
  s = Trim(s);
  size_t end = s.find_first_of(" \t");
  std::string_view word = s.substr(0, end);
  s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  return word;
}

bool ParseInt(std::string_view s, int& value) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up, so "12x" and an empty string both fail.
  return ec == std::errc{} && ptr == s.data() + s.size();
}

bool ParseParts(std::string_view list, std::vector<int>& parts) {
  while (!list.empty()) {
    size_t plus = list.find('+');
    std::optional<int> row = PartRowByName(list.substr(0, plus));
    if (!row) return false;
    parts.push_back(*row);
    list = plus == std::string_view::npos ? std::string_view{} : list.substr(plus + 1);
  }
  // An empty list is an error: each placement, and each `carry`, needs at least one part.
  return !parts.empty();
}

bool ParseDelay(std::string_view seconds, int& halfSeconds) {
  double value = 0;
  auto [ptr, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
  if (ec != std::errc{} || ptr != seconds.data() + seconds.size()) return false;
  double half = value * 2;
  // Accepts only whole half seconds: "2.5" gives 5, "199.5" gives 399, while "0.3" gives 0.6 and
  // is refused. The floor comparison also turns away NaN, which passes both range tests.
  if (half < 0 || half > kMaxDelayHalfSeconds || std::floor(half) != half) return false;
  halfSeconds = static_cast<int>(half);
  return true;
}

bool ParseOption(std::string_view word, PlacementSpec& p, const LineError& fail) {
  // Splits at the first colon only, so "after:2.5:boss" leaves "2.5:boss" as the value for the
  // `after` branch to split again. A word without a colon has an empty value.
  size_t colon = word.find(':');
  std::string_view key = word.substr(0, colon);
  std::string_view value = colon == std::string_view::npos ? std::string_view{} : word.substr(colon + 1);
  auto setAction = [&](DefeatAction action) {
    // Vanish doubles as "none chosen yet". A second action is refused because a placement stores a
    // single defeat code and a single called index.
    if (p.action != DefeatAction::Vanish) return fail("a placement has one defeat action");
    p.action = action;
    return true;
  };
  if (key == "target") return setAction(DefeatAction::Target);
  if (key == "penalty") return setAction(DefeatAction::Penalty);
  if (key == "gameover") return setAction(DefeatAction::GameOver);
  if (key == "hidden") {
    p.hidden = true;
    return true;
  }
  if (key == "drop" || key == "spawn") {
    if (value.empty()) return fail("'" + std::string(key) + "' needs a label");
    p.calls = std::string(value);
    return setAction(key == "drop" ? DefeatAction::Drop : DefeatAction::Spawn);
  }
  if (key == "after") {
    size_t second = value.find(':');
    if (second == std::string_view::npos) return fail("'after' is after:SECONDS:LABEL");
    if (!ParseDelay(value.substr(0, second), p.delayHalfSeconds)) {
      return fail("'after' takes 0 to 199.5 seconds in half-second steps");
    }
    p.calls = std::string(value.substr(second + 1));
    if (p.calls.empty()) return fail("'after' needs a label");
    return setAction(DefeatAction::Delayed);
  }
  if (key == "carry") {
    if (!ParseParts(value, p.carry)) return fail("unknown part in 'carry'");
    // Carrying is a drop whose target has no label; it uses up the one action, so it cannot be
    // combined with `drop`, `target` or a second `carry`.
    return setAction(DefeatAction::Drop);
  }
  if (key == "label") {
    if (value.empty()) return fail("'label' needs a name");
    p.label = std::string(value);
    return true;
  }
  if (key == "on") {
    if (value == "floor") p.anchor = Anchor::Floor;
    else if (value == "ceiling") p.anchor = Anchor::Ceiling;
    else if (value == "left") p.anchor = Anchor::LeftWall;
    else if (value == "right") p.anchor = Anchor::RightWall;
    else if (value == "air") p.anchor = Anchor::Air;
    else return fail("'on' is floor, ceiling, left, right or air");
    return true;
  }
  return fail("unknown placement option '" + std::string(word) + "'");
}

bool ParsePlacement(std::string_view rest, PlacementSpec& p, const LineError& fail) {
  std::string_view where = NextWord(rest);
  // A single lowercase letter is a marker; anything else must be X,Y with both numbers zero or
  // more. Whether the cell lies inside the map is checked later, when its size is known.
  if (where.size() == 1 && where[0] >= 'a' && where[0] <= 'z') {
    p.marker = where[0];
  } else {
    size_t comma = where.find(',');
    if (comma == std::string_view::npos || !ParseInt(where.substr(0, comma), p.x) ||
        !ParseInt(where.substr(comma + 1), p.y) || p.x < 0 || p.y < 0) {
      return fail("a placement starts with a marker letter or X,Y");
    }
  }
  if (!ParseParts(NextWord(rest), p.parts)) return fail("unknown part name");
  for (;;) {
    rest = Trim(rest);
    if (rest.empty()) return true;
    if (rest.front() == '"') {
      // A comment runs to the end of the line and must close there, so options have to come before
      // it. Quotes inside it are kept as they are.
      if (rest.size() < 2 || rest.back() != '"') return fail("unterminated comment");
      p.comment = std::string(rest.substr(1, rest.size() - 2));
      return true;
    }
    if (!ParseOption(NextWord(rest), p, fail)) return false;
  }
}

bool ParseHeader(std::string_view key, std::string_view value, StageSource& out,
                 const LineError& fail) {
  // Both the parse and the inclusive range must hold; the message repeats the limits given by the
  // caller.
  auto number = [&](int& field, int low, int high) {
    if (!ParseInt(value, field) || field < low || field > high) {
      return fail("'" + std::string(key) + "' takes " + std::to_string(low) + " to " +
                  std::to_string(high));
    }
    return true;
  };
  auto flag = [&](bool& field) {
    if (value != "on" && value != "off") return fail("'" + std::string(key) + "' is on or off");
    field = value == "on";
    return true;
  };
  if (key == "title") out.title = std::string(value);
  else if (key == "idea") out.idea = std::string(value);
  else if (key == "theme") out.theme = std::string(value);
  else if (key == "alt") out.altTheme = std::string(value);
  else if (key == "scale") return number(out.scale, 1, 64);
  else if (key == "rough") return number(out.roughness, 0, 100);
  else if (key == "slopes") return flag(out.autoSlopes);
  else if (key == "decor") return flag(out.decorate);
  else if (key == "seed") {
    // Read through an int because the shared helper takes one; the lower limit of 0 makes the
    // conversion to unsigned exact.
    int seed = 0;
    if (!number(seed, 0, 1 << 30)) return false;
    out.seed = static_cast<std::uint32_t>(seed);
  } else {
    return fail("unknown key '" + std::string(key) + "'");
  }
  return true;
}

}  // namespace

bool ParseStageSource(std::string_view text, StageSource& out, std::string& error) {
  // Starts from the defaults, so nothing from an earlier parse remains and headers left out keep
  // their default values.
  out = StageSource{};
  bool inGrid = false;
  bool gridDone = false;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without a newline is handled like the others: the remaining text becomes empty
    // and the loop ends after it.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineError fail{error, lineNumber};
    // Tested before blank lines and '#' comments are skipped, because inside the grid '#' is rock
    // and a blank line is a row of its own.
    if (inGrid) {
      if (Trim(line) == "end") {
        inGrid = false;
        gridDone = true;
        continue;
      }
      // Rows are not trimmed, so spaces count toward the length; the first row sets the width for
      // the rest.
      if (!out.grid.empty() && line.size() != out.grid.front().size()) {
        return fail("grid rows must all have the same length");
      }
      out.grid.emplace_back(line);
      continue;
    }
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') continue;
    std::string_view key = NextWord(rest);
    rest = Trim(rest);
    if (key == "grid") {
      if (gridDone) return fail("a stage has one grid");
      inGrid = true;
    } else if (key == "place") {
      PlacementSpec p;
      // Kept so that errors found after parsing, such as an unknown label, can still name the
      // source line.
      p.line = lineNumber;
      if (!ParsePlacement(rest, p, fail)) return false;
      out.placements.push_back(std::move(p));
    } else if (!ParseHeader(key, rest, out, fail)) {
      return false;
    }
  }
  // Faults of the whole text are reported at the last line read.
  LineError fail{error, lineNumber};
  if (inGrid) return fail("the grid has no 'end'");
  if (out.grid.empty() || out.grid.front().empty()) return fail("the stage has no grid");
  return true;
}

}  // namespace dusk
