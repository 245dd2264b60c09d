#include "output/mission_file.h"

#include "context.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

constexpr long kWaypoints = 25;
constexpr long kBase = 33;

// The value list starts empty, so that values left over by an unfinished
// statement never reach these lines.
void clear_values(Context& ctx) {
  for (long i = 1; i <= 60; i++) ctx.OUTV[i].clear();
}

}  // namespace

void file_final_lines(Context& ctx) {
  clear_values(ctx);
  ctx.SECIDX = kWaypoints;
  for (long i = 0; i <= ctx.WP.upper(); i++) {
    if (ctx.WP[i] > -1) {
      ctx.OUTV[0] = numtxt_single(i);
      ctx.OUTV[1] = numtxt_single(ctx.WP[i]);
      KEYLINE(ctx);
    }
  }

  // The count line lands on the placeholder record SBEG(33) + 3 that the base
  // list filed behind its Player line. Without a placeholder it would never
  // be read, so it is not filed at all.
  long placeholder = ctx.SBEG[kBase] + 3;
  if (ctx.SPOS[kBase] < placeholder) return;
  clear_values(ctx);
  ctx.SECIDX = kBase;
  long kept = ctx.SPOS[kBase];
  ctx.SPOS[kBase] = placeholder - 1;
  std::string count = whole_text(ctx.BASENO + 1);
  ctx.OUTV[0] = "Count";
  ctx.OUTV[1] = count.size() < 3 ? ZEROPAD(count, 3) : count;
  KEYLINE(ctx);
  ctx.SPOS[kBase] = kept;
}

void write_mission_file(Context& ctx) {
  close_all_files(ctx);
  ctx.CURFILE = ctx.mission_file;
  std::unique_ptr<TextWriter> out = ctx.files.create(ctx.mission_file);
  open_record_store(ctx);
  std::string line;
  for (long s = 0; s <= 35; s++) {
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

}  // namespace tolk
