#include "lsp/line_places.h"

#include "core/context.h"
#include "core/library.h"
#include "source/column_stops.h"

namespace tolk {

namespace {

// The UTF-16 code units of the UTF-8 character that starts with byte `c`
// (a byte that starts none counts as one, as an editor shows it).
long code_units(unsigned char c) { return c >= 0xF0 ? 2 : 1; }

// Whether byte `c` continues a UTF-8 character.
bool continues(unsigned char c) { return (c & 0xC0) == 0x80; }

// Walks `line`, calling `step(position, character, width)` for each byte
// that starts a character: its position, its character and the positions it
// takes; stops when `step` gives true.
template <class Step>
void walk(const Library& lib, const std::string& line, bool expands, Step step) {
  size_t expand_end = expands ? tab_expansion_end(line) : 0;
  long position = 1;
  long character = 0;
  for (size_t k = 0; k < line.size(); k++) {
    unsigned char c = static_cast<unsigned char>(line[k]);
    if (continues(c)) {
      position++;
      continue;
    }
    long width = 1;
    if (c == '\t' && k < expand_end) width = tab_width(lib.COLS, kLastColumn, position);
    if (step(position, character, width)) return;
    position += width;
    character += code_units(c);
  }
  step(position, character, 0);
}

}  // namespace

long editor_character(const Library& lib, const std::string& line, bool expands, long position) {
  long result = 0;
  walk(lib, line, expands, [&](long at, long character, long width) {
    if (width == 0) {
      result = character + (position > at ? position - at : 0);
      return true;
    }
    if (position < at + width) {
      result = character;
      return true;
    }
    return false;
  });
  return result;
}

long compiler_position(const Library& lib, const std::string& line, bool expands, long character) {
  long result = 1;
  walk(lib, line, expands, [&](long at, long here, long width) {
    if (width == 0 || character <= here) {
      result = at + (character > here ? character - here : 0);
      return true;
    }
    return false;
  });
  return result;
}

}  // namespace tolk
