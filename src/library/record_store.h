// The record store: the lines of every section of the mission file, filed by
// the stages in any order and read back by the final pass in section order.
// Each section owns the fixed share of SCNT(s) records of 79 text characters
// and a flag (" ": the line ends in this record, "+": it goes on in the
// next), the records SBEG(s) to SBEG(s+1) - 1; a line takes one record, or
// two when it is longer than 79 characters, and keeps 158 characters. The
// store keeps the records' accounting (SPOS) and holds each section's lines
// in memory as they read back from its records: the text without its
// trailing blanks, ended as the mission file ends it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolk {

struct Context;

// A section above 0 begins with two records: an empty line and its header.
constexpr long kSectionHeadRecords = 2;

// The text characters of a record; its flag follows them.
constexpr size_t kRecordText = 79;

// A filed line keeps at most 158 characters (two records of 79).
constexpr size_t kLongestFiledLine = 2 * kRecordText;

// Makes the store empty: every section without records (SPOS(s) =
// SBEG(s) - 1) and without lines.
void prepare_record_store(Context& ctx);

// STORE-LINE: files `line` into `section`: nothing when the section is below
// 0; the empty line and the header SNAM(s) before the first line of a
// section above 0; a line of 80 to 158 characters over two records, the
// rest lost. A line that does not fit in the section's share SCNT(s) ends
// the run with failure 9 and a line naming the section and its count.
void store_line(Context& ctx, long section, std::string_view line);

// store_line of `key` "=" `value`, joined straight into the section's text
// where nothing of the line is cut or trimmed (a cell trigger line of every
// cell of an area costs no line of its own).
void store_key_line(Context& ctx, long section, std::string_view key, std::string_view value);

// KEYLINE: joins OUTV(0) "=" OUTV(1) "," ... up to the value before the first
// empty one (the first value is written even when empty), files it into
// `section` and empties OUTV(1..60).
void file_key_line(Context& ctx, long section);

// Files an empty line into `section` as a placeholder record and gives
// where it stands, which overwrite_record later fills.
long reserve_record(Context& ctx, long section);

// Files `line` on the placeholder that reserve_record gave (`place`) in
// `section`, in its one record (79 characters), leaving the section's other
// lines and its records as they are. A place that holds no placeholder is
// failure 9.
void overwrite_record(Context& ctx, long section, long place, std::string_view line);

// The lines of `section` as they read back, in filing order (its empty line
// and header included).
std::vector<std::string> filed_lines(const Context& ctx, long section);

// The text of the lines of `section`, each ended by LF (CR LF when the line
// itself ends in CR): the section as the mission file holds it.
const std::string& section_text(const Context& ctx, long section);

}  // namespace tolk
