// The record store TMP1.$: a random-access file of fixed 128-byte records in
// which every section of the mission file owns the fixed run of records
// SBEG(s) to SBEG(s+1) - 1. A record holds 79 text characters and a flag:
// " " when the line ends in it, "+" when it goes on in the next record.
#pragma once

#include <string>

namespace tolk {

struct Context;

// A section above 0 begins with two records: an empty line and its header.
constexpr long kSectionHeadRecords = 2;

// A filed line keeps at most 158 characters (two records of 79).
constexpr size_t kLongestFiledLine = 158;

// Creates TMP1.$ (in the run's work folder) anew
// (Files::create_records: a file left by a killed run removed, never through
// a link) and writes records 1 to SPOS(36) with code 0, the shares of
// sections 0 to 35; then closes it.
void prepare_record_store(Context& ctx);

// Opens TMP1.$ for random access without shortening
// it (ctx.store.records, closed by close_all_files). store_line and read_record
// open it themselves when the stage has not.
void open_record_store(Context& ctx);

// STORE-LINE: files `line` into `section`: nothing when the section is below
// 0; the empty line and the header SNAM(s) before the first line of a
// section above 0; a line of 80 to 158 characters over two records, the
// rest lost. A line that does not fit in the section's share SCNT(s) ends
// the run with failure 9 and a line naming the section and its count.
void store_line(Context& ctx, long section, const std::string& line);

// KEYLINE: joins OUTV(0) "=" OUTV(1) "," ... up to the value before the first
// empty one (the first value is written even when empty), files it into
// `section` and empties OUTV(1..60).
void file_key_line(Context& ctx, long section);

// Files an empty line into `section` as a placeholder and gives its record,
// which overwrite_record later fills.
long reserve_record(Context& ctx, long section);

// Files `line` on the reserved `record` of `section` (a line of one record),
// leaving the section's other records and its end as they are.
void overwrite_record(Context& ctx, long section, long record,
                      const std::string& line);

// The text characters of a record; its flag follows them.
constexpr size_t kRecordText = 79;

// One record as read back: its 79 text characters and its flag.
struct StoredRecord {
  std::string text;
  char flag;
};
StoredRecord read_record(Context& ctx, long number);

// Records `first` to `first + count - 1` as read back in one piece into the
// count x RecordFile::kRecordLength bytes at `out`: a record's 79 text
// characters at its start, its flag after them.
void read_records(Context& ctx, long first, long count, char* out);

}  // namespace tolk
