#include "common/diagnostics.h"

#include "core/context.h"
#include "library/text_helpers.h"

namespace tolk {

// Columns 1 to 4:  <s-1 blanks><w "?">  <message>
// Columns 5 to 11: <s-3-L blanks><message>  <w "?">
// (L = the message length without trailing blanks, which are left out so that
// the "?" run starts at the column's first position.)
// The first character then becomes ";". A message too long to stand in front
// of its column goes behind the "?" run as for the first four columns, so the
// line never starts before position 1 and keeps its "?" run and its ";".
std::string annotation_line(const Context& ctx, long column,
                            const std::string& message) {
  long start = ctx.lib->COLS[column];
  long width = ctx.lib->COLW[column];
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

namespace {

// The report of `message` under the text `text` (the library's text, or
// that text lengthened for this one report).
void report_text(Context& ctx, long column, long message, std::string text,
                 Severity severity) {
  if (ctx.lib->MSGON[message] == 0 || ctx.reader.PASS < 2) return;
  Diagnostic diagnostic{ctx.statement.source_line, ctx.statement.new_line, column,
                        ctx.lib->COLS[column], message, std::move(text), severity};
  if (severity == Severity::kWarning)
    ctx.diag.NWARN++;
  else
    ctx.diag.NERR++;
  if (ctx.reader.new_source) write_new_source_line(ctx, annotation_line(ctx, diagnostic));
  if (ctx.diag.diagnostic_sink) ctx.diag.diagnostic_sink(diagnostic);
}

}  // namespace

std::string annotation_line(const Context& ctx, const Diagnostic& diagnostic) {
  std::string line = annotation_line(ctx, diagnostic.column, diagnostic.text);
  return diagnostic.severity == Severity::kWarning ? warning_line(line) : line;
}

void report_at(Context& ctx, long column, long message, Severity severity) {
  report_text(ctx, column, message, ctx.lib->MSG[message], severity);
}

void report_warning_at(Context& ctx, long column, long message) {
  report_at(ctx, column, message, Severity::kWarning);
}

void report_at(Context& ctx, long column, long message, const std::string& detail,
               Severity severity) {
  if (ctx.lib->MSGON[message] == 0 || ctx.reader.PASS < 2) return;
  report_text(ctx, column, message, ctx.lib->MSG[message] + detail, severity);
}

}  // namespace tolk
