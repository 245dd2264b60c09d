#include "library/record_store.h"

#include <algorithm>

#include "core/context.h"
#include "core/sections.h"
#include "platform/failure.h"

namespace tolk {

namespace {

constexpr size_t kTextWidth = kRecordText;

// The store as the current stage has it open; a stage that files or reads
// without having opened it gets it opened here.
RecordFile& store(Context& ctx) {
  if (!ctx.store.records) open_record_store(ctx);
  return *ctx.store.records;
}

// Writes the characters of `text` from position `from` (counted from 0) on,
// cut or filled with blanks to 79 characters, and `flag` as record SPOS(s) +
// 1 and advances SPOS(s). The record is written in place, so that filing
// allocates nothing.
void put(Context& ctx, long s, const std::string& text, size_t from, char flag) {
  size_t length = from < text.size() ? std::min(text.size() - from, kTextWidth) : 0;
  ctx.store.SPOS[s] += 1;
  store(ctx).write_text(ctx.store.SPOS[s], text.data() + std::min(from, text.size()),
                        length, kTextWidth, flag);
}

// The same from the start of `text`.
void put(Context& ctx, long s, const std::string& text, char flag) {
  put(ctx, s, text, 0, flag);
}

// A section never reaches into the next one's records: `needed` more records
// must fit in its share SCNT(s), or the run ends and names the count to
// raise.
void check_share(Context& ctx, long s, long needed) {
  long last = ctx.lib->SBEG[s] + ctx.lib->SCNT[s] - 1;
  if (ctx.store.SPOS[s] + needed <= last) return;
  std::string name = s == kUnknownSection ? "of unknown source sections (row 0)"
                            : ctx.lib->SNAM[s];
  fail(kSubscriptOutOfRange, "Section " + name + " is full: raise its count " +
                                 std::to_string(ctx.lib->SCNT[s]) + " in " +
                                 ctx.run.library_file);
}

}  // namespace

void prepare_record_store(Context& ctx) {
  std::unique_ptr<RecordFile> file = ctx.files.create_records(work_file(ctx, kRecordFile));
  // Zero-filled records: 79 characters and a flag of code 0.
  file->write_zeros(1, ctx.store.SPOS[kOwnSection]);
  file->close();
}

void open_record_store(Context& ctx) {
  ctx.store.records = ctx.files.open_records(work_file(ctx, kRecordFile));
}

void store_line(Context& ctx, long s, const std::string& line) {
  if (s < 0) return;
  bool header = s > 0 && ctx.store.SPOS[s] < ctx.lib->SBEG[s];
  check_share(ctx, s, (header ? kSectionHeadRecords : 0) + (line.size() > kTextWidth ? 2 : 1));
  if (header) {
    put(ctx, s, std::string(), ' ');
    put(ctx, s, ctx.lib->SNAM[s], ' ');
  }
  if (line.size() <= kTextWidth) {
    put(ctx, s, line, ' ');
  } else {
    // Two records keep 158 characters; the rest is lost.
    put(ctx, s, line, 0, '+');
    put(ctx, s, line, kTextWidth, ' ');
  }
}

void file_key_line(Context& ctx, long section) {
  const ValueList& values = ctx.store.OUTV;
  std::string& line = ctx.store.line_buffer;
  line = values[0];
  long last = values.upper();
  for (long i = 1; i <= last; i++) {
    line += i == 1 ? '=' : ',';
    line += values[i];
    if (i < last && values[i + 1].empty()) break;
  }
  store_line(ctx, section, line);
  ctx.store.OUTV.clear_from(1);
}

long reserve_record(Context& ctx, long section) {
  store_line(ctx, section, std::string());
  return ctx.store.SPOS[section];
}

void overwrite_record(Context& ctx, long section, long record,
                      const std::string& line) {
  if (record < ctx.lib->SBEG[section] || record > ctx.store.SPOS[section])
    fail(kSubscriptOutOfRange);
  long kept = ctx.store.SPOS[section];
  ctx.store.SPOS[section] = record - 1;
  put(ctx, section, line, ' ');
  ctx.store.SPOS[section] = kept;
}

StoredRecord read_record(Context& ctx, long number) {
  std::string data = store(ctx).read(number);
  return {data.substr(0, kTextWidth), data[kTextWidth]};
}

void read_records(Context& ctx, long first, long count, char* out) {
  store(ctx).read_run_into(first, count, out);
}

}  // namespace tolk
