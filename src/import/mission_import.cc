#include "import/mission_import.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "library/game_numbers.h"
#include "core/context.h"
#include "core/mission_names.h"
#include "core/sections.h"
#include "import/import_plan.h"
#include "import/map_file.h"
#include "import/mission_reader.h"
#include "import/source_writer.h"
#include "library/text_helpers.h"
#include "output/file_guard.h"
#include "output/listing_names.h"
#include "platform/failure.h"
#include "platform/paths.h"

namespace tolk {

namespace {

// The mission's name, by the compiler's rule: the file's name up to its
// first ".".
std::string base_name(const std::string& mission) { return mission_name(mission); }

// The mission file's folder, ending in its separator (empty for the current
// folder).
std::string folder_of(const std::string& mission) {
  return mission.substr(0, name_start(mission));
}

// The section of TUTORIAL.INI that the game reads its texts from.
inline const char kTutorialSection[] = "Tutorial";
inline const char kTutorialFile[] = "TUTORIAL.INI";
inline const char kListingExtension[] = ".XRF";

// The text of the file `name`: nullopt when it is not there and need not
// be (`required` off); a failure of the file system is fatal, and so is a
// file that is required and not there.
std::optional<std::string> read_text(Context& ctx, const std::string& name, bool required) {
  std::unique_ptr<TextReader> file =
      required ? ctx.files.open_read(name) : ctx.files.try_open_read(name);
  if (!file) return std::nullopt;
  std::string text;
  while (file->has_line()) text += file->next_line() + "\n";
  return text;
}

// The texts of "[Tutorial]" by number, as the game reads them: keys in
// plain decimal, the first line of a number.
std::map<long, std::string> tutorial_texts(const std::string& text) {
  std::map<long, std::string> texts;
  GameIni ini = parse_game_ini(text);
  const GameIniSection* section = ini.find(kTutorialSection);
  if (!section) return texts;
  for (const GameIniEntry& entry : section->entries)
    if (plain_number(entry.key) && entry.key[0] != '-')
      texts.emplace(game_atoi(entry.key), entry.value);
  return texts;
}

// `folder` ending in a separator (empty for the current folder).
std::string folder_prefix(const std::string& folder) {
  return folder.empty() ? folder : with_separator(folder);
}

}  // namespace

std::string import_listing_name(const ImportSettings& settings) {
  if (!settings.listing.empty()) return settings.listing;
  return folder_of(settings.mission) + base_name(settings.mission) + kListingExtension;
}

std::string import_texts_name(const ImportSettings& settings) {
  if (!settings.texts.empty()) return settings.texts;
  return folder_of(settings.mission) + kTutorialFile;
}

std::string imported_source_name(const ImportSettings& settings) {
  return folder_prefix(settings.out_folder) + base_name(settings.mission) + ".DEF";
}

std::string imported_map_name(const ImportSettings& settings) {
  return folder_prefix(settings.out_folder) + base_name(settings.mission) + ".MPR";
}


ImportResult import_mission(Context& ctx, const ImportSettings& settings) {
  Mission mission{read_game_ini(ctx.files, settings.mission)};
  ImportSources sources;
  std::optional<std::string> listing_text =
      read_text(ctx, import_listing_name(settings), !settings.listing.empty());
  ListingNames listing = parse_listing_names(listing_text ? *listing_text : std::string());
  if (listing_text) sources.listing = &listing;
  std::optional<std::string> texts =
      read_text(ctx, import_texts_name(settings), !settings.texts.empty());
  if (texts) sources.texts = tutorial_texts(*texts);
  ImportPlan plan = plan_units(ctx, mission, mission.lines(ctx, kTriggerSection),
                               mission.lines(ctx, kTeamTypeSection, ",:"), sources);

  SourceBuilder source(ctx, settings.mission);
  std::string name = base_name(settings.mission);
  source.comment(name + ".DEF: the source of the mission file " + settings.mission +
                 ", made by tolk import");
  for (const std::string& raw : mission.ini.preamble)
    if (!trim(raw).empty()) source.comment(raw);
  write_passed_sections(ctx, mission, source);
  write_statements(ctx, plan, source);

  ImportResult result;
  result.source = source.lines;
  result.map = map_file_lines(ctx, mission,
                              name + ".MPR: the map of the mission file " + settings.mission +
                                  ", made by tolk import");
  std::vector<Warning> warnings = source.warnings;
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const Warning& a, const Warning& b) { return a.line < b.line; });
  for (const Warning& w : warnings) result.warnings.push_back(warning_line(settings.mission, w));
  return result;
}

