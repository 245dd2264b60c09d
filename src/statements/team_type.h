// The team type statements: the header (keyword 5), its members (keyword
// 6) and its mission steps (keyword 7). Together they build one line in
// OUTV, which the last step of the run files under section 22:
//
//   tNNN=house,flags,col8,col10,col9,origin,trigger,M,T1:C1,..,S,k1:a1,..
#pragma once

#include <string>

namespace tolk {

struct Context;
struct Library;

// The state of one team type group (header, members, steps), owned by the
// second pass and handed to the team type statements: the team type being
// built.
struct TeamGroup {
  long TTNO = -1;  // the number of the current team type (-1: none yet)
  // The members and the steps written so far.
  long MEMBERS = 0, STEPS = 0;
  // LOOPTO: the step that the loop marker makes the last step jump back to
  // (-1: no loop).
  long LOOPTO = -1;
  // The prefix of the current step's value: its row of table 14 and ":".
  std::string step_prefix;
};

// The team type header: a new team type number TTNO, its symbol and
// positions 1 to 8 of its line (position 8, the member count, is 0 until a
// member comes). Message 19 for a name an earlier header has.
void compile_team_type_header(const Library& lib, Context& ctx, TeamGroup& team,
                              long trigger);

// A member: column 3 an object type of categories 2 to 5, column 4 the count
// (1 to 31, empty 1); the last member of the run writes the member count.
void compile_team_member(const Library& lib, Context& ctx, TeamGroup& team);

// A mission step: column 3 the step name of library table 14, its kind
// deciding the argument; the last step of the run closes a loop and files
// the line.
void compile_team_step(const Library& lib, Context& ctx, TeamGroup& team);

// Whether the current team type files its line: a team type that the first
// pass refused (no room in TTNAM, or a number beyond three digits) files
// nothing.
bool team_type_kept(const Context& ctx, const TeamGroup& team);

// Puts `value` at `position` of the current team type's line; nothing for a
// team type that files nothing, or for a position beyond OUTV (60), so that
// a line that would be longer loses its values from there on.
void put_team_value(Context& ctx, const TeamGroup& team, long position,
                    const std::string& value);

}  // namespace tolk
