/*
 * Drives a mission through the import and, on request, the compilation inside a single
 * MemoryFiles, and picks the results apart for the tests. import_and_compile puts the library and
 * the mission in place, runs the import, then runs the batch compiler on the same store, where the
 * import has left its GEN files. The other functions work on plain text: section_lines feeds
 * ordered_difference, and error_messages reduces the compiler's error lines to messages that can
 * be compared.
 */
#include "import/import_support.h"

#include <sstream>

#include "core/context.h"
#include "driver/batch_run.h"
#include "import/mission_import.h"
#include "library/game_ini.h"
#include "library/library_file.h"
#include "platform/memory_files.h"

namespace tolk {
namespace testing {

ImportRun import_and_compile(const std::string& library, const std::string& mission,
                             const std::optional<std::string>& tutorial, bool compile) {
  ImportInputs inputs;
  inputs.tutorial = tutorial;
  inputs.compile = compile;
  return import_and_compile(library, mission, inputs);
}

ImportRun import_and_compile(const std::string& library, const std::string& mission,
                             const ImportInputs& inputs) {
  const std::optional<std::string>& tutorial = inputs.tutorial;
  MemoryFiles files;
  files.put("TOLK.LIB", library);
  files.put("orig/GEN.INI", mission);
  if (inputs.listing) files.put("orig/GEN.XRF", *inputs.listing);
  if (inputs.texts) files.put("orig/TUTORIAL.INI", *inputs.texts);
  ImportRun run;
  {
    std::ostringstream out, err;
    std::istringstream in;
    std::unique_ptr<Console> console = make_console(out, in, false);
    Context ctx(*console, files);
    // A library that does not load ends the run here, with both statuses still at -1 and every
    // text empty.
    if (!load_library(ctx)) return run;
    ImportSettings settings;
    settings.mission = "orig/GEN.INI";
    run.import_status = run_import(ctx, settings, err);
    run.warnings = err.str();
  }
  run.source = files.content("GEN.DEF");
  run.map = files.content("GEN.MPR");
  if (!inputs.compile) return run;
  // The tutorial goes in only now, after the import has run, so it can affect the compilation
  // alone; texts meant for the import lie under orig/ instead.
  if (tutorial) files.put("TUTORIAL.INI", *tutorial);
  BatchSettings batch;
  batch.missions = {"GEN"};
  batch.library_places = {"TOLK.LIB"};
  batch.work_folder = "work/";
  std::ostringstream out, err;
  run.compile_status = run_batch(batch, files, out, err);
  run.diagnostics = err.str();
  run.mission = files.content("GEN.INI");
  run.listing = files.content("GEN.XRF");
  if (tutorial) run.texts = files.content("TUTORIAL.INI");
  return run;
}

std::vector<std::string> section_lines(const std::string& mission, const std::string& name,
                                       bool key) {
  std::vector<std::string> lines;
  GameIni ini = parse_game_ini(mission);
  const GameIniSection* section = ini.find(name);
  // An absent section gives no lines, just as an empty one does, so ordered_difference takes the
  // two as equal.
  if (!section) return lines;
  for (const GameIniEntry& entry : section->entries)
    lines.push_back(key ? entry.key + "=" + entry.value : entry.value);
  return lines;
}

std::string ordered_difference(const std::string& first, const std::string& second) {
  const struct {
    const char* name;
    bool key;
  } sections[] = {{"Trigs", true},     {"TeamTypes", true}, {"STRUCTURES", false},
                  {"INFANTRY", false}, {"UNITS", false},    {"SHIPS", false}};
  for (const auto& section : sections)
    if (section_lines(first, section.name, section.key) !=
        section_lines(second, section.name, section.key))
      return std::string("[") + section.name + "] differs";
  return std::string();
}

std::vector<std::string> error_messages(const std::string& diagnostics) {
  const std::string kError = ": error: ";
  std::vector<std::string> messages;
  std::istringstream lines(diagnostics);
  for (std::string line; std::getline(lines, line);) {
    size_t at = line.find(kError);
    if (at == std::string::npos) continue;
    std::string message = line.substr(at + kError.size());
    // The message number and the text read in quotes come after the
    // library's message.
    size_t number = message.rfind(" [message ");
    // The number has to go first, since the quoted text is recognised by a quote at the very end:
    // "Bad house 'X' [message 12]" becomes "Bad house 'X'" and then "Bad house".
    if (number != std::string::npos) message.erase(number);
    size_t quote = message.rfind(" '");
    // An empty message holds no " '", so the first test fails and back() is not reached.
    if (quote != std::string::npos && message.back() == '\'') message.erase(quote);
    messages.push_back(message);
  }
  return messages;
}

}  // namespace testing
}  // namespace tolk
