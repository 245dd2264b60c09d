#include "source/filed_groups.h"

#include <algorithm>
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
// `letter` + digits and "=" in its first record.
std::vector<bool> filed_numbers(Context& ctx, long section, char letter,
                                long highest) {
  std::vector<bool> filed(static_cast<size_t>(highest + 1), false);
  if (highest < 0) return filed;
  const std::string& lines = section_text(ctx, section);
  for (size_t at = 0; at < lines.size();) {
    size_t end = lines.find('\n', at);
    const char* line = lines.data() + at;
    size_t length = std::min(end - at, kRecordText);
    if (length > 0 && line[0] == letter) {
      long number = 0;
      size_t i = 1;
      for (; i < length && line[i] >= '0' && line[i] <= '9' && number <= highest; i++)
        number = number * 10 + (line[i] - '0');
      if (i > 1 && i < length && line[i] == '=' && number <= highest)
        filed[static_cast<size_t>(number)] = true;
    }
    at = end + 1;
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
