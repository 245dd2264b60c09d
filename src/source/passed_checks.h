// The game's checks of what the second pass does not compile: the findings
// of the map import and a source without "[Basic]" (at the top of the new
// source), the section headers and passed-through lines of the source (at
// their own line), and the texts in backquotes (at the line that holds
// them). Nothing is checked when the library has no table 17.
#pragma once

#include <string>

namespace tolk {

struct Context;

// At the start of the second pass, before the first line is copied: the
// findings of the map import, each named with its line of the map file,
// and a source without "[Basic]"; then the texts of TUTORIAL.INI are read
// for the actions that show one.
void begin_passed_checks(Context& ctx);

// A section header of the source (the cleaned line) whose row of library
// table 2 is `section`: a header the game does not read as written, a
// section of row 0 that the mission file would hold twice, and "[Digest]".
// (A "[Basic]" without its NewINIFormat line gets one in the final pass.)
void check_section_header(Context& ctx, const std::string& line, long section);

// A line that the first pass passed through in `section`: its length, a key
// given twice in its section (or one the game cannot tell from another), a
// key of "[Basic]" or of a house section in another case than the game's,
// in "[Basic]" the values of Player, NewINIFormat and the movies, and in
// "[AIRCRAFT]" an aircraft outside the frame.
void check_passed_line(Context& ctx, const std::string& line, long section);

// A physical line holding a text in backquotes for TUTORIAL.INI: a text
// that the game would cut at a ";" or whose line "n=text" is longer than the
// game reads, told at column 4 (the text's number).
void check_text_line(Context& ctx, const std::string& physical);

}  // namespace tolk
