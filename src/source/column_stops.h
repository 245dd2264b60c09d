// The column starts of library table 1 as the designer meets them: the
// tabs of a statement line of "[TOLK]" and the ruler comment.
//
// A tab moves to the start of the next column, as a typewriter's tab moves
// to its next stop; from the start of the last column on it is one blank.
// The source reader expands the tabs of every statement line before the
// passes see it, and `tolk fmt` does the same to the lines it writes, so
// that a tab typed by an editor lands where the eye expects it.
#pragma once

#include <array>
#include <cstring>
#include <string>

#include "core/table.h"

namespace tolk {

// The part of `line` whose tabs are expanded: up to its first ";" (a remark
// keeps its tabs) and its first backquote (a text is the designer's own, tabs
// included).
size_t tab_expansion_end(const std::string& line);

// The blanks that a tab at `position` (from 1) becomes: up to the first
// column start after it, one when no column starts after it.
long tab_width(const Table<long>& starts, long last, long position);

// Expands the tabs before tab_expansion_end(line) by the column starts
// `starts` (COLS(1) to COLS(last)); gives whether the line held one. A
// line without a tab is left as it is, without a copy.
bool expand_tabs(std::string& line, const Table<long>& starts, long last);

// Whether `line` holds a tab anywhere (the common case is none: one memchr).
inline bool holds_tab(const std::string& line) {
  return std::memchr(line.data(), '\t', line.size()) != nullptr;
}

// The texts of a statement line, column k at index k (1 to 11; index 0 is
// unused).
using ColumnTexts = std::array<std::string, 12>;

// The statement line of `texts`: each text from the start of its column
// (`starts`), blanks between, no trailing blanks.
std::string put_in_columns(const Table<long>& starts, const ColumnTexts& texts);

// The ruler comment: ";" with the number of each column k (1 to `last`)
// standing where the column starts (column 1's just behind the ";").
std::string column_ruler(const Table<long>& starts, long last);

// Whether `line` is a ruler comment: ";" followed by nothing but blanks and
// the column numbers, the first of them 1.
bool is_column_ruler(const std::string& line);

}  // namespace tolk
