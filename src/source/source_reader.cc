#include "source/source_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/context.h"
#include "core/sections.h"
#include "platform/failure.h"
#include "library/library_file.h"
#include "library/number_text.h"
#include "library/text_helpers.h"
#include "source/object_line.h"
#include "source/column_stops.h"
#include "common/look_ups.h"

namespace tolk {

std::string clean_line(const std::string& physical) {
  return physical.substr(0, cleaned_length(physical));
}

size_t cleaned_length(std::string_view physical) {
  const void* semicolon = std::memchr(physical.data(), ';', physical.size());
  size_t end = semicolon ? static_cast<size_t>(static_cast<const char*>(semicolon) -
                                               physical.data())
                         : physical.size();
  while (end > 0 && physical[end - 1] == ' ') end--;
  return end;
}

namespace {

// Whether `text` begins with the two characters `a` and `b`.
bool starts_with(std::string_view text, char a, char b) {
  return text.size() >= 2 && text[0] == a && text[1] == b;
}

// The source's lines, a CR that no LF follows ending a line too: a source
// saved with CR alone between its lines (as some editors do) reads line by
// line, not as one long line. The file's reader has already taken off the
// CR of a CR LF.
class SourceLines {
 public:
  explicit SourceLines(std::unique_ptr<TextReader> file) : file_(std::move(file)) {}

  bool has_line() const { return rest_ || file_->has_line(); }

  void read_line(std::string& line) {
    if (rest_) {
      line.assign(held_, taken_, std::string::npos);
    } else {
      file_->read_line(line);
      if (!std::memchr(line.data(), '\r', line.size())) return;
      held_.swap(line);
      taken_ = 0;
      line.assign(held_);
    }
    size_t cr = line.find('\r');
    rest_ = cr != std::string::npos;
    if (!rest_) return;
    taken_ += cr + 1;
    line.resize(cr);
  }

