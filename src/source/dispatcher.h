// The statement dispatcher of the second pass: cuts a statement of "[TOLK]"
// into its columns, checks the statement order against library table 5,
// fills empty columns from library table 4, checks the offset columns 6 and
// 7, computes NEXTKW and hands the statement to the compiler of its keyword.
#pragma once

#include <string>
#include <string_view>

namespace tolk {

struct Context;
struct StatementGroups;

// Compiles the statement `line` with the group states `groups`; `trigger`
// and `at_end` as the reader hands them on (for NEXTKW).
void dispatch_statement(Context& ctx, StatementGroups& groups, const std::string& line,
                        std::string_view trigger, bool at_end);

// The order check while ORD is above 0: the first row of library table 5 for
// the state ORD and the keyword of column 2 gives the next state; no such row
// turns the check off for good (ORD 0) with message 15 at column 2.
void check_order(Context& ctx);

// Empty columns of the statement take the defaults of library table 4 for
// its keyword.
void apply_column_defaults(Context& ctx);

}  // namespace tolk
