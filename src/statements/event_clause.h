// The event clauses (keywords 1 to 3): the next event slot of the open
// trigger line and its event link code.
#pragma once

namespace tolk {

struct Context;
struct Library;
struct TriggerGroup;

// EVENT, AND, OR: the event of column 3 and its argument go into the next
// event slot (positions 5 to 7, then 8 to 10) of the open trigger line, and
// column 2 sets the event link code: a second EVENT 3, AND 1, OR 2 (a first
// EVENT leaves 0). A third event clause, and every clause while no trigger
// line is open, is checked and annotated but writes nothing.
void compile_event_clause(const Library& lib, Context& ctx, TriggerGroup& trigger);

}  // namespace tolk
