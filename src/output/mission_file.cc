#include "output/mission_file.h"

#include "core/context.h"
#include "core/sections.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The value list starts empty, so that values left over by an unfinished
// statement never reach these lines.
void clear_values(Context& ctx) {
  for (long i = 1; i <= ctx.OUTV.upper(); i++) ctx.OUTV[i].clear();
}

}  // namespace

void file_final_lines(Context& ctx) {
  clear_values(ctx);
  for (long i = 0; i <= ctx.WP.upper(); i++) {
    if (ctx.WP[i] > -1) {
      ctx.OUTV[0] = numtxt_single(i);
      ctx.OUTV[1] = numtxt_single(ctx.WP[i]);
      file_key_line(ctx, kWaypointSection);
    }
  }

  // The count line lands on the placeholder record SBEG(33) + 3 that the base
  // list filed behind its Player line. Without a placeholder it would never
  // be read, so it is not filed at all.
  long placeholder = ctx.SBEG[kBaseSection] + 3;
  if (ctx.SPOS[kBaseSection] < placeholder) return;
  std::string count = whole_text(ctx.BASENO + 1);
  if (count.size() < 3) count = zero_pad(count, 3);
  overwrite_record(ctx, kBaseSection, placeholder, "Count=" + count);
}

void write_mission_file(Context& ctx) {
  close_all_files(ctx);
  ctx.CURFILE = ctx.mission_file;
  std::unique_ptr<TextWriter> out = ctx.files.create_new(beside(ctx.mission_file));
  open_record_store(ctx);
  std::string line;
  for (long s = kUnknownSection; s <= kLastWrittenSection; s++) {
    for (long r = ctx.SBEG[s]; r <= ctx.SPOS[s]; r++) {
      StoredRecord record = read_record(ctx, r);
      line += record.text;
      if (record.flag == ' ') {
        out->write_line(trim_trailing(line));
        line.clear();
      }
    }
  }
  out->close();
  close_all_files(ctx);
}

void place_mission_file(Context& ctx, bool keep) {
  std::string unfinished = beside(ctx.mission_file);
  ctx.CURFILE = ctx.mission_file;
  if (keep) {
    ctx.files.replace(unfinished, ctx.mission_file);
    return;
  }
  ctx.files.remove(unfinished);
  if (ctx.files.exists(ctx.mission_file)) ctx.files.remove(ctx.mission_file);
}

}  // namespace tolk
