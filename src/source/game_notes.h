// What the first pass notes for the game's checks of the second pass: which
// team types and triggers the statements name, which triggers something
// carries or have an event of their own, how each global is used, and
// whether the source has a "[Basic]" section with its NewINIFormat line.
// Nothing is noted when the library has no table 17.
#pragma once

#include <string>

namespace tolk {

struct Context;
class KeywordMatch;

// A section header of the source (the line as read).
void note_header(Context& ctx, const std::string& line);

// A line that the first pass passes through.
void note_passed_line(Context& ctx, const std::string& line);

// A statement of "[TOLK]", cut into FLD, of the keywords
// `kw`; `last_trigger` is NTRIG before the first pass counted this
// statement.
void note_statement(Context& ctx, long last_trigger, const KeywordMatch& kw);

}  // namespace tolk
