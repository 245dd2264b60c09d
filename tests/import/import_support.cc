#include "import/import_support.h"

#include <sstream>

#include "core/context.h"
#include "driver/batch_run.h"
#include "import/mission_import.h"
#include "library/library_file.h"
#include "platform/memory_files.h"

namespace tolk {
namespace testing {

ImportRun import_and_compile(const std::string& library, const std::string& mission,
                             bool compile) {
  MemoryFiles files;
  files.put("TOLK.LIB", library);
  files.put("orig/GEN.INI", mission);
  ImportRun run;
  {
    std::ostringstream out, err;
    std::istringstream in;
    std::unique_ptr<Console> console = make_console(out, in, false);
    Context ctx(*console, files);
    if (!load_library(ctx)) return run;
    ImportSettings settings;
    settings.mission = "orig/GEN.INI";
    run.import_status = run_import(ctx, settings, err);
    run.warnings = err.str();
  }
  run.source = files.content("GEN.DEF");
  run.map = files.content("GEN.MPR");
  if (!compile) return run;
  BatchSettings batch;
  batch.missions = {"GEN"};
  batch.library_places = {"TOLK.LIB"};
  batch.work_folder = "work/";
  std::ostringstream out, err;
  run.compile_status = run_batch(batch, files, out, err);
  run.diagnostics = err.str();
  run.mission = files.content("GEN.INI");
  return run;
}

}  // namespace testing
}  // namespace tolk
