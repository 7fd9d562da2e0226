/*
 * Holds dusksim's usage texts and turns argv into a SimOptions. A first argument of --verify or
 * --pin hands the rest to a parser that takes only file names. Otherwise one loop reads the
 * options from left to right and checks each value by itself; which options go together is checked
 * after the loop, so their order does not matter. Those checks tell a missing option by its
 * default: mission 0, picture frame -1 or an empty path. A failure returns false with a message in
 * `error`, and `options` may then be partly filled.
 */
#include "tools/sim/sim_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/ui_language.h"
#include "shared/cli/standard_options.h"

namespace dusk {

const char* const kSimUsage =
    "usage: dusksim (--mission N | --map FILE | --replay FILE.rpf) [--difficulty D]\n"
    "               [--input FILE.rpf] [--record OUT.rpf] [--frames F] [--trace]\n"
    "               [--pilot [--skill novice|average|expert] [--seed S]]\n"
    "               [--cheats invincible,unlimited,rapid]\n"
    "               [--picture FRAME OUT.png [--ghost BEST.rpf]]\n"
    "       dusksim --verify FILE.rpf... | --pin FILE.rpf...\n"
    "       dusksim --help | --version\n"
    "       (each form also takes --lang ja|en)\n"
    "Runs one mission headless and prints a JSON summary line (and with --trace one JSON\n"
    "object per frame). --mission reads data/ in the current folder; --map plays a map file\n"
    "as a user map; --input feeds a replay's frames as live input; --replay plays a replay\n"
    "back as the game does; --pilot lets the autopilot fly (--skill: how well, expert by\n"
    "default; --seed: the draw of a human pilot's errors); --record writes the run as a\n"
    "replay file; --picture draws the mission's picture of frame FRAME (0 is the first) at\n"
    "1024 x 768 into a PNG file and stops there, with --ghost showing the ghost of another run\n"
    "of the mission as the game does; --cheats switches cheats on from the start.\n"
    "--verify plays each replay back and compares it with FILE.summary.json beside it (exit 0\n"
    "when all agree, 1 naming the first differing frame, 2 when a file cannot be read);\n"
    "--pin writes those summary files. --lang chooses the language of the messages (else the\n"
    "system locale's); the JSON lines are the same in every language.\n";

const char* const kSimUsageJapanese =
    "使い方: dusksim (--mission N | --map FILE | --replay FILE.rpf) [--difficulty D]\n"
    "                [--input FILE.rpf] [--record OUT.rpf] [--frames F] [--trace]\n"
    "                [--pilot [--skill novice|average|expert] [--seed S]]\n"
    "                [--cheats invincible,unlimited,rapid]\n"
    "                [--picture FRAME OUT.png [--ghost BEST.rpf]]\n"
    "        dusksim --verify FILE.rpf... | --pin FILE.rpf...\n"
    "        dusksim --help | --version\n"
    "        （どの形にも --lang ja|en を付けられます）\n"
    "ミッションを一つ画面なしで実行し、JSON の結果行を一行出力します（--trace ではフレームごと\n"
    "に JSON を一つ）。--mission は現在のフォルダーの data/ を読みます。--map はマップファイル\n"
    "を独自マップとして遊びます。--input はリプレイのフレームを操作として与え、--replay は\n"
    "リプレイをゲームと同じく再生します。--pilot では自動操縦が飛びます（--skill: 腕前、既定\n"
    "は expert。--seed: 人間らしい操縦ミスの乱数）。--record は実行をリプレイファイルに書き\n"
    "ます。--picture はフレーム FRAME（最初が 0）のミッション画面を 1024 x 768 の PNG に描いて\n"
    "そこで止まり、--ghost はゲームと同じく別の実行のゴーストを重ねます。--cheats はチートを\n"
    "最初から有効にします。\n"
    "--verify は各リプレイを再生し、隣の FILE.summary.json と比べます（すべて一致で終了\n"
    "コード 0、違いがあれば最初に異なるフレームを示して 1、読めないファイルがあれば 2）。\n"
    "--pin はその結果ファイルを書きます。--lang はメッセージの言語を決めます（なければ\n"
    "システムのロケールの言語）。JSON の行はどの言語でも同じです。\n";

namespace {

// Reads a decimal number from `low` to `high`, both included. `value` is written only on success.
bool ParseInteger(std::string_view text, int64_t low, int64_t high, int64_t& value) {
  if (text.empty()) return false;
  // strtoll needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would look
  // like a new one.
  errno = 0;
  const long long parsed = std::strtoll(copy.c_str(), &end, 10);
  // `end` must have reached the terminator: "12x" stops at the x and is refused.
  if (errno != 0 || end == nullptr || *end != '\0' || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// --verify and --pin take every argument after them as a replay file and nothing else.
bool ParseReplayFileAction(int argc, char** argv, SimOptions& options, std::string& error) {
  const std::string_view action = argv[1];
  // The caller lets only these two words through, so what is not --verify is --pin.
  options.action = action == "--verify" ? SimAction::kVerify : SimAction::kPin;
  for (int i = 2; i < argc; ++i) {
    // Refusing a leading "--" keeps a misplaced option such as --trace from being taken for a file
    // name.
    if (std::string_view(argv[i]).rfind("--", 0) == 0) {
      error = ChosenText(std::string(action) + " にはリプレイファイルだけを指定してください（" +
                             argv[i] + " は不可）",
                         std::string(action) + " takes only replay files, not " + argv[i]);
      return false;
    }
    options.replayFiles.push_back(argv[i]);
  }
  if (options.replayFiles.empty()) {
    error = ChosenText(std::string(action) + " にはリプレイファイルを一つ以上指定してください",
                       std::string(action) + " wants one or more replay files");
    return false;
  }
  return true;
}

// "invincible,unlimited,rapid" or any of them.
bool ParseCheats(std::string_view list, SimOptions& options) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // Without a comma `comma` is npos, and substr then takes the whole rest of the list.
    const std::string_view name = list.substr(0, comma);
    if (name == "invincible") options.invincible = true;
    else if (name == "unlimited") options.unlimited = true;
    else if (name == "rapid") options.rapidFire = true;
    else return false;
    // "invincible,rapid" leaves "rapid", and after that an empty list ends the loop. An empty list
    // or one trailing comma is therefore accepted, while an empty name before a comma is refused.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return true;
}

}  // namespace

bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error) {
  // These count only as the first argument. In the place of a later option they are refused as
  // unknown, because the table below does not hold them.
  if (argc > 1 && (std::string_view(argv[1]) == "--verify" || std::string_view(argv[1]) == "--pin"))
    return ParseReplayFileAction(argc, argv, options, error);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--trace") {
      options.trace = true;
      continue;
    }
    if (arg == "--pilot") {
      options.pilot = true;
      continue;
    }
    // Each option listed here takes the next argument as its value. A new one needs a branch below
    // as well, or its value would be read and dropped without a message.
    static constexpr std::string_view kValueOptions[] = {
        "--picture", "--mission", "--difficulty", "--frames", "--map",
        "--input",   "--replay",  "--record",     "--skill",  "--seed", "--cheats", "--ghost"};
    if (std::find(std::begin(kValueOptions), std::end(kValueOptions), arg) ==
        std::end(kValueOptions)) {
      error = UnknownArgument(arg, ChosenUiLanguage());
      return false;
    }
    if (i + 1 >= argc) {
      error = ChosenText(std::string(arg) + " の後に値がありません",
                         "missing value after " + std::string(arg));
      return false;
    }
    // Stepping `i` here keeps the loop from reading the value as an option. The value is taken
    // whatever it looks like, even when it begins with dashes.
    const std::string_view value = argv[++i];
    int64_t number = 0;
    if (arg == "--picture") {
      // This option takes two values. `i` now stands on the frame number, so one more argument
      // must follow for the file name. The upper limit stays one below the largest int64_t because
      // RunSimulationWithPicture adds 1 to the frame.
      if (!ParseInteger(value, 0, INT64_MAX - 1, number) || i + 1 >= argc) {
        error = ChosenText("--picture には 0 以上のフレーム番号と PNG ファイル名を指定してください",
                           "--picture wants a frame number of 0 or more and a PNG file name");
        return false;
      }
      options.pictureFrame = number;
      options.picturePath = argv[++i];
      continue;
    }
    if (arg == "--mission") {
      // 0 is refused because it stands for "no mission given" in the checks after the loop.
      if (!ParseInteger(value, 1, 26, number)) {
        error = ChosenText("--mission には 1 から 26 のミッション番号を指定してください",
                           "--mission wants a mission number from 1 to 26");
        return false;
      }
      options.mission = static_cast<int32_t>(number);
    } else if (arg == "--difficulty") {
      if (!ParseInteger(value, 0, 4, number)) {
        error = ChosenText("--difficulty には 0（easy）から 4（inferno）を指定してください",
                           "--difficulty wants 0 (easy) to 4 (inferno)");
        return false;
      }
      options.difficulty = static_cast<int32_t>(number);
    } else if (arg == "--skill") {
      const std::optional<PilotSkill> skill = ParsePilotSkill(value);
      if (!skill) {
        error = ChosenText("--skill には novice、average、expert のどれかを指定してください",
                           "--skill wants novice, average or expert");
        return false;
      }
      options.skill = *skill;
      options.skillGiven = true;
    } else if (arg == "--seed") {
      // The upper limit makes the cast to uint32_t below lossless.
      if (!ParseInteger(value, 0, UINT32_MAX, number)) {
        error = ChosenText("--seed には 0 から 4294967295 の数を指定してください",
                           "--seed wants a number from 0 to 4294967295");
        return false;
      }
      options.seed = static_cast<uint32_t>(number);
      // The flag is shared with --skill, so a seed without --pilot is refused by the same check.
      options.skillGiven = true;
    } else if (arg == "--frames") {
      // 0 is a real frame count here; only the default of -1 means no limit.
      if (!ParseInteger(value, 0, INT64_MAX, number)) {
        error = ChosenText("--frames には 0 以上のフレーム数を指定してください",
                           "--frames wants a frame count of 0 or more");
        return false;
      }
      options.frames = number;
    } else if (arg == "--cheats") {
      // Repeated --cheats add up, because a name only ever switches its flag on. For the other
      // options with a value the last one given wins.
      if (!ParseCheats(value, options)) {
        error = ChosenText("--cheats には invincible、unlimited、rapid の並びを指定してください",
                           "--cheats wants a list of invincible, unlimited and rapid");
        return false;
      }
    } else if (arg == "--ghost") {
      // The path options only store their text; no file is opened while the command line is
      // parsed.
      options.ghostPath = value;
    } else if (arg == "--map") {
      options.mapPath = value;
    } else if (arg == "--input") {
      options.inputPath = value;
    } else if (arg == "--replay") {
      options.replayPath = value;
    } else if (arg == "--record") {
      options.recordPath = value;
    }
  }
  // The autopilot, --input and --replay each supply the controls of the run, so this check and the
  // one for --input with --replay leave at most one of them.
  if (options.pilot && (!options.inputPath.empty() || !options.replayPath.empty())) {
    error = ChosenText("--pilot は --input や --replay と一緒には使えません",
                       "--pilot cannot be combined with --input or --replay");
    return false;
  }
  // Checked after the loop, so "--seed 5 --pilot" is as good as "--pilot --seed 5".
  if (options.skillGiven && !options.pilot) {
    error = ChosenText("--skill と --seed は --pilot と一緒に使います",
                       "--skill and --seed go with --pilot");
    return false;
  }
  if (!options.inputPath.empty() && !options.replayPath.empty()) {
    error = ChosenText("--input と --replay は一緒には使えません",
                       "--input and --replay cannot be combined");
    return false;
  }
  // Playback records nothing: the replay would not be written.
  if (!options.recordPath.empty() && !options.replayPath.empty()) {
    error = ChosenText("--record と --replay は一緒には使えません",
                       "--record and --replay cannot be combined");
    return false;
  }
  // A negative frame is the default and means that no picture was asked for.
  if (!options.ghostPath.empty() && options.pictureFrame < 0) {
    error = ChosenText("--ghost は画面に描かれます: --picture FRAME OUT.png を指定してください",
                       "--ghost is drawn into pictures: give --picture FRAME OUT.png");
    return false;
  }
  // --input does not count here: it brings only the controls, so a mission or a map must be named
  // with it. A replay is enough alone.
  if (options.mission == 0 && options.mapPath.empty() && options.replayPath.empty()) {
    error = ChosenText("--mission N、--map FILE、--replay FILE のどれかを指定してください",
                       "give --mission N, --map FILE or --replay FILE");
    return false;
  }
  if (options.mission != 0 && !options.mapPath.empty()) {
    error = ChosenText("--mission と --map は一緒には使えません",
                       "--mission and --map cannot be combined");
    return false;
  }
  return true;
}

}  // namespace dusk
