// SPLIT: cuts a line of the form key=value,value,...;comment into the fields
// F(0) (the key), F(1) onward (the values) and F(80) (the comment).
#pragma once

#include <string>

#include "core/table.h"

namespace tolk {

struct Context;

// The fields of a split line: F(0) the key, F(1) to F(79) the values,
// F(80) the remark behind ";".
constexpr long kRemarkField = 80;
using SplitFields = Table<std::string>;

// Empties F(0..80) and splits `line` into them (ctx.split_fields, the compile's
// fields). Values are cut at ",", lose their trailing blanks and keep their
// leading ones; only the last field can hold a ";" comment. A field whose
// value lies in -257 < v < -1 becomes the text of v + 256, one in
// -65537 < v < -256 the text of v + 65536. Values beyond the 79th are
// dropped, so the comment slot is never overwritten.
void split_key_line(Context& ctx, const std::string& line);

// The same into `fields` (entries 0 to kRemarkField).
void split_key_line(SplitFields& fields, const std::string& line);

}  // namespace tolk
