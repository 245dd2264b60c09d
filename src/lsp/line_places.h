// Where a place of a line stands for the compiler and for an editor. The
// compiler counts positions from 1 in the line as it reads it: a byte a
// position, and, in a statement line of "[TOLK]", each tab as the blanks it
// expands to. An editor counts characters from 0 in UTF-16 code units of the
// line as the document holds it (the protocol's default).
#pragma once

#include <string>

namespace tolk {

struct Library;

// The editor's character of the compiler's position `position` (from 1) in
// `line`; `expands` when the line is a statement line whose tabs the
// compiler expands. A position behind the line's end counts on from its end.
long editor_character(const Library& lib, const std::string& line, bool expands, long position);

// The compiler's position (from 1) of the editor's character `character`.
long compiler_position(const Library& lib, const std::string& line, bool expands, long character);

}  // namespace tolk
