#include "library/line_splitter.h"

#include "core/context.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

void split_key_line(Context& ctx, const std::string& line) { split_key_line(ctx.split_fields, line); }

void split_key_line(SplitFields& fields, const std::string& line) {
  for (long k = 0; k <= kRemarkField; k++) fields[k].clear();

  // The key ends at the first "=", each value after it at the next ",".
  constexpr long kLastValue = kRemarkField - 1;
  long i = 0;
  size_t start = 0;
  size_t separator = line.find('=');
  while (separator != std::string::npos) {
    if (i <= kLastValue)
      fields[i] = trim_trailing(line.substr(start, separator - start));
    start = separator + 1;
    separator = line.find(',', start);
    i++;
  }
  size_t end = line.find(';', start);
  if (end != std::string::npos) {
    fields[kRemarkField] = trim_trailing(line).substr(end + 1);
  } else {
    end = line.size();
  }
  long used = i <= kLastValue ? i : kLastValue;
  if (i <= kLastValue) fields[i] = trim_trailing(line.substr(start, end - start));

  // Small negative numbers are written as their unsigned byte or word value.
  for (long k = 0; k <= used; k++) {
    double v = to_single(text_value(fields[k]));
    if (v > -257 && v < -1)
      fields[k] = numtxt_single(v + 256);
    else if (v > -65537 && v < -256)
      fields[k] = numtxt_double(v + 65536);
  }
}

}  // namespace tolk
