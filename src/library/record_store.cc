#include "library/record_store.h"

#include "context.h"
#include "failure.h"

namespace tolk {

namespace {

constexpr size_t kTextWidth = 79;

// The store as the current stage has it open; a stage that files or reads
// without having opened it gets it opened here.
RecordFile& store(Context& ctx) {
  if (!ctx.records) open_record_store(ctx);
  return *ctx.records;
}

// Writes `text` (cut or filled with blanks to 79 characters) and `flag` as
// record SPOS(s) + 1 and advances SPOS(s).
void put(Context& ctx, long s, const std::string& text, char flag) {
  std::string record = text.substr(0, kTextWidth);
  record.resize(kTextWidth, ' ');
  record.push_back(flag);
  ctx.SPOS[s] += 1;
  store(ctx).write(ctx.SPOS[s], record);
}

// A section never reaches into the next one's records: `needed` more records
// must fit in its share SCNT(s), or the run ends and names the count to
// raise.
void check_share(Context& ctx, long s, long needed) {
  long last = ctx.SBEG[s] + ctx.SCNT[s] - 1;
  if (ctx.SPOS[s] + needed <= last) return;
  std::string name = s == 0 ? "of unknown source sections (row 0)"
                            : ctx.SNAM[s];
  fail(kSubscriptOutOfRange, "Section " + name + " is full: raise its count " +
                                 std::to_string(ctx.SCNT[s]) + " in " +
                                 kLibraryFile);
}

}  // namespace

void prepare_record_store(Context& ctx) {
  ctx.CURFILE = kRecordFile;
  std::unique_ptr<RecordFile> file = ctx.files.open_records(kRecordFile);
  // Zero-filled records: 79 characters and a flag of code 0.
  for (long r = 1; r <= ctx.SPOS[36]; r++) file->write(r, std::string());
  file->close();
}

void open_record_store(Context& ctx) {
  ctx.CURFILE = kRecordFile;
  ctx.records = ctx.files.open_records(kRecordFile);
}

void STORE_LINE(Context& ctx) {
  long s = ctx.SECIDX;
  if (s < 0) return;
  bool header = s > 0 && ctx.SPOS[s] < ctx.SBEG[s];
  check_share(ctx, s, (header ? 2 : 0) + (ctx.PENDING.size() > kTextWidth ? 2 : 1));
  if (header) {
    put(ctx, s, std::string(), ' ');
    put(ctx, s, ctx.SNAM[s], ' ');
  }
  if (ctx.PENDING.size() <= kTextWidth) {
    put(ctx, s, ctx.PENDING, ' ');
  } else {
    // Two records keep 158 characters; the rest is lost.
    put(ctx, s, ctx.PENDING.substr(0, kTextWidth), '+');
    put(ctx, s, ctx.PENDING.substr(kTextWidth), ' ');
  }
  ctx.PENDING.clear();
}

void KEYLINE(Context& ctx) {
  ctx.PENDING = ctx.OUTV[0];
  for (long i = 1; i <= 60; i++) {
    ctx.PENDING += (i == 1 ? "=" : ",") + ctx.OUTV[i];
    if (i < 60 && ctx.OUTV[i + 1].empty()) break;
  }
  STORE_LINE(ctx);
  for (long i = 1; i <= 60; i++) ctx.OUTV[i].clear();
}

StoredRecord read_record(Context& ctx, long number) {
  std::string data = store(ctx).read(number);
  return {data.substr(0, kTextWidth), data[kTextWidth]};
}

}  // namespace tolk
