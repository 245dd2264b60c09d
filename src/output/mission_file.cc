#include "output/mission_file.h"

#include <memory>

#include "core/context.h"
#include "core/sections.h"
#include "library/game_ini.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "library/text_helpers.h"
#include "statements/placed_object.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// The value list starts empty, so that values left over by an unfinished
// statement never reach these lines.
void clear_values(Context& ctx) {
  ctx.store.OUTV.clear_from(1);
}

// The game reads the trigger and team type lines in the layout that
// NewINIFormat names, and those the compiler writes are in layout 3: a
// "[Basic]" without the key gets it as its last line (a source without
// "[Basic]" gets the section with this line). A source that gives the key
// keeps its value. Only with the game's table 17: without it, the library
// knows nothing of the game's layouts.
void file_format_line(Context& ctx) {
  if (!game_checks_on(ctx) || ctx.game.basic_format_seen) return;
  ctx.store.OUTV[0] = kGameFormatKey;
  ctx.store.OUTV[1] = kWrittenFormat;
  file_key_line(ctx, kBasicSection);
}

}  // namespace

void file_final_lines(Context& ctx, const ObjectGroup& objects) {
  clear_values(ctx);
  for (long i = 0; i <= ctx.names.WP.upper(); i++) {
    if (ctx.names.WP[i] > -1) {
      ctx.store.OUTV[0] = numtxt_single(i);
      ctx.store.OUTV[1] = numtxt_single(ctx.names.WP[i]);
      file_key_line(ctx, kWaypointSection);
    }
  }

  // The count line lands on the placeholder record that the base list
  // reserved behind its Player line (wherever that line ended: a long owner
  // text takes two records). Without a base list there is no placeholder
  // and no count line.
  if (objects.base_count_record >= 0) {
    std::string count = whole_text(objects.BASENO + 1);
    if (count.size() < 3) count = zero_pad(count, 3);
    overwrite_record(ctx, kBaseSection, objects.base_count_record, "Count=" + count);
  }
  file_format_line(ctx);
}

// The sections' lines stand in memory as the file holds them: each section
// is written whole.
void write_mission_file(Context& ctx) {
  close_all_files(ctx);
  // The mission file is told by its own name, not by the one it is written
  // under until it is complete.
  std::unique_ptr<TextWriter> out = naming_as(
      ctx.run.mission_file, [&] { return ctx.files.create_new(beside(ctx.run.mission_file)); });
  for (long s = kUnknownSection; s <= kLastWrittenSection; s++)
    out->write_lines(section_text(ctx, s));
  out->close();
}

void ready_mission_file(Context& ctx, bool keep) {
  if (!keep) return;
  naming_as(ctx.run.mission_file,
            [&] { ctx.files.put_on_disk(beside(ctx.run.mission_file), ctx.run.mission_file); });
}

void place_mission_file(Context& ctx, bool keep) {
  std::string unfinished = beside(ctx.run.mission_file);
  naming_as(ctx.run.mission_file, [&] {
    if (keep) {
      ctx.files.replace(unfinished, ctx.run.mission_file);
      return;
    }
    ctx.files.remove(unfinished);
    if (ctx.files.exists(ctx.run.mission_file)) ctx.files.remove(ctx.run.mission_file);
  });
}

}  // namespace tolk
