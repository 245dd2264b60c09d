// A rig for the trigger statements: a source of "[TOLK]" statements run
// through both passes on the small library with a row of every event and
// action kind, and the trigger lines it filed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/sections.h"
#include "library/record_store.h"
#include "library/text_helpers.h"
#include "driver/stages.h"
#include "test_support.h"

namespace tolk {
namespace testing {

// The small library with keyword 2 AND and keyword 3 OR, and rows for every
// event kind (table 12), every action kind (table 13) and object types at
// rows of 100 and above (table 15). Owners: 0 SPAIN, 1 GREECE, 2 USSR,
// 3 ENGLAND, 4 GOOD, 5 BAD.
inline std::string trigger_library() {
  std::string library = small_library_plus(3, "2=AND\n3=OR\n");
  auto add = [&library](int table, const std::string& lines) {
    size_t end = 0;
    for (int t = 1; t <= table; t++) {
      end = library.find("\n***", end);
      if (t < table) end += 4;
    }
    library.insert(end + 1, lines);
  };
  add(12,
      "3=3,MINUTES\n4=4,NUM4\n5=5,BUILT\n6=6,BUILTUNIT\n8=7,BUILTINF\n"
      "9=8,BUILTAIR\n10=11,KIND11\n12=12,NUM12\n14=13,KIND13\n");
  add(13,
      "1=1,WINNER\n2=2,REINFORCE\n3=3,FLARE\n4=6,ADDTIMER\n5=8,SPECIAL\n"
      "6=9,KIND9\n7=10,DROP\n8=11,NUM11\n10=12,NUM12\n11=13,SMALL\n"
      "13=14,TARGET\n14=15,NUM15\n15=16,KIND16\n");
  add(15, "104=100,TSLA,TESLA\n111=400,MIG,MIG\n120=200,DOG,DOG\n133=300,JEEP,JEEP\n");
  return library;
}

class TriggerRig {
 public:
  explicit TriggerRig(const std::string& library = trigger_library())
      : rig(library) {
    ctx.run.source_file = "SCEN.DEF";
    // Two team types, as if the first pass had collected them.
    ctx.names.TTNAM[0] = "T0";
    ctx.names.TTNAM[1] = "T1";
    ctx.names.NTT = 1;
  }

  // A statement line with `fields` in columns 1, 2, ...
  std::string st(const std::vector<std::string>& fields) {
    return statement_line(ctx, fields) + "\n";
  }
  // The annotation line of `message` at `column`; `suffix` lengthens the
  // message as the checks do.
  std::string note(long column, long message, const std::string& suffix = "") {
    return annotation_line(ctx, column, ctx.lib->MSG[message] + suffix) + "\n";
  }

  // Both passes over "[TOLK]" and `statements`, with the order check off
  // (so that any sequence of clauses can be compiled). Gives the new source
  // without its first line.
  std::string compile(const std::string& statements) {
    rig.folder.write("SCEN.DEF", "[TOLK]\n" + statements);
    ctx.reader.ORD = 0;
    StagePlan plan;
    plan.last = Stage::kSecondPass;
    plan.prepare_store = true;
    plan.import_map = false;
    groups = run_stages(ctx, plan);
    std::string copy = rig.folder.read("TMP2.$");
    return copy.substr(copy.find('\n') + 1);
  }

  // The lines filed in section `s`, without its empty line and header.
  std::vector<std::string> filed(long s = kTriggerSection) {
    std::vector<std::string> lines;
    std::string line;
    for (long r = ctx.lib->SBEG[s] + kSectionHeadRecords; r <= ctx.store.SPOS[s]; r++) {
      StoredRecord record = read_record(ctx, r);
      line += record.text;
      if (record.flag != ' ') continue;
      lines.push_back(trim_trailing(line));
      line.clear();
    }
    close_all_files(ctx);
    return lines;
  }

  Rig rig;
  Context& ctx = rig.ctx;
  StatementGroups groups;  // as the last compile's second pass left them
};

}  // namespace testing
}  // namespace tolk
