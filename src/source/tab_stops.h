// Tabs in a statement line of "[TOLK]": a tab moves to the start of the next
// column of library table 1, as a typewriter's tab moves to its next stop;
// from the start of the last column on it is one blank. The source reader
// expands the tabs of every statement line before the passes see it, and
// `tolk fmt` does the same to the lines it writes, so that a tab typed by an
// editor lands where the eye expects it.
#pragma once

#include <cstring>
#include <string>

#include "core/table.h"

namespace tolk {

// The part of `line` whose tabs are expanded: up to its first ";" (a remark
// keeps its tabs) and its first backquote (a text is the designer's own, tabs
// included).
size_t tab_expansion_end(const std::string& line);

// Expands the tabs before tab_expansion_end(line) by the column starts
// `starts` (COLS(1) to COLS(last)); gives whether the line held one. A
// line without a tab is left as it is, without a copy.
bool expand_tabs(std::string& line, const Table<long>& starts, long last);

// Whether `line` holds a tab anywhere (the common case is none: one memchr).
inline bool holds_tab(const std::string& line) {
  return std::memchr(line.data(), '\t', line.size()) != nullptr;
}

}  // namespace tolk
