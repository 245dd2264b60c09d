// A mission compiled through both passes and the final pass on a rig, for
// the tests of the statement compilers: the rewritten source, the mission
// file and the lines of one of its sections.
#pragma once

#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "driver/stages.h"
#include "output/mission_file.h"
#include "test_support.h"

namespace tolk {
namespace testing {

// The library of the end-to-end cases: the small library's tables with
// statement-order states that end a team type's group after its steps.
inline std::string group_library() {
  return source_tree_file("tests/e2e/TOLK.LIB");
}

// The group library with `lines` added at the end of table `table`.
inline std::string group_library_plus(int table, const std::string& lines) {
  return library_plus(group_library(), table, lines);
}

class CompiledMission {
 public:
  explicit CompiledMission(const std::string& library = group_library())
      : rig(library) {
    ctx.run.source_file = "SCEN.DEF";
    ctx.run.mission_file = "SCEN.INI";
  }

  // A statement line with `fields` in columns 1, 2, ... and its line end.
  std::string st(const std::vector<std::string>& fields) const {
    return statement_line(ctx, fields) + "\n";
  }
  // The annotation line of `message` at `column`, with its line end; the
  // range or letters that a check appends to the message in `suffix`.
  std::string note(long column, long message, const std::string& suffix = "") const {
    return annotation_line(ctx, column, ctx.lib->MSG[message] + suffix) + "\n";
  }

  // Compiles the source `head` + "[TOLK]" + `statements` as a run does, up
  // to the mission file (kept also after errors). The trigger statements
  // keep the current trigger in their group; here `trigger` stands for it
  // from the start of the second pass. Gives the rewritten source after its
  // first line.
  std::string compile(const std::string& statements, long trigger = kNoTrigger) {
    rig.folder.write("SCEN.DEF", head + "[TOLK]\n" + statements);
    StagePlan plan;
    plan.prepare_store = true;
    plan.import_map = false;
    plan.texts_and_listing = false;
    plan.groups.trigger.current.set(trigger);
    run_stages(ctx, plan);
    place_mission_file(ctx, true);
    mission = rig.folder.read("SCEN.INI");
    std::string copy = rig.folder.read("TMP2.$");
    return copy.substr(head.size() + 7);  // without `head` and "[TOLK]\n"
  }

  // The lines of the mission file's section `header` (none when absent).
  std::vector<std::string> section(const std::string& header) const {
    std::vector<std::string> lines;
    size_t at = mission.find("\n" + header + "\n");
    if (at == std::string::npos) return lines;
    at += header.size() + 2;
    while (at < mission.size() && mission[at] != '\n') {
      size_t end = mission.find('\n', at);
      lines.push_back(mission.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

  Rig rig;
  Context& ctx = rig.ctx;
  std::string head;     // source lines before "[TOLK]"
  std::string mission;  // the mission file of the last compile
};

}  // namespace testing
}  // namespace tolk
