// The checks of single column fields. They only report (through the
// diagnostic report); they never change a field.
#pragma once

#include <string>
#include <string_view>

namespace tolk {

struct Context;

// CHECK_NUMBER without a range: FLD(column) is empty, "0", or a text that
// begins with a number other than 0 (else message 12).
void check_number(Context& ctx, long column);

// CHECK_NUMBER with a range: the number test, then the value (0 for a field
// that is no number) lies within `low` to `high` (else message 13 with
// " [low,high]" appended for that one report).
void check_number(Context& ctx, long column, double low, double high);

// CHECK_CHARS: every character of FLD(column) occurs in `allowed` (message
// 14 with " [allowed]" appended, at most one report). An empty `allowed`
// tests nothing.
void check_chars(Context& ctx, long column, std::string_view allowed);

// CHECK_PLACE: columns 5, 6 and 7 are not all empty (message 24 at column 5).
void check_place(Context& ctx);

}  // namespace tolk
