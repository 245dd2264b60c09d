// The first pass: passes the game-format sections of the source through into
// the record store, collects the names of cells, globals, triggers and team
// types from the statements of "[TOLK]", and resolves the cell table.
#pragma once

namespace tolk {

struct Context;

void first_pass(Context& ctx);

}  // namespace tolk
