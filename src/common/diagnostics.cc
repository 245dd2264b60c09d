#include "common/diagnostics.h"

#include "core/context.h"
#include "core/messages.h"
#include "library/text_helpers.h"

namespace tolk {

// Columns 1 to 4:  <s-1 blanks><w "?">  <message>
// Columns 5 to 11: <s-3-L blanks><message>  <w "?">
// (L = the message length without trailing blanks, which are left out so that
// the "?" run starts at the column's first position.)
// The first character then becomes ";". A message too long to stand in front
// of its column goes behind the "?" run as for the first four columns, so the
// line never starts before position 1 and keeps its "?" run and its ";".
std::string annotation_line(const Library& lib, long column, const std::string& message) {
  long start = lib.COLS[column];
  long width = lib.COLW[column];
  std::string marks(static_cast<size_t>(width > 0 ? width : 0), '?');
  std::string lead(static_cast<size_t>(start > 1 ? start - 1 : 0), ' ');
  std::string text = trim_trailing(message);
  long room = start - 3 - static_cast<long>(text.size());

  std::string line;
  if (column >= 5 && room >= 0)
    line = std::string(static_cast<size_t>(room), ' ') + text + "  " + marks;
  else
    line = lead + marks + "  " + message;
  line[0] = ';';
  return line;
}

// ";!" then the rest: the "!" takes the place of a blank or of a "?" of the
// run (while another "?" stays), else it is put in.
std::string warning_line(const std::string& annotation) {
  std::string line = annotation;
  bool replaceable = line.size() > 1 &&
                     (line[1] == ' ' ||
                      (line[1] == '?' && line.find('?', 2) != std::string::npos));
  if (replaceable)
    line[1] = '!';
  else
    line.insert(1, "!");
  return line;
}

std::string annotation_line(const Context& ctx, long column, const std::string& message) {
  return annotation_line(*ctx.lib, column, message);
}

std::string annotation_line(const Library& lib, const Diagnostic& diagnostic) {
  std::string line = annotation_line(lib, diagnostic.column, diagnostic.text);
  return diagnostic.severity == Severity::kWarning ? warning_line(line) : line;
}

bool reports(const Library& lib, const Diagnostics& diagnostics, long message) {
  return diagnostics.active && lib.MSGON[message] != 0;
}

namespace {

bool blank(char c) { return c == ' '; }

// The note of a text that runs across the start of column `next` (2 to 11)
// of `line`: the characters on both sides of the column's start are not
// blank. Empty when none does.
std::string runs_into(const Library& lib, std::string_view line, long next) {
  if (next < 2 || next > kLastColumn || next > lib.COLS.upper()) return std::string();
  long start = lib.COLS[next];  // the position of the next column's first character
  if (start < 2 || start > static_cast<long>(line.size())) return std::string();
  size_t at = static_cast<size_t>(start - 1);
  if (blank(line[at - 1]) || blank(line[at])) return std::string();
  size_t from = at, to = at;
  while (from > 0 && !blank(line[from - 1])) from--;
  while (to < line.size() && !blank(line[to])) to++;
  return "the text '" + std::string(line.substr(from, to - from)) + "' runs from column " +
         std::to_string(next - 1) + " into column " + std::to_string(next) + " (column " +
         std::to_string(next) + " starts at position " + std::to_string(start) + ")";
}

}  // namespace

Diagnostic diagnostic_at(const Library& lib, const SourceStatement& statement, long column,
                         long message, Severity severity) {
  Diagnostic diagnostic;
  diagnostic.source_line = statement.source_line;
  diagnostic.new_line = statement.new_line;
  diagnostic.column = column;
  diagnostic.position = lib.COLS[column];
  diagnostic.width = lib.COLW[column];
  diagnostic.message = message;
  diagnostic.text = lib.MSG[message];
  diagnostic.severity = severity;
  size_t from = 0, length = 0;
  column_span(statement.line, diagnostic.position, diagnostic.width, from, length);
  diagnostic.quoted = std::string(statement.line.substr(from, length));
  diagnostic.quoted_position = length > 0 ? static_cast<long>(from) + 1 : diagnostic.position;
  // The findings of the carried value itself: the owner of column 1 (no such
  // owner, no house of the game) and the keyword of column 2 (out of order).
  // Others at these columns are about their own line (a trigger line more
  // than the game holds).
  if (column == 1 && (message == kMsgUnknownOwner || message == kMsgGameRange))
    diagnostic.written_by = statement.col1_by;
  if (column == 2 && message == kMsgOutOfOrder) diagnostic.written_by = statement.col2_by;
  diagnostic.carried = diagnostic.written_by != 0 && diagnostic.written_by != statement.number;
  // A text across either edge of the column is likely the cause.
  for (long next : {column, column + 1}) {
    std::string note = runs_into(lib, statement.line, next);
    if (!note.empty()) diagnostic.notes.push_back(note);
  }
  return diagnostic;
}

void report(const Library& lib, Diagnostics& diagnostics, Diagnostic diagnostic) {
  if (!reports(lib, diagnostics, diagnostic.message)) return;
  if (diagnostic.written_by != 0 &&
      !diagnostics.causes_told
           .emplace(diagnostic.message, diagnostic.column, diagnostic.written_by)
           .second &&
      diagnostic.carried)
    return;
  if (diagnostic.severity == Severity::kWarning)
    diagnostics.NWARN++;
  else
    diagnostics.NERR++;
  diagnostics.list.push_back(std::move(diagnostic));
}

void report_at(const Library& lib, const SourceStatement& statement,
               Diagnostics& diagnostics, long column, long message, Severity severity) {
  if (!reports(lib, diagnostics, message)) return;
  report(lib, diagnostics, diagnostic_at(lib, statement, column, message, severity));
}

void report_at(const Library& lib, const SourceStatement& statement,
               Diagnostics& diagnostics, long column, long message,
               const std::string& detail, Severity severity) {
  if (!reports(lib, diagnostics, message)) return;
  Diagnostic diagnostic = diagnostic_at(lib, statement, column, message, severity);
  diagnostic.text += detail;
  report(lib, diagnostics, std::move(diagnostic));
}

void report_at(Context& ctx, long column, long message, Severity severity) {
  report_at(*ctx.lib, ctx.statement, ctx.diag, column, message, severity);
}

void report_at(Context& ctx, long column, long message, const std::string& detail,
               Severity severity) {
  report_at(*ctx.lib, ctx.statement, ctx.diag, column, message, detail, severity);
}

void report_warning_at(Context& ctx, long column, long message) {
  report_at(ctx, column, message, Severity::kWarning);
}

void write_annotations(Context& ctx, long new_line) {
  Diagnostics& diagnostics = ctx.diag;
  for (; diagnostics.annotated < diagnostics.list.size(); diagnostics.annotated++) {
    Diagnostic& diagnostic = diagnostics.list[diagnostics.annotated];
    diagnostic.new_line = new_line;
    if (ctx.reader.new_source) write_new_source_line(ctx, annotation_line(*ctx.lib, diagnostic));
  }
}

}  // namespace tolk