namespace {

// Writes `lines` beside the place of `name` (beside(name), created anew).
void write_beside(Context& ctx, const std::string& name, const std::vector<std::string>& lines) {
  std::unique_ptr<TextWriter> file = ctx.files.create_new(beside(name));
  for (const std::string& line : lines) file->write_line(line);
  file->close();
}

// The source and the map written beside their places, then renamed into
// them: a failure leaves no file of the import behind (a new source is
// taken back when the map cannot follow it).
void write_import(Context& ctx, const std::string& source, const std::string& map,
                  const ImportResult& result) {
  bool source_existed = ctx.files.exists(source);
  bool source_placed = false;
  try {
    write_beside(ctx, source, result.source);
    write_beside(ctx, map, result.map);
    ctx.files.replace(beside(source), source);
    source_placed = true;
    ctx.files.replace(beside(map), map);
  } catch (...) {
    ctx.files.remove_quietly(beside(source));
    ctx.files.remove_quietly(beside(map));
    if (source_placed && !source_existed) ctx.files.remove_quietly(source);
    throw;
  }
}

// The line of the mission file's section `name` (its header), else 1.
long section_line(Context& ctx, const std::string& mission, const std::string& name) {
  if (name.empty()) return 1;
  GameIni ini = read_game_ini(ctx.files, mission);
  const GameIniSection* section = ini.find(name);
  return section ? section->line : 1;
}

}  // namespace

int run_import(Context& ctx, const ImportSettings& settings, std::ostream& err) {
  std::string problem = mission_file_name_problem(settings.mission);
  if (!problem.empty()) {
    err << "tolk: error: " << settings.mission << ": " << problem << "\n";
    return 2;
  }
  std::string source = imported_source_name(settings);
  std::string map = imported_map_name(settings);
  // Never over a file the import reads, --force or not.
  for (const std::string& name : {source, map}) {
    refuse_special_file(ctx.files, name);
    refuse_same_file(ctx.files, name,
                     {settings.mission, import_listing_name(settings),
                      import_texts_name(settings), ctx.run.library_file});
  }
  if (!settings.force) {
    for (const std::string& name : {source, map}) {
      if (!ctx.files.exists(name)) continue;
      err << "tolk: error: " << name << " exists (--force replaces it)\n";
      return 2;
    }
    // The compile of the source writes <name>.INI beside it.
    std::string compiled = folder_prefix(settings.out_folder) + base_name(settings.mission) + ".INI";
    if (same_file(ctx.files, compiled, settings.mission)) {
      err << "tolk: error: " << settings.mission << ": the compile of " << source
          << " would write its mission file " << compiled
          << " over this mission file: import into another folder (-o OUTDIR), or give "
             "--force to import here all the same\n";
      return 2;
    }
  }
  ImportResult result = import_mission(ctx, settings);
  if (settings.trial) {
    CompileRefusal refused = settings.trial(base_name(settings.mission), result);
    if (!refused.line.empty()) {
      Warning warning{section_line(ctx, settings.mission, refused.section),
                      "the compiler would refuse the source made of it: " + refused.line +
                          (refused.fix.empty() ? "" : " (" + refused.fix + ")")};
      result.warnings.push_back(warning_line(settings.mission, warning));
    }
  }
  write_import(ctx, source, map, result);
  for (const std::string& line : result.warnings) err << line << "\n";
  err << "wrote " << source << ", " << map << "\n" << std::flush;
  return result.warnings.empty() ? 0 : 1;
}

}  // namespace tolk
