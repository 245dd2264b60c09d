// tolk fmt: a source's statements of "[TOLK]" put into the library's
// columns without compiling, text in and text out (no file is touched here:
// the driver reads and writes the files, and an editor's language server
// can format the text it holds).
//
// In the compiler's section, outside block comments, every line but a
// section header and a comment line (";" first, old annotations among
// them) is formatted: its tabs move to the next column's start, a pasted
// key/value object line takes its column form as the compiler writes it,
// and trailing blanks go. Every other line, comment and remark stays byte
// for byte. A text that runs from its column into the next (or past the
// last) is left as it stands and reported as a warning: the formatter never
// guesses what the designer meant. The compile of a formatted source gives
// the same mission file as the compile of the source before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolk {

struct Context;

struct FormatOptions {
  // One ruler comment right under each "[TOLK]" header: put there, or
  // refreshed when the line under the header is a ruler already.
  bool ruler = false;
};

// A finding of the formatter: where the text it concerns stands, as line
// (from 1) and character position (from 1), in the source as given and in
// the formatted source (behind a ruler put in, with tabs expanded).
struct FormatWarning {
  long line = 0;
  long column = 0;
  long formatted_line = 0;
  long formatted_column = 0;
  std::string message;
};

// A line of the formatted source and the line of the source it stands for
// (from 0; -1 for a line the formatter put in, the ruler).
struct FormattedLine {
  long source = -1;
  std::string text;
};

struct FormatResult {
  std::vector<FormattedLine> lines;
  std::vector<FormatWarning> warnings;
  // Whether the formatted lines differ from the source's.
  bool changed = false;
};

// Formats the source `lines` (without their line ends) under the library
// loaded into `ctx`. Reads the library's tables; the conversion of pasted
// lines uses the context's scratch fields (F, FLD; HIT is kept).
FormatResult format_source(Context& ctx, const std::vector<std::string>& lines,
                           const FormatOptions& options);

// The same on a whole text: lines end at LF, and each line keeps its own
// ending (LF, CR LF or none at the end of the text), a line put in the
// ending of the line before it. `warnings` (when given) gets the findings.
std::string format_text(Context& ctx, std::string_view text, const FormatOptions& options,
                        std::vector<FormatWarning>* warnings = nullptr);

// The texts of the formatted lines.
std::vector<std::string> formatted_texts(const FormatResult& result);

}  // namespace tolk
