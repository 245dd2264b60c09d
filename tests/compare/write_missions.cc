// Writes generated missions to disk for tests/compare/compare_builds.sh:
//
//   tolk_write_missions LIBRARY FOLDER COUNT
//
// FOLDER/game/NNNN/ receives SCEN.DEF, SCEN.MPR and (when the mission has
// one) TUTORIAL.INI from the game checks' generator; FOLDER/import/NNNN/
// receives SCEN.INI and TUTORIAL.INI from the import's generator. Seeds 1
// to COUNT; the same arguments always write the same files.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "game/mission_generator.h"
#include "import/mission_generator.h"
#include "test_support.h"

namespace {

void make_folder(const std::string& path) { mkdir(path.c_str(), 0777); }

void write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string numbered(long n) {
  char text[24];
  std::snprintf(text, sizeof text, "%04ld", n);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tolk_write_missions LIBRARY FOLDER COUNT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream library;
  library << in.rdbuf();
  std::string folder = argv[2];
  long count = std::atol(argv[3]);
  tolk::testing::Rig rig(library.str());
  make_folder(folder);
  make_folder(folder + "/game");
  make_folder(folder + "/import");
  for (long seed = 1; seed <= count; seed++) {
    std::string game = folder + "/game/" + numbered(seed);
    make_folder(game);
    tolk::testing::GeneratedMission m =
        tolk::testing::generate_mission(static_cast<const tolk::Context&>(rig.ctx),
                                        static_cast<std::uint64_t>(seed));
    write(game + "/SCEN.DEF", m.source);
    write(game + "/SCEN.MPR", m.map);
    if (m.tutorial) write(game + "/TUTORIAL.INI", *m.tutorial);
    std::string import = folder + "/import/" + numbered(seed);
    make_folder(import);
    tolk::testing::MissionFiles files =
        tolk::testing::generate_mission(rig.ctx, static_cast<std::uint64_t>(seed));
    write(import + "/SCEN.INI", files.mission);
    write(import + "/TUTORIAL.INI", files.tutorial);
  }
  return 0;
}
