// The checks of single column fields. They only report (through the
// diagnostic report); they never change a field.
#pragma once

namespace tolk {

struct Context;

// FLD(COLNO) is a number (message 12) within LOBOUND to HIBOUND (message 13
// with " [lo,hi]" appended for that one report) unless HIBOUND is 99999.
// Afterwards LOBOUND is 0 and HIBOUND 99999 again.
void CHECK_NUMBER(Context& ctx);

// Every character of FLD(COLNO) occurs in CHARSET (message 14 with
// " [CHARSET]" appended, at most one report); CHARSET is empty afterwards.
void CHECK_CHARS(Context& ctx);

// Columns 5, 6 and 7 are not all empty (message 24 at column 5).
void CHECK_PLACE(Context& ctx);

}  // namespace tolk
