// The record store TMP1.$: a random-access file of fixed 128-byte records in
// which every section of the mission file owns the fixed run of records
// SBEG(s) to SBEG(s+1) - 1. A record holds 79 text characters and a flag:
// " " when the line ends in it, "+" when it goes on in the next record.
#pragma once

#include <string>

namespace tolk {

struct Context;

// Records TMP1.$ as CURFILE, creates or opens it and writes records 1 to
// SPOS(36) with code 0, the shares of sections 0 to 35; then closes it.
void prepare_record_store(Context& ctx);

// Records TMP1.$ as CURFILE and opens it for random access without shortening
// it (ctx.records, closed by close_all_files). STORE_LINE and read_record open
// it themselves when the stage has not.
void open_record_store(Context& ctx);

// Files PENDING into section SECIDX: nothing when SECIDX is below 0; the
// empty line and the header SNAM(s) before the first line of a section above
// 0; a line of 80 to 158 characters over two records. PENDING is empty
// afterwards. A line that does not fit in the section's share SCNT(s) ends
// the run with failure 9 and a line naming the section and its count.
//
// A stage reserves a record by filing an empty PENDING and overwrites it later
// by setting SPOS(s) to the record before it, filing, and restoring SPOS(s).
void STORE_LINE(Context& ctx);

// Joins OUTV(0) "=" OUTV(1) "," ... up to the value before the first empty
// one (the first value is written even when empty), files it with
// STORE_LINE and empties OUTV(1..60).
void KEYLINE(Context& ctx);

// One record as read back: its 79 text characters and its flag.
struct StoredRecord {
  std::string text;
  char flag;
};
StoredRecord read_record(Context& ctx, long number);

}  // namespace tolk
