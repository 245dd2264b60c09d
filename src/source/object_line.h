// Pasted object lines: a line key=owner,type,value,cell,... of the game's own
// form (recognised by an "=" among its first five characters) turned into the
// column fields of a statement of keyword 8, and its column form for the
// rewritten source.
#pragma once

#include <string>
#include <string_view>

namespace tolk {

struct Context;

// The keyword that a converted line gets in column 2: KW(8) is spelled so.
inline const char kObjectKeyword[] = "ITEM";

// The characters of a line among which "=" marks a pasted object line.
constexpr size_t kObjectMarkChars = 5;

// True when "=" stands among the first five characters of `line`. (Inline:
// every statement line is asked in both passes, as itself and as the line
// after another.)
inline bool is_object_line(std::string_view line) {
  size_t n = line.size() < kObjectMarkChars ? line.size() : kObjectMarkChars;
  for (size_t i = 0; i < n; i++)
    if (line[i] == '=') return true;
  return false;
}

// Fills FLD(1..11) from the key/value line (fields as produced, not trimmed
// or upper-cased). HIT stays as it was.
void convert_object_line(Context& ctx, const std::string& line);

// The converted line in column form: FLD(k) written from COLS(k) on into 78
// blanks, never beyond position 78, trailing blanks removed.
std::string column_form(Context& ctx, const std::string& line);

// The line that the rewritten source holds for the pasted line `line` (its
// text before any ";" remark), read as `physical`: the column form of `line`
// followed by the remark of `physical`, when that form reads back as the
// same columns and as no pasted line; else (a value wider than its column
// would run into the next one or be lost, a remark holding a backquoted
// text would be numbered otherwise) `physical` as it stands, which the next
// run converts again. FLD holds the conversion.
std::string rewritten_object_line(Context& ctx, const std::string& line,
                                  const std::string& physical);

}  // namespace tolk
