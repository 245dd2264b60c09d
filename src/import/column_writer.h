// Statement lines of the compiler's section, written under the column
// layout of the loaded library (COLS, COLW of table 1): each text from the
// start of its column, blanks between, no trailing blanks. Every statement
// of an import goes through here.
#pragma once

#include <array>
#include <string>

namespace tolk {

struct Context;

// The texts of one statement: column k at index k (1 to 11; index 0 is
// unused). `span` is a text written from the start of column `span_from`
// over that column and the ones after it up to column 11 (a team type name
// that an action reads across columns 8 to 11); empty when there is none.
struct Statement {
  std::array<std::string, 12> columns;
  std::string span;
  long span_from = 8;
  std::string remark;  // written behind ";" from column 5 on (a text in backquotes)
};

// Whether `text` fits column `column` of the layout as a field that the
// column cut gives back unchanged: no longer than the column, no blank at
// its ends, no ";" or backquote.
bool fits_column(const Context& ctx, long column, const std::string& text);

// Whether `text` fits the columns `from` to 11 written as one run.
bool fits_span(const Context& ctx, long from, const std::string& text);

// The statement line; empty when a text does not fit its column (see
// fits_column) or the span does not fit. A remark stands behind "; " from
// the start of column 5, or a blank after the line when it is longer.
std::string statement_text(const Context& ctx, const Statement& statement);

// The column of the first text of `statement` that does not fit, 0 when
// every text fits (12 for the span).
long misfit_column(const Context& ctx, const Statement& statement);

}  // namespace tolk
