// The first pass: passes the game-format sections of the source through into
// the record store, collects the names of cells, globals, triggers and team
// types from the statements of "[TOLK]", and resolves the cell table.
#pragma once

namespace tolk {

struct Context;

// The whole pass over the source file ctx.run.source_file. A definition that
// the mission's tables cannot hold (a cell beyond the 500th, a trigger or
// trigger beyond the lines that the share of "[Trigs]" holds or numbered
// above 999, a team type beyond the count of "[TeamTypes]", a global beyond
// the 60th) is refused and kept in ctx.names.refused, for the second pass
// to report at the statement that makes it.
void first_pass(Context& ctx);

// Cell resolution: the cells whose base is another cell's name take the
// position of the first definition of that name, along chains of any length;
// later definitions of a name get CWP 2; rings keep CRES -1.
void resolve_cells(Context& ctx);

}  // namespace tolk
