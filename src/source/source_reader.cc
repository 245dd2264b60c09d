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

std::string clean_line(std::string_view physical) {
  return std::string(physical.substr(0, cleaned_length(physical)));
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

// A column's start and length each fit in a byte of ColumnSpans.
constexpr size_t kColumnSpanLimit = 255;

// Whether `text` begins with the two characters `a` and `b`.
bool starts_with(std::string_view text, char a, char b) {
  return text.size() >= 2 && text[0] == a && text[1] == b;
}

// The lines of the source's text: each ends at an LF, a CR right before it
// (or at the very end of the text) taken off; a CR that no LF follows ends a
// line too, so that a source saved with CR alone between its lines (as some
// editors do) reads line by line, not as one long line.
void cut_lines(KeptSource& source) {
  const char* text = source.text.data();
  size_t size = source.text.size();
  source.lines.clear();
  source.lines.reserve(size / 32 + 1);
  for (size_t at = 0; at < size;) {
    const void* lf = std::memchr(text + at, '\n', size - at);
    size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - text) : size;
    size_t stop = end > at && text[end - 1] == '\r' ? end - 1 : end;
    if (at == 0) source.first_line_crlf = lf && stop < end;
    size_t piece = at;
    while (const void* cr = std::memchr(text + piece, '\r', stop - piece)) {
      size_t at_cr = static_cast<size_t>(static_cast<const char*>(cr) - text);
      source.lines.emplace_back(text + piece, at_cr - piece);
      piece = at_cr + 1;
    }
    source.lines.emplace_back(text + piece, stop - piece);
    at = lf ? end + 1 : size;
  }
}

// Tabs of a statement line of "[TOLK]" move to the start of the next
// column (source/column_stops.h) as soon as the first pass reads the line,
// so that both passes, the text capture, the copy step and the annotations
// see the line as the rewritten source holds it (the kept line is the
// moved one). The reader follows the sections for this by their headers
// (`own_section`): a line that begins with "[" outside a block comment,
// named as the passes name it. Every other line (another section's, a
// comment, a block comment) keeps its tabs.
void expand_statement_tabs(Context& ctx, std::string_view& physical, bool& own_section) {
  if (ctx.reader.block_comment || starts_with(physical, '/', '/')) return;
  if (!physical.empty() && physical[0] == '[') {
    own_section = find_section(ctx, clean_line(physical)) == kOwnSection;
    return;
  }
  if (!own_section || !std::memchr(physical.data(), '\t', physical.size())) return;
  std::string moved(physical);
  if (!expand_tabs(moved, ctx.lib->COLS, kLastColumn)) return;
  ctx.source.moved.push_back(std::move(moved));
  physical = ctx.source.moved.back();
}

// The first pass reads the source whole and keeps it; the second reads the
// kept lines.
const std::vector<std::string_view>& source_lines(Context& ctx, bool first_pass) {
  KeptSource& source = ctx.source;
  if (first_pass) {
    forget_source(ctx);
    source.text = ctx.files.read_whole(ctx.run.source_file);
    cut_lines(source);
    source.read = true;
  } else if (!source.read) {
    fail(kInternalError, "Internal error: the second pass before the first");
  }
  return source.lines;
}

}  // namespace

