/*
 * Turns the diagnostics of a mission into text for people or tools: GCC-like excerpts, one JSON
 * object per line, or a single SARIF log. Text and JSON come back from each call at once, while
 * SARIF findings and fatal failures gather in the writer's log and come out only from the closing
 * call, which must therefore follow every mission and failure. All three formats take line numbers
 * and column ends from the same small helpers, so they agree on the place of a finding. Two free
 * functions give plain one-line forms without a writer.
 */
#include "driver/diagnostic_lines.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/context.h"
#include "core/message_guide.h"
#include "library/text_helpers.h"

#ifndef TOLK_VERSION
// Stands in when the build defines no version; the SARIF log gives it as the version of its tool
// driver.
#define TOLK_VERSION "unknown"
#endif

namespace tolk {

namespace {

using Json = nlohmann::ordered_json;

// The colours of GCC's diagnostics: the place bold, errors red, warnings
// magenta, notes cyan, the caret green, the quoted text bold.
const char kBold[] = "\x1b[1m";
const char kRed[] = "\x1b[1;31m";
const char kMagenta[] = "\x1b[1;35m";
const char kCyan[] = "\x1b[1;36m";
const char kGreen[] = "\x1b[1;32m";
const char kReset[] = "\x1b[0m";

// Everything but a warning counts as an error. The words also serve as the SARIF level, so they
// must stay values which that standard knows.
const char* severity_word(Severity severity) {
  return severity == Severity::kWarning ? "warning" : "error";
}

// `text` in `colour` when colours are on.
std::string paint(bool color, const char* colour, const std::string& text) {
  return color ? colour + text + kReset : text;
}

// The line named: a finding told before the first line (of the map, of a
// [Basic] that is missing) names line 1.
long line_of(const Diagnostic& d, bool rewritten) {
  // `rewritten` picks the numbering of the annotated source over that of the source as it was
  // read.
  long line = rewritten ? d.new_line : d.source_line;
  return line < 1 ? 1 : line;
}

// The last position that the diagnostic marks: the column's last one.
long end_position(const Diagnostic& d) {
  // The end is inclusive: position 5 with width 3 gives 7. A width of 0 marks the position alone.
  return d.width > 0 ? d.position + d.width - 1 : d.position;
}

// The gutter of GCC's layout: the line number right-aligned in five places.
std::string gutter(long line) {
  std::string number = std::to_string(line);
  return std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number + " | ";
}

// As wide as gutter() for numbers of up to five digits, so that the caret line stays aligned with
// the source line above it.
const char kEmptyGutter[] = "      | ";

std::string place(const std::string& file, long line, long position) {
  return file + ":" + std::to_string(line) + ":" + std::to_string(position) + ":";
}

// One diagnostic in GCC's layout.
std::string text_of(const Diagnostic& d, const std::string& file,
                    const std::vector<std::string>& lines, bool rewritten, bool color) {
  long line = line_of(d, rewritten);
  std::string where = paint(color, kBold, place(file, line, d.position));
  const char* colour = d.severity == Severity::kWarning ? kMagenta : kRed;
  std::string message = trim_trailing(d.text);
  if (!d.quoted.empty()) message += " '" + paint(color, kBold, d.quoted) + "'";
  message += " [message " + std::to_string(d.message) + "]";
  std::string text = where + " " + paint(color, colour, std::string(severity_word(d.severity)) + ":") +
                     " " + message + "\n";
  // A finding told before the first line names no line of its own: no
  // line is shown under it.
  long named = rewritten ? d.new_line : d.source_line;
  // `lines` must hold the text that `rewritten` numbers. A line beyond its end, or an empty
  // `lines`, drops the excerpt, but the notes below are still written.
  if (named >= 1 && line <= static_cast<long>(lines.size())) {
    text += gutter(line) + lines[static_cast<size_t>(line - 1)] + "\n";
    // The caret runs under the column; a text quoted that reaches beyond
    // the column (a text in backquotes, the value of a passed-through
    // entry) is marked itself.
    long first = d.position, width = d.width;
    // With position 5 and width 3 the column ends at 7; a quoted text of 4 characters at 6 ends at
    // 9, so the marks move to 6 and become "^~~~".
    if (!d.quoted.empty() &&
        d.quoted_position + static_cast<long>(d.quoted.size()) - 1 > end_position(d)) {
      first = d.quoted_position;
      width = static_cast<long>(d.quoted.size());
    }
    std::string marks = "^" + std::string(static_cast<size_t>(width > 1 ? width - 1 : 0), '~');
    std::string lead(static_cast<size_t>(first > 1 ? first - 1 : 0), ' ');
    text += kEmptyGutter + lead + paint(color, kGreen, marks) + "\n";
    // The replacement stands under the start of the quoted text, which need not be where the caret
    // stands.
    if (!d.fix.empty()) {
      std::string fix_lead(static_cast<size_t>(d.quoted_position > 1 ? d.quoted_position - 1 : 0),
                           ' ');
      text += kEmptyGutter + fix_lead + paint(color, kGreen, d.fix) + "\n";
    }
  }
  for (const std::string& note : d.notes)
    text += where + " " + paint(color, kCyan, "note:") + " " + note + "\n";
  return text;
}

Json json_of(const Diagnostic& d, const std::string& file, bool rewritten) {
  long line = line_of(d, rewritten);
  // The ordered JSON type keeps the keys as they are listed here. `end_column` is inclusive,
  // unlike the end of a SARIF region.
  Json object = {{"file", file},
                 {"line", line},
                 {"column", d.position},
                 {"end_column", end_position(d)},
                 {"severity", severity_word(d.severity)},
                 {"message_number", d.message},
                 {"message", command_line_message(d)},
                 {"text", d.quoted},
                 {"notes", d.notes}};
  if (!d.fix.empty())
    object["fixit"] = {{"line", line},
                       {"column", d.quoted_position},
                       {"end_column", d.quoted_position + static_cast<long>(d.quoted.size()) - 1},
                       {"replacement", d.fix}};
  return object;
}

// SARIF's regions end one column past the last one marked.
Json sarif_region(long line, long first, long last) {
  // Columns 5 to 7 give startColumn 5 and endColumn 8.
  return {{"startLine", line}, {"startColumn", first}, {"endColumn", last + 1}};
}

Json sarif_location(const std::string& file, const Json& region) {
  return {{"physicalLocation", {{"artifactLocation", {{"uri", file}}}, {"region", region}}}};
}

}  // namespace

std::string diagnostic_text(const std::string& file, long line, long position,
                            const std::string& message, Severity severity) {
  const char* kind = severity == Severity::kWarning ? ": warning: " : ": error: ";
  return file + ":" + std::to_string(line) + ":" + std::to_string(position) +
         kind + message;
}

// The same wording as the excerpt form, but without colour or message number, for the JSON and
// SARIF messages.
std::string command_line_message(const Diagnostic& d) {
  std::string message = trim_trailing(d.text);
  if (!d.quoted.empty()) message += " '" + d.quoted + "'";
  return message;
}

// The SARIF log being built: its results, the rules they name, the fatal
// failures told.
struct DiagnosticWriter::Log {
  // Begun as an explicit array, because a default Json value is null and a run without findings
  // would then write null in place of an empty list.
  Json results = Json::array();
  // Each message number once, in the order of first appearance.
  std::vector<long> rules;
  Json notifications = Json::array();
};

// The writer owns the log, which gathers over all missions until the destructor deletes it.
DiagnosticWriter::DiagnosticWriter(DiagnosticsFormat format, bool color)
    : format_(format), color_(color), log_(new Log) {}

DiagnosticWriter::~DiagnosticWriter() { delete log_; }

// `lines` and the colour matter to the text format alone. For SARIF the result is empty, since the
// findings go to the log.
std::string DiagnosticWriter::mission(const std::vector<Diagnostic>& diagnostics,
                                      const std::string& file,
                                      const std::vector<std::string>& lines, bool rewritten) {
  std::string text;
  for (const Diagnostic& d : diagnostics) {
    if (format_ == DiagnosticsFormat::kText) {
      text += text_of(d, file, lines, rewritten, color_);
      continue;
    }
    if (format_ == DiagnosticsFormat::kJson) {
      text += json_of(d, file, rewritten).dump() + "\n";
      continue;
    }
    long line = line_of(d, rewritten);
    Json result = {{"ruleId", std::to_string(d.message)},
                   {"level", severity_word(d.severity)},
                   {"message", {{"text", command_line_message(d)}}},
                   {"locations",
                    Json::array({sarif_location(file, sarif_region(line, d.position,
                                                                   end_position(d)))})}};
    // Notes carry no place of their own, so each repeats the region of its finding and is told
    // apart by an id counted from 0.
    if (!d.notes.empty()) {
      Json related = Json::array();
      long id = 0;
      for (const std::string& note : d.notes) {
        Json location = sarif_location(file, sarif_region(line, d.position, end_position(d)));
        location["id"] = id++;
        location["message"] = {{"text", note}};
        related.push_back(location);
      }
      result["relatedLocations"] = related;
    }
    if (!d.fix.empty()) {
      long last = d.quoted_position + static_cast<long>(d.quoted.size()) - 1;
      // The fix deletes the quoted text and inserts the replacement. Json::array is spelled out
      // for the lists because a bare brace list of key and value pairs would become an object.
      result["fixes"] = Json::array(
          {{{"description", {{"text", "write '" + d.fix + "'"}}},
            {"artifactChanges",
             Json::array({{{"artifactLocation", {{"uri", file}}},
                           {"replacements",
                            Json::array({{{"deletedRegion",
                                           sarif_region(line, d.quoted_position, last)},
                                          {"insertedContent", {{"text", d.fix}}}}})}}})}}});
    }
    log_->results.push_back(result);
    bool known = false;
    for (long rule : log_->rules) known = known || rule == d.message;
    if (!known) log_->rules.push_back(d.message);
  }
  return text;
}

// In SARIF a fatal failure is no result but a notification of the run, held back until end().
std::string DiagnosticWriter::fatal(const std::string& line) {
  if (format_ == DiagnosticsFormat::kText) return line + "\n";
  if (format_ == DiagnosticsFormat::kJson)
    return Json({{"severity", "fatal"}, {"message", line}}).dump() + "\n";
  log_->notifications.push_back({{"level", "error"}, {"message", {{"text", line}}}});
  return std::string();
}

std::string DiagnosticWriter::end() {
  if (format_ != DiagnosticsFormat::kSarif) return std::string();
  Json rules = Json::array();
  // A number without a guide entry still gets its id and name, so that every ruleId among the
  // results has its rule.
  for (long number : log_->rules) {
    Json rule = {{"id", std::to_string(number)}, {"name", "Message" + std::to_string(number)}};
    if (const MessageGuide* guide = message_guide(number)) {
      rule["shortDescription"] = {{"text", guide->text}};
      rule["fullDescription"] = {{"text", guide->wrong}};
      rule["help"] = {{"text", std::string(guide->cause) + ". " + guide->mend}};
    }
    rules.push_back(rule);
  }
  // Only fatal failures make the run unsuccessful; missions with errors leave this true.
  Json invocation = {{"executionSuccessful", log_->notifications.empty()}};
  if (!log_->notifications.empty()) invocation["toolExecutionNotifications"] = log_->notifications;
  Json log = {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
              {"version", "2.1.0"},
              {"runs", Json::array({{{"tool",
                                      {{"driver",
                                        {{"name", "tolk"},
                                         {"version", TOLK_VERSION},
                                         {"rules", rules}}}}},
                                     {"invocations", Json::array({invocation})},
                                     {"results", log_->results}}})}};
  return log.dump(2) + "\n";
}

// Uses the trimmed message alone: quoted text, notes and fixes are left out.
std::string diagnostics_text(const std::vector<Diagnostic>& diagnostics,
                             const std::string& file, bool rewritten) {
  std::string text;
  for (const Diagnostic& d : diagnostics)
    text += diagnostic_text(file, line_of(d, rewritten), d.position, trim_trailing(d.text),
                            d.severity) +
            "\n";
  return text;
}

}  // namespace tolk
