// make_stages: builds the 26 stage maps from their sources.
//   make_stages SOURCES DATA MAPS PREVIEW STAMP
// writes stageNN.map and stageNN.bmp into DATA (for the archive), the same two plus
// stageNN.map.comment into MAPS (for the map editor), an overview PNG per stage and the list
// of stages into PREVIEW/stages, and touches STAMP when everything succeeded.

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/content/stages/stage_builder.h"
#include "tools/content/stages/stage_files.h"
#include "tools/content/stages/stage_overview.h"

namespace {

constexpr int kStageCount = 26;

std::string StageName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "stage%02d", number);
  return name;
}

bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

std::string ListLine(const dusk::BuiltStage& stage, int number) {
  const dusk::StageMap& map = *stage.map;
  int targets = 0, hidden = 0;
  for (int i = 0; i < map.placementCount; ++i) {
    targets += map.placements[i].onDefeat == 3;
    hidden += map.placements[i].hiddenAtStart;
  }
  char head[160];
  std::snprintf(head, sizeof head, "%s  %-24s %3d x %3d  %-8s %3d placements (%d targets, %d hidden)\n",
                StageName(number).c_str(), stage.source.title.c_str(), map.width, map.height,
                stage.source.theme.c_str(), map.placementCount, targets, hidden);
  return head + ("           " + stage.source.idea + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // text on the overviews needs the font database
  if (argc != 6) {
    std::fprintf(stderr, "usage: make_stages SOURCES DATA MAPS PREVIEW STAMP\n");
    return 2;
  }
  std::filesystem::path sources = argv[1], data = argv[2], maps = argv[3];
  std::filesystem::path preview = std::filesystem::path(argv[4]) / "stages";
  std::filesystem::create_directories(preview);
  std::string list = "Duskrift stages: title, size, theme, placements, and the idea of each mission\n\n";
  for (int number = 1; number <= kStageCount; ++number) {
    std::string name = StageName(number), text, error;
    if (!ReadText(sources / (name + ".txt"), text)) {
      std::fprintf(stderr, "make_stages: cannot read %s.txt\n", name.c_str());
      return 1;
    }
    dusk::BuiltStage stage;
    if (!dusk::BuildStage(text, stage, error)) {
      std::fprintf(stderr, "make_stages: %s.txt: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    if (!dusk::WriteStageFiles(stage, data / (name + ".map"), false) ||
        !dusk::WriteStageFiles(stage, maps / (name + ".map"), true) ||
        !dusk::WriteStageOverviewPng(stage, number, (preview / (name + ".png")).string())) {
      std::fprintf(stderr, "make_stages: cannot write the files of %s\n", name.c_str());
      return 1;
    }
    list += ListLine(stage, number);
  }
  std::ofstream(preview / "stages.txt", std::ios::binary) << list;
  std::ofstream(argv[5]) << "stages built\n";
  return 0;
}
