#include "format/source_format.h"

#include "core/context.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "library/library_file.h"
#include "library/text_helpers.h"
#include "source/column_stops.h"
#include "source/object_line.h"
#include "source/source_reader.h"

namespace tolk {

namespace {

bool starts_with(const std::string& line, const char* two) {
  return line.size() >= 2 && line[0] == two[0] && line[1] == two[1];
}

// The position just behind the last column (79 under the shipped library).
long end_of_columns(const Context& ctx) {
  return ctx.lib->COLS[kLastColumn] + ctx.lib->COLW[kLastColumn];
}

// The column (1 to 11) that holds position `position` (from 1); 12 behind
// the last column.
long column_at(const Context& ctx, long position) {
  for (long k = kLastColumn; k >= 1; k--)
    if (position >= ctx.lib->COLS[k]) return position >= end_of_columns(ctx) ? kLastColumn + 1 : k;
  return 1;
}

// The character position (from 1) in `original` of the character that
// stands at `position` once the tabs of `original` are expanded (a tab
// stands for each blank it became).
long original_position(const std::string& original, const Table<long>& starts,
                       long position) {
  size_t end = tab_expansion_end(original);
  long at = 0;  // the expanded characters before original[i]
  for (size_t i = 0; i < original.size(); i++) {
    long width = original[i] == '\t' && i < end ? tab_width(starts, kLastColumn, at + 1) : 1;
    if (position <= at + width) return static_cast<long>(i) + 1;
    at += width;
  }
  return static_cast<long>(original.size()) + position - at;
}

// Walks the source as the compiler's reading loop does (sections by their
// headers, block comments from "//" to two backslashes) and formats the
// lines of "[TOLK]".
class Formatter {
 public:
  Formatter(Context& ctx, const FormatOptions& options) : ctx_(ctx), options_(options) {}

  FormatResult run(const std::vector<std::string>& lines) {
    source_ = &lines;
    for (size_t i = 0; i < lines.size(); i++) {
      const std::string& line = lines[i];
      long number = static_cast<long>(i);
      bool in_block = block_ || starts_with(line, "//");
      if (starts_with(line, "//")) block_ = true;
      if (in_block) {
        if (starts_with(line, "\\\\")) block_ = false;
        keep(number, line);
      } else if (!line.empty() && line[0] == '[') {
        own_section_ = find_section(ctx_, clean_line(line)) == kOwnSection;
        keep(number, line);
        if (own_section_ && options_.ruler) {
          bool refresh = i + 1 < lines.size() && is_column_ruler(lines[i + 1]);
          put(refresh ? number + 1 : -1, column_ruler(ctx_.lib->COLS, kLastColumn),
              refresh ? &lines[i + 1] : nullptr);
          if (refresh) i++;
        }
      } else if (!own_section_ || (!line.empty() && line[0] == ';')) {
        keep(number, line);
      } else {
        put(number, statement(number, line), &line);
      }
    }
    return std::move(result_);
  }

 private:
  void keep(long number, const std::string& line) { result_.lines.push_back({number, line}); }

  // A line of the result; `was` the source line it replaces (none: a line
  // put in).
  void put(long number, std::string text, const std::string* was) {
    if (!was || *was != text) result_.changed = true;
    result_.lines.push_back({number, std::move(text)});
  }

  // A finding on the source line `number` (about to be put into the
  // result) at `position` of its formatted text.
  void warn(long number, long position, const std::string& message) {
    const std::string& original = (*source_)[static_cast<size_t>(number)];
    long formatted_line = static_cast<long>(result_.lines.size()) + 1;
    result_.warnings.push_back({number + 1, original_position(original, ctx_.lib->COLS, position),
                                formatted_line, position, message});
  }

