/*
 * Turns a Statement into one line of fixed columns, after checking that its texts fit the loaded
 * library's layout. statement_text first asks misfit_column, which tests the columns and then the
 * span, and only then lays the texts into a blank-filled line. The remark is appended last and is
 * not among the texts checked.
 */
#include "import/column_writer.h"

#include <algorithm>

#include "core/context.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The span marker that misfit_column gives.
constexpr long kSpanColumn = 12;
// Where a remark starts when the line ends before.
constexpr long kRemarkColumn = 5;

// An empty text passes, so unused columns never count as misfits.
bool clean_text(const std::string& text) {
  if (text.empty()) return true;
  if (text.front() == ' ' || text.back() == ' ') return false;
  return text.find(';') == std::string::npos && text.find('`') == std::string::npos;
}

// The width of columns `from` to 11 together.
long span_width(const Context& ctx, long from) {
  long width = 0;
  for (long k = from; k <= kLastColumn; k++) width += ctx.lib->COLW[k];
  return width;
}

// `text` put into `line` from position `start` (from 1), the line first
// filled with blanks up to there.
void put_at(std::string& line, long start, const std::string& text) {
  size_t at = static_cast<size_t>(start - 1);
  // Both resizes only lengthen the line: with start 5 and a line of 2 characters, it grows to 4
  // blanks-padded ones before the text goes in.
  if (line.size() < at) line.resize(at, ' ');
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace

bool fits_column(const Context& ctx, long column, const std::string& text) {
  return clean_text(text) && static_cast<long>(text.size()) <= ctx.lib->COLW[column];
}

bool fits_span(const Context& ctx, long from, const std::string& text) {
  return clean_text(text) && text.find(' ') == std::string::npos &&
         static_cast<long>(text.size()) <= span_width(ctx, from);
}

long misfit_column(const Context& ctx, const Statement& statement) {
  for (long k = 1; k <= kLastColumn; k++)
    if (!fits_column(ctx, k, statement.columns[k])) return k;
  if (!statement.span.empty() && !fits_span(ctx, statement.span_from, statement.span))
    return kSpanColumn;
  return 0;
}

std::string statement_text(const Context& ctx, const Statement& statement) {
  // An empty result also comes from a statement without any texts; misfit_column tells the two
  // apart.
  if (misfit_column(ctx, statement) != 0) return std::string();
  std::string line;
  for (long k = 1; k <= kLastColumn; k++)
    if (!statement.columns[k].empty()) put_at(line, ctx.lib->COLS[k], statement.columns[k]);
  // Written after the columns, so the span overwrites column texts where they overlap.
  if (!statement.span.empty()) put_at(line, ctx.lib->COLS[statement.span_from], statement.span);
  line = trim_trailing(line);
  if (statement.remark.empty()) return line;
  size_t at = static_cast<size_t>(ctx.lib->COLS[kRemarkColumn] - 1);
  // The size plus 1 keeps a blank before the ";": if column 5 starts at 25, a line of 20 grows to
  // 24, one of 30 to 31.
  line.resize(std::max(line.size() + 1, at), ' ');
  return line + "; " + statement.remark;
}

}  // namespace tolk
