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
  long start = ctx.COLS[column];
  long width = ctx.COLW[column];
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

void report_at(Context& ctx, long column, long message) {
  ctx.COLNO = column;
  ctx.MSGNO = message;
  if (ctx.MSGON[message] == 0 || ctx.PASS < 2) return;
  ctx.NERR++;
  std::string line = annotation_line(ctx, column, ctx.MSG[message]);
  if (ctx.new_source) write_new_source_line(ctx, line);
  if (ctx.diagnostic_sink) ctx.diagnostic_sink(ctx, column, ctx.MSG[message]);
}

}  // namespace tolk
