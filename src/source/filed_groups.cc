#include "source/filed_groups.h"

#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/sections.h"
#include "core/symbols.h"
#include "library/record_store.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// Which of the numbers 0 to `highest` a line of `section` carries as its key
// `letter` + digits: a line begins in the section's first record and in
// every record after one whose flag says the line ended there.
std::vector<bool> filed_numbers(Context& ctx, long section, char letter,
                                long highest) {
  std::vector<bool> filed(static_cast<size_t>(highest + 1), false);
  long first = ctx.lib->SBEG[section], last = ctx.store.SPOS[section];
  if (highest < 0 || last < first) return filed;
  long count = last - first + 1;
  std::unique_ptr<char[]> records(
      new char[static_cast<size_t>(count) * RecordFile::kRecordLength]);
  read_records(ctx, first, count, records.get());
  bool line_starts = true;
  for (long r = 0; r < count; r++) {
    const char* record = records.get() + r * static_cast<long>(RecordFile::kRecordLength);
    if (line_starts && record[0] == letter) {
      long number = 0;
      size_t i = 1;
      for (; i < kRecordText && record[i] >= '0' && record[i] <= '9' &&
             number <= highest;
           i++)
        number = number * 10 + (record[i] - '0');
      if (i > 1 && i < kRecordText && record[i] == '=' && number <= highest)
        filed[static_cast<size_t>(number)] = true;
    }
    line_starts = record[kRecordText] != '+';
  }
  return filed;
}

void check_section(Context& ctx, long section, char letter, long highest,
                   const char* kind) {
  std::vector<bool> filed = filed_numbers(ctx, section, letter, highest);
  for (long n = 0; n <= highest; n++)
    if (!filed[static_cast<size_t>(n)])
      fail(kInternalError,
           "Internal error: " + std::string(kind) + " " + std::to_string(n) + " not filed");
}

}  // namespace

void check_groups_filed(Context& ctx) {
  if (ctx.diag.NERR > 0) return;
  check_section(ctx, kTriggerSection, kTriggerLetter, ctx.names.NTRIG, "TRIG");
  check_section(ctx, kTeamTypeSection, kTeamTypeLetter, ctx.names.NTT, "TEAM");
}

}  // namespace tolk
