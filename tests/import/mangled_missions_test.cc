// Mission files with damage of every kind (characters dropped, doubled or
// changed in the generated missions): the import never fails on them, and
// the compiler refuses none of the statements it writes, whatever it had to
// leave out. Such a mission is no longer one that the game loads as
// written (a [Basic] without its layout, a house the game does not have, a
// cell off the map, a number outside the game's range), and the game's
// checks of the shipped library rightly report that about the source: so
// the sources are compiled with the whole library, game's checks and all,
// and every error must be one of those checks (messages 29 to 48 and 59 to
// 61), never a diagnostic of the statements themselves. A frame mangled off the map is
// the one fatal report allowed: the compiler refuses such a map whole.
#include <gtest/gtest.h>

#include "core/context.h"
#include "core/messages.h"
#include "import/import_support.h"
#include "import/mission_generator.h"
#include "test_support.h"

namespace tolk {
namespace {

// `text` with about one character in `rate` dropped, doubled or replaced by
// one of a few that matter to the reader (digits, "-", ",", ":", "=", ";").
std::string mangled(const std::string& text, uint64_t seed, uint64_t rate) {
  const char kCharacters[] = "0123456789-,:=;[] x";
  std::string out;
  uint64_t state = seed * 6364136223846793005ull + 1442695040888963407ull;
  for (char c : text) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    uint64_t roll = (state >> 33) % (rate * 3);
    if (roll == 0) continue;
    if (roll == 1) out += c;
    if (roll == 2) {
      out += kCharacters[(state >> 20) % (sizeof kCharacters - 1)];
      continue;
    }
    out += c;
  }
  return out;
}

// Whether `error` is a message of the game's checks of `ctx`'s library
// (with the range or the map's line that some of them append), or the cut
// of a passed-through line.
bool game_check_message(const Context& ctx, const std::string& error) {
  // A passed-through line that the mangling made longer than the record
  // store keeps is reported as cut, beside the game's own limit.
  if (error == ctx.lib->MSG[kMsgLineCut]) return true;
  // (Not the warnings 49 to 57, nor 58: the import names no cell that lies
  // elsewhere.)
  for (long n = kMsgGameLineTooLong; n <= kMsgGameMovie; n++) {
    if (n > kMsgGameFrameBorder && n <= kMsgGameNamedCellElsewhere) continue;
    const std::string& message = ctx.lib->MSG[n];
    if (error == message || error.rfind(message + " ", 0) == 0) return true;
  }
  return false;
}

TEST(MangledMissions, TheCompilerRefusesNoStatementOfTheSource) {
  std::string library = testing::source_tree_file("lib/TOLK.LIB");
  testing::Rig rig(library);
  for (uint64_t seed = 1; seed <= 60; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::MissionFiles files = testing::generate_mission(rig.ctx, seed);
    std::string mission = mangled(files.mission, seed, 20);
    testing::ImportRun run = testing::import_and_compile(library, mission, files.tutorial);
    ASSERT_NE(run.import_status, 2) << run.warnings;
    // A frame mangled off the 128 by 128 map ends the compile by design
    // (the named positions would give cells that are none); nothing else may.
    if (run.compile_status == 2 && run.diagnostics.find("of the map\n") != std::string::npos &&
        run.diagnostics.find(": the frame ") != std::string::npos)
      continue;
    ASSERT_NE(run.compile_status, 2) << run.diagnostics;
    for (const std::string& error : testing::error_messages(run.diagnostics))
      ASSERT_TRUE(game_check_message(rig.ctx, error))
          << error << "\n" << run.diagnostics << "\n" << run.source << "\nmission:\n" << mission;
  }
}

}  // namespace
}  // namespace tolk
