// Mission files with damage of every kind (characters dropped, doubled or
// changed in the generated missions): the import never fails on them, and
// the source it writes always compiles without errors, whatever it had to
// leave out.
#include <gtest/gtest.h>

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

TEST(MangledMissions, TheSourceAlwaysCompilesWithoutErrors) {
  std::string library = testing::source_tree_file("lib/TOLK.LIB");
  testing::Rig rig(library);
  for (uint64_t seed = 1; seed <= 60; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::string mission = mangled(testing::generate_mission(rig.ctx, seed), seed, 20);
    testing::ImportRun run = testing::import_and_compile(library, mission);
    ASSERT_NE(run.import_status, 2) << run.warnings;
    ASSERT_EQ(run.compile_status, 0) << run.diagnostics << "\n" << run.source << "\nmission:\n"
                                     << mission;
  }
}

}  // namespace
}  // namespace tolk