 private:
  std::unique_ptr<TextReader> file_;
  std::string held_;  // a line read with CRs in it
  size_t taken_ = 0;  // how much of it the lines handed out took
  bool rest_ = false; // whether more of it is to come
};

// Tabs of a statement line of "[TOLK]" move to the start of the next
// column (source/column_stops.h) as soon as the line is read, so that both
// passes, the text capture, the copy step and the annotations see the line
// as the rewritten source holds it. The reader follows the sections for
// this by their headers (`own_section`): a line that begins with "[" outside
// a block comment, named as the passes name it. Every other line (another
// section's, a comment, a block comment) keeps its tabs.
void expand_statement_tabs(const Context& ctx, std::string& physical, bool& own_section) {
  if (ctx.reader.block_comment || starts_with(physical, '/', '/')) return;
  if (!physical.empty() && physical[0] == '[') {
    own_section = find_section(ctx, clean_line(physical)) == kOwnSection;
    return;
  }
  if (own_section) expand_tabs(physical, ctx.lib->COLS, kLastColumn);
}

}  // namespace

void read_source(Context& ctx, const StatementHandler& handle,
                 const CopyStep& copy) {
  bool first_pass = ctx.reader.PASS < 2;
  std::unique_ptr<SourceLines> file =
      std::make_unique<SourceLines>(ctx.files.open_read(ctx.run.source_file));
  // The lines are read into the same strings each time, so that a line
  // costs no allocation of its own. The cleaned line is the start of the
  // physical one, handed on in place: a physical line that becomes the
  // pending one is cut to its cleaned length once the copy step has it,
  // and the two trade places by their pointers.
  std::string lines[2] = {" ", ""};
  std::string* pending = &lines[0];
  std::string* physical = &lines[1];
  // Where the pending line stands in the source and in the new source.
  long pending_line = 0, pending_new_line = 0;
  bool own_section = false;  // the lines read are of "[TOLK]"
  ctx.reader.block_comment = false;
  ctx.reader.source_line = 0;
  // Each pass starts without a statement line before it: the second pass's
  // first statement must not continue the first pass's last one, nor take
  // the row of its last look-up.
  ctx.reader.memory_col1.clear();
  ctx.reader.memory_col2.clear();
  ctx.reader.memory_col1_by = ctx.reader.memory_col2_by = -1;
  ctx.statement.HIT = 0;
  ctx.statement.owner_found = false;

  while (file->has_line()) {
    file->read_line(*physical);
    expand_statement_tabs(ctx, *physical, own_section);
    ctx.reader.source_line++;
    if (first_pass) {
      ctx.reader.NLINES++;
      capture_text(ctx, *physical);
    }
    if (starts_with(*physical, '/', '/')) ctx.reader.block_comment = true;
    std::string_view cleaned(physical->data(), cleaned_length(*physical));
    // A statement is handed on one line late, so that its compiler sees the
    // keyword of the statement after it.
    bool becomes_pending = !cleaned.empty() && !ctx.reader.block_comment;
    bool closes_block = starts_with(cleaned, '\\', '\\');
    if (becomes_pending) {
      ctx.statement.source_line = pending_line;
      ctx.statement.new_line = pending_new_line;
      handle(*pending, cleaned, false);
      pending_line = ctx.reader.source_line;
    }
    if (!first_pass && copy) copy(*physical, becomes_pending);
    if (becomes_pending) {
      // A statement line is always copied: it is the new source's last line.
      pending_new_line = ctx.reader.new_source_lines;
      physical->resize(cleaned.size());
      std::swap(pending, physical);
    }
    if (closes_block) ctx.reader.block_comment = false;
  }
  ctx.statement.source_line = pending_line;
  ctx.statement.new_line = pending_new_line;
  handle(*pending, std::string_view(), true);
  // The lines go with the pass: no statement is handled any more.
  ctx.statement.line = std::string_view();
}

// The backquotes are searched for by memchr itself: every line of the
// source is searched in both passes, and most hold none.
bool backquoted_text(const Context& ctx, const std::string& physical,
                     long& number, std::string& text) {
  const char* data = physical.data();
  const void* open = std::memchr(data, '`', physical.size());
  if (!open) return false;
  size_t first = static_cast<size_t>(static_cast<const char*>(open) - data) + 1;
  const void* close = std::memchr(data + first, '`', physical.size() - first);
  if (!close) return false;
  size_t end = static_cast<size_t>(static_cast<const char*>(close) - data);
  // Backquotes on a line whose column 4 gives no number (a remark that
  // quotes a name) give no text: as text 0 they would replace the game's
  // own text 0 of TUTORIAL.INI.
  std::string column = cut(physical, ctx.lib->COLS[4], ctx.lib->COLW[4]);
  if (!begins_with_number(column)) return false;
  number = round_whole(to_single(text_value(column)));
  text = physical.substr(first, end - first);
  return true;
}

// `text` in backquotes, numbered by column 4 of the same line.
void capture_text(Context& ctx, const std::string& physical) {
  long n = 0;
  std::string text;
  if (!backquoted_text(ctx, physical, n, text)) return;
  // A number outside the text table has no place: the text is left out.
  if (!ctx.reader.TXT.holds(n)) return;
  ctx.reader.TXT[n] = text;
  if (n > ctx.reader.MAXTXT) ctx.reader.MAXTXT = n;
}

namespace {

// Whether a column continues the statement line before it: blank or "^".
bool continues(std::string_view field) {
  return field.empty() || (field.size() == 1 && field[0] == '^');
}

// Column 1 or 2 of a statement line, `text` cut from the line: the text, or
// the column memory when the text continues the line before. Either way
// the memory holds the field afterwards.
// `by` becomes the statement that wrote the field: `number` (this one), or
// `memory_by` when the field is carried.
void cut_remembered(std::string& field, std::string& memory, std::string_view text,
                    long& by, long& memory_by, long number) {
  if (continues(text)) {
    if (!same_text(field, memory)) field = memory;
    by = memory_by;
    return;
  }
  set_upper(field, text.data(), text.size());
  if (!same_text(memory, field)) memory = field;
  by = memory_by = number;
}

// Columns `first` (3 or above) to `last` of a statement line that is no
// object line.
void cut_plain_columns(Context& ctx, const std::string& line, long first, long last) {
  // The tables are checked to hold the last column, so that the columns
  // before it are read in a row without a check each.
  const Library& lib = *ctx.lib;
  if (lib.COLS.upper() < last || lib.COLW.upper() < last || ctx.statement.FLD.upper() < last)
    fail(kSubscriptOutOfRange);
  const long* starts = &lib.COLS[0];
  const long* widths = &lib.COLW[0];
  std::string* fields = &ctx.statement.FLD[0];
  for (long k = first; k <= last; k++) {
    size_t from = 0, length = 0;
    column_span(line, starts[k], widths[k], from, length);
    set_upper(fields[k], line.data() + from, length);
  }
}

}  // namespace

void cut_columns(Context& ctx, const std::string& line, long last) {
  ctx.statement.line = line;
  if (is_object_line(line)) {
    // The look-ups see a pasted line as the rewritten source holds it, so
    // that the next run reports the same findings on its column form.
    ctx.statement.column_form = rewritten_object_line(ctx, line, line);
    ctx.statement.line = ctx.statement.column_form;
    for (long k = 1; k <= kLastColumn; k++) ctx.statement.FLD[k] = to_upper(trim(ctx.statement.FLD[k]));
    // A blank or "^" column 1 or 2 continues the statement line before it.
    SourceStatement& st = ctx.statement;
    ReaderState& reader = ctx.reader;
    if (continues(st.FLD[1])) {
      st.FLD[1] = reader.memory_col1;
      st.col1_by = reader.memory_col1_by;
    } else {
      st.col1_by = reader.memory_col1_by = st.number;
    }
    if (continues(st.FLD[2])) {
      st.FLD[2] = reader.memory_col2;
      st.col2_by = reader.memory_col2_by;
    } else {
      st.col2_by = reader.memory_col2_by = st.number;
    }
    reader.memory_col1 = st.FLD[1];
    reader.memory_col2 = st.FLD[2];
  } else {
    // Columns 1 and 2 keep the column memory as they are cut.
    size_t from = 0, length = 0;
    const Library& lib = *ctx.lib;
    column_span(line, lib.COLS[1], lib.COLW[1], from, length);
    cut_remembered(ctx.statement.FLD[1], ctx.reader.memory_col1,
                   std::string_view(line.data() + from, length), ctx.statement.col1_by,
                   ctx.reader.memory_col1_by, ctx.statement.number);
    column_span(line, lib.COLS[2], lib.COLW[2], from, length);
    cut_remembered(ctx.statement.FLD[2], ctx.reader.memory_col2,
                   std::string_view(line.data() + from, length), ctx.statement.col2_by,
                   ctx.reader.memory_col2_by, ctx.statement.number);
    cut_plain_columns(ctx, line, 3, last);
  }

  // The owner of column 1 is looked up again only when it changed: the
  // same name finds the same row (HIT) and so the same C1NAME and C1IDX.
  if (ctx.statement.owner_found && same_text(ctx.statement.FLD[1], ctx.statement.owner_name)) {
    ctx.statement.HIT = ctx.statement.owner_row;
  } else {
    Translation owner = find_owner(*ctx.lib, ctx.statement, ctx.statement.FLD[1], 1, ctx.diag);
    ctx.statement.C1NAME = owner.text;
    ctx.statement.C1IDX = whole_text(owner.row);
    ctx.statement.owner_found = owner.found;
    ctx.statement.owner_name = ctx.statement.FLD[1];
    ctx.statement.owner_row = owner.row;
  }
}

void cut_columns(Context& ctx, const std::string& line) {
  cut_columns(ctx, line, kLastColumn);
}

void cut_later_columns(Context& ctx, const std::string& line, long first) {
  if (!is_object_line(line)) cut_plain_columns(ctx, line, first, kLastColumn);
}

// The rules in order, a later one overriding an earlier one.
// (Cut straight into NEXTKW, which nothing reads meanwhile.)
void compute_nextkw(Context& ctx, std::string_view trigger, bool at_end) {
  std::string& next = ctx.statement.NEXTKW;
  // A section header ends the statement group before it, whatever its
  // length: a short one ("[Basic]") has an empty column 2, which would
  // otherwise repeat the keyword and keep the group open.
  if (at_end || is_section_header(trigger)) {
    next.clear();
    return;
  }
  if (is_object_line(trigger)) {
    next = kObjectKeyword;
    return;
  }
  cut_field(trigger, ctx.lib->COLS[2], ctx.lib->COLW[2], next);
  if (continues(next)) next = ctx.statement.FLD[2];
}

}  // namespace tolk