void read_source(Context& ctx, const StatementHandler& handle,
                 const CopyStep& copy) {
  bool first_pass = ctx.reader.PASS < 2;
  const std::vector<std::string_view>& lines = source_lines(ctx, first_pass);
  // The pending line before the first, a single blank; a physical line that
  // becomes the pending one is cut to its cleaned length.
  std::string_view pending = " ";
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
  ctx.source.next_columns = 0;

  for (size_t i = 0; i < lines.size(); i++) {
    std::string_view physical = lines[i];
    if (first_pass) {
      expand_statement_tabs(ctx, physical, own_section);
      ctx.source.lines[i] = physical;
    }
    ctx.reader.source_line++;
    if (first_pass) {
      ctx.reader.NLINES++;
      capture_text(ctx, physical);
    }
    if (starts_with(physical, '/', '/')) ctx.reader.block_comment = true;
    std::string_view cleaned = physical.substr(0, cleaned_length(physical));
    // A statement is handed on one line late, so that its compiler sees the
    // keyword of the statement after it.
    bool becomes_pending = !cleaned.empty() && !ctx.reader.block_comment;
    bool closes_block = starts_with(cleaned, '\\', '\\');
    if (becomes_pending) {
      ctx.statement.source_line = pending_line;
      ctx.statement.new_line = pending_new_line;
      handle(pending, cleaned, false);
      pending_line = ctx.reader.source_line;
    }
    if (!first_pass && copy) copy(physical, becomes_pending);
    if (becomes_pending) {
      // A statement line is always copied: it is the new source's last line.
      pending_new_line = ctx.reader.new_source_lines;
      pending = cleaned;
    }
    if (closes_block) ctx.reader.block_comment = false;
  }
  ctx.statement.source_line = pending_line;
  ctx.statement.new_line = pending_new_line;
  handle(pending, std::string_view(), true);
  // The lines go with the pass: no statement is handled any more.
  ctx.statement.line = std::string_view();
}

void forget_source(Context& ctx) {
  KeptSource& source = ctx.source;
  source.read = false;
  std::string().swap(source.text);
  std::vector<std::string_view>().swap(source.lines);
  std::deque<std::string>().swap(source.moved);
  std::vector<ColumnSpans>().swap(source.columns);
  source.converted.clear();
  source.next_columns = 0;
}

