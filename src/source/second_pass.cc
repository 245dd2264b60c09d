#include "source/second_pass.h"

#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/library_file.h"
#include "library/record_store.h"
#include "common/diagnostics.h"
#include "source/dispatcher.h"
#include "source/object_line.h"
#include "source/passed_checks.h"
#include "source/source_reader.h"

namespace tolk {

namespace {

// The states of library table 5 inside a statement group that is not
// finished yet: after the first and the second event, after a team type's
// header and after its members.
constexpr long kUnfinishedStates[] = {3, 4, 7, 8};

// A passed-through line (or the header of an unknown section) that the first
// pass filed cut: told at column 1.
void report_cut_line(Context& ctx) {
  if (ctx.names.cut_lines.count(ctx.statement.number)) report_at(ctx, 1, kMsgLineCut);
}

// A section header sets the section of the pass; the statements of "[TOLK]"
// are compiled, those of every other section were passed through already.
void handle_statement(Context& ctx, StatementGroups& groups, const std::string& line,
                      std::string_view trigger, bool at_end) {
  ctx.statement.number++;
  // Columns 1 and 2 are carried between the statements of "[TOLK]" alone.
  ctx.statement.col1_by = ctx.statement.col2_by = 0;
  // A line of another section has no columns to quote: its findings name
  // the whole line. (A statement of "[TOLK]" gets its line from the cut.)
  ctx.statement.line = std::string_view();
  report_cut_line(ctx);
  if (is_section_header(line)) {
    ctx.reader.pass_section = find_section(ctx, line);
    check_section_header(ctx, line, ctx.reader.pass_section);
    return;
  }
  long s = ctx.reader.pass_section;
  if (s == kOwnSection)
    dispatch_statement(ctx, groups, line, trigger, at_end);
  else if ((s >= kUnknownSection && s <= kLastPassedSection) || s == kBriefingSection)
    check_passed_line(ctx, line, s);
}

// A pasted object line of "[TOLK]": a statement line (not empty once
// cleaned, outside a block comment, no header) of the compiler's section
// with "=" among its first five characters.
bool is_pasted_object_line(const Context& ctx, const std::string& physical) {
  if (ctx.reader.block_comment || ctx.reader.pass_section != kOwnSection) return false;
  // The cleaned line is the start of the physical one: up to its first ";"
  // and without the blanks before it.
  size_t end = cleaned_length(physical);
  return end > 0 && physical[0] != '[' &&
         is_object_line(std::string_view(physical.data(), end));
}

// A line of the new source held back while the statement before it waits
// to be handled (a blank, a remark, a line of a block comment), with the
// diagnostics of its own text: the statement's annotations stand directly
// under the statement, the held lines after them.
struct HeldLine {
  std::string line;
  std::vector<Diagnostic> diagnostics;
};

// Whether `physical` is the annotation line of an earlier run (";" first
// and a "?" anywhere): the new source leaves it out wherever it stands.
bool is_old_annotation(const std::string& physical) {
  return !physical.empty() && physical[0] == ';' && physical.find('?') != std::string::npos;
}

// The checks of the text in backquotes of `physical`, reported as the
// line's own: its line in the source and the line itself quoted from.
void check_text_of_line(Context& ctx, const std::string& physical) {
  SourceStatement& statement = ctx.statement;
  std::string_view line = statement.line;
  long source_line = statement.source_line;
  statement.line = physical;
  statement.source_line = ctx.reader.source_line;
  check_text_line(ctx, physical);
  statement.line = line;
  statement.source_line = source_line;
}

// Every physical line goes to the new source except the annotation lines of
// an earlier run; pasted object lines go in column form, converted from the
// text that the passes compile (the line before its ";" remark). A statement
// line is written at once (its text's diagnostics are annotated with the
// statement's); any other line is held with its text's diagnostics until the
// statement before it is handled.
void copy_line(Context& ctx, std::vector<HeldLine>& held, const std::string& physical,
               bool statement_line) {
  if (is_old_annotation(physical)) return;
  std::string line = is_pasted_object_line(ctx, physical)
                         ? rewritten_object_line(ctx, clean_line(physical), physical)
                         : physical;
  size_t before = ctx.diag.list.size();
  check_text_of_line(ctx, physical);
  if (statement_line) {
    write_new_source_line(ctx, line);
    return;
  }
  std::vector<Diagnostic>& list = ctx.diag.list;
  held.push_back({std::move(line), std::vector<Diagnostic>(list.begin() + static_cast<long>(before), list.end())});
  list.resize(before);
}

// The statement handled: its annotations under it, then the lines held
// after it, each followed by the annotations of its own text.
void release_held_lines(Context& ctx, std::vector<HeldLine>& held) {
  write_annotations(ctx, ctx.statement.new_line);
  for (HeldLine& h : held) {
    write_new_source_line(ctx, h.line);
    for (Diagnostic& d : h.diagnostics) ctx.diag.list.push_back(std::move(d));
    write_annotations(ctx, ctx.reader.new_source_lines);
  }
  held.clear();
}

// The new source keeps the line ending of the source: CR LF when its first
// line ends so.
bool source_uses_crlf(Context& ctx) {
  std::unique_ptr<TextReader> source = ctx.files.open_read(ctx.run.source_file);
  if (source->has_line()) source->next_line();
  return source->first_line_crlf();
}

}  // namespace

bool ends_inside_group(long ord) {
  for (long state : kUnfinishedStates)
    if (ord == state) return true;
  return false;
}

namespace {

// A source that stops inside a statement group is told so at its end: the
// report names the source's last line, under which its annotation stands.
void check_end_of_source(Context& ctx) {
  if (!ends_inside_group(ctx.reader.ORD)) return;
  ctx.statement.source_line = ctx.reader.source_line;
  ctx.statement.new_line = ctx.reader.new_source_lines;
  ctx.statement.col1_by = ctx.statement.col2_by = 0;
  report_at(ctx, 2, kMsgUnfinishedGroup);
  write_annotations(ctx, ctx.statement.new_line);
}

}  // namespace

void second_pass(Context& ctx, StatementGroups& groups) {
  ctx.reader.pass_section = -1;
  ctx.statement.number = 0;
  // The findings told before the first statement (of the map, of [Basic])
  // stand at the top of the source.
  ctx.statement.source_line = 0;
  ctx.statement.new_line = 0;
  ctx.statement.col1_by = ctx.statement.col2_by = 0;
  bool crlf = source_uses_crlf(ctx);
  ctx.reader.new_source = ctx.files.create_new(work_file(ctx, kNewSourceFile), crlf);
  ctx.reader.new_source_lines = 0;
  begin_passed_checks(ctx);
  open_record_store(ctx);  // the store and the reader each name their file
  std::vector<HeldLine> held;
  read_source(
      ctx,
      [&ctx, &groups, &held](const std::string& line, std::string_view trigger, bool at_end) {
        handle_statement(ctx, groups, line, trigger, at_end);
        release_held_lines(ctx, held);
      },
      [&ctx, &held](const std::string& physical, bool statement_line) {
        copy_line(ctx, held, physical, statement_line);
      });
  check_end_of_source(ctx);

  // The new source is complete: write it out now; the record store stays
  // open for the lines that the final pass files.
  std::unique_ptr<TextWriter> new_source = std::move(ctx.reader.new_source);
  new_source->close();
}

}  // namespace tolk
