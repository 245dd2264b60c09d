/*
 * Keeps the answers of a run as one line of text and reads them back. read_last_dat passes the
 * head of the file to parse_last_dat, which gathers items line by line through parse_line;
 * write_last_dat goes through format_last_dat, whose quoting parse_line undoes. The order of the
 * five values is the same in both directions.
 */
#include "driver/last_dat.h"

#include <vector>

#include "core/context.h"
#include "platform/failure.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// Appends the items of one line to `items`.
void parse_line(const std::string& line, std::vector<std::string>& items) {
  size_t i = 0;
  // Each pass adds one item and stops on its comma or at the line end, so "A,,B" gives three
  // items, "A," gives two and an empty line gives one empty item.
  for (;;) {
    while (i < line.size() && line[i] == ' ') i++;
    std::string item;
    if (i < line.size() && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      // Without a closing quote the item runs to the line end.
      if (close == std::string::npos) close = line.size();
      item = line.substr(i + 1, close - i - 1);
      i = close < line.size() ? close + 1 : close;
      // Whatever stands between the closing quote and the next comma is dropped.
      size_t comma = line.find(',', i);
      i = comma == std::string::npos ? line.size() : comma;
    } else {
      size_t comma = line.find(',', i);
      if (comma == std::string::npos) comma = line.size();
      item = trim_trailing(line.substr(i, comma - i));
      i = comma;
    }
    items.push_back(item);
    if (i >= line.size()) return;
    i++;  // the ","
  }
}

}  // namespace

LastValues parse_last_dat(const std::string& content) {
  std::vector<std::string> items;
  size_t start = 0;
  // The values may be spread over several lines: "A,B" followed by "C,D,E" is enough. Items beyond
  // the fifth are ignored.
  while (start < content.size() && items.size() < 5) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    parse_line(line, items);
    start = end + 1;
  }
  if (items.size() < 5) fail(kInputPastEnd);
  LastValues values;
  for (size_t k = 0; k < 5; k++) values[k] = items[k];
  return values;
}

std::string format_last_dat(const LastValues& values) {
  std::string line;
  for (size_t k = 0; k < values.size(); k++) {
    std::string value = trim_trailing(values[k]);
    // Unquoted, "A,B" would read back as two items and shift the values after it.
    if (value.find(',') != std::string::npos) value = '"' + value + '"';
    if (k > 0) line += ',';
    line += value;
  }
  return line;
}

const char kLastFileUnreadable[] =
    "LAST.DAT of the current folder does not hold the five answers of the last run: "
    "delete LAST.DAT or answer both questions";

LastAnswers read_last_dat(Context& ctx) {
  LastAnswers last;
  std::string content;
  if (!ctx.files.read_head(kLastFile, kLastFileHead, content)) return last;
  try {
    last.values = parse_last_dat(content);
  } catch (const FatalError& failure) {
    // Only too few values become a flag for the caller; other failures pass through.
    if (failure.number != kInputPastEnd) throw;
    last.unreadable = true;
  }
  return last;
}

void write_last_dat(Context& ctx) {
  if (ctx.files.identify(kLastFile).kind == FileIdentity::kSpecial) return;
  std::unique_ptr<TextWriter> file = ctx.files.create(kLastFile);
  file->write_line(format_last_dat({ctx.run.FOLDER, ctx.run.MNAME, ctx.run.last_extra[0],
                                    ctx.run.last_extra[1], ctx.run.last_extra[2]}));
  file->close();
}

}  // namespace tolk
