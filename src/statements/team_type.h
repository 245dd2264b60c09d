// The team type statements: the header (keyword 5), its members (keyword
// 6) and its mission steps (keyword 7); the last step files the line.
#pragma once

namespace tolk {

struct Context;

void compile_team_type_header(Context& ctx);
void compile_team_member(Context& ctx);
void compile_team_step(Context& ctx);

}  // namespace tolk
