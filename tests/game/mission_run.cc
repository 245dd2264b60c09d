/*
 * Runs the compiler on files held in memory and prepares library texts for it. The MissionRun
 * constructor stores the inputs, answers the console's questions from a string, and after the run
 * copies the counts, the transcript and the resulting files into its fields. The library helpers
 * treat the library as plain text and find a table by counting the "***" lines before it.
 */
#include "game/mission_run.h"

#include <sstream>

#include "core/context.h"
#include "driver/compiler_run.h"
#include "platform/console.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace testing {

std::string shipped_library() { return source_tree_file("lib/TOLK.LIB"); }

std::string quick_shipped_library() {
  std::string lib = shipped_library();
  lib = with_library_line(lib, 2, 0, "0=,300");
  lib = with_library_line(lib, 2, 26, "26=[CellTriggers],1000");
  lib = with_library_line(lib, 2, 27, "27=[MapPack],100");
  lib = with_library_line(lib, 2, 33, "33=[Base],300");
  lib = with_library_line(lib, 2, 34, "34=[OverlayPack],100");
  return lib;
}

std::string without_game_checks(const std::string& library) {
  size_t at = 0;
  // Adding 4 steps over the newline and the asterisks, so the next search finds the next separator
  // and the cut keeps the sixteenth.
  for (int table = 1; table <= 16; table++) at = library.find("\n***", at) + 4;
  return library.substr(0, at) + "\n";
}

std::string with_library_line(const std::string& library, int table,
                              long index, const std::string& line) {
  size_t at = 0;
  for (int t = 1; t < table; t++) at = library.find("\n***", at) + 4;
  // The leading newline stops index 2 from matching inside "12=". Adding 1 to the hit keeps that
  // newline in place.
  std::string key = "\n" + std::to_string(index) + "=";
  size_t start = library.find(key, at) + 1;
  size_t end = library.find('\n', start);
  return library.substr(0, start) + line + library.substr(end);
}

MissionRun::MissionRun(const std::string& library, const std::string& source,
                       const std::string& map,
                       const std::optional<std::string>& tutorial) {
  MemoryFiles files;
  files.put("TOLK.LIB", library);
  files.put("m/SCEN.DEF", source);
  files.put("m/SCEN.MPR", map);
  if (tutorial) files.put("m/TUTORIAL.INI", *tutorial);
  std::ostringstream out;
  std::istringstream in("m\nSCEN\n");
  std::unique_ptr<Console> console = make_console(out, in, false);
  Context ctx(*console, files);
  status = run_compiler(ctx);
  errors = ctx.diag.NERR;
  warnings = ctx.diag.NWARN;
  transcript = out.str();
  new_source = files.content("m/SCEN.DEF");
  mission = files.content("m/SCEN.INI");
  listing = files.content("m/SCEN.XRF");
  texts = files.content("m/TUTORIAL.INI");
}

bool MissionRun::no_errors() const {
  return transcript.find("\nNo errors.  Mission file ") != std::string::npos;
}

}  // namespace testing
}  // namespace tolk