// The backquotes are searched for by memchr itself: every line of the
// source is searched, and most hold none.
bool backquoted_text(const Context& ctx, std::string_view physical,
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
void capture_text(Context& ctx, std::string_view physical) {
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

// Where columns 1 to 11 of a statement line that is no object line stand.
ColumnSpans column_spans(const Context& ctx, std::string_view line) {
  // The tables are checked to hold the last column, so that the columns
  // before it are read in a row without a check each.
  const Library& lib = *ctx.lib;
  if (lib.COLS.upper() < kLastColumn || lib.COLW.upper() < kLastColumn)
    fail(kSubscriptOutOfRange);
  const long* starts = &lib.COLS[0];
  const long* widths = &lib.COLW[0];
  ColumnSpans spans;
  spans.statement = static_cast<unsigned>(ctx.statement.number);
  for (long k = 1; k <= kLastColumn; k++) {
    size_t from = 0, length = 0;
    column_span(line, starts[k], widths[k], from, length);
    // Every column ends by position 78 (the library's rule).
    if (from + length > kColumnSpanLimit) fail(kSubscriptOutOfRange);
    spans.from[k] = static_cast<unsigned char>(from);
    spans.length[k] = static_cast<unsigned char>(length);
  }
  return spans;
}

// FLD(first .. last) from the spans of `line`, in capitals.
void take_spans(Context& ctx, std::string_view line, const ColumnSpans& spans, long first,
                long last) {
  if (ctx.statement.FLD.upper() < last) fail(kSubscriptOutOfRange);
  std::string* fields = &ctx.statement.FLD[0];
  for (long k = first; k <= last; k++)
    set_upper(fields[k], line.data() + spans.from[k], spans.length[k]);
}

// Columns 1 and 2 of a statement line that is no object line, with the
// column memory.
void take_remembered(Context& ctx, std::string_view line, const ColumnSpans& spans) {
  SourceStatement& st = ctx.statement;
  ReaderState& reader = ctx.reader;
  cut_remembered(st.FLD[1], reader.memory_col1, line.substr(spans.from[1], spans.length[1]),
                 st.col1_by, reader.memory_col1_by, st.number);
  cut_remembered(st.FLD[2], reader.memory_col2, line.substr(spans.from[2], spans.length[2]),
                 st.col2_by, reader.memory_col2_by, st.number);
}

// The columns of a pasted object line as converted, then the column memory.
void take_converted(Context& ctx, const ConvertedLine& converted) {
  for (long k = 1; k <= kLastColumn; k++)
    ctx.statement.FLD[k] = converted.fields[static_cast<size_t>(k)];
  ctx.statement.line = converted.line;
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
}

// The owner of column 1 is looked up again only when it changed: the
// same name finds the same row (HIT) and so the same C1NAME and C1IDX.
void find_statement_owner(Context& ctx) {
  if (ctx.statement.owner_found && same_text(ctx.statement.FLD[1], ctx.statement.owner_name)) {
    ctx.statement.HIT = ctx.statement.owner_row;
    return;
  }
  Translation owner = find_owner(*ctx.lib, ctx.statement, ctx.statement.FLD[1], 1, ctx.diag);
  ctx.statement.C1NAME = owner.text;
  ctx.statement.C1IDX = whole_text(owner.row);
  ctx.statement.owner_found = owner.found;
  ctx.statement.owner_name = ctx.statement.FLD[1];
  ctx.statement.owner_row = owner.row;
}

}  // namespace

namespace {

// The cut of cut_columns, with the owner's look-up or without it.
void cut_and_keep(Context& ctx, std::string_view line, long last, bool owner) {
  ctx.statement.line = line;
  if (is_object_line(line)) {
    // The look-ups see a pasted line as the rewritten source holds it, so
    // that the next run reports the same findings on its column form.
    std::string text(line);
    ConvertedLine& converted = ctx.source.converted[ctx.statement.number];
    converted.line = rewritten_object_line(ctx, text, text);
    for (long k = 1; k <= kLastColumn; k++)
      converted.fields[static_cast<size_t>(k)] = to_upper(trim(ctx.statement.FLD[k]));
    take_converted(ctx, converted);
  } else {
    ctx.source.columns.push_back(column_spans(ctx, line));
    const ColumnSpans& spans = ctx.source.columns.back();
    if (owner) {
      take_remembered(ctx, line, spans);
    } else {
      cut_remembered(ctx.statement.FLD[2], ctx.reader.memory_col2,
                     line.substr(spans.from[2], spans.length[2]), ctx.statement.col2_by,
                     ctx.reader.memory_col2_by, ctx.statement.number);
    }
    take_spans(ctx, line, spans, 3, last);
  }
  if (owner) find_statement_owner(ctx);
}

}  // namespace

void cut_columns(Context& ctx, std::string_view line, long last) {
  cut_and_keep(ctx, line, last, true);
}

void cut_names_columns(Context& ctx, std::string_view line, long last) {
  cut_and_keep(ctx, line, last, false);
}

void cut_columns(Context& ctx, std::string_view line) {
  cut_columns(ctx, line, kLastColumn);
}

void cut_later_columns(Context& ctx, std::string_view line, long first) {
  if (!is_object_line(line)) take_spans(ctx, line, ctx.source.columns.back(), first, kLastColumn);
}

void take_columns(Context& ctx, std::string_view line) {
  ctx.statement.line = line;
  KeptSource& source = ctx.source;
  auto converted = is_object_line(line) ? source.converted.find(ctx.statement.number)
                                        : source.converted.end();
  if (converted != source.converted.end()) {
    take_converted(ctx, converted->second);
  } else {
    if (source.next_columns >= source.columns.size() ||
        static_cast<long>(source.columns[source.next_columns].statement) != ctx.statement.number)
      fail(kInternalError, "Internal error: statement " +
                               std::to_string(ctx.statement.number) +
                               " was not cut by the first pass");
    const ColumnSpans& spans = source.columns[source.next_columns++];
    take_remembered(ctx, line, spans);
    take_spans(ctx, line, spans, 3, kLastColumn);
  }
  find_statement_owner(ctx);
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