  // A line of "[TOLK]" that is no header and no comment line: tabs
  // expanded, a pasted line in column form, no trailing blanks.
  std::string statement(long number, const std::string& line) {
    std::string text = line;
    expand_tabs(text, ctx_.lib->COLS, kLastColumn);
    size_t end = cleaned_length(text);
    std::string cleaned = text.substr(0, end);
    if (end > 0 && is_object_line(cleaned)) {
      std::string form = rewritten_object_line(ctx_, cleaned, text);
      if (form == text)
        warn(number, 1, "the pasted line does not fit the columns; left as it stands");
      keyword_ = kObjectKeyword;
      text = form;
    } else if (end > 0) {
      std::string keyword = to_upper(trim(cut(cleaned, ctx_.lib->COLS[2], ctx_.lib->COLW[2])));
      if (!keyword.empty() && keyword != "^") keyword_ = keyword;
      check_runs(number, cleaned);
    }
    return trim_trailing(text);
  }

  // Every word (a run of characters other than blanks) of the statement
  // part `cleaned` lies in one column; only a team type name of an action
  // may run across columns 8 to 11, which the action reads as one.
  void check_runs(long number, const std::string& cleaned) {
    bool action = keyword_ == ctx_.lib->KW[kKwAction];
    size_t at = 0;
    while (at < cleaned.size()) {
      at = cleaned.find_first_not_of(' ', at);
      if (at == std::string::npos) break;
      size_t last = cleaned.find(' ', at);
      if (last == std::string::npos) last = cleaned.size();
      long first_position = static_cast<long>(at) + 1;
      long last_position = static_cast<long>(last);
      long from = column_at(ctx_, first_position), to = column_at(ctx_, last_position);
      bool team_span = action && from >= kActionTeamSpanColumn && to <= kLastColumn;
      if (to > kLastColumn)
        warn(number, first_position,
             "the text runs past the end of column " + std::to_string(kLastColumn) +
                 "; left as it stands");
      else if (to != from && !team_span)
        warn(number, first_position,
             "the text runs from column " + std::to_string(from) + " into column " +
                 std::to_string(to) + "; left as it stands");
      at = last;
    }
  }

  // An action reads columns 8 to 11 as one team type name.
  static constexpr long kActionTeamSpanColumn = 8;

  Context& ctx_;
  const FormatOptions& options_;
  FormatResult result_;
  const std::vector<std::string>* source_ = nullptr;
  bool own_section_ = false;
  bool block_ = false;
  std::string keyword_;  // column 2 of the last statement line
};

// A line of a text and its ending.
struct TextLine {
  std::string text;
  std::string ending;
};

std::vector<TextLine> split_text(std::string_view text) {
  std::vector<TextLine> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    TextLine line;
    if (end == std::string_view::npos) {
      line.text = std::string(text.substr(at));
      at = text.size();
    } else {
      line.text = std::string(text.substr(at, end - at));
      line.ending = "\n";
      at = end + 1;
    }
    // A CR before the LF, or at the very end of the text, ends the line
    // with it (as the compiler reads a source).
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.ending = "\r" + line.ending;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

FormatResult format_source(Context& ctx, const std::vector<std::string>& lines,
                           const FormatOptions& options) {
  return Formatter(ctx, options).run(lines);
}

std::vector<std::string> formatted_texts(const FormatResult& result) {
  std::vector<std::string> texts;
  texts.reserve(result.lines.size());
  for (const FormattedLine& line : result.lines) texts.push_back(line.text);
  return texts;
}

std::string format_text(Context& ctx, std::string_view text, const FormatOptions& options,
                        std::vector<FormatWarning>* warnings) {
  std::vector<TextLine> source = split_text(text);
  std::vector<std::string> contents;
  contents.reserve(source.size());
  for (const TextLine& line : source) contents.push_back(line.text);
  FormatResult result = format_source(ctx, contents, options);
  if (warnings) *warnings = result.warnings;

  std::string formatted;
  formatted.reserve(text.size() + 128);
  std::string ending = "\n";  // of the line before
  for (const FormattedLine& line : result.lines) {
    if (line.source >= 0) {
      formatted += line.text;
      ending = source[static_cast<size_t>(line.source)].ending;
      formatted += ending;
      continue;
    }
    // A line put in behind the text's last line, which had no ending.
    if (ending.empty()) formatted += "\n";
    formatted += line.text;
    formatted += ending.empty() ? std::string() : ending;
  }
  return formatted;
}

}  // namespace tolk
