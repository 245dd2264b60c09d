// tolk import: a mission file of the game turned into a TOLK source
// <name>.DEF and its map <name>.MPR that compile into the same mission.
// The source holds the mission's sections that the compiler does not build
// as they stand, then the compiler's section with, in this order: the
// waypoints; the objects and the base list that carry no trigger; each
// trigger (its chain joined) followed by the objects, team types and cell
// trigger areas that carry it; the team types that carry none.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tolk {

class Files;
struct Context;

// What an import makes: the lines of the source and of the map, and the
// warnings as standard error shows them.
struct ImportResult {
  std::vector<std::string> source;
  std::vector<std::string> map;
  std::vector<std::string> warnings;
};

// Why the compile of an imported source and map would end in its fatal
// report: its line (behind "tolk: error: "), the mission's section that it
// concerns ("" when none is known) and what mends it; an empty `line` when
// the compile would go through.
struct CompileRefusal {
  std::string line;
  std::string section;
  std::string fix;
};

// The compile of what an import made, tried by the caller that knows the
// compiler (the command line): the source and the map as `result` holds
// them, under the mission's name `name`.
using CompileTrial =
    std::function<CompileRefusal(const std::string& name, const ImportResult& result)>;

struct ImportSettings {
  std::string mission;     // the mission file, as given
  std::string out_folder;  // where the source and the map go ("" here)
  bool force = false;      // replace a source or map that exists; import
                           // where the compile would replace the mission file
  // The listing whose names the source takes and the TUTORIAL.INI whose
  // texts it takes back; when empty, <name>.XRF and TUTORIAL.INI beside
  // the mission file, each when it is there. A file named here must be
  // there (a failure to read it is fatal).
  std::string listing;
  std::string texts;
  CompileTrial trial;      // when set, a refusal of the compile is a warning
};

// The import of the mission file `settings.mission` read on `ctx.files`
// with the library loaded into `ctx`. Failures of the files are fatal.
ImportResult import_mission(Context& ctx, const ImportSettings& settings);

// The listing and the TUTORIAL.INI that the import of `settings` reads.
std::string import_listing_name(const ImportSettings& settings);
std::string import_texts_name(const ImportSettings& settings);

// The names of the source and the map that the import of `settings` writes.
std::string imported_source_name(const ImportSettings& settings);
std::string imported_map_name(const ImportSettings& settings);

// The whole import: reads the mission, writes the source and the map
// beside their places and renames them into them, shows the warnings on
// `err` and then "wrote SOURCE, MAP"; gives 0 when everything was
// expressed, 1 when some lines were not (or the compile would refuse what
// was made: settings.trial), 2 when nothing was written: the mission file's
// name is none the compiler reads as this mission
// (mission_file_name_problem), the source or the map exists and
// `settings.force` is off, or the compile of the source would write its
// mission file over the mission file imported and `settings.force` is off
// (one "tolk: error: ..." line each). The library must be loaded into
// `ctx`; a failure of the files is fatal (a FatalError with its path
// naming the file), and so is a source or map that would be one of the
// files the import reads (the mission file, the listing, TUTORIAL.INI, the
// library; compared as files) or that is a device or a FIFO; either way no
// file of the import is left behind.
int run_import(Context& ctx, const ImportSettings& settings, std::ostream& err);

}  // namespace tolk
