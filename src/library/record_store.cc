#include "library/record_store.h"

#include <algorithm>
#include <cstring>

#include "core/context.h"
#include "core/sections.h"
#include "library/text_helpers.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// Appends `text` as a line of `s` as its records read back: without its
// trailing blanks (the blanks that fill its last record fall away with
// them), ended by LF, or CR LF when the text itself ends in CR, as the
// mission file's writer ends such a line.
void append_line(std::string& lines, std::string_view text) {
  size_t length = length_without_trailing_blanks(text.data(), text.size());
  lines.append(text.data(), length);
  if (length > 0 && text[length - 1] == '\r') lines.push_back('\r');
  lines.push_back('\n');
}

// A section never reaches into the next one's records: `needed` more records
// must fit in its share SCNT(s), or the run ends and names the count to
// raise.
[[noreturn]] void report_section_full(const Context& ctx, long s);

inline void check_share(Context& ctx, long s, long needed) {
  long last = ctx.lib->SBEG[s] + ctx.lib->SCNT[s] - 1;
  if (ctx.store.SPOS[s] + needed > last) report_section_full(ctx, s);
}

// The run's end when section `s` is full.
void report_section_full(const Context& ctx, long s) {
  std::string name = s == kUnknownSection ? "of unknown source sections (row 0)"
                            : ctx.lib->SNAM[s];
  fail(kSubscriptOutOfRange, "Section " + name + " is full: raise its count " +
                                 std::to_string(ctx.lib->SCNT[s]) + " in " +
                                 ctx.run.library_file);
}

}  // namespace

void prepare_record_store(Context& ctx) {
  for (long s = kUnknownSection; s <= kOwnSection; s++) {
    ctx.store.SPOS[s] = ctx.lib->SBEG[s] - 1;
    ctx.store.lines[s].clear();
  }
}

namespace {

// The text of section `s` (0 or above), made ready for a line of `size`
// characters: the share checked, the empty line and the header filed before
// the section's first line, and the line's records counted.
std::string& lines_for(Context& ctx, long s, size_t size) {
  bool header = s > 0 && ctx.store.SPOS[s] < ctx.lib->SBEG[s];
  long records = size > kRecordText ? 2 : 1;
  check_share(ctx, s, (header ? kSectionHeadRecords : 0) + records);
  std::string& lines = ctx.store.lines[s];
  if (header) {
    // The empty line, then the header in its one record.
    lines.push_back('\n');
    const std::string& name = ctx.lib->SNAM[s];
    append_line(lines, std::string_view(name).substr(0, kRecordText));
    ctx.store.SPOS[s] += kSectionHeadRecords;
  }
  ctx.store.SPOS[s] += records;
  return lines;
}

}  // namespace

void store_line(Context& ctx, long s, std::string_view line) {
  if (s < 0) return;
  // Two records keep 158 characters; the rest is lost.
  append_line(lines_for(ctx, s, line.size()), line.substr(0, kLongestFiledLine));
}

void store_key_line(Context& ctx, long s, std::string_view key, std::string_view value) {
  size_t size = key.size() + 1 + value.size();
  // A line that is cut, or whose end is trimmed or is a CR, goes the long
  // way, joined first.
  if (size > kLongestFiledLine || value.empty() || value.back() == ' ' || value.back() == '\r') {
    std::string& line = ctx.store.line_buffer;
    set_text(line, key.data(), key.size());
    line.push_back('=');
    line.append(value);
    store_line(ctx, s, line);
    return;
  }
  if (s < 0) return;
  // Joined in a buffer of the longest filed line, then appended at once.
  char joined[kLongestFiledLine + 1];
  std::memcpy(joined, key.data(), key.size());
  joined[key.size()] = '=';
  std::memcpy(joined + key.size() + 1, value.data(), value.size());
  joined[size] = '\n';
  lines_for(ctx, s, size).append(joined, size + 1);
}

void file_key_line(Context& ctx, long section) {
  const ValueList& values = ctx.store.OUTV;
  long last = values.upper();
  // The values joined: up to OUTV(upto).
  long upto = last;
  size_t size = values[0].size();
  for (long i = 1; i <= last; i++) {
    size += 1 + values[i].size();
    if (i < last && values[i + 1].empty()) {
      upto = i;
      break;
    }
  }
  if (size <= kLongestFiledLine) {
    // Joined in a buffer of the longest filed line: one copy of each value.
    char joined[kLongestFiledLine];
    size_t at = 0;
    for (long i = 0; i <= upto; i++) {
      if (i > 0) joined[at++] = i == 1 ? '=' : ',';
      std::memcpy(joined + at, values[i].data(), values[i].size());
      at += values[i].size();
    }
    store_line(ctx, section, std::string_view(joined, at));
    ctx.store.OUTV.clear_from(1);
    return;
  }
  std::string& line = ctx.store.line_buffer;
  line = values[0];
  for (long i = 1; i <= last; i++) {
    line += i == 1 ? '=' : ',';
    line += values[i];
    if (i < last && values[i + 1].empty()) break;
  }
  store_line(ctx, section, line);
  ctx.store.OUTV.clear_from(1);
}

long reserve_record(Context& ctx, long section) {
  store_line(ctx, section, std::string_view());
  // The empty line just filed is the section's last.
  return static_cast<long>(ctx.store.lines[section].size()) - 1;
}

void overwrite_record(Context& ctx, long section, long place, std::string_view line) {
  std::string& lines = ctx.store.lines[section];
  bool placeholder = place >= 0 && static_cast<size_t>(place) < lines.size() &&
                     lines[static_cast<size_t>(place)] == '\n' &&
                     (place == 0 || lines[static_cast<size_t>(place) - 1] == '\n');
  if (!placeholder) fail(kSubscriptOutOfRange);
  std::string filed;
  append_line(filed, line.substr(0, kRecordText));
  // The placeholder's LF stays: the line goes in before it.
  filed.pop_back();
  lines.insert(static_cast<size_t>(place), filed);
}

std::vector<std::string> filed_lines(const Context& ctx, long section) {
  const std::string& lines = ctx.store.lines[section];
  std::vector<std::string> out;
  for (size_t at = 0; at < lines.size();) {
    size_t end = lines.find('\n', at);
    std::string line = lines.substr(at, end - at);
    // A line that ends in CR is ended by CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    at = end + 1;
  }
  return out;
}

const std::string& section_text(const Context& ctx, long section) {
  return ctx.store.lines[section];
}

}  // namespace tolk
