// The source reader: the reading loop of one pass with its one-line delay,
// block comments, the text capture of backquoted texts, the column cut of a
// statement line and the look-ahead NEXTKW.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tolk {

struct Context;

// The physical line cut before its first ";" and stripped of trailing blanks.
std::string clean_line(std::string_view physical);
// The length of the cleaned line: the physical line's start that it keeps.
size_t cleaned_length(std::string_view physical);

// Called with the pending statement line, the cleaned line that triggered its
// handling (the start of the physical line), and whether it is handled at
// the end of the file (then the trigger is empty). Both are views of the
// kept source (ctx.source), valid until forget_source.
using StatementHandler =
    std::function<void(std::string_view pending, std::string_view trigger, bool at_end)>;
// Called with every physical line in the second pass, after the handling,
// and whether the line becomes the pending statement line (a line that does
// not is a blank, a remark or a line of a block comment).
using CopyStep = std::function<void(std::string_view physical, bool statement_line)>;

// One pass over the source file: pending line a single
// blank, block-comment flag off, no column memory and HIT 0; per physical
// line: in the first pass NLINES
// and the text capture, the block comment opened by "//", the handling of
// the pending line when a non-empty cleaned line arrives outside a block
// comment, the copy step in the second pass, the block comment closed by two
// backslashes; at the end the pending line once more. `copy` may be empty.
// Before each handling, ctx.statement.source_line and statement_new_line
// tell where the pending line stands in the source and in the new source
// (the copy step writes through write_new_source_line, which counts).
// (The copy step knows the "[TOLK]" section from the section index of the
// handled headers, so the reader keeps no mark of its own for it.)
// The first pass reads the file whole and keeps it (ctx.source: its text,
// its lines with the tabs of statement lines moved); the second pass reads
// the kept lines and no file.
void read_source(Context& ctx, const StatementHandler& handle,
                 const CopyStep& copy);

// Lets the kept source go (after the second pass).
void forget_source(Context& ctx);

// The first backquoted text of `physical` and the number N of column 4 of
// the line (rounded); false when the line holds no two backquotes or its
// column 4 begins with no number (then it gives no text).
bool backquoted_text(const Context& ctx, std::string_view physical,
                     long& number, std::string& text);

// Captures the first backquoted text of `physical` into TXT(N), N from
// column 4; a number outside 0 to 200 has no place and is ignored.
void capture_text(Context& ctx, std::string_view physical);

// Cuts the statement line into FLD(1..11) (through the object line
// conversion when "=" stands among its first five characters), applies the
// column memory, looks column 1 up (C1NAME, C1IDX) and remembers columns 1
// and 2. The line is kept as ctx.statement.line for the look-ups (a view of
// `line`, which must stay while the statement is handled; a pasted object
// line in its column form). The cut is kept (ctx.source) for take_columns.
void cut_columns(Context& ctx, std::string_view line);

// The same up to column `last` (2 or above): the columns after it keep what
// they held until cut_later_columns sets them (an object line is converted
// whole all the same). The first pass reads them of few statements.
void cut_columns(Context& ctx, std::string_view line, long last);

// The first pass's cut: as cut_columns up to column `last`, but column 1 is
// neither cut (unless the line is a pasted object line) nor looked up: the
// first pass reads no owner, and the second pass takes the whole cut.
void cut_names_columns(Context& ctx, std::string_view line, long last);

// Columns `first` (3 or above) to 11 of the line that cut_columns has cut
// up to the column before `first`.
void cut_later_columns(Context& ctx, std::string_view line, long first);

// The second pass: FLD(1..11) of the statement line `line` as the first pass
// cut it (its kept cut, looked for by ctx.statement.number), with the column
// memory and the owner's look-up as cut_columns makes them. A statement that
// the first pass did not cut is an internal error.
void take_columns(Context& ctx, std::string_view line);

// Whether a line of the source is a section header: it begins with "[".
inline bool is_section_header(std::string_view line) {
  return !line.empty() && line[0] == '[';
}

// NEXTKW from the cleaned line that triggered the handling (after the cut of
// the current statement): empty at the end of the file and before a section
// header, which ends the statement group before it.
void compute_nextkw(Context& ctx, std::string_view trigger, bool at_end);

}  // namespace tolk
