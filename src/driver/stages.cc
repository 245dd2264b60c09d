#include "driver/stages.h"

#include "core/context.h"
#include "library/map_import.h"
#include "library/record_store.h"
#include "output/listing.h"
#include "output/mission_file.h"
#include "output/texts_file.h"
#include "platform/failure.h"
#include "source/filed_groups.h"
#include "source/first_pass.h"
#include "source/second_pass.h"

namespace tolk {

namespace {

void tell(const StagePlan& plan, const char* text) {
  if (plan.progress) plan.progress(text);
}

// A pass begins: the reader's pass number, outside any block comment, every
// file of the stage before closed.
void begin_pass(Context& ctx, int pass) {
  ctx.reader.PASS = pass;
  ctx.diag.active = pass >= 2;
  ctx.reader.block_comment = false;
  close_all_files(ctx);
}

// The plan ends before the final pass: every file of the last stage closed.
const StatementGroups& stop(Context& ctx, const StatementGroups& groups) {
  close_all_files(ctx);
  return groups;
}

}  // namespace

StatementGroups run_stages(Context& ctx, const StagePlan& plan) {
  StatementGroups groups = plan.groups;
  if (plan.prepare_store) prepare_record_store(ctx);
  if (plan.import_map) {
    tell(plan, "Importing map data.....      ");
    close_all_files(ctx);
    // A failure of a stage that is no file operation (a frame off the map, a
    // table full) names the file of the stage: the map, then the source.
    naming(ctx.run.map_file, [&] { import_map(ctx); });
  }

  tell(plan, "Performing first pass.....   ");
  begin_pass(ctx, 1);
  naming(ctx.run.source_file, [&] { first_pass(ctx); });
  if (plan.last == Stage::kFirstPass) return stop(ctx, groups);

  tell(plan, "Performing second pass.....   ");
  begin_pass(ctx, 2);
  naming(ctx.run.source_file, [&] { second_pass(ctx, groups); });
  if (plan.last == Stage::kSecondPass) return stop(ctx, groups);
  check_groups_filed(ctx);
  if (plan.last == Stage::kGroupsChecked) return stop(ctx, groups);

  file_final_lines(ctx, groups.objects);
  tell(plan, "Performing final pass.....   ");
  close_all_files(ctx);
  if (plan.last == Stage::kFinalLines) return groups;
  write_mission_file(ctx);
  close_all_files(ctx);
  if (!plan.texts_and_listing) return groups;
  update_texts_file(ctx);
  close_all_files(ctx);
  write_listing(ctx);
  close_all_files(ctx);
  return groups;
}

}  // namespace tolk
